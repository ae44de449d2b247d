#include "roster/assists/falling_and_wind.h"

#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/hit_model.h"
#include "match/effects/effect_ctrl.h"
#include "roster/assists/assist_common.h"

namespace rift {

using assists::kGround;
using assists::kLevel;
using assists::Row;

RIFT_REGISTER(Attacker_Cyclone, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_StoneDown, FighterAttackerDisplay);

// ---- 旋风 ----

void Attacker_Cyclone::Register(Type<Attacker_Cyclone>&) {}

void Attacker_Cyclone::Start() {
  if (HitModel* model = assists::ModelOf(*this)) {
    // The pull works across the lane and in depth, never upward.
    model->DefineAttractVO({.id = "xi",
                            .attackLevel = 2,
                            .hitZRange = 2,
                            .speedX = 0.15f,
                            .speedY = 0,
                            .speedZ = 0.05f,
                            .breakArmor = 4,
                            .isSweep = false,
                            .isAttactX = true,
                            .isAttactY = false,
                            .isAttactZ = true});
    //                     id   power lv fx break  sweep ignore x  y  dampY airY reach hurt
    HitVODef hit = Row("hit", 60, 2, 1, kLevel, true, 0.25f, 0, 0, 1, 5, 1.6f, 0.75f);
    hit.hitZRangeOffset = 0.1f;
    model->DefineHitVO(hit);
    model->EnableAllBoxCollider(false);
  }
  assists::ApplyBuff(0, assists::OwnerOf(*this), kSpeedUp, kSpeedTime);
}

// ---- 落石 ----

void Attacker_StoneDown::Register(Type<Attacker_StoneDown>&) {}

void Attacker_StoneDown::Start() {
  HitModel* model = assists::ModelOf(*this);
  if (!model) return;
  //                     id   power lv fx  break  sweep ignore  x    y  dampY airY    reach hurt
  model->DefineHitVO(Row("k1", 250, 2, 10, kLevel, true, 0.3f, 15, 15, 1, kGround, 1.8f, 1));
  model->DefineHitVO(Row("k2", 50, 2, 1, kLevel, true, 0.25f, 20, 0, 1, 5, 1.8f, 1.5f));
  HitVODef burst = Row("k3", 70, 2, 10, kLevel, true, 0.3f, -10, 25, 1.25f, kGround, 1.8f, 1);
  burst.hitDamTimeX = 1;
  model->DefineHitVO(burst);
  model->EnableAllBoxCollider(false);
  Ref<Attacker_StoneDown> self(this);
  if (FighterAttacker* body = Attacker_Data.get())
    body->AddTouchFloorActionEvent([self] {
      if (self) self->Land();
    });
}

void Attacker_StoneDown::Land() {
  FighterAttackerCtrler* ctrler = Attacker_Ctrler.get();
  if (!ctrler) return;
  if (EffectCtrl* effects = EffectCtrl::I()) {
    effects->ScreenZoom(0.1f, 0.1f);
    effects->StartScreenShake(1.8f, 0.02f, 0.02f);
  }
  ctrler->AddAttacker(0);
  ctrler->AddAttacker(1);
  // A new state closes every box: the impact opens after it.
  ctrler->GoToAndPlay("Loop");
  ctrler->EnableBoxVO("k1");
}

}  // namespace rift
