/*
 * Defines the blows of five attack objects, three thrown crescents, a giant one and a slash, and
 * what follows when the last two connect. Each Start fills the hit model and closes the boxes. The
 * giant crescent tracks in followed_ whether it has taken the camera, so it can give it back on a
 * miss or on its end. Its Power event spends the owner's meter, spawns the slash and hands it the
 * fighters being hurt; the slash's Start then seizes and hides them, and its OnDestroy lets go of
 * those it still holds.
 */
#include "roster/bleach/ichigo_xb_attackers.h"

#include <glm/glm.hpp>

#include "engine/render/sprite_renderer.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/fighter_box_vo.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "match/camera/camera_ctrl.h"
#include "match/effects/effect_ctrl.h"
#include "match/effects/global_volume.h"
#include "roster/common/hit_records.h"
#include "roster/common/roster_hits.h"

namespace rift {

// The two CrescentWave pieces reach their hit model through hits(), the other three through
// PieceHits.
RIFT_REGISTER(Attacker_Yytc_skill1, CrescentWave);
RIFT_REGISTER(Attacker_Xb_YueYa2, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Ichigo_xb_Ayyy1, CrescentWave);
RIFT_REGISTER(Attacker_Ichigo_xb_Ayyybig1, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Ichigo_xb_AyyySlash, FighterAttackerDisplay);

namespace {

using records::Shaken;
using records::Zoomed;

// Every piece also catches a fighter on the floor.
HitVODef PieceRecord(const char* id, int power, int level, int effect, float rehit, float x, float y,
                     float depth = 1.6f) {
  // The final true is the sweep flag. Depth is no argument of records::Hit, so it is set
  // afterwards: 1.6 for skill 1's pieces, and 2, 2.25 or 2.5 for the ultimate's.
  HitVODef d = records::Hit(id, power, level, effect, rehit, x, y, true);
  d.hitZRange = depth;
  return d;
}

// Null when the piece has no attacker data or the data has no hit model; callers test the result
// before defining or asking anything.
HitModel* PieceHits(const FighterAttackerDisplay& script) {
  return script.Attacker_Data ? script.Attacker_Data->hitModel.get() : nullptr;
}

// Drops the pulse when there is no volume or pulses are not allowed, so nothing in the fight may
// depend on it.
void DarkenPulse(float shown, float fade) {
  GlobalVolume* volume = GlobalVolume::I();
  if (volume && GlobalVolume::PulsesAllowed()) volume->SetGamma(glm::vec4(0, -1, -1, -1), shown, fade);
}

}  // namespace

// ---- Skill 1's crescent ----

void Attacker_Yytc_skill1::Register(Type<Attacker_Yytc_skill1>&) {}

void Attacker_Yytc_skill1::Start() {
  HitModel* m = hits();
  if (!m) return;
  m->DefineHitVO(PieceRecord("jc", 0, 2, 0, 0.3f, 0, 0));
  HitVODef hit = Zoomed(Shaken(PieceRecord("hit", 700, 2, 10, 0.4f, 8, 20), 0.15f), 0.1f);
  hit.pauseTime = 0.05f;
  m->DefineHitVO(hit);
  // Labels the records present at this moment, so it has to follow both definitions. The
  // ultimate's pieces carry no such label.
  m->AddAllHitVOToQiLabel("skill1");
  m->EnableAllBoxCollider(false);
}

// ---- The great crescent ----

void Attacker_Xb_YueYa2::Register(Type<Attacker_Xb_YueYa2>& type) {
  type.Event("SetAllowCrossMap", &Attacker_Xb_YueYa2::SetAllowCrossMap)
      .Event("HitEffect", &Attacker_Xb_YueYa2::HitEffect);
}

void Attacker_Xb_YueYa2::Start() {
  HitModel* m = PieceHits(*this);
  if (!m) return;
  m->DefineHitVO(PieceRecord("yueyaT", 150, 2, 1, 0.3f, 0, 0));
  // Its first touch stops the wave on its victim; the clip of "hit" opens the box again to let it strike.
  if (FighterAttackerMainCtrler* ctrl = Main_Ctrler()) ctrl->SetHitTarget("yueyaT", "hit");
  // Its rehit time of 0.15 s is half that of yueya1, so the 250-power blow can repeat faster than
  // the 750-power one.
  HitVODef yueya = Zoomed(PieceRecord("yueya", 250, 2, 22, 0.15f, 22, 5), 0.05f);
  yueya.hitDamTimeY = 1.25f;
  m->DefineHitVO(yueya);
  HitVODef yueya1 = Zoomed(PieceRecord("yueya1", 750, 2, 22, 0.3f, 15, 20), 0.15f);
  yueya1.hitDamTimeY = 1.5f;
  yueya1.stopFrame = 0.3f;
  m->DefineHitVO(yueya1);
  m->AddAllHitVOToQiLabel("skill1");
  m->EnableAllBoxCollider(false);
}

// Just 1 lets the wave cross the map's edge; 0, 2 or a negative number forbids it.
void Attacker_Xb_YueYa2::SetAllowCrossMap(int num) {
  if (Attacker_Data) Attacker_Data->SetAllowCrossMap(num == 1);
}

void Attacker_Xb_YueYa2::HitEffect() {
  if (EffectCtrl* effects = EffectCtrl::I()) effects->SetScreenBlur(0.2f, 0.1f);
}

// ---- The ultimate's first crescent ----

void Attacker_Ichigo_xb_Ayyy1::Register(Type<Attacker_Ichigo_xb_Ayyy1>&) {}

void Attacker_Ichigo_xb_Ayyy1::Start() {
  HitModel* m = hits();
  if (!m) return;
  m->DefineHitVO(PieceRecord("jc", 0, 3, 0, 0.3f, 0, 0, 2));
  // On the ground it gives no knock-back at all, while a fighter in the air is lifted by 7. The
  // hurt time of 1.5 is what keeps the victim in place.
  HitVODef hit = PieceRecord("hit", 200, 3, 10, 0.3f, 0, 0, 2);
  hit.hitAirY = 7;
  hit.hurtTime = 1.5f;
  m->DefineHitVO(hit);
  m->EnableAllBoxCollider(false);
}

// ---- The ultimate's giant crescent ----

void Attacker_Ichigo_xb_Ayyybig1::Register(Type<Attacker_Ichigo_xb_Ayyybig1>& type) {
  type.Field("CameraTra", &Attacker_Ichigo_xb_Ayyybig1::CameraTra)
      .Event("SetCameraOffset", &Attacker_Ichigo_xb_Ayyybig1::SetCameraOffset)
      .Event("JustHitCamera", &Attacker_Ichigo_xb_Ayyybig1::JustHitCamera)
      .Event("Power", &Attacker_Ichigo_xb_Ayyybig1::Power);
}

void Attacker_Ichigo_xb_Ayyybig1::Start() {
  HitModel* m = PieceHits(*this);
  if (!m) return;
  // JustHitCamera and Power both ask about "hit0" by name, so renaming it here would break them.
  HitVODef hit0 = PieceRecord("hit0", 175, 3, 22, 0.15f, 0, 4, 2.25f);
  hit0.hurtTime = 0.55f;
  hit0.stopFrame = 0.05f;
  m->DefineHitVO(hit0);
  HitVODef hit1 = PieceRecord("hit1", 400, 3, 22, 0.3f, 6, 20, 2.25f);
  hit1.hitDamTimeY = 1.5f;
  hit1.stopFrame = 0.05f;
  m->DefineHitVO(hit1);
  HitVODef hit2 = PieceRecord("hit2", 125, 3, 0, 0.15f, 0, 4, 2.25f);
  hit2.stopFrame = 0.05f;
  m->DefineHitVO(hit2);
  m->EnableAllBoxCollider(false);
}

void Attacker_Ichigo_xb_Ayyybig1::OnDestroy() {
  // A camera still riding on the wave goes back to the fight.
  CameraCtrl* camera = CameraCtrl::I();
  // Three things must hold: this wave took the camera, its anchor still exists, and the camera is
  // still on that anchor. If something else has taken the focus since, it is left alone.
  if (followed_ && camera && CameraTra && camera->currentfocusTarget.get() == CameraTra.get())
    camera->SetDefaultFocus();
  FighterAttackerDisplay::OnDestroy();
}

void Attacker_Ichigo_xb_Ayyybig1::SetCameraOffset() {
  CameraCtrl* camera = CameraCtrl::I();
  // Returning here leaves followed_ false, so OnDestroy will not touch a camera the wave never
  // took.
  if (!camera || !CameraTra) return;
  camera->isDyDirect = false;
  camera->SetFocusTarget(CameraTra.get(), false);
  followed_ = true;
}

void Attacker_Ichigo_xb_Ayyybig1::JustHitCamera() {
  HitModel* m = PieceHits(*this);
  // A fresh hit keeps the camera on the wave. Otherwise, or with no hit model, the focus goes back
  // and followed_ is cleared, so OnDestroy does not reset it a second time.
  if (m && m->JustHit("hit0", true)) return;
  if (CameraCtrl* camera = CameraCtrl::I()) camera->SetDefaultFocus();
  followed_ = false;
}

void Attacker_Ichigo_xb_Ayyybig1::Power() {
  FighterMain* owner = Attacker_Data ? Attacker_Data->Owner.get() : nullptr;
  HitModel* m = PieceHits(*this);
  // These tests come before the meter is touched: an owner with 1 energy keeps it, while one with
  // 2 or more loses the whole of it below.
  if (!owner || !m || !Attacker_Ctrler || owner->energy() < 2) return;
  // The meter is spent whether or not anyone is left to slash.
  owner->SetEnergy(0);
  FighterAttackBoxVO* box = m->GetBoxVO("hit0");
  // A box that is not found counts as nobody hurt, and the empty list ends the event below.
  std::vector<FighterMain*> hurting = box ? box->GetHitHurtingFighters(false) : std::vector<FighterMain*>{};
  if (!m->JustHit("hit0", false) || hurting.empty()) return;
  FighterAttacker* spawned = Attacker_Ctrler->AddAttacker(0);
  FighterAttackerCtrler* ctrl = spawned ? spawned->GetCtrler() : nullptr;
  // Sub-object 0 is expected to carry the slash script; the cast gives null for any other, and the
  // event ends without handing over targets.
  auto* slash = ctrl ? dynamic_cast<Attacker_Ichigo_xb_AyyySlash*>(ctrl->GetFighterAttackerDisplay()) : nullptr;
  if (!slash) return;
  // The slash's Start reads this list, so it must be filled before that Start runs; an empty list
  // would leave it with nobody to seize.
  slash->targetFighters.assign(hurting.begin(), hurting.end());
}

// ---- The meter slash ----

void Attacker_Ichigo_xb_AyyySlash::Register(Type<Attacker_Ichigo_xb_AyyySlash>& type) {
  type.Field("spriteRenderers", &Attacker_Ichigo_xb_AyyySlash::spriteRenderers)
      .Event("SetCamera", &Attacker_Ichigo_xb_AyyySlash::SetCamera)
      .Event("SetEffect", &Attacker_Ichigo_xb_AyyySlash::SetEffect);
}

void Attacker_Ichigo_xb_AyyySlash::Start() {
  FighterAttacker* body = Attacker_Data.get();
  HitModel* m = PieceHits(*this);
  if (!body || !m || !Attacker_Ctrler) return;
  // Moves onto the first victim in x and y but keeps its own depth. If he is already gone, the
  // slash stays where it was spawned.
  if (!targetFighters.empty() && targetFighters.front())
    body->SetPos(targetFighters.front()->x(), targetFighters.front()->y(), body->z());
  HitVODef slash = PieceRecord("slash", 1250, 3, 22, 0.3f, 0, 4, 2.5f);
  slash.breakArmor = 4;
  m->DefineHitVO(slash);
  // Defined ahead of the loop because the grab and EnableBoxVO below refer to it by name.
  roster::DefinePull(*m, "attract", [](AttractVODef& d) { d.attackLevel = 3; });
  // Must precede the loop, which opens "attract" again; closing afterwards would shut the pull
  // too.
  m->EnableAllBoxCollider(false);
  // Read once and copied into the release, so a later turn of the slash does not change the throw:
  // facing -1 sends the victim off at -20 along x and 25 up.
  const float facing = static_cast<float>(body->direct());
  for (const Ref<FighterMain>& target : targetFighters) {
    FighterMain* f = target.get();
    if (!f) continue;
    body->SetFighterGrab(f, 3.5f, 0, "attract", 0.11f, 1.25f, true, false, 1);
    f->SetVisible(false, true);
    Ref<FighterMain> held(f);
    // Undoes the hiding above when the hold ends, then throws him. It captures the victim and the
    // facing but not the slash, so it does not need this object to be alive.
    f->endGrabAction.push_back([held, facing] {
      if (!held) return;
      held->SetVisible(true, false);
      held->SetVelocity(20 * facing, 25, 0);
      held->SetDampTime(0.5f, 1.5f);
    });
    // Inside the loop, so without a living victim neither the spawning wave nor the slash goes to
    // its "power" clip.
    if (FighterAttacker* spawner = body->OwnedAttacker.get()) spawner->GoToAndPlay("power", 0, true);
    body->GoToAndPlay("power", 0, true);
    Attacker_Ctrler->EnableBoxVO("attract");
    // The victim's own picture of the moment, frozen, stands in for him while he is gone.
    SpriteRenderer* picture = f->spriteRenderer.get();
    Object* drawn = f->fighterTransform();
    for (const Ref<SpriteRenderer>& r : spriteRenderers) {
      if (!r || !picture) continue;
      // Copies the sprite and flip as they are now, so his later animation does not show. The
      // scale follows when he has a transform, to keep the picture at his size.
      r->sprite = picture->sprite;
      r->flipX = picture->flipX;
      if (drawn) r->object().localScale = drawn->localScale;
    }
  }
}

void Attacker_Ichigo_xb_AyyySlash::OnDestroy() {
  FighterAttacker* body = Attacker_Data.get();
  // Ends the hold just for fighters still held by this very body; one who is free again or in
  // another's grip is left alone. Without it a hidden victim could stay bound to a slash that no
  // longer exists.
  for (const Ref<FighterMain>& target : targetFighters)
    if (FighterMain* f = target.get(); f && body && f->IsGrab() && f->grabSelfFighter.get() == body) f->EndGrab();
  FighterAttackerDisplay::OnDestroy();
}

void Attacker_Ichigo_xb_AyyySlash::SetCamera() {
  if (CameraCtrl* camera = CameraCtrl::I()) camera->isAllowIgnoreBottomX = true;
}

void Attacker_Ichigo_xb_AyyySlash::SetEffect() { DarkenPulse(2, 0.25f); }

}  // namespace rift
