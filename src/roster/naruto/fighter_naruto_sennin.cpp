/*
 * Runs a fighter with a timed sage mode laid over his normal moves. Start sets up the skills and
 * hit records and hides the aura; EnterSenninModo starts SenninModoSequence, which raises
 * senninModo, speeds the cooldowns tick by tick and closes the mode when senninModoTime runs out.
 * Clip events read that flag to switch to sage versions of a move, and hit listeners jump on to
 * follow-up states. The clone events spawn attack objects and set them up through ScriptOf.
 */
#include "roster/naruto/fighter_naruto_sennin.h"

#include <algorithm>

#include "control/input/fighter_control.h"
#include "engine/core/runtime.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "foundation/roles/base_role_data.h"
#include "match/effects/global_volume.h"
#include "roster/common/roster_hits.h"
#include "roster/naruto/naruto_sennin_attackers.h"

namespace rift {

RIFT_REGISTER(Fighter_Naruto_SenninModo, FighterDisplay);

void Fighter_Naruto_SenninModo::Register(Type<Fighter_Naruto_SenninModo>& type) {
  type.Field("senninModoTime", &Fighter_Naruto_SenninModo::senninModoTime)
      .Field("senninModoTimeMax", &Fighter_Naruto_SenninModo::senninModoTimeMax)
      .Field("energyMr", &Fighter_Naruto_SenninModo::energyMr)
      .Field("energyPs", &Fighter_Naruto_SenninModo::energyPs)
      .Event("EnterSenninModo", &Fighter_Naruto_SenninModo::EnterSenninModo)
      .Event("RemovePerception", &Fighter_Naruto_SenninModo::RemovePerception)
      .Event("SetAySlj", &Fighter_Naruto_SenninModo::SetAySlj)
      .Event("SenninSkill1", &Fighter_Naruto_SenninModo::SenninSkill1)
      .Event("SenninSkill2", &Fighter_Naruto_SenninModo::SenninSkill2)
      .Event("SetK5", &Fighter_Naruto_SenninModo::SetK5)
      .Event("SetAllowAction", &Fighter_Naruto_SenninModo::SetAllowAction)
      .Event("DirectController", &Fighter_Naruto_SenninModo::DirectController)
      .Event("MoveToFloor", &Fighter_Naruto_SenninModo::MoveToFloor)
      .Event("ControlMove", &Fighter_Naruto_SenninModo::ControlMove)
      .Event("StopZMove", &Fighter_Naruto_SenninModo::StopZMove)
      .Event("SenninModoSkill1Clone", &Fighter_Naruto_SenninModo::SenninModoSkill1Clone)
      .Event("SenninModoSkill2Clone", &Fighter_Naruto_SenninModo::SenninModoSkill2Clone);
}

namespace {

constexpr const char* kDissolve = "_DissolveAmount";
// A wait due on a frame's time may read a hair short of it in floating point.
constexpr float kClockSlack = 1e-3f;

double GameTime() { return Runtime::Get().time.time; }

// The script of a freshly spawned attack object, when it is of the kind asked for.
template <typename Script>
Script* ScriptOf(FighterAttacker* body) {
  // Gives null for a missing body, a missing controller or a script of another type, so a caller
  // can pass AddAttacker's result straight in and test once.
  FighterAttackerCtrler* ctrl = body ? body->GetCtrler() : nullptr;
  return ctrl ? dynamic_cast<Script*>(ctrl->GetFighterAttackerDisplay()) : nullptr;
}

void ZoomLoop(FighterEffectCtrl* fx, float duration, float amount) {
  if (fx) fx->ScreenZoomLoop(duration, amount, 2);
}

}  // namespace

void Fighter_Naruto_SenninModo::Start() {
  if (!Main_Data) return;
  if (FighterMainCtrler* ctrl = Main_Ctrler()) {
    FighterAction& action = ctrl->Action;
    // Both clone skills are segment skills: every use starts the cooldown again.
    action.skill1->SetSegmentSkill(true, true);
    action.skill2->SetSegmentSkill(true, true);
    // The special move costs half a bar and keeps up to three charges, one back every 15 s.
    action.skill3->usedQi = 50;
    action.skill3->EnableEnergy(true, 1, 3, 15);
  }
  DefineHits();
  // The aura waits, hidden, for the mode.
  SetAuraShown(0);
  if (energyMr) energyMr->object().SetActive(false);
  if (energyPs) energyPs->object().SetActive(false);
}

// Records come first, then all colliders go off, then the listeners are added. The "xr" records
// repeat the plain ones of the same name with a higher third value, 200 for 150 and 400 for 300,
// so other changes to a pair have to be made twice to keep them alike.
void Fighter_Naruto_SenninModo::DefineHits() {
  using roster::DefineHit;
  using roster::DefinePush;
  HitModel& model = hits();
  DefineHit(model, "k1", 150, 1, 5, [](HitVODef& r) {
    r.hitX = 15, r.hitAirY = 10, r.hurtTime = 0.45f, r.screenZoomScale = 0.06f, r.isSweep = false;
  });
  DefineHit(model, "k2", 200, 1, 4, [](HitVODef& r) {
    r.hitX = 20, r.hitAirY = 15, r.hurtTime = 0.55f, r.screenZoomScale = 0.06f, r.isSweep = false;
  });
  DefineHit(model, "k3", 200, 1, 4, [](HitVODef& r) { r.hitX = 10, r.hitY = 10, r.screenZoomScale = 0.06f; });
  DefineHit(model, "k4", 250, 1, 13, [](HitVODef& r) {
    r.hitX = 20, r.hitY = 15, r.screenZoomScale = 0.15f, r.isSweep = false, r.pauseTime = 0.05f;
  });
  HitVO* k5 = DefineHit(model, "k5", 700, 1, 12, [](HitVODef& r) { r.hitY = 23, r.hitDamTimeY = 1.5f; });
  DefinePush(model, "k5jt", [](RepelVODef& r) { r.speedX = 3, r.speedY = -0.5f, r.isSweep = true; });
  HitVO* zhao1pd = DefineHit(model, "zhao1pd", 150, 2, 12,
                             [](HitVODef& r) { r.hitX = 25, r.hitAirY = 10, r.getQiGroup = "skill1"; });
  HitVO* xrzhao1pd = DefineHit(model, "xrzhao1pd", 200, 2, 12,
                               [](HitVODef& r) { r.hitX = 25, r.hitAirY = 10, r.getQiGroup = "skill1"; });
  DefineHit(model, "zhao1", 150, 2, 4,
            [](HitVODef& r) { r.ignoreHitTime = 0.12f, r.hitY = 3, r.getQiGroup = "skill1"; });
  DefineHit(model, "xrzhao1", 200, 2, 4,
            [](HitVODef& r) { r.ignoreHitTime = 0.12f, r.hitY = 3, r.getQiGroup = "skill1"; });
  HitVO* zhao1bz = DefineHit(model, "zhao1bz", 300, 2, 12, [](HitVODef& r) { r.hitY = 30, r.getQiGroup = "skill1"; });
  HitVO* xrzhao1bz =
      DefineHit(model, "xrzhao1bz", 400, 2, 12, [](HitVODef& r) { r.hitY = 30, r.getQiGroup = "skill1"; });
  DefinePush(model, "k1jt", [](RepelVODef& r) { r.speedX = 0.35f; });
  DefinePush(model, "zhao1jt", [](RepelVODef& r) { r.attackLevel = 2, r.speedX = 0.3f, r.isSweep = true; });
  HitVO* floorPd = DefineHit(model, "floor_pd", 100, 2, 5, [](HitVODef& r) {
    r.hitX = 6, r.hitAirY = 8, r.getQiGroup = "skill2", r.isSweep = false;
  });
  HitVO* cq = DefineHit(model, "cq", 1300, 2, 13,
                        [](HitVODef& r) { r.hitX = 20, r.hitY = 20, r.getQiGroup = "skill2", r.stopFrame = 0.3f; });
  DefineHit(model, "aybz", 200, 3, 0, [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.hitY = 20, r.stopFrame = 0.5f; });
  model.EnableAllBoxCollider(false);

  // A touch of the rasengan's leading box drives it in; the dash of the clone punch turns into the finisher.
  roster::OnHit(*this, zhao1pd, false, [](Fighter_Naruto_SenninModo& s) { s.PlayNow("招11"); });
  // The sage box goes on to the sage state, so the move keeps its version after the touch.
  roster::OnHit(*this, xrzhao1pd, false, [](Fighter_Naruto_SenninModo& s) { s.PlayNow("仙人招11"); });
  roster::OnHit(*this, floorPd, false, [](Fighter_Naruto_SenninModo& s) { s.PlayNow("招22"); });
  // The clone punch and the sage burst tear away the foe's guard, buffs and armour.
  for (const char* id : {"cq", "aybz"}) {
    model.AddHitFightersAction(
        id, [](FighterMain* f) { f->ClearPositiveBuff(false); }, false, false);
  }
  roster::OnHit(*this, cq, true, [](Fighter_Naruto_SenninModo& s) {
    ZoomLoop(s.FighterEffects(), 0.1f, 0.1f);
    if (GlobalVolume* volume = GlobalVolume::I()) volume->SetChromaticAberration(0.1f, 0.05f);
  });
  for (HitVO* box : {zhao1bz, xrzhao1bz, k5}) {
    roster::OnHit(*this, box, true, [](Fighter_Naruto_SenninModo& s) { ZoomLoop(s.FighterEffects(), 0.07f, 0.15f); });
  }
}

// ---- Hooks ----

void Fighter_Naruto_SenninModo::OnVisible(bool isVisible) {
  FighterDisplay::OnVisible(isVisible);
  // Outside the mode, a fighter made visible again must not bring the aura up with him.
  if (!senninModo) return;
  if (energyMr) energyMr->object().SetActive(isVisible);
  if (energyPs) energyPs->object().SetActive(isVisible);
  if (perception) perception->SetEffectVisible(isVisible);
}

const AoyiPictureData* Fighter_Naruto_SenninModo::OnAoyiPicture(FighterMain* target) {
  // The special picture is chosen by the id in the target's role data; with no target, no data or
  // any other id the result is null.
  FighterData* data = target ? target->GetFighterData() : nullptr;
  if (!data || !Fighter_Ctrler) return nullptr;
  if (data->id == "Pain") return Fighter_Ctrler->SpecialAoyiPicture(1);
  if (data->id == "Minato") return Fighter_Ctrler->SpecialAoyiPicture(0);
  return nullptr;
}

int Fighter_Naruto_SenninModo::CloneFacing() const {
  // Zero stands for no stored facing; then the present facing is used, or 1 when there is no
  // fighter.
  if (lastDirect != 0) return lastDirect;
  return Main_Data ? Main_Data->direct() : 1;
}

float Fighter_Naruto_SenninModo::AuraShown() const {
  if (!energyMr) return 0;
  // The dissolve shader reads 0 as whole and 1 as gone.
  return 1 - energyMr->propertyBlock().GetFloat(kDissolve);
}

// ---- Sage mode ----

void Fighter_Naruto_SenninModo::EnterSenninModo() {
  // Entering again during the mode stops the old sequence midway, so its closing steps do not run.
  // Its perception object has to be removed here, or the pointer would move on to the new one and
  // leave the old one behind.
  if (senninModoCoroutine.running()) {
    RemovePerception();
    senninModoCoroutine.Stop();
  }
  senninModoCoroutine = StartSequence(SenninModoSequence());
  if (Fighter_Ctrler) {
    if (FighterAttacker* spawned = Fighter_Ctrler->AddAttacker(kPerception)) {
      if (auto* display = ScriptOf<Attacker_Naruto_Sennin_Perception>(spawned)) {
        perception = display;
      }
    }
  }
  if (Main_Data) Main_Data->ClearPositiveBuff(true);
}

Sequence Fighter_Naruto_SenninModo::SenninModoSequence() {
  FighterSkill* ultimate = Skill(4);
  if (ultimate) ultimate->SetCD(0);
  senninModo = true;
  // A fade-out left running would write the dissolve against this fade-in and then switch the
  // aura's object off during the mode.
  auraFade_.Stop();
  auraFade_ = StartSequence(RenderEnergyEffect(true, kAuraFade));
  particleWatch_.Stop();
  if (energyPs) {
    energyPs->object().SetActive(true);
    energyPs->Play();
  }
  if (ultimate) {
    ultimate->SetRingTime(senninModoTime, FighterSkill::kFighterFrame);
    ultimate->SetMainIcon(ultimate->GetAdditonalIcon(0));
  }
  if (Main_Data) Main_Data->AddQi(Main_Data->qiMax());
  for (int slot = 1; slot <= 3; ++slot) {
    // Half of the full cooldown comes off, not half of what is left: a skill with a CDMax of 12
    // loses 6.
    if (FighterSkill* skill = Skill(slot)) skill->AddCD(-0.5f * skill->CDMax);
  }

  // The ticks keep to the game clock from the entry on, so that waits that each end on a later frame do not add up.
  const double entered = GameTime();
  // The time is taken off before each wait, so part of a tick costs a whole one: 2.5 ticks' worth
  // gives three passes. At 0 or less no pass runs and the mode closes at once.
  for (int tick = 1; senninModoTime > 0; ++tick) {
    senninModoTime -= kTick;
    for (int slot : {1, 2, 3, 5}) {
      if (FighterSkill* skill = Skill(slot)) skill->AddCD(-kTickCD);
    }
    // Aims at the moment tick * kTick after entry, so a frame that came 0.02 s late shortens the
    // next wait by as much. The subtraction is done in double and only the small result is cast,
    // which keeps it precise when the clock has grown large.
    co_await WaitSeconds{static_cast<float>(entered + tick * kTick - GameTime()) - kClockSlack};
  }

  // Has to fall before WaitParticlesGone starts: while the flag is up, that sequence leaves the
  // particle object on.
  senninModo = false;
  // The loop has run the time down to 0 or below; without this refill the next entry would end at
  // once.
  senninModoTime = senninModoTimeMax;
  RemovePerception();
  if (energyPs) energyPs->Stop();
  if (FighterSkill* skill = Skill(4)) skill->ResetICO();
  // Particles still alive after Stop are left to die out, and the watch hides their object once
  // the count is 0.
  particleWatch_ = StartSequence(WaitParticlesGone());
  auraFade_.Stop();
  auraFade_ = StartSequence(RenderEnergyEffect(false, kAuraFade));
}

// The clamp catches the last step: over 1 s in steps of 0.3, t reads 0.3, 0.6, 0.9 and then 1, not
// 1.2. A time of 0 skips the loop, so nothing is divided by it and the dissolve stays as it was.
// The object goes on before a fade-in and off only after a fade-out, or the fade would not be
// seen.
Sequence Fighter_Naruto_SenninModo::RenderEnergyEffect(bool fadeIn, float time) {
  if (fadeIn && energyMr) energyMr->object().SetActive(true);
  float elapsed = 0;
  while (elapsed < time) {
    co_await WaitSeconds{kAuraStep};
    elapsed += kAuraStep;
    const float t = std::clamp(elapsed / time, 0.0f, 1.0f);
    SetAuraShown(fadeIn ? t : 1 - t);
  }
  if (!fadeIn && energyMr) energyMr->object().SetActive(false);
}

Sequence Fighter_Naruto_SenninModo::WaitParticlesGone() {
  while (energyPs && energyPs->particleCount() > 0) co_await WaitFrame{};
  // The flag is read again after the wait, because particles of a mode begun meanwhile must stay.
  if (energyPs && !senninModo) energyPs->object().SetActive(false);
}

void Fighter_Naruto_SenninModo::SetAuraShown(float shown) {
  if (energyMr) energyMr->propertyBlock().SetFloat(kDissolve, 1 - shown);
}

void Fighter_Naruto_SenninModo::RemovePerception() {
  if (perception) perception->RemoveSelf();
  // Cleared so that a later removal or change of visibility does not reach an object already told
  // to remove itself.
  perception = nullptr;
}

// ---- Sage-only switches ----

void Fighter_Naruto_SenninModo::SetAySlj() {
  // Outside the mode this does nothing and the clip plays on; the other switches in this group
  // work the same way.
  if (senninModo) PlayNow("奥义手里剑");
}

void Fighter_Naruto_SenninModo::SenninSkill1() {
  if (senninModo) PlayNow("仙人招1");
}

void Fighter_Naruto_SenninModo::SenninSkill2() {
  if (senninModo) PlayNow("仙人招2");
}

void Fighter_Naruto_SenninModo::SetK5() {
  if (senninModo && Fighter_Ctrler) Fighter_Ctrler->SetAttack("砍5", -1);
}

void Fighter_Naruto_SenninModo::SetAllowAction() {
  if (senninModo && Fighter_Ctrler) Fighter_Ctrler->SetAttackAllowAction();
}

// ---- Movement ----

void Fighter_Naruto_SenninModo::DirectController() {
  if (!Main_Data || !Fighter_Ctrler) return;
  // Stored before direct control is set, so CloneFacing keeps giving this facing if the fighter
  // turns afterwards.
  lastDirect = Main_Data->direct();
  Fighter_Ctrler->SetDirectControl();
}

void Fighter_Naruto_SenninModo::MoveToFloor() {
  if (Main_Data) Main_Data->MoveToFloor(0);
}

void Fighter_Naruto_SenninModo::ControlMove() {
  FighterControl* control = Main_Data ? Main_Data->GetFighterControl() : nullptr;
  if (!control) return;
  // Up wins when both keys are held. With neither, the Z speed is left as it is, so it takes
  // StopZMove to end the drift.
  if (control->IsUp()) {
    Main_Data->SetVelZ(4);
  } else if (control->IsDown()) {
    Main_Data->SetVelZ(-4);
  }
}

void Fighter_Naruto_SenninModo::StopZMove() {
  if (Main_Data) Main_Data->SetVelZ(0);
}

// ---- Clones ----

void Fighter_Naruto_SenninModo::SenninModoSkill1Clone() {
  if (!Fighter_Ctrler) return;
  FighterAttacker* a = Fighter_Ctrler->AddAttacker(kSkill1ClonePair[0]);
  FighterAttacker* b = Fighter_Ctrler->AddAttacker(kSkill1ClonePair[1]);
  auto* first = ScriptOf<Attacker_NrtSenninModoSkill1Lxw>(a);
  auto* second = ScriptOf<Attacker_NrtSenninModoSkill1Lxw>(b);
  // Both clones have to exist before either can be given the other, so the link is made after the
  // second spawn; if one is missing or of another kind, neither is linked.
  if (first && second) {
    first->O = b;
    second->O = a;
  }
}

void Fighter_Naruto_SenninModo::SenninModoSkill2Clone(int num) {
  if (!Fighter_Ctrler) return;
  FighterAttacker* spawned = Fighter_Ctrler->AddAttacker(kSkill2Clone);
  auto* dash = ScriptOf<Attacker_NrtSenninModoSkill2CloneDash1>(spawned);
  if (!dash) return;
  // The call with 1 has to come before the call with 2, since it stores the dash that the second
  // one looks at. If that first clone is in "上勾拳" by then, 2 becomes 3; if it is gone or still in
  // another action, 2 is passed on.
  if (num == 2) {
    // The second clone finishes with the punch when the first one's touch has already sent the foe up.
    if (clone && clone->Attacker_Data && clone->Attacker_Data->currentAction() == "上勾拳") num = 3;
  } else if (num == 1) {
    clone = dash;
  }
  dash->num = static_cast<float>(num);
}

// ---- Helpers ----

void Fighter_Naruto_SenninModo::PlayNow(const char* label) {
  if (Main_Data) Main_Data->GoToAndPlay(label, 0, true);
}

// Slots 1 to 4 are the numbered skills and 5 is specialSkill. The result is null without a
// controller, for an empty slot or for any other number, so callers have to test it.
FighterSkill* Fighter_Naruto_SenninModo::Skill(int slot) const {
  FighterMainCtrler* ctrl = Main_Ctrler();
  if (!ctrl) return nullptr;
  FighterAction& a = ctrl->Action;
  switch (slot) {
    case 1:
      return a.skill1.get();
    case 2:
      return a.skill2.get();
    case 3:
      return a.skill3.get();
    case 4:
      return a.skill4.get();
    case 5:
      return a.specialSkill.get();
    default:
      return nullptr;
  }
}

}  // namespace rift
