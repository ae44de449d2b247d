#include "roster/naruto/fighter_sasuke.h"

#include "fighter/attacker/fighter_attacker.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "roster/common/roster_hits.h"

namespace rift {

RIFT_REGISTER(Fighter_Sasuke, FighterDisplay);

void Fighter_Sasuke::Register(Type<Fighter_Sasuke>& type) {
  type.Event("Cha", &Fighter_Sasuke::Cha)
      .Event("szld_sound", &Fighter_Sasuke::szld_sound)
      .Event("OnHitTarget", &Fighter_Sasuke::OnHitTarget)
      .Event("BounceHit", &Fighter_Sasuke::BounceHit)
      .Event("LianDan", &Fighter_Sasuke::LianDan)
      .Event("beIdle", &Fighter_Sasuke::beIdle)
      .Event("SetEffect", &Fighter_Sasuke::SetEffect)
      .Event("QianNiaoTouch", &Fighter_Sasuke::QianNiaoTouch)
      .Event("AddQianNiao", &Fighter_Sasuke::AddQianNiao)
      .Event("K4move", &Fighter_Sasuke::K4move)
      .Event("fallDown", &Fighter_Sasuke::fallDown)
      .Event("ld", &Fighter_Sasuke::ld);
}

void Fighter_Sasuke::Start() {
  if (!Main_Data) return;
  DefineHits();
  if (FighterMainCtrler* ctrl = Main_Ctrler()) {
    // The chidori's later labels neither wait for its cooldown nor start it again.
    ctrl->Action.skill2->SetSegmentSkill(true, false);
  }
}

void Fighter_Sasuke::DefineHits() {
  using roster::DefineHit;
  HitModel& model = hits();
  // The chain: two kicks, a spinning kick with its second turn, and the rising kick that ends it.
  DefineHit(model, "k1", 130, 1, 24, [](HitVODef& r) {
    r.hitX = 6, r.hitDamTimeY = 0.5f, r.hitAirY = 10, r.hurtTime = 0.5f, r.isSweep = false;
  });
  DefineHit(model, "k2", 130, 1, 5,
            [](HitVODef& r) { r.hitX = 6, r.hitAirY = 10, r.hurtTime = 0.5f, r.isSweep = false; });
  DefineHit(model, "k3", 100, 1, 4,
            [](HitVODef& r) { r.hitX = 30, r.hitAirY = 8, r.hurtTime = 0.5f, r.isSweep = false; });
  DefineHit(model, "k3_1", 100, 1, 4, [](HitVODef& r) { r.hitX = 15, r.hitAirY = 14, r.hurtTime = 0.7f; });
  DefineHit(model, "k4", 170, 1, 24,
            [](HitVODef& r) { r.hitX = 15, r.hitY = 20, r.screenZoomScale = 0.15f, r.isSweep = false; });
  // The chidori's harmless leading touch, and the breath of fire.
  DefineHit(model, "touch", 0, 2, 0);
  DefineHit(model, "fire", 30, 2, 0, [](HitVODef& r) {
    r.ignoreHitTime = 0.1f, r.hitY = 10, r.hitZRange = 1.5f, r.screenZoomScale = 0, r.isSweep = false;
  });
  // The pushes of the chidori's drive and of the lion combo's dash move the foe along, hurting or not.
  roster::DefinePush(model, "zh2rep", [](RepelVODef& r) {
    r.attackLevel = 2, r.speedX = 0.75f, r.isSweep = true, r.isJustHitHurting = false;
  });
  roster::DefinePush(model, "ta1", [](RepelVODef& r) { r.attackLevel = 2, r.isJustHitHurting = false; });
  // The lion combo: the rising kick, the kick from behind and the heel that slams the foe down.
  HitVO* t1 = DefineHit(model, "t1", 450, 2, 5, [](HitVODef& r) {
    r.hitX = 15, r.hitY = 15, r.hurtTime = 0.5f, r.getQiGroup = "skill1", r.isSweep = false;
  });
  HitVO* t2 = DefineHit(model, "t2", 350, 2, 5, [](HitVODef& r) {
    r.hitX = 22, r.hitY = 20, r.hitDamTimeY = 1.25f, r.hurtTime = 0.5f, r.getQiGroup = "skill1", r.screenShakeX = 0.25f,
    r.screenZoomScale = 0.05f, r.isSweep = false;
  });
  HitVO* t3 = DefineHit(model, "t3", 500, 2, 13, [](HitVODef& r) {
    r.hitY = -50, r.hurtTime = 0.5f, r.getQiGroup = "skill1", r.isSweep = false;
  });
  // The chidori: the blast that ends its drive, and the crackle of its landing from above.
  DefineHit(model, "c2", 600, 2, 90, [](HitVODef& r) {
    r.hitY = 25, r.hitDamTimeY = 1.5f, r.hurtTime = 0.5f, r.getQiGroup = "skill2", r.screenShakeX = 0.2f,
    r.screenShakeY = 0.6f;
  });
  DefineHit(model, "c1", 250, 2, 0, [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.hitY = 5, r.getQiGroup = "skill2"; });
  // Every box waits for the clip that opens it.
  model.EnableAllBoxCollider(false);

  Ref<Fighter_Sasuke> self(this);
  auto landed = [self] {
    if (self) self->OnHitTarget();
  };
  if (t1) t1->AddHitEvent(landed, true, false);
  if (t2) t2->AddHitEvent(landed, true, false);
  if (t3) {
    t3->AddHitEvent(
        [self] {
          if (!self) return;
          self->isHitT = true;
          // The blast waits for the foe's next step on the floor, whatever hits him on the way down.
          if (FighterMain* foe = self->GetTargetMain()) {
            foe->AddTouchFloorGeneralEvent([self] {
              if (self) self->BounceHit();
            });
          }
        },
        true, false);
  }
}

void Fighter_Sasuke::OnUseSkill(FighterSkill* skill, const std::string& currentAction) {
  FighterDisplay::OnUseSkill(skill, currentAction);
  // A fresh lion combo starts from nothing: a blow of an earlier move (a spear that landed after its clip had
  // read the flag) must not carry it past a first kick that misses.
  FighterMainCtrler* ctrl = Main_Ctrler();
  if (ctrl && skill == ctrl->Action.skill1.get() && currentAction == skill->BaseLabel) isHitT = false;
}

void Fighter_Sasuke::OnUsedSkill(FighterSkill* skill, const std::string& currentAction) {
  FighterDisplay::OnUsedSkill(skill, currentAction);
  if (currentAction == kLionChidoriDive) Cha();
}

FighterAudioCtrl* Fighter_Sasuke::Audio() const { return Fighter_Ctrler ? Fighter_Ctrler->Audio_Ctrl.get() : nullptr; }

// ---- Clip events ----

void Fighter_Sasuke::Cha() {
  FighterMain* self = Main_Data.get();
  if (!self) return;
  Ref<Fighter_Sasuke> script(this);
  self->AddTouchFloorActionEvent([script] {
    if (!script || !script->Main_Data) return;
    script->Main_Data->SetApplyG(true);
    if (script->Fighter_Ctrler) script->Fighter_Ctrler->GoToAndPlay(kLionChidoriLand);
    if (FighterEffectCtrl* fx = script->FighterEffects()) {
      fx->ScreenZoom(0.1f, 0.1f);
      fx->ScreenShake(0.3f, 0, 0.2f);
    }
    if (FighterCtrler* ctrler = script->Fighter_Ctrler.get()) {
      ctrler->EnableBoxVO("c1");
      ctrler->AddAttacker(5);
      ctrler->AddAttacker(9);
    }
  });
  isHitT = false;
  // Over the foe, wherever he is, at his own height; then high above him.
  self->MoveToTarget(GetTargetMain(), 0.0f, std::nullopt, 0.0f, false, 0);
  self->MoveOnce(0, 15, 0, false);
}

void Fighter_Sasuke::szld_sound() {
  if (FighterAudioCtrl* audio = Audio()) audio->PlayRandomVoice({3, 4, 5});
}

void Fighter_Sasuke::OnHitTarget() { isHitT = true; }

void Fighter_Sasuke::BounceHit() {
  FighterMain* foe = GetTargetMain();
  if (!Main_Data || !foe || !foe->IsHurting() || !Fighter_Ctrler) return;
  if (FighterAudioCtrl* audio = Audio()) audio->PlaySound(11);
  if (FighterEffectCtrl* fx = FighterEffects()) {
    fx->ScreenZoom(0.1f, 0.07f);
    fx->ScreenShake(0.2f, 0, 0.1f);
  }
  // Spawned at his feet on the floor, not at 佐助.
  if (FighterAttacker* blast = Fighter_Ctrler->AddAttacker(6)) blast->MoveToTarget(foe, 0.0f, 0.0f, 0.0f, false, 0);
}

void Fighter_Sasuke::LianDan() {
  if (!isHitT || !Main_Data || !Fighter_Ctrler) return;
  isHitT = false;
  Fighter_Ctrler->GoToAndPlay(kLionHit);
  // Past the foe in his own facing, above him, then turned to face him from the far side.
  if (FighterMainCtrler* ctrl = Main_Ctrler())
    ctrl->MoveToTarget(2.0f * static_cast<float>(Main_Data->direct()), 2.0f, 0.0f, false);
  Fighter_Ctrler->SetDirect();
}

void Fighter_Sasuke::beIdle() {
  if (isHitT) {
    isHitT = false;
    return;
  }
  if (Fighter_Ctrler) Fighter_Ctrler->Idle();
}

void Fighter_Sasuke::SetEffect() {
  if (!Main_Data) return;
  Main_Data->StopMove();
  Main_Data->SetApplyG(false);
}

void Fighter_Sasuke::QianNiaoTouch() {
  if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->SetHitTarget("touch", kChidoriHit);
}

void Fighter_Sasuke::AddQianNiao() {
  if (!Fighter_Ctrler) return;
  for (int entry : {0, 1, 2}) Fighter_Ctrler->AddAttacker(entry);
  if (FighterAudioCtrl* audio = Audio()) {
    audio->PlaySound(8);
    audio->PlayVoice(10);
  }
}

void Fighter_Sasuke::K4move() {
  if (Main_Data) Main_Data->ControlingMove(7, 5, 0.2f);
}

void Fighter_Sasuke::fallDown(float downSpeed) {
  FighterMain* self = Main_Data.get();
  if (!self) return;
  self->SetVelocity(-5.0f * static_cast<float>(self->direct()), downSpeed, 0);
  Ref<Fighter_Sasuke> script(this);
  self->AddTouchFloorActionEvent([script] {
    if (!script) return;
    script->isHitT = false;
    if (script->Fighter_Ctrler) script->Fighter_Ctrler->GoToAndPlay(kLionLand);
    if (script->Main_Data) script->Main_Data->SetDampX(1);
  });
}

void Fighter_Sasuke::ld() {
  FighterMainCtrler* ctrl = Main_Ctrler();
  if (!ctrl || !Fighter_Ctrler) return;
  // Only a chidori that is ready: even a fraction of a second of cooldown keeps the label as it is.
  if (ctrl->Action.skill2->CD == 0) Fighter_Ctrler->SetSkill2(kLionChidori);
}

}  // namespace rift
