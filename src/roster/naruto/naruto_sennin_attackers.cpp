/*
 * Runs the sage form's helpers: the sensing display, the rasengan objects, the dashing clones, the
 * great wind shuriken and the clone strikes. The templates at the top hold what several of them
 * share: they hook hit events onto boxes by id, so a Start defines its records first and hooks
 * them afterwards. A touch box usually switches the object's clip to a follow-up, and the heavier
 * box's event jolts the owner's camera. Boxes are left shut at the end of the setup, while clip
 * events steer, launch and stop the clones. The sensing display has no hits and instead redraws
 * its markers from the fighters' positions in each Update.
 */
#include "roster/naruto/naruto_sennin_attackers.h"

#include <cmath>

#include "control/input/fighter_control.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/hit_model.h"
#include "match/effects/global_volume.h"
#include "match/stage/map_main.h"
#include "roster/common/roster_hits.h"
#include "roster/naruto/fighter_naruto_sennin.h"

namespace rift {

RIFT_REGISTER(Attacker_Naruto_Sennin_Perception, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_NrtSenninModoSkill1Lxw, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_NrtSenninModoSkill2CloneDash1, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_NrtSenninSkill1Lxw, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_NrtSenninSkill2CloneDash, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_NrtSenninBishaClone, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_NarutoSenninLxslj, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_NarutoSenninClone1A, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_NarutoSenninClone2A, FighterAttackerDisplay);

namespace {

// Null when the body is missing or its owner is gone; callers must test the result.
FighterMain* OwnerOf(const FighterAttackerDisplay& script) {
  FighterAttacker* body = script.Attacker_Data.get();
  return body ? body->Owner.get() : nullptr;
}

FighterEffectCtrl* OwnerEffects(const FighterAttackerDisplay& script) {
  FighterDisplay* owner = script.Owner_Display();
  FighterCtrler* ctrler = owner ? owner->Fighter_Ctrler.get() : nullptr;
  return ctrler ? ctrler->Effect_Ctrl.get() : nullptr;
}

// Runs `action` at every hit of the object's box `id` (effective ones only when asked) while the script lives.
template <typename Script>
void OnBoxHit(Script& script, HitModel& model, const char* id, bool isEffective, void (*action)(Script&)) {
  // The box must already be defined, as an unknown id is passed over silently. Callers write the
  // Script type out, because a lambda does not convert to the function pointer while that type is
  // still being deduced; it must also capture nothing.
  HitVO* box = model.GetHitVO(id);
  if (!box) return;
  Ref<Script> self(&script);
  box->AddHitEvent(
      [self, action] {
        if (self && self->Attacker_Ctrler) action(*self);
      },
      isEffective, false);
}

// Switches the object's clip to `label` at every hit of box `id`, effective or not. The event
// keeps the `label` pointer and not its text, so pass string literals.
template <typename Script>
void PlayOnHit(Script& script, HitModel& model, const char* id, const char* label) {
  HitVO* box = model.GetHitVO(id);
  if (!box) return;
  Ref<Script> self(&script);
  box->AddHitEvent(
      [self, label] {
        if (self && self->Attacker_Data) self->Attacker_Data->GoToAndPlay(label, 0, true);
      },
      false, false);
}

// The clone punch: it tears away the foe's guard, buffs and armour, and the camera jolts when it lands.
template <typename Script>
void ArmClonePunch(Script& script, HitModel& model, float zoom) {
  // The stripping is hooked to the box's hits apart from the jolt below, which asks for effective
  // hits only.
  model.AddHitFightersAction(
      "cq", [](FighterMain* f) { f->ClearPositiveBuff(false); }, false, false);
  HitVO* box = model.GetHitVO("cq");
  if (!box) return;
  Ref<Script> self(&script);
  box->AddHitEvent(
      [self, zoom] {
        if (!self) return;
        // The effects belong to the owner, who may be gone although the clone still lives, so they
        // are looked up at the time of the hit.
        if (FighterEffectCtrl* fx = OwnerEffects(*self)) fx->ScreenZoomLoop(0.1f, zoom, 2);
        if (GlobalVolume* volume = GlobalVolume::I()) volume->SetChromaticAberration(0.1f, 0.05f);
      },
      true, false);
}

// The rasengan's records on either rasengan object, with the touch that drives it in and the burst's jolt.
template <typename Script>
void DefineRasengan(Script& script, HitModel& model, int touchPower, int grindPower) {
  // Only the touch and the grind differ between the two users, 75 and 100 against 150 and 150; the
  // burst of 300 and the push are common to both.
  roster::DefineHit(model, "zhao1pd", touchPower, 2, 12, [](HitVODef& r) { r.hitX = 25, r.hitAirY = 10; });
  roster::DefineHit(model, "zhao1", grindPower, 2, 4, [](HitVODef& r) { r.ignoreHitTime = 0.12f, r.hitY = 3; });
  roster::DefineHit(model, "zhao1bz", 300, 2, 12, [](HitVODef& r) { r.hitY = 30; });
  roster::DefinePush(model, "zhao1jt", [](RepelVODef& r) { r.attackLevel = 2, r.speedX = 0.3f, r.isSweep = true; });
  model.AddAllHitVOToQiLabel("skill1");
  model.EnableAllBoxCollider(false);
  // The touch plays "mz" even when the hit is not effective, while the burst below jolts the
  // camera only when it is.
  PlayOnHit(script, model, "zhao1pd", "mz");
  OnBoxHit<Script>(script, model, "zhao1bz", true, [](Script& s) {
    if (FighterEffectCtrl* fx = OwnerEffects(s)) fx->ScreenZoomLoop(0.07f, 0.15f, 2);
  });
}

// Sets the depth speed from the owner's keys, with up winning if both are held. With neither held
// the old speed stays, so a clone keeps drifting until StopZMove sets it to zero.
void SteerDepth(FighterAttackerDisplay& script, float speed) {
  FighterAttacker* body = script.Attacker_Data.get();
  FighterMain* owner = OwnerOf(script);
  FighterControl* control = owner ? owner->GetFighterControl() : nullptr;
  if (!body || !control) return;
  if (control->IsUp()) {
    body->SetVelZ(speed);
  } else if (control->IsDown()) {
    body->SetVelZ(-speed);
  }
}

}  // namespace

// ---- Sensing display ----

void Attacker_Naruto_Sennin_Perception::Register(Type<Attacker_Naruto_Sennin_Perception>& type) {
  // The clip's "SetEffectVisible" is bound to ShowEffect, which turns the event's int into the
  // bool that the method of that name takes.
  type.Field("effectObject", &Attacker_Naruto_Sennin_Perception::effectObject)
      .Field("mainTrans", &Attacker_Naruto_Sennin_Perception::mainTrans)
      .Field("targetTrans", &Attacker_Naruto_Sennin_Perception::targetTrans)
      .Field("moveTransRange", &Attacker_Naruto_Sennin_Perception::moveTransRange)
      .Event("SetEffectVisible", &Attacker_Naruto_Sennin_Perception::ShowEffect);
  // Ending the display is the fighter's call, never a clip's: the "End" clip removes the object itself.
}

void Attacker_Naruto_Sennin_Perception::Start() {
  // Update computes the marker's offset from world x without regard to facing, so the display is
  // given one fixed facing.
  if (Attacker_Data) Attacker_Data->FaceTo(1);
  if (MapMain* map = MapMain::I()) {
    mapZ = std::fabs(map->MapZ_Max - map->MapZ_Min);
    mapZMin_ = map->MapZ_Min;
  }
}

float Attacker_Naruto_Sennin_Perception::DepthToStrip(float depth) const {
  // A stage without depth puts every marker on the strip's floor.
  if (!(mapZ > 1e-4f)) return 0;
  // Scales a stage depth to the strip's height. With a depth range from -2 to 6 and a strip height
  // of 4, a fighter at depth 0 stands at 2 / 8 * 4 = 1.
  return std::fabs(depth - mapZMin_) / mapZ * moveTransRange.y;
}

void Attacker_Naruto_Sennin_Perception::Update() {
  FighterAttacker* body = Attacker_Data.get();
  FighterMain* owner = OwnerOf(*this);
  if (!body || !owner) return;
  if (mainTrans) mainTrans->localPosition.y = DepthToStrip(owner->z());
  if (targetTrans) {
    FighterMain* target = owner->GetTargetMain();
    // One hundred stage units make one unit on the strip: a target 300 to the right gives 3, one
    // 300 to the left gives -3.
    const float x = target ? (target->x() - owner->x()) * 0.01f : 0;
    targetTrans->localPosition.x = x;
    targetTrans->localPosition.y = target ? DepthToStrip(target->z()) : 0;
    // The marker shows only strictly inside half the strip's width on either side. With a width of
    // 8, an offset of 3 is shown and one of 4 is hidden; without a target it is hidden as well.
    targetTrans->SetActive(target && std::fabs(x) < moveTransRange.x * 0.5f);
  }
  // The display follows the owner in x but stays at height 0 and at the stage's greatest depth.
  // Without a map it takes the owner's own depth.
  const float back = MapMain::I() ? MapMain::I()->MapZ_Max : owner->z();
  body->SetPos(owner->x(), 0, back);
}

void Attacker_Naruto_Sennin_Perception::SetEffectVisible(bool isEnable) {
  if (effectObject) effectObject->SetActive(isEnable);
}

void Attacker_Naruto_Sennin_Perception::ShowEffect(int isEnable) { SetEffectVisible(isEnable != 0); }

void Attacker_Naruto_Sennin_Perception::RemoveSelf() {
  if (Attacker_Ctrler) Attacker_Ctrler->GoToAndPlay("End");
}

// ---- Sage rasengan clone pair ----

void Attacker_NrtSenninModoSkill1Lxw::Register(Type<Attacker_NrtSenninModoSkill1Lxw>& type) {
  type.Event("Anim", &Attacker_NrtSenninModoSkill1Lxw::Anim);
}

void Attacker_NrtSenninModoSkill1Lxw::Start() {
  if (HitModel* model = roster::AttackerHits(*this)) DefineRasengan(*this, *model, 75, 100);
}

void Attacker_NrtSenninModoSkill1Lxw::Anim() {
  // When "mz" is already the current action nothing is called, so the event does not start it a
  // second time.
  if (O && O->currentAction() != "mz") O->GoToAndPlay("mz", 0, true);
}

// ---- Sage dashing clone ----

void Attacker_NrtSenninModoSkill2CloneDash1::Register(Type<Attacker_NrtSenninModoSkill2CloneDash1>& type) {
  type.Field("moveSpeed", &Attacker_NrtSenninModoSkill2CloneDash1::moveSpeed)
      .Event("AddHitEvent", &Attacker_NrtSenninModoSkill2CloneDash1::AddHitEvent)
      .Event("XMove", &Attacker_NrtSenninModoSkill2CloneDash1::XMove)
      .Event("ControlMove", &Attacker_NrtSenninModoSkill2CloneDash1::ControlMove)
      .Event("StopZMove", &Attacker_NrtSenninModoSkill2CloneDash1::StopZMove);
}

void Attacker_NrtSenninModoSkill2CloneDash1::Start() {
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  roster::DefineHit(*model, "pd", 100, 2, 5, [](HitVODef& r) { r.hitX = 6, r.hitAirY = 3; });
  roster::DefineHit(*model, "sgq", 400, 2, 5, [](HitVODef& r) { r.hitX = 10, r.hitY = 15, r.pauseTime = 0.15f; });
  roster::DefineHit(*model, "cq", 1300, 2, 13,
                    [](HitVODef& r) { r.hitX = 20, r.hitY = 25, r.hitDamTimeY = 1.5f, r.stopFrame = 0.3f; });
  model->AddAllHitVOToQiLabel("skill2");
  model->EnableAllBoxCollider(false);
  ArmClonePunch(*this, *model, 0.15f);
}

// Hooks the follow-up that fits this clone's place in the chain; a place other than 1, 2 or 3
// hooks nothing. The second clone's touch also asks the owner for clone 3. The new speeds, 55 and
// 60, count only for an XMove that comes after this event.
void Attacker_NrtSenninModoSkill2CloneDash1::AddHitEvent() {
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  const int place = static_cast<int>(num);
  if (place == 1) {
    PlayOnHit(*this, *model, "pd", "上勾拳");
  } else if (place == 2) {
    moveSpeed = 55;
    PlayOnHit(*this, *model, "pd", "上勾拳");
    OnBoxHit<Attacker_NrtSenninModoSkill2CloneDash1>(*this, *model, "pd", false, [](auto& s) {
      // The cast guards against an owner of another kind, for whom the chain simply ends here.
      if (auto* owner = dynamic_cast<Fighter_Naruto_SenninModo*>(s.Owner_Display())) owner->SenninModoSkill2Clone(3);
    });
  } else if (place == 3) {
    moveSpeed = 60;
    PlayOnHit(*this, *model, "pd", "冲拳");
  }
}

void Attacker_NrtSenninModoSkill2CloneDash1::XMove() {
  // The facing gives the sign: a speed of 55 becomes -55 for a clone facing -1.
  if (Attacker_Data) Attacker_Data->SetVelX(moveSpeed * Attacker_Data->direct());
}

void Attacker_NrtSenninModoSkill2CloneDash1::ControlMove() {
  // The first clone runs straight; the others can be steered in depth.
  if (static_cast<int>(num) != 1) SteerDepth(*this, 6);
}

void Attacker_NrtSenninModoSkill2CloneDash1::StopZMove() {
  if (Attacker_Data) Attacker_Data->SetVelZ(0);
}

// ---- Rasengan object ----

void Attacker_NrtSenninSkill1Lxw::Register(Type<Attacker_NrtSenninSkill1Lxw>&) {}

void Attacker_NrtSenninSkill1Lxw::Start() {
  // The same setup as the sage pair's, with a stronger touch and grind.
  if (HitModel* model = roster::AttackerHits(*this)) DefineRasengan(*this, *model, 150, 150);
}

// ---- Dashing clone ----

void Attacker_NrtSenninSkill2CloneDash::Register(Type<Attacker_NrtSenninSkill2CloneDash>& type) {
  type.Event("ControlMove", &Attacker_NrtSenninSkill2CloneDash::ControlMove)
      .Event("StopZMove", &Attacker_NrtSenninSkill2CloneDash::StopZMove);
}

void Attacker_NrtSenninSkill2CloneDash::Start() {
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  roster::DefineHit(*model, "floor_pd", 100, 2, 5, [](HitVODef& r) { r.hitX = 6, r.hitAirY = 8, r.isSweep = false; });
  roster::DefineHit(*model, "air_pd", 100, 2, 5, [](HitVODef& r) { r.hitX = 6, r.hitY = 8, r.isSweep = false; });
  roster::DefineHit(*model, "titui", 400, 2, 4, [](HitVODef& r) { r.hitX = 10, r.hitAirY = 15, r.isSweep = false; });
  roster::DefineHit(*model, "sgq", 400, 2, 5,
                    [](HitVODef& r) { r.hitX = 10, r.hitY = 15, r.isSweep = false, r.pauseTime = 0.15f; });
  roster::DefineHit(*model, "cq", 1300, 2, 13, [](HitVODef& r) { r.hitX = 20, r.hitY = 20, r.stopFrame = 0.3f; });
  model->AddAllHitVOToQiLabel("skill2");
  model->EnableAllBoxCollider(false);
  ArmClonePunch(*this, *model, 0.15f);
  // Two touch boxes lead to two different follow-ups, so the box that is open when the foe is met
  // decides how the clone goes on.
  PlayOnHit(*this, *model, "floor_pd", "踢腿");
  PlayOnHit(*this, *model, "air_pd", "上勾拳");
}

// Steers more slowly than the sage clone, 4 against 6, and without regard to the clone's place.
void Attacker_NrtSenninSkill2CloneDash::ControlMove() { SteerDepth(*this, 4); }

void Attacker_NrtSenninSkill2CloneDash::StopZMove() {
  if (Attacker_Data) Attacker_Data->SetVelZ(0);
}

// ---- Chakra clone ----

void Attacker_NrtSenninBishaClone::Register(Type<Attacker_NrtSenninBishaClone>& type) {
  type.Event("AddQi", &Attacker_NrtSenninBishaClone::AddQi);
}

// The clip event carries a whole number, which is converted for the owner's qi; without an owner
// nothing is added.
void Attacker_NrtSenninBishaClone::AddQi(int n) {
  if (FighterMain* owner = OwnerOf(*this)) owner->AddQi(static_cast<float>(n));
}

// ---- Great wind shuriken ----

void Attacker_NarutoSenninLxslj::Register(Type<Attacker_NarutoSenninLxslj>&) {}

void Attacker_NarutoSenninLxslj::Start() {
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  roster::DefineHit(*model, "1", 100, 3, 24,
                    [](HitVODef& r) { r.ignoreHitTime = 0.12f, r.hitX = 10, r.hitY = 10, r.hitZRange = 3; });
  roster::DefineHit(*model, "2", 120, 3, 24,
                    [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.hitY = 4, r.hitZRange = 3.5f; });
  roster::DefineHit(*model, "3", 800, 3, 12,
                    [](HitVODef& r) { r.ignoreHitTime = 1, r.hitY = 25, r.hitDamTimeY = 2, r.hitZRange = 3.5f; });
  // This record only draws fighters in, and its id differs from hit "1", so the two boxes can be
  // opened separately.
  roster::DefinePull(*model, "1xf", [](AttractVODef& r) {
    r.attackLevel = 3, r.hitZRange = 3, r.speedX = 1, r.speedY = 1, r.speedZ = 1, r.breakArmor = -1,
    r.isJustHitHurting = false;
  });
  model->EnableAllBoxCollider(false);
  // Hooked with isEffective false, so the last blast shakes the camera even when its hit is not an
  // effective one.
  OnBoxHit<Attacker_NarutoSenninLxslj>(*this, *model, "3", false, [](auto& s) {
    if (FighterEffectCtrl* fx = OwnerEffects(s)) {
      fx->ScreenZoomLoop(0.05f, 0.15f, 2);
      fx->ScreenShake(0.3f, 0.5f, 0.5f);
    }
  });
}

// ---- Clone strikes ----

void Attacker_NarutoSenninCloneStrike::Place(float ahead) {
  FighterAttacker* body = Attacker_Data.get();
  FighterMain* owner = OwnerOf(*this);
  if (!body) return;
  int facing = owner ? owner->direct() : 1;
  if (auto* sage = dynamic_cast<Fighter_Naruto_SenninModo*>(Owner_Display())) facing = sage->CloneFacing();
  body->FaceTo(facing);
  const glm::vec3 at = body->GetPos();
  body->SetPos(at.x + ahead * static_cast<float>(facing), at.y, at.z);
}

void Attacker_NarutoSenninClone1A::Register(Type<Attacker_NarutoSenninClone1A>&) {}

void Attacker_NarutoSenninClone1A::Start() {
  // Placed before the model is looked up, so the clone stands right even when it has no hits to
  // define.
  Place(kAhead);
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  roster::DefineHit(*model, "k1", 150, 1, 4,
                    [](HitVODef& r) { r.hitX = 15, r.hitAirY = 8, r.hurtTime = 0.55f, r.isSweep = false; });
  model->EnableAllBoxCollider(false);
}

void Attacker_NarutoSenninClone2A::Register(Type<Attacker_NarutoSenninClone2A>&) {}

void Attacker_NarutoSenninClone2A::Start() {
  Place(kAhead);
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  // Differs from the first strike in its lift: hitY is set here, where the other sets hitAirY and
  // a hurtTime.
  roster::DefineHit(*model, "k1", 150, 1, 4, [](HitVODef& r) { r.hitX = 15, r.hitY = 15, r.isSweep = false; });
  model->EnableAllBoxCollider(false);
}

}  // namespace rift
