/*
 * Gives a set of attack objects their named hit and pull records as they start, and leaves the
 * rest to hit listeners and clip events. Each script that defines records switches the box
 * colliders off again at the end of its setup. The Kamui adds to its base class: it carries the
 * objects it spawns and mirrors its hold on two of the owner's buttons. The ultimate changes the
 * shared round clock and camera, and keeps flags of what it changed so that its destruction can
 * hand them back.
 */
#include "roster/naruto/tobi1_attackers.h"

#include <cmath>

#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_action.h"
#include "fighter/skills/fighter_skill.h"
#include "match/camera/camera_ctrl.h"
#include "match/effects/effect_ctrl.h"
#include "match/effects/global_volume.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "roster/common/roster_hits.h"
#include "roster/naruto/fighter_tobi1.h"

namespace rift {

RIFT_REGISTER(Attacker_Tobi1_Shenwei, Attacker_Shenwei);
RIFT_REGISTER(Attacker_TobiSkill1Fire, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_TobiSkill1SuperFire, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_TobiAttack4SLJ, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_TobiSuperAttackQbf, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_TobiComboXF, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_TobiAoyi, FighterAttackerDisplay);
RIFT_REGISTER(TobiAttack4EffectDir, Component);

namespace tobi1 {

// A missing game or run data counts as not fighting, so a caller that wants to touch the clock
// then leaves it alone.
bool MatchFighting() {
  GameCtrl* game = GameCtrl::I();
  return game && game->runData && game->runData->IsFighting();
}

// The two fire objects share their records but for the pull and the burst's effect.
void DefineFire(HitModel& model, float rehit, float zoom, const char* pull, const AttractVODef& pullValues,
                int endEffect, HitVO** k1) {
  // The plain fire passes 0.15 and 0.06 here, the great one 0.125 and 0.03: shorter between
  // touches, with a smaller zoom each time.
  HitVO* first = roster::DefineHit(model, "k1", 170, 2, 0, [=](HitVODef& r) {
    r.ignoreHitTime = rehit, r.hitY = 10, r.getQiGroup = "skill1", r.screenZoomScale = zoom;
  });
  // k1 may be null: the great fire hangs no listener on the record and asks for none.
  if (k1) *k1 = first;
  // Of pullValues just the range and the two speeds are read; anything else a caller sets on it is
  // dropped. The lambda holds pullValues by reference, so it may only run while this call lasts.
  roster::DefinePull(model, pull, [&](AttractVODef& r) {
    r.hitZRange = pullValues.hitZRange, r.speedX = pullValues.speedX, r.speedZ = pullValues.speedZ;
    r.isAttactY = false, r.isJustHitHurting = false;
  });
  roster::DefineHit(model, "end", 550, 2, endEffect, [](HitVODef& r) {
    r.hitY = 20, r.hitDamTimeY = 1.25f, r.getQiGroup = "skill1", r.screenZoomScale = 0.06f;
  });
}

}  // namespace tobi1

// ---- The Kamui ----

void Attacker_Tobi1_Shenwei::Register(Type<Attacker_Tobi1_Shenwei>& type) {
  type.Event("AddAttacker1", &Attacker_Tobi1_Shenwei::AddAttacker1);
}

// Following is switched on after the base's own initialisation, so nothing the base sets there can
// undo it.
void Attacker_Tobi1_Shenwei::OnInitialized() {
  Attacker_Shenwei::OnInitialized();
  setFollow(true);
}

// The base has to run first: the values below are laid over the swHit it made, and the listener
// goes on the record that comes back.
void Attacker_Tobi1_Shenwei::StartRecords(HitModel& model) {
  Attacker_Shenwei::StartRecords(model);
  // The base's swallow stays on the box; only the blow's own values change.
  HitVO* swHit = roster::DefineHit(model, "swHit", 800, 2, 0, [](HitVODef& r) {
    r.ignoreHitTime = 2, r.hitX = 8, r.hitY = 20, r.hitDamTimeY = 1.5f, r.getQiGroup = "skill2", r.breakArmor = 4,
    r.isSweep = false;
  });
  // The listener captures a Ref and tests it on each call, so it doesn't count on the object still
  // being there when a blow lands.
  Ref<Attacker_Tobi1_Shenwei> self(this);
  if (swHit)
    swHit->AddHitEvent(
        [self] {
          // For an owner who is not a Fighter_Tobi_1 the cast gives null: no link is made, but the
          // camera still shakes.
          if (!self || !self->Attacker_Data) return;
          if (auto* owner = dynamic_cast<Fighter_Tobi_1*>(self->Owner_Display())) owner->shenwei = self.get();
          if (CameraCtrl* camera = CameraCtrl::I()) camera->ShakeZoom(0.1f, 0.15f);
        },
        true, false);
  model.EnableAllBoxCollider(false);
}

// The base deals with the hit first. The rings then start just when the blow that landed is swHit,
// and run for the inherited time.
void Attacker_Tobi1_Shenwei::JustHit() {
  Attacker_Shenwei::JustHit();
  HitModel* model = roster::AttackerHits(*this);
  if (model && model->JustHit("swHit", true)) SetRings(time, false);
}

// The counterpart of JustHit: the hold can end before the rings have run out, so they are emptied
// here. With clear set, the 0 is not read.
void Attacker_Tobi1_Shenwei::OnShenWeiEnd() {
  Attacker_Shenwei::OnShenWeiEnd();
  SetRings(0, true);
}

// Any link from the object to its owner's controller can be missing, and then no ring changes. A
// missing skill is passed over without keeping the other from its ring.
void Attacker_Tobi1_Shenwei::SetRings(float seconds, bool clear) const {
  FighterMain* owner = Attacker_Data ? Attacker_Data->Owner.get() : nullptr;
  FighterMainCtrler* ctrl = owner ? owner->Main_Ctrler() : nullptr;
  if (!ctrl) return;
  for (FighterSkill* skill : {ctrl->Action.attack.get(), ctrl->Action.skill1.get()}) {
    if (!skill) continue;
    if (clear)
      skill->ClearRing();
    else
      skill->SetRingTime(seconds, FighterSkill::kFighterFrame);
  }
}

// The spawned objects are put back on the Kamui with no offset after the base's step, so a move
// made in that step is already counted. Those that have gone read as null and are skipped.
void Attacker_Tobi1_Shenwei::FixedUpdate() {
  Attacker_Shenwei::FixedUpdate();
  FighterAttacker* self = Attacker_Data.get();
  if (!self) return;
  for (const Ref<FighterAttacker>& sub : attackers)
    if (FighterAttacker* live = sub.get()) live->MoveToTarget(self, 0.0f, 0.0f, 0.0f, false, 0);
}

// A spawn that yields nothing is not stored, so the list gets an entry just for objects that were
// made.
void Attacker_Tobi1_Shenwei::AddAttacker1(int index) {
  if (!Attacker_Ctrler) return;
  if (FighterAttacker* sub = Attacker_Ctrler->AddAttacker(index)) attackers.emplace_back(sub);
}

// ---- Skill 1's fire ----

void Attacker_TobiSkill1Fire::Register(Type<Attacker_TobiSkill1Fire>& type) {
  type.Field("isHit", &Attacker_TobiSkill1Fire::isHit);
}

void Attacker_TobiSkill1Fire::OnInitialized() {
  if (Attacker_Data) Attacker_Data->ToGround();
}

void Attacker_TobiSkill1Fire::Start() {
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  HitVO* k1 = nullptr;
  AttractVODef pull;
  pull.hitZRange = 1.8f, pull.speedX = 0.7f, pull.speedZ = 0.2f;
  // "k1" takes its listener before the burst is defined
  tobi1::DefineFire(*model, 0.15f, 0.06f, "k1xf", pull, 0, &k1);
  Ref<Attacker_TobiSkill1Fire> self(this);
  if (k1)
    k1->AddHitEvent(
        [self] {
          FighterAttacker* fire = self ? self->Attacker_Data.get() : nullptr;
          // Only the first blow brakes the fire. A speed of 12 drops to 6 and is then damped;
          // without isHit each further touch of "k1" would halve it again, to 3 and then 1.5.
          if (!fire || self->isHit) return;
          self->isHit = true;
          fire->SetVelX(fire->Velocity().x * 0.5f);
          fire->SetDampTime(0.5f, 0);
        },
        true, false);
  model->EnableAllBoxCollider(false);
}

void Attacker_TobiSkill1SuperFire::Register(Type<Attacker_TobiSkill1SuperFire>&) {}

void Attacker_TobiSkill1SuperFire::OnInitialized() {
  if (Attacker_Data) Attacker_Data->ToGround();
}

// The same records as the plain fire with a wider and stronger pull (range 2 against 1.8, speed
// 0.9 against 0.7) and an effect of its own on the burst. It has no hit listener, so a landed blow
// does not brake it here.
void Attacker_TobiSkill1SuperFire::Start() {
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  AttractVODef pull;
  pull.hitZRange = 2, pull.speedX = 0.9f, pull.speedZ = 0.3f;
  tobi1::DefineFire(*model, 0.125f, 0.03f, "attract", pull, 70, nullptr);
  model->EnableAllBoxCollider(false);
}

// ---- The chain's blade, the fan's blast, the combo's spiral ----

void Attacker_TobiAttack4SLJ::Register(Type<Attacker_TobiAttack4SLJ>&) {}

// The shake hangs on the hit record and not on a clip event, so a throw that misses shakes
// nothing.
void Attacker_TobiAttack4SLJ::Start() {
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  HitVO* k1 = roster::DefineHit(*model, "k1", 100, 1, 4, [](HitVODef& r) {
    r.hitY = 22, r.hitDamTimeY = 0.9f, r.screenZoomTime = 0.05f, r.screenZoomScale = 0.1f;
  });
  if (k1)
    k1->AddHitEvent(
        [] {
          if (EffectCtrl* effects = EffectCtrl::I()) effects->StartScreenShake(0.2f, 0, 0.15f);
        },
        true, false);
  model->EnableAllBoxCollider(false);
}

void Attacker_TobiSuperAttackQbf::Register(Type<Attacker_TobiSuperAttackQbf>&) {}

void Attacker_TobiSuperAttackQbf::Start() {
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  // ignoreHitTime is set for the grinding "k1" and left at its default for the closing "k2", which
  // also lifts twice as high (20 against 10).
  roster::DefineHit(*model, "k1", 300, 2, 0, [](HitVODef& r) {
    r.ignoreHitTime = 0.12f, r.hitY = 10, r.screenZoomScale = 0.08f, r.isSweep = false;
  });
  roster::DefineHit(*model, "k2", 400, 2, 70, [](HitVODef& r) {
    r.hitY = 20, r.screenZoomTime = 0.15f, r.screenZoomScale = 0.1f, r.isSweep = false;
  });
  model->EnableAllBoxCollider(false);
}

void Attacker_TobiComboXF::Register(Type<Attacker_TobiComboXF>& type) {
  type.Event("RGBOffset", &Attacker_TobiComboXF::RGBOffset);
}

// Three stages of one spiral: "k1" and "k2" barely lift (3) and "k2" repeats sooner (0.115 against
// 0.15), while "k3" throws up with 30. They share the skill1 qi group.
void Attacker_TobiComboXF::Start() {
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  roster::DefineHit(*model, "k1", 70, 2, 4,
                    [](HitVODef& r) { r.ignoreHitTime = 0.15f, r.hitY = 3, r.getQiGroup = "skill1"; });
  roster::DefineHit(*model, "k2", 100, 2, 4,
                    [](HitVODef& r) { r.ignoreHitTime = 0.115f, r.hitY = 3, r.getQiGroup = "skill1"; });
  roster::DefineHit(*model, "k3", 600, 2, 70, [](HitVODef& r) { r.hitY = 30, r.getQiGroup = "skill1"; });
  // With the height and depth pulls both off, the foe is drawn along x alone.
  roster::DefinePull(*model, "xf", [](AttractVODef& r) {
    r.speedX = 0.2f, r.breakArmor = -1, r.isAttactY = false, r.isAttactZ = false, r.isJustHitHurting = false;
  });
  model->EnableAllBoxCollider(false);
}

void Attacker_TobiComboXF::RGBOffset() {
  if (GlobalVolume* volume = GlobalVolume::I()) volume->SetChromaticAberration(0.1f, 0.15f);
}

// ---- The ultimate ----

void Attacker_TobiAoyi::Register(Type<Attacker_TobiAoyi>& type) {
  type.Field("focusTarget", &Attacker_TobiAoyi::focusTarget)
      .Event("TimeCtrl", &Attacker_TobiAoyi::TimeCtrl)
      .Event("SetCameraRotation", &Attacker_TobiAoyi::SetCameraRotation)
      .Event("SetCamera", &Attacker_TobiAoyi::SetCamera);
}

// The run data is fetched before the check on the hit model, so the clock event still works on an
// object without one.
void Attacker_TobiAoyi::Start() {
  if (GameCtrl* game = GameCtrl::I()) runData = game->runData;
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  roster::DefineHit(*model, "k1", 115, 3, 0,
                    [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.hitY = 4, r.hitZRange = 3.25f; });
  model->EnableAllBoxCollider(false);
}

// Zero stops the clock and any other value runs it. The flag follows the last call, so after
// TimeCtrl(0) and TimeCtrl(1) OnDestroy has nothing to undo.
void Attacker_TobiAoyi::TimeCtrl(int a) {
  if (!runData) return;
  runData->isRenderTime = a != 0;
  stoppedClock_ = a == 0;
}

// Values other than 1 and 2 are ignored. The angle is multiplied by the facing so that the roll
// mirrors with him: for a = 2, facing 1 gives -30 and facing -1 gives 30.
void Attacker_TobiAoyi::SetCameraRotation(int a) {
  CameraCtrl* camera = CameraCtrl::I();
  if (!camera || !Attacker_Data || (a != 1 && a != 2)) return;
  const float facing = static_cast<float>(Attacker_Data->direct());
  if (a == 2)
    camera->SetCameraRotation(-30 * facing, 0.4f);
  else
    camera->SetCameraRotation(-20 * facing, 0.2f);
  movedCamera_ = true;
}

void Attacker_TobiAoyi::SetCamera() {
  CameraCtrl* camera = CameraCtrl::I();
  if (!camera) return;
  camera->isAllowIgnoreBottomX = true;
  camera->isAllowFollowYPos = true;
  camera->SetFocusTarget(focusTarget.get(), false);
  camera->transitionSpeed = 1000;
  // Set by both camera events, so either one alone is enough for OnDestroy to give the camera
  // back.
  movedCamera_ = true;
}

void Attacker_TobiAoyi::OnDestroy() {
  // Taken off before its clip ran the round clock again: run it here, while the round is still fought.
  if (stoppedClock_ && runData && tobi1::MatchFighting()) runData->isRenderTime = true;
  stoppedClock_ = false;
  // Unlike the clock, the camera is given back whether or not the round is still fought.
  if (movedCamera_)
    if (CameraCtrl* camera = CameraCtrl::I()) camera->SetDefaultFocus();
  movedCamera_ = false;
  FighterAttackerDisplay::OnDestroy();
}

// ---- The chain's blade effect ----

void TobiAttack4EffectDir::Register(Type<TobiAttack4EffectDir>& type) {
  type.Field("fighterCtrler", &TobiAttack4EffectDir::fighterCtrler);
}

void TobiAttack4EffectDir::OnEnable() {
  FighterCtrler* ctrler = fighterCtrler.get();
  FighterMain* fighter = ctrler ? ctrler->Main_Data.get() : nullptr;
  if (!fighter) return;
  Object& o = object();
  if (fighter->direct() == 1) {
    o.localPosition = {0, 0, 0};
    o.localRotation = 0;
    o.localScale.y = std::abs(o.localScale.y);
  } else {
    // turned over along the blade (a half turn about x mirrors it top to bottom) and tipped down a little
    o.localPosition = {-0.4f, 2.5f, 0};
    o.localRotation = -10;
    o.localScale.y = -std::abs(o.localScale.y);
  }
}

}  // namespace rift
