/*
 * Turns damage dealt and taken into energy, and energy into a buff tier and a timed power state.
 * OnHit and OnBeHit feed AddEnergy, which on reaching a whole point swaps the buff through
 * AddEnergyBuff and lengthens the PowerLoop sequence through SetPowerTime. Start prepares what
 * these share: base emission rates, opening energy, hit records and listeners. The clip events
 * then read isPower, the energy and the boxes that have just hit to choose what follows, so one
 * clip can branch differently in and out of power.
 */
#include "roster/naruto/fighter_naruto_fourtails.h"

#include <cmath>

#include "control/input/fighter_control.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_action.h"
#include "fighter/skills/fighter_skill.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "match/effects/effect_ctrl.h"
#include "match/effects/ghost_shadow.h"
#include "match/stage/map_main.h"
#include "roster/common/roster_hits.h"
#include "roster/naruto/naruto_fourtails_attackers.h"

namespace rift {

RIFT_REGISTER(Fighter_Naruto_FourTails, FighterDisplay);

// "powerTime" writes _powerTime directly and bypasses SetPowerTime, which is why Start has to
// launch the loop itself for a value set there.
void Fighter_Naruto_FourTails::Register(Type<Fighter_Naruto_FourTails>& type) {
  type.Field("particles", &Fighter_Naruto_FourTails::particles)
      .Field("powerTime", &Fighter_Naruto_FourTails::_powerTime)
      .Field("everyPowerLoopTime", &Fighter_Naruto_FourTails::everyPowerLoopTime)
      .Event("AddEnergy", &Fighter_Naruto_FourTails::AddEnergy)
      .Event("SetK3Hit", &Fighter_Naruto_FourTails::SetK3Hit)
      .Event("Addk4Claw", &Fighter_Naruto_FourTails::Addk4Claw)
      .Event("K4Power", &Fighter_Naruto_FourTails::K4Power)
      .Event("PowerAllowAction", &Fighter_Naruto_FourTails::PowerAllowAction)
      .Event("K5Move", &Fighter_Naruto_FourTails::K5Move)
      .Event("K50Hit", &Fighter_Naruto_FourTails::K50Hit)
      .Event("K5Hit", &Fighter_Naruto_FourTails::K5Hit)
      .Event("K5Effect", &Fighter_Naruto_FourTails::K5Effect)
      .Event("Skill1Move", &Fighter_Naruto_FourTails::Skill1Move)
      .Event("Skill1Air", &Fighter_Naruto_FourTails::Skill1Air)
      .Event("SetZh2HurtAction", &Fighter_Naruto_FourTails::SetZh2HurtAction)
      .Event("SetZh2Time", &Fighter_Naruto_FourTails::SetZh2Time)
      .Event("Zh2Loop", &Fighter_Naruto_FourTails::Zh2Loop)
      .Event("Zh2Hurt", &Fighter_Naruto_FourTails::Zh2Hurt)
      .Event("SetMapFade", &Fighter_Naruto_FourTails::SetMapFade);
}

void Fighter_Naruto_FourTails::Start() {
  // The base rates are read before anything scales them: AddEnergyBuff below ends in SetAura, and
  // reading after it would take the dimmed rate as the base.
  particleNum.clear();
  for (const auto& system : particles) particleNum.push_back(system ? system->emissionRate : 0.0f);
  if (!Main_Data) return;
  Main_Data->SetEnergyMax(kEnergyMax);
  // The tier is read from the energy, so it has to be 1 before AddEnergyBuff(1); at 0 no buff
  // would go on.
  Main_Data->SetEnergy(1);
  lastEnergy = 1;
  // The air spit plays at this pace until its first Skill1Air sets it; unset, the state would never move.
  SetAnimatorFloat("Zh1AirSpeed", 1);
  AddEnergyBuff(1);
  DefineHits();
  if (_powerTime > 0) SetPowerTime(_powerTime);
}

bool Fighter_Naruto_FourTails::IsSuper() const {
  FighterData* data = Fighter_Data();
  return data && data->isSuper;
}

// Records come first, then all colliders go off, then the listeners are added. Clip events reach
// the boxes by id, so the strings here and there must stay the same.
void Fighter_Naruto_FourTails::DefineHits() {
  using roster::DefineHit;
  HitModel& model = hits();
  DefineHit(model, "k1", 150, 1, 22,
            [](HitVODef& r) { r.hitX = 12, r.hitAirY = 8, r.hurtTime = 0.55f, r.isSweep = false; });
  DefineHit(model, "k2", 200, 1, 22,
            [](HitVODef& r) { r.hitX = 10, r.hitAirY = 12, r.hurtTime = 0.55f, r.isSweep = false; });
  DefineHit(model, "k30", 0, 2, 0, [](HitVODef& r) { r.hurtTime = 0, r.breakArmor = 4; });
  HitVO* k31 = DefineHit(model, "k31", 200, 1, 10, [](HitVODef& r) {
    r.ignoreHitTime = 0.5f, r.hitX = 15, r.hitY = 15, r.hitDamTimeY = 1.5f, r.pauseTime = 0.075f;
  });
  HitVO* k32 = DefineHit(model, "k32", 200, 1, 10, [](HitVODef& r) {
    r.ignoreHitTime = 0.5f, r.hitX = 8, r.hitY = 15, r.hitDamTimeY = 1.5f, r.pauseTime = 0.05f;
  });
  DefineHit(model, "k4", 250, 1, 1, [](HitVODef& r) {
    r.hitX = 6, r.hitY = 20, r.hurtTime = 0.55f, r.screenZoomScale = 0.075f, r.isSweep = false;
  });
  HitVO* k50 = DefineHit(model, "k50", 120, 1, 0, [](HitVODef& r) { r.hitX = 10, r.hitY = -2, r.isSweep = false; });
  HitVO* k51 = DefineHit(model, "k51", 80, 2, 2, [](HitVODef& r) { r.breakArmor = 4; });
  DefineHit(model, "k52", 380, 2, 23, [](HitVODef& r) {
    r.ignoreHitTime = 0.5f, r.hitX = 30, r.hitY = 20, r.hitDamTimeY = 1.5f, r.screenZoomScale = 0.5f, r.breakArmor = 4;
  });
  roster::DefinePush(model, "k3R", [](RepelVODef& r) { r.isSweep = true, r.isJustHitHurting = false; });
  roster::DefinePush(model, "k5R",
                     [](RepelVODef& r) { r.speedY = -0.3f, r.isSweep = true, r.isJustHitHurting = false; });
  HitVO* zh20 = DefineHit(model, "zh20", 600, 2, 23,
                          [](HitVODef& r) { r.ignoreHitTime = 0.5f, r.hitX = -10, r.hitY = 20, r.pauseTime = 0.1f; });
  DefineHit(model, "zh3Test", 0, 2, 0, [](HitVODef& r) { r.hitZRange = 2.5f, r.hurtTime = 0, r.breakArmor = 4; });
  DefineHit(model, "zh30", 150, 3, 0, [](HitVODef& r) {
    r.ignoreHitTime = 0.15f, r.hitX = 3, r.hitDamTimeY = 1.5f, r.hitAirY = 5, r.hitZRange = 2, r.hurtTime = 0.75f,
    r.diffuse = true;
  });
  DefineHit(model, "zh31", 350, 3, 0, [](HitVODef& r) {
    r.ignoreHitTime = 0.5f, r.hitX = 10, r.hitDamTimeY = 1.5f, r.hitAirY = 20, r.hitZRange = 2, r.diffuse = true;
  });
  roster::DefinePull(model, "attract", [](AttractVODef& r) { r.isSweep = false, r.isJustHitHurting = false; });
  model.EnableAllBoxCollider(false);

  // The third blow's two hits and the giant claw's landing pump the camera on every hit.
  auto zoom = [](float duration, float amount, int times) {
    // The values are captured by copy because the listener runs after zoom has returned;
    // references to its parameters would dangle.
    return [duration, amount, times](Fighter_Naruto_FourTails& self) {
      if (FighterEffectCtrl* fx = self.FighterEffects()) fx->ScreenZoomLoop(duration, amount, times);
    };
  };
  roster::OnHit(*this, k31, false, zoom(0.075f, 0.04f, 3));
  roster::OnHit(*this, k32, false, zoom(0.075f, 0.04f, 3));
  roster::OnHit(*this, zh20, false, zoom(0.075f, 0.05f, 2));
  // The fifth blow's grabbing hits draw in and hold whoever they struck.
  roster::OnHit(*this, k50, true, [](Fighter_Naruto_FourTails& self) { self.GrabAttract("k50", false); });
  // Passing false lets the clip run on after the grab; the jump to "砍5命中" is left to K5Hit, which
  // looks at both boxes.
  roster::OnHit(*this, k51, true, [](Fighter_Naruto_FourTails& self) { self.GrabAttract("k51", false); });
  // The counter's wave marks everyone it finds.
  model.AddHitFightersAction(
      "zh3Test",
      [](FighterMain* f) {
        if (EffectCtrl* effects = EffectCtrl::I()) effects->ApplyBuff(1, f, 4, 4, 0, 0, 0, 0);
      },
      true);
}

// Opens the pull box and holds, floating, each fighter `box` struck effectively.
void Fighter_Naruto_FourTails::GrabAttract(const char* box, bool playHit) {
  HitModel& model = hits();
  if (!model.JustHit(box)) return;
  if (Fighter_Ctrler) Fighter_Ctrler->EnableBoxVO("attract");
  model.JustHitFightersAction(box, [](FighterMain* f) { f->SetGrab(1, 0, 0.11f, 1.25f, true); });
  if (playHit && Fighter_Ctrler) Fighter_Ctrler->GoToAndPlay("砍5命中");
}

// ---- Energy and the tier buffs ----

int Fighter_Naruto_FourTails::TierOf(float energy) {
  if (energy >= 3) return 3;
  if (energy >= 2) return 2;
  if (energy >= 1) return 1;
  return 0;
}

// Each row is the whole bonus of its tier, not a step over the one below, so the old row has to
// come off before the next goes on: from tier 1 to tier 2 the critical multiplier goes from 0.1 to
// 0.25, not to 0.35.
Fighter_Naruto_FourTails::Tier Fighter_Naruto_FourTails::TierValues(int tier) {
  switch (tier) {
    case 1:
      return {0.1f, 0, 0, 1, 1, 0.2f};
    case 2:
      return {0.25f, 0.05f, 0.5f, 1.5f, 1, 0.5f};
    case 3:
      return {0.4f, 0.15f, 1, 1.5f, 1.5f, 1};
    default:
      return {0, 0, 0, 1, 1, 0};
  }
}

void Fighter_Naruto_FourTails::AddEnergy(float num) {
  FighterMain* f = Main_Data.get();
  if (!f) return;
  const float energy = f->energy();
  lastEnergy = static_cast<int>(std::floor(energy));
  if (energy + num < static_cast<float>(lastEnergy + 1)) {
    f->SetEnergy(energy + num);
  } else {
    Log::Info("进化");
    // The removal has to precede the second AddEnergyBuff, which overwrites the record of the tier
    // in force, and the energy has to be set between the two, since the new tier is read from it.
    AddEnergyBuff(-1);
    f->SetEnergy(energy + num);
    AddEnergyBuff(1);
    SetPowerTime(_powerTime + 1);
  }
  Log::Info("加能量{}", num);
}

// The stats are changed by adding and subtracting, so other changes to them survive a swap. For a
// super form at tier 2, speed rises by 0.5 * 1.5 = 0.75, and the remembered tier and factor take
// off the same 0.75 later.
void Fighter_Naruto_FourTails::AddEnergyBuff(int rate) {
  FighterMain* f = Main_Data.get();
  if (!f) return;
  if (rate < 0) {
    // What comes off is what went on: the energy may have been taken since (a dispel drains it), so it says
    // nothing about the buff in force.
    if (appliedTier_ == 0) return;
    const Tier t = TierValues(appliedTier_);
    f->SetCritMultiplier(f->critMultiplier() - t.critMultiplier * appliedFactor_);
    f->SetCritRate(f->critRate() - t.critRate * appliedFactor_);
    f->SetSpeed(f->speed() - t.speed * appliedFactor_);
    appliedTier_ = 0;
    appliedFactor_ = 0;
    return;
  }
  const int tier = TierOf(f->energy());
  if (tier == 0) return;
  const float factor = static_cast<float>(rate) * (IsSuper() ? 1.5f : 1.0f);
  const Tier t = TierValues(tier);
  f->SetCritMultiplier(f->critMultiplier() + t.critMultiplier * factor);
  f->SetCritRate(f->critRate() + t.critRate * factor);
  f->SetSpeed(f->speed() + t.speed * factor);
  appliedTier_ = tier;
  appliedFactor_ = factor;
  // These are set outright, not added, so the removal branch has nothing to undo here: the next
  // tier overwrites them. They ignore the factor, so a super form gets the same paces and aura.
  SetAnimatorFloat("Zh1Speed", t.zh1Speed);
  SetAnimatorFloat("Zh10Speed", t.zh10Speed);
  SetAura(t.aura);
}

// Scales from the stored base and not from the current rate, so calls do not compound: a base of
// 40 goes to 8 at 0.2, then to 20 at 0.5.
void Fighter_Naruto_FourTails::SetAura(float rate) {
  for (size_t i = 0; i < particles.size() && i < particleNum.size(); ++i)
    if (ParticleSystem* system = particles[i].get()) system->emissionRate = particleNum[i] * rate;
}

void Fighter_Naruto_FourTails::SetAnimatorFloat(const char* name, float value) const {
  if (Animator* animator = Main_Data ? Main_Data->animator() : nullptr) animator->SetFloat(name, value);
}

// ---- The power state ----

void Fighter_Naruto_FourTails::SetPowerTime(int value) {
  _powerTime = value;
  // A running loop reads _powerTime on each pass, so storing the value is enough to lengthen it; a
  // second loop beside it would add the speed and armour twice.
  if (!powerCoroutine.running() && _powerTime > 0) powerCoroutine = StartSequence(PowerLoop());
}

Sequence Fighter_Naruto_FourTails::PowerLoop() {
  FighterMain* f = Main_Data.get();
  if (!f) co_return;
  // Read once and kept, so the armour comes off exactly when it went on, whatever the role data
  // says after the waits.
  const bool super = IsSuper();
  isPower = true;
  if (super) {
    if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->ScreenText("硬体", 1, 0.25f, 0.25f);
    f->AddArmor(kPowerArmor);
    if (FighterMainCtrler* ctrl = Main_Ctrler()) {
      for (FighterSkill* skill : {ctrl->Action.skill1.get(), ctrl->Action.skill2.get()})
        if (skill) skill->AddCD(-3);
    }
  }
  f->SetSpeed(f->speed() + kPowerSpeed);
  while (_powerTime > 0) {
    // The ring is reset on each pass to all the time left: three periods of 5 show 15, then 10,
    // then 5.
    if (FighterMainCtrler* ctrl = Main_Ctrler())
      if (ctrl->Action.attack)
        ctrl->Action.attack->SetRingTime(everyPowerLoopTime * static_cast<float>(_powerTime),
                                         FighterSkill::kFighterFrame);
    if (FighterEffectCtrl* fx = FighterEffects())
      if (GhostShadowCtrler* ghosts = fx->GhostShadowLoop(everyPowerLoopTime, 0.1f, 1)) ghosts->color = {1, 0, 0, 1};
    co_await WaitFighterForSecond(everyPowerLoopTime);
    // The fighter may have gone during the wait, so he is tested before anything else and f is
    // fetched again after the loop.
    if (!Main_Data) co_return;
    // Counted off after the wait: with one period left and another added meanwhile, 2 becomes 1
    // and the loop goes round again.
    _powerTime -= 1;
  }
  f = Main_Data.get();
  isPower = false;
  // Subtracts its own share and does not restore a saved speed, because tier swaps may have
  // changed the speed since the state began.
  f->SetSpeed(f->speed() - kPowerSpeed);
  if (super) f->RemoveArmor(kPowerArmor);
  powerCoroutine = {};
}

// ---- Hooks ----

void Fighter_Naruto_FourTails::OnHit(HitVO* hitVO, FighterMain* fighter) {
  FighterDisplay::OnHit(hitVO, fighter);
  // A final power of 1500 dealt gives 1500 / 7500 = 0.2 energy; the same power taken gives 1500 /
  // 5000 = 0.3 in OnBeHit.
  if (hitVO) AddEnergy(static_cast<float>(hitVO->GetFinPower(fighter)) / kPowerPerEnergyDealt);
}

bool Fighter_Naruto_FourTails::OnBeHit(HitVO* hitVO) {
  if (hitVO) AddEnergy(static_cast<float>(hitVO->GetFinPower(Main_Data.get())) / kPowerPerEnergyTaken);
  return FighterDisplay::OnBeHit(hitVO);
}

void Fighter_Naruto_FourTails::OnUseSkill(FighterSkill* skill, const std::string& currentAction) {
  FighterDisplay::OnUseSkill(skill, currentAction);
  if (currentAction == "砍1" && isPower && Fighter_Ctrler) Fighter_Ctrler->GoToAndPlay("砍4");
  if (skill && skill->id == "skill1") {
    // Both stages share the air state entered below, and Skill1Air has only this flag to tell them
    // apart.
    isSkill1Two = skill->label == "招10";
    if (Main_Data && Main_Data->isInAir() && Fighter_Ctrler) Fighter_Ctrler->GoToAndPlay("招1空中");
  }
}

void Fighter_Naruto_FourTails::OnVisible(bool visible) {
  FighterDisplay::OnVisible(visible);
  for (const auto& system : particles)
    if (system) system->object().SetActive(visible);
}

// ---- Clip events ----

void Fighter_Naruto_FourTails::SetK3Hit() {
  if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->SetHitTarget("k30", "砍3命中");
}

// The claw is spawned first and then moved onto whoever "k31" has just struck; with no one struck
// it is not moved.
void Fighter_Naruto_FourTails::Addk4Claw() {
  if (!Fighter_Ctrler) return;
  FighterAttacker* claw = Fighter_Ctrler->AddAttacker(0);
  if (!claw) return;
  Ref<FighterAttacker> placed(claw);
  hits().JustHitFightersAction(
      "k31",
      [placed](FighterMain* f) {
        if (placed) placed->MoveToTarget(f, 0, std::nullopt, 0, false, 0);
      },
      false);
}

void Fighter_Naruto_FourTails::K4Power() {
  if (isPower && Fighter_Ctrler) Fighter_Ctrler->SetAttack("砍5");
}

void Fighter_Naruto_FourTails::PowerAllowAction() {
  if (isPower && Fighter_Ctrler) Fighter_Ctrler->SetAttackAllowAction();
}

// Chooses between a free dash and closing in on the foe. A held direction key, or no foe being
// hurt, gives the dash; otherwise he moves to the foe, passing 5 or -5 by his facing. Both keys
// held together still give the dash but do not turn him.
void Fighter_Naruto_FourTails::K5Move() {
  FighterMain* f = Main_Data.get();
  if (!f) return;
  FighterControl* control = f->GetFighterControl();
  FighterMain* foe = f->GetTargetMain();
  const bool left = control && control->IsLeft();
  const bool right = control && control->IsRight();
  if (left || right || !foe || !foe->IsHurting()) {
    if (left != right) f->FaceTo(right ? 1 : -1);
    f->MoveOnce(15, 0, 0, true);
  } else if (FighterMainCtrler* ctrl = Main_Ctrler()) {
    ctrl->MoveToTarget(5.0f * static_cast<float>(f->direct()), std::nullopt, 0, false);
  }
}

void Fighter_Naruto_FourTails::K50Hit() {
  if (hits().JustHit("k50") && Fighter_Ctrler) Fighter_Ctrler->EnableBoxVO("attract");
}

void Fighter_Naruto_FourTails::K5Hit() {
  HitModel& model = hits();
  const bool any = model.JustHit("k50") || model.JustHit("k51");
  for (const char* box : {"k50", "k51"})
    model.JustHitFightersAction(box, [](FighterMain* f) { f->SetGrab(1, 0, 0.11f, 1.25f, true); });
  if (any && Fighter_Ctrler) Fighter_Ctrler->GoToAndPlay("砍5命中");
}

void Fighter_Naruto_FourTails::K5Effect() {
  if (EffectCtrl* effects = EffectCtrl::I()) effects->SetScreenBlur(0.2f, 0.05f);
}

void Fighter_Naruto_FourTails::Skill1Move() {
  if (Main_Data) Main_Data->ControledMove(0, 5);
}

// The first stage opens the second and may add a power period; the second only plays faster and
// opens nothing, so the skill does not keep renewing itself.
void Fighter_Naruto_FourTails::Skill1Air() {
  if (!isSkill1Two) {
    Skill1Two();
    Zh1Power();
    SetAnimatorFloat("Zh1AirSpeed", 1);
  } else {
    SetAnimatorFloat("Zh1AirSpeed", 2);
  }
}

void Fighter_Naruto_FourTails::Skill1Two() {
  FighterMainCtrler* ctrl = Main_Ctrler();
  // The label has to match the one OnUseSkill compares with, or the second stage would be taken
  // for the first and open itself again.
  if (ctrl && ctrl->Action.skill1) ctrl->Action.skill1->SetLimitedTimeSkill(4, "招10", -1, true, true, false);
}

void Fighter_Naruto_FourTails::Zh1Power() {
  // At 3 energy the next point for AddEnergy would be 4, above kEnergyMax, so full energy earns
  // its period here.
  if (Main_Data && Main_Data->energy() >= 3) SetPowerTime(_powerTime + 1);
}

void Fighter_Naruto_FourTails::SetZh2HurtAction(const std::string& action) {
  if (Main_Data && Main_Data->energy() >= 3)
    if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->SetHurtAction(action);
}

void Fighter_Naruto_FourTails::SetZh2Time(float time) { zh2Time = time; }

void Fighter_Naruto_FourTails::Zh2Loop(float time) {
  // SetZh2Time has to run first to fill the counter. With 1 set and passes of 0.4 it reads 0.6,
  // 0.2, then -0.2: two loops, then the end state.
  zh2Time -= time;
  if (Fighter_Ctrler) Fighter_Ctrler->GoToAndPlay(zh2Time <= 0 ? "招2End" : "招2Loop");
}

void Fighter_Naruto_FourTails::Zh2Hurt() {
  SetMapFade(1);
  FighterMain* f = Main_Data.get();
  // A foe at the very same x counts as being on the right; without a foe the facing is kept.
  if (FighterMain* foe = f ? f->GetTargetMain() : nullptr) f->FaceTo(foe->x() >= f->x() ? 1 : -1);
  if (FighterEffectCtrl* fx = FighterEffects()) fx->SlowTime(0.5f, 0.5f);
  if (bigClaw) bigClaw->End();
}

void Fighter_Naruto_FourTails::SetMapFade(float time) {
  if (MapMain* map = MapMain::I()) map->SetColorFade({0.5f, 0.5f, 0.5f, 1}, time, 0.2f);
}

}  // namespace rift
