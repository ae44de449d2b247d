/*
 * Gives six attack objects their hit records, movement and screen effects. Each Start fetches the
 * object's HitModel, gives up if there is none, defines records by name through roster::DefineHit
 * and then closes every box, so a hit needs its box opened by name afterwards. The fire dragon
 * also steers itself and carries its catch each fixed tick, sharing its velocity, catch and
 * explosion state between those steps. The dragon and the kirin change phase through floor
 * callbacks hooked up in Start.
 */
#include "roster/naruto/sasuke_attackers.h"

#include <cmath>

#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "match/effects/effect_ctrl.h"
#include "roster/naruto/fighter_sasuke.h"
#include "roster/common/roster_hits.h"

namespace rift {

RIFT_REGISTER(Attacker_HuoLong, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_QianNiao, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Qilin, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_LeiQiangDi, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_LeiQiangXie, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_TouchFloor, FighterAttackerDisplay);

namespace {

void ScreenShake(float duration, float x, float y) {
  if (EffectCtrl* effects = EffectCtrl::I()) effects->StartScreenShake(duration, x, y);
}

// A count of 1 takes the single zoom and other counts go to the loop call. Without an EffectCtrl
// nothing happens.
void ScreenZoom(float duration, float amount, int times = 1) {
  EffectCtrl* effects = EffectCtrl::I();
  if (!effects) return;
  if (times == 1) {
    effects->ScreenZoom(duration, amount);
  } else {
    effects->ScreenZoomLoop(duration, amount, times);
  }
}

// The drawn part of a combat object, which is what turns in the screen plane.
Object* Drawn(const BaseGameSprite* sprite) {
  // Null comes back only for a null sprite; a sprite with no fighterTransform falls back to its
  // own object, so callers holding a real sprite can use the result unchecked.
  if (!sprite) return nullptr;
  Object* drawn = sprite->fighterTransform();
  return drawn ? drawn : &const_cast<BaseGameSprite*>(sprite)->object();
}

}  // namespace

// ---- Fire dragon ----

void Attacker_HuoLong::Register(Type<Attacker_HuoLong>& type) {
  type.Field("Attack_Ctrler", &Attacker_HuoLong::Attack_Ctrler)
      .Field("CatchTarget", &Attacker_HuoLong::CatchTarget)
      .Event("Shake", &Attacker_HuoLong::Shake);
}

void Attacker_HuoLong::Start() {
  Attack_Ctrler = Attacker_Ctrler;
  FighterAttacker* dragon = Attacker_Data.get();
  HitModel* model = roster::AttackerHits(*this);
  if (!dragon || !model) return;
  Ref<Attacker_HuoLong> self(this);
  dragon->AddTouchFloorActionEvent([self] {
    if (self) self->Explode();
  });
  roster::DefineHit(*model, "attack", 200, 3, 0,
                    [](HitVODef& r) { r.ignoreHitTime = 0.05f, r.hitY = 5, r.screenZoomScale = 0.03f; });
  roster::DefineHit(*model, "end", 500, 3, 70, [](HitVODef& r) { r.hitY = 30, r.screenZoomScale = 0.075f; });
  roster::DefineHit(*model, "catch", 450, 3, 0, [](HitVODef& r) { r.hitY = 24, r.screenZoomScale = 0.1f; });
  // Closing all boxes has to come first: done after EnableBoxVO, it would shut the jaws again and
  // the flight could catch nobody.
  model->EnableAllBoxCollider(false);
  if (Attack_Ctrler) Attack_Ctrler->EnableBoxVO("catch");
}

void Attacker_HuoLong::FixedUpdate() {
  if (!Attacker_Data) return;
  // Flight runs before carrying, so a held foe is placed on the position and angle the dragon has
  // just taken. After the explosion only the flight stops; CarryStep still runs.
  if (!boom) FlightStep();
  CarryStep();
}

// Moves with the current _velocity, then changes it for the next tick. From (50, 15) the first
// branch runs 25 ticks to (0, 27.5), the second 11 to (-27.5, 0), the third 12 to (2.5, -30). From
// there y stays at -30 while x grows by 3.5 a tick, until the floor ends the flight.
void Attacker_HuoLong::FlightStep() {
  FighterAttacker* dragon = Attacker_Data.get();
  dragon->Move(_velocity.x, _velocity.y, 0);
  // Forward and up, back over the top, down behind, then a dive ahead.
  if (_velocity.x > 0 && _velocity.y > 0) {
    _velocity += glm::vec2(-2, 0.5f);
  } else if (_velocity.x <= 0 && _velocity.y > 0) {
    _velocity += glm::vec2(-2.5f, -2.5f);
  } else if (_velocity.x <= 0) {
    _velocity += glm::vec2(2.5f, -2.5f);
  } else {
    _velocity.x += 3.5f;
  }
  // _velocity already holds the next tick's value here, so the angle is taken from the dragon
  // itself.
  glm::vec3 v = dragon->Velocity();
  float facing = static_cast<float>(dragon->direct());
  // Multiplying x by facing measures the angle as if facing right, and the last factor mirrors it
  // back; 57.29578 turns radians into degrees. With facing -1, a velocity of (-50, 15) gives about
  // 16.7, drawn as -16.7.
  Drawn(dragon)->localRotation = std::atan2(v.y, v.x * facing) * 57.29578f * facing;
}

void Attacker_HuoLong::CarryStep() {
  FighterAttacker* dragon = Attacker_Data.get();
  FighterMain* foe = dragon->GetTargetMain();
  HitModel* model = roster::AttackerHits(*this);
  if (!foe || !model) return;
  if (model->JustHit("catch") && foe->IsHurting()) {
    // Saved only on the first tick of a catch. JustHit may report again while the foe is carried,
    // and by then his rotation is the dragon's.
    if (!CatchTarget) targetRotation = Drawn(foe)->localRotation;
    CatchTarget = true;
    if (Attacker_Ctrler) Attacker_Ctrler->DisableBoxVO("catch");
    foe->FaceTo(-dragon->direct());
  }
  // The hold lasts only while the foe is hurting; once he recovers he is let go and turned back to
  // the saved rotation.
  if (!foe->IsHurting()) {
    CatchTarget = false;
    Drawn(foe)->localRotation = targetRotation;
    return;
  }
  if (!CatchTarget) return;
  Drawn(foe)->localRotation = Drawn(dragon)->localRotation;
  foe->MoveToTarget(dragon, 0.0f, 0.0f, 0.0f, false, 0);
}

// Floor callback. Setting boom keeps FlightStep from moving the dragon again after StopMove, and
// clearing CatchTarget keeps CarryStep from pinning the foe to it.
void Attacker_HuoLong::Explode() {
  FighterAttacker* dragon = Attacker_Data.get();
  if (!dragon) return;
  dragon->StopMove();
  boom = true;
  CatchTarget = false;
  if (FighterMain* foe = dragon->GetTargetMain()) Drawn(foe)->localRotation = targetRotation;
  // Undoes the tilt of the dive, so the explosion clip plays level.
  Drawn(dragon)->localRotation = 0;
  if (Attacker_Ctrler) {
    Attacker_Ctrler->DisableBoxVO("catch");
    Attacker_Ctrler->GoToAndPlay("爆炸");
  }
}

void Attacker_HuoLong::Shake() {
  ScreenShake(0.2f, 0, 0.4f);
  ScreenZoom(0.1f, 0.05f);
}

// ---- Chidori crackle ----

void Attacker_QianNiao::Register(Type<Attacker_QianNiao>& type) {
  type.Event("StartShake", &Attacker_QianNiao::StartShake)
      .Event("EndShake", &Attacker_QianNiao::EndShake)
      .Event("Shake", &Attacker_QianNiao::Shake);
}

void Attacker_QianNiao::Start() {
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  roster::DefineHit(*model, "attack", 110, 2, 0,
                    [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.hitY = 2, r.screenZoomScale = 0; });
  roster::DefineHit(*model, "boom", 500, 2, 90,
                    [](HitVODef& r) { r.hitY = 20, r.hitDamTimeY = 1.25f, r.screenZoomScale = 0; });
  // Comes after both definitions, so that "attack" and "boom" both exist when the label is given
  // to all records.
  model->AddAllHitVOToQiLabel("skill2");
  model->EnableAllBoxCollider(false);
}

void Attacker_QianNiao::StartShake() { ScreenShake(1.2f, 0, 0.05f); }

void Attacker_QianNiao::EndShake() {
  // No particular shake is named in this call, so it isn't tied to the one StartShake began.
  if (EffectCtrl* effects = EffectCtrl::I()) effects->EndScreenShake();
}

void Attacker_QianNiao::Shake() {
  ScreenShake(0.2f, 0, 0.2f);
  ScreenZoom(0.075f, 0.1f);
}

// ---- Kirin ----

void Attacker_Qilin::Register(Type<Attacker_Qilin>& type) {
  type.Event("Shake", &Attacker_Qilin::Shake).Event("Shake2", &Attacker_Qilin::Shake2);
}

void Attacker_Qilin::Start() {
  // The floor callback below needs the controller to start the burst, so an empty one is looked up
  // on the attacker. If that also fails, landing still shakes the screen and stops the fall, but
  // plays no clip and opens no box.
  if (!Attacker_Ctrler)
    Attacker_Ctrler = Attacker_Data ? Attacker_Data->GetComponent<FighterAttackerCtrler>() : nullptr;
  FighterAttacker* kirin = Attacker_Data.get();
  HitModel* model = roster::AttackerHits(*this);
  if (!kirin || !model) return;
  Ref<Attacker_Qilin> self(this);
  kirin->AddTouchFloorActionEvent([self] {
    if (!self || !self->Attacker_Data) return;
    ScreenShake(3, 0, 0.2f);
    self->Attacker_Data->SetVelocity(0, 0, 0);
    if (FighterAttackerCtrler* ctrler = self->Attacker_Ctrler.get()) {
      ctrler->GoToAndPlay("麒麟爆炸");
      // Landing opens only the light, repeated "attack" (115); "attack1" (1000) stays closed here.
      ctrler->EnableBoxVO("attack");
    }
  });
  kirin->SetApplyG(false);
  roster::DefineHit(*model, "attack", 115, 3, 0, [](HitVODef& r) {
    r.ignoreHitTime = 0.1f, r.hitY = 3.5f, r.hitZRange = 4, r.screenZoomScale = 0.05f;
  });
  roster::DefineHit(*model, "attack1", 1000, 3, 90, [](HitVODef& r) {
    r.hitY = 22, r.hitDamTimeY = 1.5f, r.hitZRange = 4, r.screenShakeX = 0.1f, r.screenShakeY = 0.1f,
    r.screenZoomScale = 0.05f;
  });
  model->EnableAllBoxCollider(false);
}

void Attacker_Qilin::Shake() { ScreenZoom(0.08f, 0.08f, 35); }

void Attacker_Qilin::Shake2() {
  ScreenZoom(0.07f, 0.15f, 2);
  ScreenShake(0.5f, 0, 0.5f);
}

// ---- Lightning spears ----

void Attacker_LeiQiangDi::Register(Type<Attacker_LeiQiangDi>&) {}

void Attacker_LeiQiangDi::Start() {
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  HitVO* d1 = roster::DefineHit(*model, "d1", 65, 2, 0, [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.hitY = 3; });
  HitVO* d2 = roster::DefineHit(*model, "d2", 95, 2, 0, [](HitVODef& r) { r.hitY = 30, r.screenShakeX = 0.03f; });
  model->AddAllHitVOToQiLabel("skill2");
  model->EnableAllBoxCollider(false);
  Ref<Attacker_LeiQiangDi> self(this);
  auto landed = [self] {
    // An owner whose display isn't Fighter_Sasuke makes the cast null, and the hit then notifies
    // nobody.
    if (auto* sasuke = self ? dynamic_cast<Fighter_Sasuke*>(self->Owner_Display()) : nullptr) sasuke->OnHitTarget();
  };
  // Both records share the callback, so a hit by either one reaches OnHitTarget.
  if (d1) d1->AddHitEvent(landed, true, false);
  if (d2) d2->AddHitEvent(landed, true, false);
}

void Attacker_LeiQiangXie::Register(Type<Attacker_LeiQiangXie>&) {}

void Attacker_LeiQiangXie::Start() {
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  // Unlike the usual record, both hits push the foe back and are no sweep: 2 for the light one, 5
  // for the 550 finisher.
  roster::DefineHit(*model, "d1", 75, 2, 0,
                    [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.hitX = 2, r.hitY = 3, r.isSweep = false; });
  roster::DefineHit(*model, "d2", 550, 2, 90,
                    [](HitVODef& r) { r.hitX = 5, r.hitY = 20, r.screenZoomScale = 0.1f, r.isSweep = false; });
  model->AddAllHitVOToQiLabel("skill2");
  model->EnableAllBoxCollider(false);
}

// ---- Floor blast ----

void Attacker_TouchFloor::Register(Type<Attacker_TouchFloor>&) {}

void Attacker_TouchFloor::Start() {
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  // hitX keeps its usual value, which knocks nothing back, so the foe is thrown upwards by hitY
  // alone.
  roster::DefineHit(*model, "tan", 200, 2, 0, [](HitVODef& r) { r.hitY = 25, r.hitDamTimeY = 1.5f, r.hitZRange = 2; });
  model->EnableAllBoxCollider(false);
}

}  // namespace rift
