#include "roster/assists/melee_assists.h"

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/fighter_box_vo.h"
#include "fighter/hits/hit_vo.h"
#include "foundation/roles/base_role_data.h"
#include "match/effects/effect_ctrl.h"
#include "match/effects/ghost_shadow.h"
#include "roster/assists/assist_common.h"

namespace rift {

using assists::kGround;
using assists::kLevel;
using assists::Row;

RIFT_REGISTER(Assister_Ichigo, FighterAssisterDisplay);
RIFT_REGISTER(Assister_DaYunTruck, FighterAssisterDisplay);
RIFT_REGISTER(Assister_Maodie, FighterAssisterDisplay);
RIFT_REGISTER(Assister_ToadImmortal, FighterAssisterDisplay);

// ---- 一护 ----

void Assister_Ichigo::Register(Type<Assister_Ichigo>& type) {
  type.Field("loopTime", &Assister_Ichigo::loopTime)
      .Field("isStrengthen", &Assister_Ichigo::isStrengthen)
      .Event("Loop", &Assister_Ichigo::Loop)
      .Event("Attack2Hit", &Assister_Ichigo::Attack2Hit)
      .Event("RenderBox", &Assister_Ichigo::RenderBox);
}

bool Assister_Ichigo::OnUseAssister(FighterMain* fighter) { return !assists::PlaySelfPair(*this, fighter, "辅助"); }

void Assister_Ichigo::OnInitialized() {
  if (FighterMain* owner = assists::OwnerOf(*this)) StartSequence(Guard(Ref<FighterMain>(owner), 0.25f));
}

void Assister_Ichigo::Start() {
  HitModel* model = assists::ModelOf(*this);
  if (!model) return;
  //                                id     power lv fx  break   sweep ignore  x   y  dampY  airY    reach  hurt
  model->DefineHitVO(Row("k10", 500, 2, 1, 4, true, 0.3f, 0, 0, 1, 0, 1.8f, 0.55f));
  model->DefineHitVO(Row("k120", 170, 2, 20, kLevel, true, 0.12f, 0, 4, 1, kGround, 1.8f, 0.55f));
  HitVODef finish = Row("k121", 400, 2, 20, kLevel, true, 0.5f, 10, 25, 1, kGround, 1.8f, 0.55f);
  finish.screenZoomTime = 0.25f, finish.screenZoomScale = 0.1f;
  model->DefineHitVO(finish);
  model->DefineHitVO(Row("k20", 0, 2, 1, kLevel, true, 0.3f, 0, 0, 1, kGround, 1.8f, 1));
  HitVODef launch = Row("k21", 1200, 2, 20, kLevel, true, 0.5f, 15, 22, 1.25f, kGround, 1.8f, 1);
  launch.screenZoomScale = 0.1f, launch.stopFrame = 0.1f;
  model->DefineHitVO(launch);
  model->DefineFighterBoxVO({.id = "defense", .attackLevel = 3, .hitZRange = 1.6f, .ignoreHitTime = 0.4f});
  model->DefineAttractVO({.id = "k11", .attackLevel = 2, .hitZRange = 1.8f, .breakArmor = 4, .isSweep = true});
  model->DefineRepelVO({.id = "k2R", .attackLevel = 2, .hitZRange = 1.8f, .speedX = 1, .isSweep = true});
  model->EnableAllBoxCollider(false);

  Ref<Assister_Ichigo> self(this);
  if (FighterAttackBoxVO* defense = model->GetBoxVO("defense"))
    defense->AddHitTeammateAction([self](FighterMain* ally) {
      if (!self || !ally) return;
      self->loopTime += 0.15f;
      self->StartSequence(self->Guard(Ref<FighterMain>(ally), 0.5f));
    });
  // The first enemy the pin reaches is held on the floor for a second and drawn in.
  assists::HoldFirstCatch(*this, "k10", "k11", 1);
}

void Assister_Ichigo::BeHit(HitVO*) {
  FighterAttacker* body = Attacker_Data.get();
  if (!body) return;
  if (FighterAudioCtrl* audio = body->GetCtrler() ? body->GetCtrler()->Audio_Ctrl.get() : nullptr) audio->PlaySound(0);
  isStrengthen = true;
  EffectCtrl* effects = EffectCtrl::I();
  if (GhostShadowObject* ghost = effects ? effects->GhostShadow(body, 0.5f) : nullptr) {
    ghost->FollowSortingOrder(5);
    Ref<GhostShadowObject> image(ghost);
    const float from = ghost->scale();
    Tween::Value(ghost, from, from * 1.25f, 0.5f, [image](float v) {
      if (image) image->SetScale(v);
    });
  }
}

void Assister_Ichigo::Loop() {
  if (!Attacker_Ctrler) return;
  if (loopTime > 1) {
    loopTime -= 1;
    if (FighterAttacker* body = Attacker_Data.get()) body->GoToAndPlay("loop", 0, true);
    return;
  }
  Attacker_Ctrler->GoToAndPlay(isStrengthen ? "attack20" : "attack10");
}

void Assister_Ichigo::Attack2Hit() {
  if (FighterAttackerMainCtrler* ctrl = Main_Ctrler()) ctrl->SetHitTarget("k20", "attack21");
}

void Assister_Ichigo::RenderBox(float time) { StartSequence(CloseGuardBox(time)); }

Sequence Assister_Ichigo::CloseGuardBox(float time) {
  co_await WaitFighterForSecond(time);
  if (Attacker_Ctrler) Attacker_Ctrler->DisableBoxVO("defense");
}

Sequence Assister_Ichigo::Guard(Ref<FighterMain> fighter, float time) {
  if (!fighter) co_return;
  assists::GuardScope guard(fighter);
  co_await WaitFighterForSecond(time);
}

// ---- 大运 ----

void Assister_DaYunTruck::Register(Type<Assister_DaYunTruck>& type) {
  type.Event("TouchWall", &Assister_DaYunTruck::TouchWall);
}

void Assister_DaYunTruck::Start() {
  HitModel* model = assists::ModelOf(*this);
  if (!model) return;
  //                                 id    power lv fx  break   sweep ignore x  y  dampY  airY    reach  hurt
  HitVODef bumper = Row("k1", 450, 2, 1, 4, true, 0.3f, 6, 0, 1, 10, 2.5f, 0.55f);
  bumper.screenZoomScale = 0.1f;
  model->DefineHitVO(bumper);
  HitVODef blast = Row("k2", 550, 1, 10, kLevel, true, 0.3f, 6, 20, 1.5f, kGround, 2.5f, 1);
  blast.screenZoomScale = 0.1f;
  model->DefineHitVO(blast);
  model->DefineAttractVO({.id = "kR", .attackLevel = 2, .hitZRange = 2.5f, .breakArmor = 4, .isSweep = true});
  model->EnableAllBoxCollider(false);
  // The first enemy the bumper takes rides along, held down for two seconds and drawn onto it.
  assists::HoldFirstCatch(*this, "k1", "kR", 2);
}

void Assister_DaYunTruck::TouchWall() { StartSequence(WaitForWall()); }

Sequence Assister_DaYunTruck::WaitForWall() {
  co_await WaitUntil{[this] { return !Attacker_Data || Attacker_Data->IsTouchWallX(); }};
  if (!Attacker_Data || !Attacker_Ctrler) co_return;
  Log::Info("撞墙");
  Attacker_Ctrler->GoToAndPlay("boom");
  // Whoever rides the bumper is drawn into the blast.
  if (HitModel* model = assists::ModelOf(*this); model && model->JustHit("k1", true))
    Attacker_Ctrler->EnableBoxVO("kR");
}

// ---- The toad sage ----

void Assister_ToadImmortal::Register(Type<Assister_ToadImmortal>&) {}

void Assister_ToadImmortal::Start() {
  HitModel* model = assists::ModelOf(*this);
  if (!model) return;
  //                          id    power lv fx break  sweep  ignore x  y  dampY airY reach hurt
  HitVODef tongue = Row("hama", 70, 2, 0, kLevel, false, 0.3f, 1, 0, 1, 8, 4.5f, 1.5f);
  tongue.diffuse = true;
  model->DefineHitVO(tongue);
  model->EnableAllBoxCollider(false);
}

// ---- 耄耋 ----

void Assister_Maodie::Register(Type<Assister_Maodie>&) {}

void Assister_Maodie::Start() {
  HitModel* model = assists::ModelOf(*this);
  if (!model) return;
  //                    id    power lv fx  break  sweep  ignore x  y  dampY airY reach hurt
  model->DefineHitVO(Row("k1", 150, 1, 1, kLevel, false, 0.3f, 6, 0, 1, 8, 1.6f, 0.55f));
  model->DefineHitVO(Row("k2", 200, 1, 1, kLevel, false, 0.3f, 6, 0, 1, 12, 1.6f, 0.55f));
  model->EnableAllBoxCollider(false);
}

}  // namespace rift
