/*
 * Sets up hit, push and pull records as the attack objects start, then reacts to touches through
 * hit model callbacks and named events. The wood binding and the grab store themselves on the
 * owning fighter, while the space and the cut-ins find their victims in his own hit model. Wood
 * pieces spawn a binding, and fire boxes that touch it set it alight. The HUD overlay, the music
 * volume and the held owner are put back in OnDestroy, so they are restored even when an object is
 * removed early.
 */
#include "roster/naruto/obito_attackers.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "foundation/ui/an_transition.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "match/camera/camera_ctrl.h"
#include "match/effects/effect_ctrl.h"
#include "match/effects/global_volume.h"
#include "match/game_ctrl.h"
#include "match/hud/fighter_ui_ctrler.h"
#include "match/sound/sound_ctrl.h"
#include "match/stage/map_main.h"
#include "roster/common/roster_hits.h"
#include "roster/common/screen_shine.h"
#include "roster/naruto/fighter_obito.h"

namespace rift {

RIFT_REGISTER(Attacker_Obito_rz_Hand_Sword, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Attacker_Obito_rz_ShenweiDuoChongShoulijian, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Obito_rz_Aoyi, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Obito_rz_Wood, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Obito_rz_WoodHit, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Obito_AirWood, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Obito_rz_BFLW, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Obito_rz_BFLWAir, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Obito_rz_Nail, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Obito_rz_Shenwei, Attacker_Shenwei);
// The second argument is the direct base: the exit object builds on this file's grab, not straight
// on Attacker_Shenwei.
RIFT_REGISTER(Attacker_Obito_rz_ExitShenweiSpace, Attacker_Obito_rz_Shenwei);
RIFT_REGISTER(Attacker_Obito_rz_ShenweiSpace, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Obito_rz_Xiaoshou, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Obito_rz_ShenweiFire, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Obito_rz_AoyiMap, FighterAttackerDisplay);

// Gives null when there is no owner display or when the owner is another kind of fighter, so
// callers must test the result before using it.
Fighter_Obito_rz* ObitoOf(const FighterAttackerDisplay& script) {
  return dynamic_cast<Fighter_Obito_rz*>(script.Owner_Display());
}

namespace {

FighterMain* PieceOwner(const FighterAttackerDisplay& s) {
  return s.Attacker_Data ? s.Attacker_Data->Owner.get() : nullptr;
}

// Every fighter of the owner's sub-skill grabs: "zh200" and then "zh210", each when it has hit effectively.
template <typename F>
void SubSkillVictims(const FighterAttackerDisplay& s, F action) {
  // The boxes belong to the owner's hit model, not to this piece's own. A fighter counted by both
  // boxes can receive the action twice, so an action passed here has to bear being repeated.
  FighterMain* owner = PieceOwner(s);
  HitModel* m = owner ? owner->hitModel.get() : nullptr;
  if (!m) return;
  for (const char* box : {"zh200", "zh210"}) m->JustHitFightersAction(box, action, true, false);
}

void HoldSubSkillVictims(const FighterAttackerDisplay& s, float seconds) {
  SubSkillVictims(s, [seconds](FighterMain* f) { f->SetGrab(seconds, 0, 18, 1.25f, false); });
}

// A still of the opposing leader, when he is hurting, on the cut-in's own renderer.
void StillOfVictim(const FighterAttackerDisplay& s, SpriteRenderer* still) {
  FighterMain* foe = s.Attacker_Data ? s.Attacker_Data->GetTargetMain() : nullptr;
  // If the foe is missing or not hurting, the cut-in keeps the sprite it already had. The scale is
  // copied along with the sprite, so the still has the size and mirroring the victim is drawn
  // with.
  if (!still || !foe || !foe->IsHurting()) return;
  if (SpriteRenderer* drawn = foe->spriteRenderer.get()) {
    still->sprite = drawn->sprite;
    still->object().localScale = drawn->object().localScale;
  }
}

void HudOverlay(bool overlay) {
  if (FighterUICtrler* hud = FighterUICtrler::I()) hud->SetCanvasOverlay(overlay);
}

void FadeBlack(float time) {
  if (AN_Transition* t = AN_Transition::I()) t->FadeInBlack(time, true);
}

// Grabs each fighter of `box`'s hit list once the box has hit effectively.
void GrabOnEffectiveHits(HitModel& m, const char* box, float time, int type, float endVecY) {
  // The action is stored and runs after this function has returned, so the grab values are
  // captured by copy; references to the parameters would dangle.
  m.AddHitFightersAction(
      box, [=](FighterMain* f) { f->SetGrab(time, type, endVecY, 1.25f, true); }, true, false);
}

}  // namespace

// ---- Plain record carriers ----

void Attacker_Obito_rz_Hand_Sword::Register(Type<Attacker_Obito_rz_Hand_Sword>&) {}

void Attacker_Obito_rz_Hand_Sword::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  roster::DefineHit(*m, "k1", 150, 1, 20, [](HitVODef& r) {
    r.ignoreHitTime = 1, r.hitX = 5, r.hitY = 14, r.hitDamTimeY = 1.25f, r.hurtTime = 0.55f, r.screenZoomScale = 0.1f;
  });
  roster::DefinePush(*m, "k1R", [](RepelVODef& d) { d.isJustHitHurting = false; });
}

void Attacker_Attacker_Obito_rz_ShenweiDuoChongShoulijian::Register(
    Type<Attacker_Attacker_Obito_rz_ShenweiDuoChongShoulijian>&) {}

void Attacker_Attacker_Obito_rz_ShenweiDuoChongShoulijian::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  roster::DefineHit(*m, "k1", 150, 1, 1,
                    [](HitVODef& r) { r.hitX = 6, r.hitAirY = 8, r.hurtTime = 0.55f, r.isSweep = false; });
  // Differs from k1 mainly in the lift of an airborne foe: hitAirY is 12 here against 8 there.
  roster::DefineHit(*m, "k2", 200, 1, 1,
                    [](HitVODef& r) { r.hitX = 6, r.hitAirY = 12, r.hurtTime = 0.55f, r.isSweep = false; });
}

void Attacker_Obito_rz_Aoyi::Register(Type<Attacker_Obito_rz_Aoyi>&) {}

void Attacker_Obito_rz_Aoyi::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  roster::DefineHit(*m, "k1", 225, 3, 1, [](HitVODef& r) { r.ignoreHitTime = 0.15f, r.hitY = 5, r.hitZRange = 3; });
  roster::DefineHit(*m, "k2", 350, 3, 1,
                    [](HitVODef& r) { r.hitX = 10, r.hitY = 20, r.hitZRange = 3, r.screenZoomScale = 0.2f; });
}

// ---- The wood family ----

void Attacker_Obito_rz_Wood::Register(Type<Attacker_Obito_rz_Wood>& type) {
  type.Event("JustHit", &Attacker_Obito_rz_Wood::JustHit);
}

void Attacker_Obito_rz_Wood::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  roster::DefineHit(*m, "hit1", 250, 2, 20,
                    [](HitVODef& r) { r.hitX = 10, r.hitAirY = 12, r.hurtTime = 1.5f, r.getQiGroup = "skill1"; });
  roster::DefineHit(*m, "hit2", 40, 2, 20,
                    [](HitVODef& r) { r.ignoreHitTime = 0.13f, r.hitAirY = 5, r.getQiGroup = "skill1"; });
  roster::DefinePush(*m, "r1", [](RepelVODef& d) { d.attackLevel = 2, d.speedX = 0.25f; });
  roster::DefinePush(*m, "r2", [](RepelVODef& d) { d.attackLevel = 2, d.speedX = 0, d.speedY = -0.1f; });
}

void Attacker_Obito_rz_Wood::JustHit() {
  FighterMain* owner = PieceOwner(*this);
  HitModel* m = roster::AttackerHits(*this);
  // An owner who is being hurt gets no follow-up: neither his hit clip nor a binding comes from a
  // touch made while he was struck.
  if (!owner || !m || owner->IsHurting() || !m->JustHit("hit2", false)) return;
  // The state test keeps the hit clip from pulling him out of some other action he has moved on to
  // since the wood was sent.
  if (owner->actionState() == kStateSkill1) owner->GoToAndPlay("招1命中", 0, true);
  HitVO* box = m->GetHitVO("hit2");
  for (const Ref<FighterMain>& f : box->hitFighters()) {
    // Fighters who cannot be hit now are passed over, and the loop stops at the first one who can.
    // With three on the list and the first not hittable, the second gets the binding and the third
    // gets none.
    if (!f || !f->IsAllowBehit()) continue;
    if (FighterAttacker* made = Attacker_Ctrler ? Attacker_Ctrler->AddAttacker(0) : nullptr)
      made->SetPos(f->x(), made->y(), f->z());
    break;
  }
}

void Attacker_Obito_rz_WoodHit::Register(Type<Attacker_Obito_rz_WoodHit>& type) {
  type.Field("isHited", &Attacker_Obito_rz_WoodHit::isHited);
}

void Attacker_Obito_rz_WoodHit::OnInitialized() {
  // The fighter keeps one slot for the binding, so the one initialised last replaces any earlier
  // one there.
  if (Fighter_Obito_rz* obito = ObitoOf(*this)) obito->woodHit = this;
}

void Attacker_Obito_rz_WoodHit::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  roster::DefineHit(*m, "k1", 400, 2, 0, [](HitVODef& r) { r.getQiGroup = "skill1", r.breakArmor = 4; });
  Ref<Attacker_Obito_rz_WoodHit> self(this);
  // Registered for any touch, and the callback itself decides whether to go on. It proceeds when
  // k1 has hit effectively, or when isHited says the air wood had already caught the foe before
  // this binding was made.
  m->GetHitVO("k1")->AddHitEvent(
      [self] {
        if (!self || !self->Attacker_Ctrler) return;
        HitModel* hits = roster::AttackerHits(*self);
        if (!hits || !(hits->JustHit("k1", true) || self->isHited)) return;
        for (const Ref<FighterMain>& f : hits->GetHitVO("k1")->hitFighters()) {
          if (!f) continue;
          self->Attacker_Ctrler->EnableBoxVO("attract");
          // Holds the victim for 2.5, with the pull box opened just before so that he is drawn in
          // while he is held.
          f->SetGrab(2.5f, 1, 0.11f, 1.25f, true);
          if (EffectCtrl* fx = EffectCtrl::I()) fx->SetScreenBlur(0.25f, 0.1f);
        }
      },
      false, false);
  roster::DefinePull(*m, "attract", [](AttractVODef& d) { d.isSweep = false; });
  roster::DefineHit(*m, "fire", 55, 2, 0,
                    [](HitVODef& r) { r.ignoreHitTime = 0.2f, r.hitY = 7, r.getQiGroup = "skill1"; });
  roster::DefineHit(*m, "k2", 200, 2, 1,
                    [](HitVODef& r) { r.hitY = 20, r.hitDamTimeY = 1.25f, r.getQiGroup = "skill1", r.breakArmor = 4; });
}

void Attacker_Obito_rz_WoodHit::Fire() {
  // Several fire boxes can touch the same binding, and one box can touch it repeatedly; isFire
  // lets only the first touch light it, so the clip and the screen effects do not restart.
  if (isFire || !Attacker_Ctrler) return;
  Attacker_Ctrler->GoToAndPlay("fire");
  if (GlobalVolume* volume = GlobalVolume::I()) volume->SetChromaticAberration(0.25f, 0.25f);
  if (EffectCtrl* fx = EffectCtrl::I()) fx->SetScreenBlur(0.75f, 0.025f);
  // Set before the victims are looked up, so End picks the burnt ending even when the binding
  // holds nobody.
  isFire = true;
  HitModel* m = roster::AttackerHits(*this);
  HitVO* box = m ? m->GetHitVO("k1") : nullptr;
  if (!box) return;
  for (const Ref<FighterMain>& f : box->hitFighters()) {
    // Only victims still hurting are held again for the fire; one who has already recovered is not
    // caught a second time.
    if (!f || !f->IsHurting()) continue;
    Attacker_Ctrler->EnableBoxVO("attract");
    // His facing is read before the new grab and put back after it, so the second hold leaves him
    // turned as he was.
    const int facing = f->direct();
    f->SetGrab(2, 1, 0.11f, 1.25f, true);
    f->FaceTo(facing);
  }
}

void Attacker_Obito_rz_WoodHit::End() {
  if (!Attacker_Ctrler || !Attacker_Data) return;
  // The literal in the other branch makes the result a temporary string, which this reference
  // keeps alive to the end of the function; it is not a view into the animator.
  const std::string& state = Attacker_Data->animator() ? Attacker_Data->animator()->currentLabel() : "";
  // A binding already in either ending is left alone, so a repeated call neither restarts the clip
  // nor ends the victims' grabs again.
  if (state == "end" || state == "end1") return;
  Attacker_Ctrler->GoToAndPlay(isFire ? "end1" : "end");
  // Fighters caught by k1 are let go here instead of waiting for their grab time, which may be up
  // to 2.5 from the first hold, to run out.
  if (HitModel* m = roster::AttackerHits(*this)) m->JustHitFightersAction("k1", [](FighterMain* f) { f->EndGrab(); });
}

void Attacker_Obito_AirWood::Register(Type<Attacker_Obito_AirWood>& type) {
  type.Event("JustHit", &Attacker_Obito_AirWood::JustHit);
}

void Attacker_Obito_AirWood::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  roster::DefineHit(*m, "airwood", 450, 2, 20, [](HitVODef& r) {
    r.hitX = 6, r.hitAirY = 12, r.hurtTime = 0.55f, r.getQiGroup = "skill1", r.breakArmor = 4;
  });
  Ref<Attacker_Obito_AirWood> self(this);
  // The landed touch holds the foe at once for 1 and opens the pull; the binding that takes over
  // is made later, in JustHit.
  m->AddHitFightersAction(
      "airwood",
      [self](FighterMain* f) {
        if (!self || !self->Attacker_Ctrler) return;
        self->Attacker_Ctrler->EnableBoxVO("attract");
        f->SetGrab(1, 1, 0.11f, 1.25f, true);
      },
      true, false);
  roster::DefinePull(*m, "attract", [](AttractVODef& d) { d.isSweep = false; });
}

void Attacker_Obito_AirWood::JustHit() {
  HitModel* m = roster::AttackerHits(*this);
  // Without an effective hit nothing happens at all: no binding is made and the air wood is not
  // removed here.
  if (!m || !Attacker_Ctrler || !m->JustHit("airwood", true)) return;
  FighterAttacker* made = Attacker_Ctrler->AddAttacker(0);
  if (made) {
    if (auto* ctrl = made->GetCtrler())
      if (auto* binding = dynamic_cast<Attacker_Obito_rz_WoodHit*>(ctrl->GetFighterAttackerDisplay()))
        binding->isHited = true;
    for (const Ref<FighterMain>& f : m->GetHitVO("airwood")->hitFighters())
      if (f) made->SetPos(f->x(), made->y(), f->z());
  }
  // The air wood goes whether or not a binding could be made, so it cannot spawn a second one from
  // the same hit.
  Attacker_Ctrler->RemoveSelf();
}

namespace {

// A fire box sets alight any wood binding it touches.
void IgnitesWood(HitModel& m, const char* box) {
  // The box must already be defined when this is called, since a name the model does not know is
  // silently ignored. Attackers that are not wood bindings fail the cast and are left alone.
  if (HitVO* fire = m.GetHitVO(box))
    fire->AddCollideAttackerAction([](FighterAttacker* a) {
      if (auto* ctrl = a ? a->GetCtrler() : nullptr)
        if (auto* wood = dynamic_cast<Attacker_Obito_rz_WoodHit*>(ctrl->GetFighterAttackerDisplay())) wood->Fire();
    });
}

}  // namespace

void Attacker_Obito_rz_BFLW::Register(Type<Attacker_Obito_rz_BFLW>&) {}

void Attacker_Obito_rz_BFLW::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  roster::DefineHit(*m, "k1", 75, 2, 2,
                    [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.hitY = 7, r.getQiGroup = "skill10"; });
  roster::DefineHit(*m, "k2", 340, 2, 70, [](HitVODef& r) {
    r.ignoreHitTime = 0.5f, r.hitY = 18, r.hitDamTimeY = 1.25f, r.getQiGroup = "skill10";
  });
  roster::DefinePush(*m, "repel", [](RepelVODef& d) { d.attackLevel = 2, d.speedX = 0.2f; });
  roster::DefinePush(*m, "repel1", [](RepelVODef& d) { d.attackLevel = 2, d.speedX = 0, d.speedY = -0.5f; });
  // On the ground only the first box lights wood; the air version registers both of its boxes.
  IgnitesWood(*m, "k1");
}

void Attacker_Obito_rz_BFLWAir::Register(Type<Attacker_Obito_rz_BFLWAir>&) {}

void Attacker_Obito_rz_BFLWAir::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  roster::DefineHit(*m, "k1", 75, 2, 2,
                    [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.hitX = 3, r.hitY = 5, r.getQiGroup = "skill10"; });
  roster::DefineHit(*m, "k2", 450, 2, 70, [](HitVODef& r) {
    r.ignoreHitTime = 0.5f, r.hitX = 3, r.hitY = 22, r.hitDamTimeY = 1.3f, r.getQiGroup = "skill10";
  });
  roster::DefinePush(*m, "repel", [](RepelVODef& d) { d.attackLevel = 2, d.speedX = 0.4f; });
  IgnitesWood(*m, "k1");
  IgnitesWood(*m, "k2");
}

// ---- The nail ----

void Attacker_Obito_rz_Nail::Register(Type<Attacker_Obito_rz_Nail>& type) {
  type.Field("type", &Attacker_Obito_rz_Nail::type)
      .Event("NailMove", &Attacker_Obito_rz_Nail::NailMove)
      .Event("JustHitAttract", &Attacker_Obito_rz_Nail::JustHitAttract)
      .Event("JustHitGrab", &Attacker_Obito_rz_Nail::JustHitGrab);
}

void Attacker_Obito_rz_Nail::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  roster::DefineHit(*m, "hit0", 60, 2, 20, [](HitVODef& r) {
    r.hitX = 15, r.hitZRangeOffset = -0.25f, r.hurtTime = 0.55f, r.isSweep = false;
  });
  Ref<Attacker_Obito_rz_Nail> self(this);
  // A landed hit0 both grabs the foe and opens the pull box, while hit1 only grabs through its own
  // action and leaves the pull to JustHitAttract.
  m->AddHitFightersAction(
      "hit0",
      [self](FighterMain* f) {
        if (!self || !self->Attacker_Ctrler) return;
        self->Attacker_Ctrler->EnableBoxVO("attract");
        f->SetGrab(1, 2, 15, 1.25f, true);
      },
      true, false);
  roster::DefineHit(*m, "hit1", 280, 2, 20, [](HitVODef& r) {
    r.ignoreHitTime = 0.5f, r.hitX = 6, r.hitAirY = 8, r.hitZRangeOffset = -0.5f, r.breakArmor = 4;
  });
  GrabOnEffectiveHits(*m, "hit1", 1, 2, 15);
  roster::DefinePull(*m, "attract", [](AttractVODef& d) { d.isSweep = false, d.isJustHitHurting = false; });
}

void Attacker_Obito_rz_Nail::NailMove() {
  FighterAttacker* self = Attacker_Data.get();
  if (!self) return;
  // Only the x speed is turned by facing. With direct() at -1, type 2 flies at (-80, -50, 0); the
  // fall speed is the same for all three types.
  const float facing = static_cast<float>(self->direct());
  switch (type) {
    case 0:
      // Types 0 and 1 start one unit to either side in depth while type 2 stays in line, so nails
      // thrown together spread out. Any other type is neither moved nor given a speed.
      self->SetPos(self->x(), self->y(), self->z() - 1);
      self->SetVelocity(20 * facing, -50, 0);
      break;
    case 1:
      self->SetPos(self->x(), self->y(), self->z() + 1);
      self->SetVelocity(50 * facing, -50, 0);
      break;
    case 2:
      self->SetVelocity(80 * facing, -50, 0);
      break;
    default:
      break;
  }
}

void Attacker_Obito_rz_Nail::JustHitAttract() {
  HitModel* m = roster::AttackerHits(*this);
  // Either box is enough to open the pull, so the same event serves clips that use hit0 and clips
  // that use hit1.
  if (m && Attacker_Ctrler && (m->JustHit("hit0", true) || m->JustHit("hit1", true)))
    Attacker_Ctrler->EnableBoxVO("attract");
}

void Attacker_Obito_rz_Nail::JustHitGrab() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  // Takes a new hold of 1.5 on whoever the two boxes caught, in place of the hold of 1 given at
  // the moment of the hit.
  for (const char* box : {"hit0", "hit1"})
    m->JustHitFightersAction(box, [](FighterMain* f) { f->SetGrab(1.5f, 2, 20, 1.25f, true); });
}

// ---- His Kamui grab ----

void Attacker_Obito_rz_Shenwei::Register(Type<Attacker_Obito_rz_Shenwei>&) {}

void Attacker_Obito_rz_Shenwei::OnInitialized() {
  if (Fighter_Obito_rz* obito = ObitoOf(*this)) obito->shenwei = this;
}

void Attacker_Obito_rz_Shenwei::StartRecords(HitModel& model) {
  // The base call stays first: swHit has to exist before an event can be added to it below.
  Attacker_Shenwei::StartRecords(model);
  // With any other kind of owner the grab keeps the base behaviour alone, as the extra rule
  // depends on this fighter's own sub-skill boxes.
  if (!ObitoOf(*this)) return;
  // A fighter his sub-skills hold is taken in on any touch of the grab, effective or not.
  Ref<Attacker_Obito_rz_Shenwei> self(this);
  model.GetHitVO("swHit")->AddHitEvent(
      [self] {
        if (!self) return;
        FighterMain* owner = PieceOwner(*self);
        HitModel* mine = roster::AttackerHits(*self);
        HitModel* his = owner ? owner->hitModel.get() : nullptr;
        if (!mine || !his) return;
        HitVO* box = mine->GetHitVO("swHit");
        // This is a copy, because EffectiveHit and ShenWeiHit may change the box's own list while
        // the loop is walking it.
        const auto list = box->hitFighters();
        for (const Ref<FighterMain>& f : list) {
          if (!f || !f->IsHurting()) continue;
          // One of the two sub-skill boxes is enough. A hurting fighter hit by zh210 alone is
          // taken in; one hurt by some other attack is skipped and left to the ordinary grab
          // rules.
          if (!his->IsHit("zh200", f.get(), true) && !his->IsHit("zh210", f.get(), true)) continue;
          // The touch is turned into an effective hit before the grab's own handling runs, so that
          // handling starts from a hit already recorded as landed.
          box->EffectiveHit(f.get());
          self->ShenWeiHit(f.get());
        }
      },
      false, false);
}

void Attacker_Obito_rz_Shenwei::JustHit() {
  Attacker_Shenwei::JustHit();
  HitModel* m = roster::AttackerHits(*this);
  FighterMain* owner = PieceOwner(*this);
  if (!m || !owner || !m->JustHit("swHit", true)) return;
  // The ring shows the grab's time on the owner and is cleared again in OnShenWeiEnd, so a change
  // to one of the two needs the other.
  if (FighterMainCtrler* ctrl = owner->Main_Ctrler()) ctrl->Action.attack->SetRingTime(time, 0);
}

void Attacker_Obito_rz_Shenwei::OnShenWeiEnd() {
  Attacker_Shenwei::OnShenWeiEnd();
  if (FighterMain* owner = PieceOwner(*this))
    if (FighterMainCtrler* ctrl = owner->Main_Ctrler()) ctrl->Action.attack->ClearRing();
}

// ---- The way out of the Kamui space ----

void Attacker_Obito_rz_ExitShenweiSpace::Register(Type<Attacker_Obito_rz_ExitShenweiSpace>& type) {
  type.Event("ScreenText1", &Attacker_Obito_rz_ExitShenweiSpace::ScreenText1)
      .Event("ScreenText2", &Attacker_Obito_rz_ExitShenweiSpace::ScreenText2)
      .Event("ResetMap", &Attacker_Obito_rz_ExitShenweiSpace::ResetMap)
      .Event("SetCamera", &Attacker_Obito_rz_ExitShenweiSpace::SetCamera)
      .Event("SetOwnerVisible", &Attacker_Obito_rz_ExitShenweiSpace::SetOwnerVisible)
      .Event("SetOwnerAction", &Attacker_Obito_rz_ExitShenweiSpace::SetOwnerAction)
      .Event("SetOwnerExitEffect", &Attacker_Obito_rz_ExitShenweiSpace::SetOwnerExitEffect);
}

void Attacker_Obito_rz_ExitShenweiSpace::StartRecords(HitModel& model) {
  Attacker_Obito_rz_Shenwei::StartRecords(model);
  // Kept for the events below, which can come much later; as a Ref it is tested each time, in case
  // the owner is gone by then.
  fighter = PieceOwner(*this);
  roster::DefineHit(model, "shenwei1", 150, 2, 0, [](HitVODef& r) {
    r.hitX = 8, r.hitY = 20, r.hitDamTimeY = 1.5f, r.hitZRange = 5, r.breakArmor = 4;
  });
  // The owner's own blow matches shenwei1 except that hitX is -8 instead of 8, so he is thrown the
  // opposite way from those it strikes.
  roster::DefineHit(model, "hurtOwner", 150, 2, 0, [](HitVODef& r) {
    r.hitX = -8, r.hitY = 20, r.hitDamTimeY = 1.5f, r.hitZRange = 5, r.breakArmor = 4;
  });
  roster::DefinePull(model, "attract1", [](AttractVODef& d) {
    d.hitZRange = 5, d.speedX = 3, d.speedY = 3, d.speedZ = 1.5f, d.isSweep = false;
  });
  if (FighterMain* owner = fighter.get()) {
    owner->PushAllowBeHit(false);
    owner->Pause(false, true);
    // Marks that both the hit block and the pause are in force. It stays false without an owner,
    // and GiveOwnerBack then has nothing to undo.
    holding_ = true;
  }
  offsetY = -2;
}

// The owner is held from the object's start until it throws him out; gone before that, it gives him back.
void Attacker_Obito_rz_ExitShenweiSpace::GiveOwnerBack() {
  if (!holding_) return;
  // Cleared before anything else, so when SetOwnerAction has given him back, the later call from
  // OnDestroy returns at once and the hit block is not popped twice.
  holding_ = false;
  FighterMain* owner = fighter.get();
  if (!owner) return;
  if (GameCtrl* game = GameCtrl::I())
    game->ResumeFighter(owner);
  else
    owner->Resume();
  owner->PopAllowBeHit(false);
}

void Attacker_Obito_rz_ExitShenweiSpace::OnDestroy() { GiveOwnerBack(); }

void Attacker_Obito_rz_ExitShenweiSpace::ScreenText1() {
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->ScreenText("这场战斗就算你赢了", 1, 0.25f, 0.25f);
}

void Attacker_Obito_rz_ExitShenweiSpace::ScreenText2() {
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->ScreenText("但战争的胜利我不会拱手相让！", 1, 0.25f, 0.25f);
}

void Attacker_Obito_rz_ExitShenweiSpace::ResetMap() {
  if (GameCtrl* game = GameCtrl::I()) game->SetDefaultMap();
}

void Attacker_Obito_rz_ExitShenweiSpace::SetCamera() {
  if (Attacker_Ctrler)
    if (FighterEffectCtrl* fx = Attacker_Ctrler->Effect_Ctrl.get()) fx->SetCameraFocus(false);
  if (CameraCtrl* camera = CameraCtrl::I()) camera->isAllowFollowYPos = true;
}

void Attacker_Obito_rz_ExitShenweiSpace::SetOwnerVisible(int num) {
  // The two arguments are always opposites: 1 gives (true, false) and any other number gives
  // (false, true).
  if (FighterMain* owner = fighter.get()) owner->SetVisible(num == 1, num != 1);
}

void Attacker_Obito_rz_ExitShenweiSpace::SetOwnerAction() {
  FighterMain* owner = fighter.get();
  // He has to be resumed and open to hits again before the blow below; struck while still paused
  // and shielded, he would not be thrown out.
  GiveOwnerBack();
  if (!owner) return;
  owner->SetPos(owner->x(), 3, owner->z());
  owner->SetGrab(0.2f, 0, 0.11f, 1.25f, true);
  HitModel* m = roster::AttackerHits(*this);
  if (HitVO* hurt = m ? m->GetHitVO("hurtOwner") : nullptr)
    if (FighterMainCtrler* ctrl = owner->Main_Ctrler()) ctrl->BeHit(hurt);
}

void Attacker_Obito_rz_ExitShenweiSpace::SetOwnerExitEffect() {
  FighterMain* owner = fighter.get();
  if (!owner || !Attacker_Ctrler) return;
  if (FighterAttacker* made = Attacker_Ctrler->AddAttacker(0)) made->SetPos(owner->x(), owner->y(), owner->z());
}

// ---- The Kamui space ----

void Attacker_Obito_rz_ShenweiSpace::Register(Type<Attacker_Obito_rz_ShenweiSpace>& type) {
  type.Event("SetCamera", &Attacker_Obito_rz_ShenweiSpace::SetCamera)
      .Event("SetView1", &Attacker_Obito_rz_ShenweiSpace::SetView1)
      .Event("Transition", &Attacker_Obito_rz_ShenweiSpace::Transition);
}

void Attacker_Obito_rz_ShenweiSpace::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  roster::DefineHit(*m, "shenwei", 300, 3, 0, [](HitVODef& r) { r.ignoreHitTime = 0.15f, r.hitX = 6, r.hitY = 20; });
  roster::DefinePull(*m, "attract", [](AttractVODef& d) { d.isSweep = false; });
  HoldSubSkillVictims(*this, 5);
}

// Runs even if SetCamera never raised the overlay; lowering it again is harmless then.
void Attacker_Obito_rz_ShenweiSpace::OnDestroy() { HudOverlay(false); }

void Attacker_Obito_rz_ShenweiSpace::SetCamera() {
  HudOverlay(true);
  SubSkillVictims(*this, [](FighterMain* f) {
    f->SetVisible(false, true);
    // The callback waits on the victim's grab and may outlive other things, so it holds a Ref.
    // Tying his return to the end of the grab means he reappears even if the space is cut short
    // before SetView1.
    Ref<FighterMain> held(f);
    f->endGrabAction.push_back([held] {
      if (held) held->SetVisible(true, false);
    });
  });
}

void Attacker_Obito_rz_ShenweiSpace::SetView1() {
  SubSkillVictims(*this, [](FighterMain* f) {
    // The list is emptied before its callbacks run, so they cannot fire again when the grab ends,
    // and a callback that adds to the list does not disturb this loop. Here it brings the hidden
    // victims back early, while they are still held.
    auto pending = std::exchange(f->endGrabAction, {});
    for (auto& call : pending) call();
    if (CameraCtrl* camera = CameraCtrl::I()) {
      camera->SetFocusTarget(&f->object(), false);
      camera->isAllowIgnoreBottomX = true;
    }
  });
  // The Ref is a parameter and not a capture on purpose: a coroutine copies its parameters into
  // its own frame, while the lambda object is gone after this statement. It is tested again after
  // the wait, since the space may have been destroyed meanwhile.
  StartSequence([](Ref<Attacker_Obito_rz_ShenweiSpace> self) -> Sequence {
    co_await roster::ScreenShine({0.1f, 0.2f}, 2);
    if (self) Log::Info("结束{}", 100000);
  }(Ref<Attacker_Obito_rz_ShenweiSpace>(this)));
}

void Attacker_Obito_rz_ShenweiSpace::Transition() { FadeBlack(0.25f); }

// ---- The finishing cut-ins ----

void Attacker_Obito_rz_Xiaoshou::Register(Type<Attacker_Obito_rz_Xiaoshou>& type) {
  type.Field("spriteRenderer", &Attacker_Obito_rz_Xiaoshou::spriteRenderer)
      .Field("updateAnimators", &Attacker_Obito_rz_Xiaoshou::updateAnimators)
      .Event("SetCamera", &Attacker_Obito_rz_Xiaoshou::SetCamera)
      .Event("Transition", &Attacker_Obito_rz_Xiaoshou::Transition);
}

void Attacker_Obito_rz_Xiaoshou::Start() {
  if (HitModel* m = roster::AttackerHits(*this)) {
    roster::DefineHit(*m, "za", 2800, 3, 10, [](HitVODef& r) { r.hitY = 20; });
    roster::DefinePull(*m, "attract", [](AttractVODef& d) { d.attackLevel = 3, d.isSweep = false; });
  }
  // Stands outside the hit model test, so the still and the hold on the victims work even when the
  // piece has no hit model.
  StillOfVictim(*this, spriteRenderer.get());
  HoldSubSkillVictims(*this, 3.5f);
}

void Attacker_Obito_rz_Xiaoshou::FixedUpdate() {
  Animator* own = Attacker_Data ? Attacker_Data->animator() : nullptr;
  // The extra animators follow this object's own one: when it is disabled they stop too, and when
  // it is missing they are all kept off. Without this they would play on while the cut-in is
  // frozen.
  const bool running = own && own->enabled();
  for (const Ref<Animator>& a : updateAnimators)
    if (a) a->SetEnabled(running);
}

void Attacker_Obito_rz_Xiaoshou::OnDestroy() { HudOverlay(false); }

void Attacker_Obito_rz_Xiaoshou::SetCamera() { HudOverlay(true); }

void Attacker_Obito_rz_Xiaoshou::Transition() { FadeBlack(0.25f); }

void Attacker_Obito_rz_ShenweiFire::Register(Type<Attacker_Obito_rz_ShenweiFire>& type) {
  type.Field("spriteRenderer", &Attacker_Obito_rz_ShenweiFire::spriteRenderer)
      .Event("SetCamera", &Attacker_Obito_rz_ShenweiFire::SetCamera)
      .Event("TransitionBlack", &Attacker_Obito_rz_ShenweiFire::TransitionBlack)
      .Event("TransitionWhite", &Attacker_Obito_rz_ShenweiFire::TransitionWhite);
}

void Attacker_Obito_rz_ShenweiFire::Start() {
  if (HitModel* m = roster::AttackerHits(*this)) {
    roster::DefineHit(*m, "fire", 120, 2, 1, [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.hitY = 5; });
    roster::DefineHit(*m, "fire1", 700, 2, 70, [](HitVODef& r) { r.hitY = 20; });
    roster::DefinePull(*m, "attract");
    // The labels go on after both hits are defined, so fire and fire1 are there to be included.
    // Both skill labels are given, so the hits count under either one.
    m->AddAllHitVOToQiLabel("skill1");
    m->AddAllHitVOToQiLabel("skill10");
  }
  StillOfVictim(*this, spriteRenderer.get());
  HoldSubSkillVictims(*this, 3.5f);
}

void Attacker_Obito_rz_ShenweiFire::OnDestroy() { HudOverlay(false); }

void Attacker_Obito_rz_ShenweiFire::SetCamera() { HudOverlay(true); }

void Attacker_Obito_rz_ShenweiFire::TransitionBlack() { FadeBlack(0.25f); }

void Attacker_Obito_rz_ShenweiFire::TransitionWhite() {
  if (AN_Transition* t = AN_Transition::I()) t->FadeInWhite(0.35f, true);
}

// ---- The ultimate's stage ----

void Attacker_Obito_rz_AoyiMap::Register(Type<Attacker_Obito_rz_AoyiMap>& type) {
  type.Field("focus", &Attacker_Obito_rz_AoyiMap::focus)
      .Event("SetCamera", &Attacker_Obito_rz_AoyiMap::SetCamera)
      .Event("EndCamera", &Attacker_Obito_rz_AoyiMap::EndCamera);
}

void Attacker_Obito_rz_AoyiMap::Start() {
  // The music stays silent for as long as this object lives; OnDestroy is what brings the volume
  // back.
  if (SoundCtrl* sound = SoundCtrl::I()) sound->SetBgmVolume(0);
  if (Attacker_Ctrler) Attacker_Ctrler->AddAttacker(0);
  GameCtrl* game = GameCtrl::I();
  MapMain* map = game ? game->map.get() : nullptr;
  // Only the depth is moved to the middle of the map; x and height stay as spawned. Without a map
  // the piece keeps its own depth.
  if (map && Attacker_Data) Attacker_Data->SetZ(map->GetMapCenter().z);
}

void Attacker_Obito_rz_AoyiMap::OnDestroy() {
  if (SoundCtrl* sound = SoundCtrl::I()) sound->ResetVolume();
}

void Attacker_Obito_rz_AoyiMap::SetCamera() {
  CameraCtrl* camera = CameraCtrl::I();
  if (!camera) return;
  // The follow flags are set even without a focus object, in which case the camera keeps its
  // present target. EndCamera clears both.
  camera->isAllowFollowYPos = true;
  camera->isAllowIgnoreBottomX = true;
  if (Object* target = focus.get()) camera->SetFocusTarget(target, false);
}

void Attacker_Obito_rz_AoyiMap::EndCamera() {
  if (CameraCtrl* camera = CameraCtrl::I()) {
    camera->isAllowFollowYPos = false;
    camera->isAllowIgnoreBottomX = false;
    camera->RestoreZoom(1);
  }
  // Clearing the flags does not release a focus set by the owner's own effects, so that is dropped
  // separately through his controller, when he still has one.
  if (FighterMain* owner = PieceOwner(*this))
    if (FighterCtrler* ctrl = owner->GetCtrler())
      if (FighterEffectCtrl* fx = ctrl->Effect_Ctrl.get()) fx->SetCameraFocus(false);
}

}  // namespace rift
