/*
 * Runs a fighter who holds one charge and spends it on the skill that its type allows. A clip
 * event sets powerType and starts Drain, which fills the energy and lets it run out; spending the
 * charge stops that sequence. The charged skill 2 starts a second sequence, Window, which makes
 * him intangible and faster and lends his attack another label, whose use ends the intangibility
 * early. A live Kamui in shenwei also diverts skill 1 and the chain. Two flags, unhittable_ and
 * speedRaised_, make sure that each change is undone once, whichever exit comes first.
 */
#include "roster/naruto/fighter_tobi1.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_action.h"
#include "fighter/skills/fighter_skill.h"
#include "match/effects/effect_ctrl.h"
#include "match/effects/ghost_shadow.h"
#include "match/game_ctrl.h"
#include "match/hud/fighter_ui_ctrler.h"
#include "match/stage/map_main.h"
#include "match/team_vo.h"
#include "roster/common/roster_hits.h"
#include "roster/naruto/tobi1_attackers.h"

namespace rift {

RIFT_REGISTER(Fighter_Tobi_1, FighterDisplay);

void Fighter_Tobi_1::Register(Type<Fighter_Tobi_1>& type) {
  type.Field("eyeEffect", &Fighter_Tobi_1::eyeEffect)
      .Field("xuhuaEffect", &Fighter_Tobi_1::xuhuaEffect)
      .Field("k3BlurEffect", &Fighter_Tobi_1::k3BlurEffect)
      .Field("isCanUseSkill2", &Fighter_Tobi_1::isCanUseSkill2)
      .Field("powerColors", &Fighter_Tobi_1::powerColors)
      .Event("SuperSkill", &Fighter_Tobi_1::SuperSkill)
      .Event("JustRenderFighter", &Fighter_Tobi_1::JustRenderFighter)
      .Event("k4Move", &Fighter_Tobi_1::k4Move)
      .Event("k5Move", &Fighter_Tobi_1::k5Move)
      .Event("RemoveAllProtectTime", &Fighter_Tobi_1::RemoveAllProtectTime)
      .Event("ShenWeiLoop", &Fighter_Tobi_1::ShenWeiLoop)
      .Event("ShenWeiEnd", &Fighter_Tobi_1::ShenWeiEnd)
      .Event("Skill2Ghost", &Fighter_Tobi_1::Skill2Ghost)
      .Event("AddZhjEffect", &Fighter_Tobi_1::AddZhjEffect)
      .Event("SetArmor", &Fighter_Tobi_1::SetArmor)
      .Event("AddBishaArmor", &Fighter_Tobi_1::AddBishaArmor)
      .Event("K5Effect", &Fighter_Tobi_1::K5Effect)
      .Event("BishaFangfanMove", &Fighter_Tobi_1::BishaFangfanMove)
      .Event("BishaMove", &Fighter_Tobi_1::BishaMove)
      .Event("BishaFangfanShadow", &Fighter_Tobi_1::BishaFangfanShadow)
      .Event("FangfanEffect", &Fighter_Tobi_1::FangfanEffect)
      .Event("AoyiFadeIn", &Fighter_Tobi_1::AoyiFadeIn);
}

namespace tobi1 {

// Accepts an empty Ref and does nothing, so callers can switch an effect without testing whether
// it is set.
void Show(const Ref<Object>& effect, bool on) {
  if (Object* o = effect.get()) o->SetActive(on);
}

}  // namespace tobi1

using tobi1::Show;

void Fighter_Tobi_1::Start() {
  if (!Main_Data) return;
  // The maximum has to be 1 because Drain takes fractions of 1. Starting at 0 means that no
  // charged skill is open until SuperSkill has run.
  Main_Data->SetEnergyMax(1);
  Main_Data->SetEnergy(0);
  DefineHits();
}

void Fighter_Tobi_1::DefineHits() {
  using roster::DefineHit;
  HitModel& model = hits();
  DefineHit(model, "k1", 150, 1, 24,
            [](HitVODef& r) { r.hitX = 10, r.hitAirY = 10, r.hurtTime = 0.6f, r.isSweep = false; });
  DefineHit(model, "k2", 200, 1, 24,
            [](HitVODef& r) { r.hitX = 15, r.hitAirY = 10, r.hurtTime = 0.4f, r.isSweep = false; });
  DefineHit(model, "k21", 200, 1, 24, [](HitVODef& r) {
    r.hitX = 15, r.hitAirY = 16, r.hurtTime = 0.8f, r.screenZoomScale = 0.08f, r.isSweep = false;
  });
  // The hit's own zoom is set to 0 because the landed-hit handler below runs a zoom loop instead;
  // k5 does the same.
  HitVO* k3 = DefineHit(model, "k3", 250, 1, 12, [](HitVODef& r) {
    r.hitX = 10, r.hitDamTimeX = 0.7f, r.hitAirY = 18, r.screenZoomTime = 0, r.screenZoomScale = 0, r.stopFrame = 0.2f;
  });
  HitVO* k5 = DefineHit(model, "k5", 500, 1, 25, [](HitVODef& r) {
    r.hitY = 25, r.screenZoomTime = 0, r.screenZoomScale = 0, r.stopFrame = 0.3f;
  });
  DefineHit(model, "bisha", 500, 3, 12,
            [](HitVODef& r) { r.hitY = 20, r.screenZoomTime = 0, r.screenZoomScale = 0, r.stopFrame = 0.3f; });
  roster::DefinePush(model, "k2jt", [](RepelVODef& r) { r.speedX = 0.2f; });
  roster::DefinePush(model, "k21jt", [](RepelVODef& r) { r.speedX = 0.3f; });
  // Comes last so that it covers the pushes as well as the hits defined above.
  model.EnableAllBoxCollider(false);

  roster::OnHit(*this, k3, true, [](Fighter_Tobi_1& self) {
    if (FighterEffectCtrl* fx = self.FighterEffects()) fx->ScreenZoomLoop(0.1f, 0.1f, 2);
    Show(self.k3BlurEffect, true);
  });
  roster::OnHit(*this, k5, true, [](Fighter_Tobi_1& self) {
    if (FighterEffectCtrl* fx = self.FighterEffects()) {
      fx->ScreenShake(0.2f, 0.2f, 0);
      fx->ScreenZoomLoop(0.1f, 0.15f, 2);
    }
  });
}

// ---- Hooks ----

void Fighter_Tobi_1::FighterUpdate() {
  if (!isCanUseSkill2) return;
  FighterMainCtrler* ctrl = Main_Ctrler();
  if (FighterSkill* skill2 = ctrl ? ctrl->Action.skill2.get() : nullptr) skill2->SetLabel("default");
}

// Hides the eye only; the energy and a running Drain are untouched, so being hurt does not cost
// him the charge here.
void Fighter_Tobi_1::OnHurted(HitVO*) { Show(eyeEffect, false); }

void Fighter_Tobi_1::OnUseSkill(FighterSkill* skill, const std::string& currentAction) {
  FighterDisplay::OnUseSkill(skill, currentAction);
  if (!skill || !Main_Data) return;
  if (currentAction == "砍1") {
    // The chain changes to 招20 only while a Kamui exists and isFollow holds; otherwise 砍1 plays
    // on.
    if (Attacker_Tobi1_Shenwei* kamui = LiveShenwei(); kamui && kamui->isFollow())
      Main_Data->GoToAndPlay("招20", 0, true);
  } else if (currentAction == "招21") {
    // 招21 is the label that Window lends to attack, so using it gives up the intangibility before
    // the time is over.
    EndSkill2();
  }
}

void Fighter_Tobi_1::OnUsedSkill(FighterSkill* skill, const std::string& currentAction) {
  FighterDisplay::OnUsedSkill(skill, currentAction);
  FighterMain* self = Main_Data.get();
  FighterMainCtrler* ctrl = Main_Ctrler();
  if (!skill || !self || !ctrl) return;
  if (skill->id == "skill1") {
    self->ToGround();
    Attacker_Tobi1_Shenwei* kamui = LiveShenwei();
    // The charge goes first, but only for type 1 and only when no Kamui has time left. With one
    // still running, the charge is kept and the branch below can play the combination instead.
    if (self->energy() > 0 && powerType == 1 && (!kamui || kamui->time <= 0)) {
      SpendCharge(skill);
      self->GoToAndPlay("招11", 0, true);
    } else if (kamui && kamui->isFollow()) {
      self->GoToAndPlay("组合技", 0, true);
    }
  } else if (skill->id == "skill2" && !windowRunning()) {
    self->StopMove();
    self->ToGround();
    // The permission reads the energy, so it must be asked before SpendCharge sets it to 0. A
    // charge of type 1 falls to the plain 招22 and is not spent.
    if (IsAllowUseSuperSkill2() && powerType == 2) {
      SpendCharge(skill);
      skill2Coroutine = StartSequence(Window());
      if (FighterAudioCtrl* audio = Fighter_Ctrler ? Fighter_Ctrler->Audio_Ctrl.get() : nullptr) {
        audio->PlayRandomSound({1, 2});
        audio->PlayRandomVoice({21, 22, 23, 24, 25, 26});
      }
    } else {
      self->GoToAndPlay("招22", 0, true);
      self->SetActionState(kStateSkill2);
      ctrl->EndAct();
    }
  }
}

void Fighter_Tobi_1::OnVisible(bool visible) {
  FighterDisplay::OnVisible(visible);
  // Recomputes the eye from the energy after the base has run, so it comes back when he reappears
  // with charge left and stays off when there is none.
  UpdateEye(Main_Data && Main_Data->energy() > 0);
}

void Fighter_Tobi_1::OnEndRound() {
  // A window cut off by the round's end gives back what it took.
  if (windowRunning()) {
    // Stopped before EndSkill2, which replaces the handle with an empty one and would leave
    // nothing to stop.
    skill2Coroutine.Stop();
    if (speedRaised_ && Main_Data) Main_Data->SetSpeed(Main_Data->speed() - kWindowSpeed);
    speedRaised_ = false;
    EndSkill2();
  }
  superSkill.Stop();
}

// ---- The charge ----

void Fighter_Tobi_1::UpdateEye(bool enable) { Show(eyeEffect, enable && isVisible); }

bool Fighter_Tobi_1::IsAllowUseSuperSkill2() const {
  return Main_Data && !Main_Data->IsHurting() && !windowRunning() && Main_Data->energy() > 0;
}

Attacker_Tobi1_Shenwei* Fighter_Tobi_1::LiveShenwei() const { return shenwei.get(); }

void Fighter_Tobi_1::RefreshEnergyBar(bool recolour) const {
  FighterUICtrler* hud = FighterUICtrler::I();
  FighterUIGroup* group = hud && Main_Data && Main_Data->team ? hud->GetUIGroup(Main_Data->team->Name) : nullptr;
  EnergyBarUI* bar = group ? group->GetEnergyBarUI() : nullptr;
  if (!bar) return;
  // powerType comes from a clip and powerColors from data, so the index is checked at both ends;
  // out of range, the bar keeps its colour and still updates. The test for 0 comes before the cast
  // because a negative value would turn into a huge index.
  if (recolour && powerType >= 0 && static_cast<size_t>(powerType) < powerColors.size())
    bar->SetBarColor(powerColors[static_cast<size_t>(powerType)]);
  bar->UpdateCurrentEnergy();
}

void Fighter_Tobi_1::SuperSkill(int type) {
  // The old drain is stopped first; two at once would both take energy and empty the new charge
  // too soon.
  superSkill.Stop();
  powerType = type;
  superSkill = StartSequence(Drain());
}

// Fills the energy to its maximum, then takes kChargeStep / kChargeTime at each step, which adds
// up to 1 over the whole charge. Main_Data is tested again after each wait because he may be gone
// by then.
Sequence Fighter_Tobi_1::Drain() {
  if (!Main_Data) co_return;
  RefreshEnergyBar(true);
  Main_Data->SetEnergy(static_cast<float>(Main_Data->energyMax()));
  RefreshEnergyBar(false);
  UpdateEye(true);
  // Steps of a tenth of a second on the game clock: the frames' time is summed, so that the steps neither drift
  // nor bunch up at any frame rate.
  int left = static_cast<int>(std::lround(kChargeTime / kChargeStep));
  float clock = 0;
  while (left > 0) {
    co_await WaitFrame{};
    if (!Main_Data) co_return;
    clock += Runtime::Get().time.deltaTime;
    // One long frame can pay for several steps: with a step of 0.1, a frame of 0.25 takes two and
    // leaves 0.05 on the clock for the next. The test on left keeps a very long frame from taking
    // more than the charge holds.
    for (; clock >= kChargeStep && left > 0; --left) {
      clock -= kChargeStep;
      Main_Data->SetEnergy(Main_Data->energy() - kChargeStep / kChargeTime);
    }
    RefreshEnergyBar(false);
  }
  // Sets exactly 0, since many small float subtractions can leave a trace that the energy() > 0
  // tests would take for a charge.
  Main_Data->SetEnergy(0);
  RefreshEnergyBar(false);
  UpdateEye(false);
  Log::Info("强化结束");
}

// Callers have already tested skill and Main_Data, which are used here without a check. Drain is
// stopped first, or it would go on subtracting from an energy of 0.
void Fighter_Tobi_1::SpendCharge(FighterSkill* skill) {
  superSkill.Stop();
  Main_Data->SetEnergy(0);
  RefreshEnergyBar(false);
  skill->AddCD(2);
  UpdateEye(false);
}

// ---- The intangible window ----

Sequence Fighter_Tobi_1::Window() {
  FighterMain* self = Main_Data.get();
  FighterMainCtrler* ctrl = Main_Ctrler();
  if (!self || !ctrl) co_return;
  const std::string& label = self->currentAction();
  // Any clip other than standing or moving is cut back to idle before the window opens.
  if (label != "站立" && label != "移动") ctrl->Idle();
  Log::Info("虚化");
  // The flag allows one push at a time, and EndSkill2 pops only when it is set, so pushes and pops
  // stay paired even if EndSkill2 runs twice.
  if (!unhittable_) self->PushAllowBeHit(false);
  unhittable_ = true;
  Show(xuhuaEffect, true);
  self->SetSpeed(self->speed() + kWindowSpeed);
  speedRaised_ = true;
  if (FighterSkill* attack = ctrl->Action.attack.get())
    attack->SetLimitedTimeSkill(kWindowTime, "招21", -1, true, true, false);
  co_await WaitFighterForSecond(kWindowTime);
  // Main_Data is read afresh after the wait; the self pointer from before it may no longer be
  // valid.
  if (!Main_Data) co_return;
  // Subtracts the same amount that was added instead of restoring a saved speed, so other speed
  // changes made during the window survive. The flag prevents a second subtraction.
  if (speedRaised_) Main_Data->SetSpeed(Main_Data->speed() - kWindowSpeed);
  speedRaised_ = false;
  EndSkill2();
}

void Fighter_Tobi_1::EndSkill2() {
  Log::Info("结束虚化");
  if (unhittable_ && Main_Data) Main_Data->PopAllowBeHit(false);
  unhittable_ = false;
  skill2Coroutine = {};
  Show(xuhuaEffect, false);
}

// ---- Clip events ----

void Fighter_Tobi_1::JustRenderFighter() {
  if (GameCtrl* game = GameCtrl::I(); game && Main_Data) game->JustRenderFighter(Main_Data.get(), true, true);
}

// Jumps him by the given step and then asks about the wall. At a wall he moves back by
// wallStepBack and keeps his facing; in the open he turns round, so a direct of 1 becomes -1.
void Fighter_Tobi_1::TeleportStep(float forward, float up, float wallStepBack) {
  FighterMain* self = Main_Data.get();
  if (!self) return;
  self->MoveOnce(forward, up, 0, true);
  if (MapMain* map = MapMain::I()) map->RenderBarrier();
  if (self->IsTouchWallX()) {
    self->MoveOnce(-wallStepBack, 0, 0, true);
  } else {
    self->FaceTo(-self->direct());
  }
}

void Fighter_Tobi_1::k4Move() { TeleportStep(12, 5, 5); }

void Fighter_Tobi_1::k5Move() {
  // Grounded before the step, because this one has no upward part and would otherwise leave him at
  // the height he had.
  if (Main_Data) Main_Data->ToGround();
  TeleportStep(14, 0, 7);
}

void Fighter_Tobi_1::RemoveAllProtectTime(float time) {
  if (GameCtrl* game = GameCtrl::I()) game->RemoveAllFighterProtectTime(time);
}

void Fighter_Tobi_1::ShenWeiLoop() {
  Attacker_Tobi1_Shenwei* kamui = LiveShenwei();
  if (!kamui) return;
  // Every victim's grab grows with the loop, so that nobody is let out while the Kamui still holds.
  kamui->AddLoopTime(1);
  if (kamui->Attacker_Ctrler) kamui->Attacker_Ctrler->GoToAndPlay("神威命中");
}

void Fighter_Tobi_1::ShenWeiEnd(float offsetY) {
  // Ends whatever Kamui is still referenced, and does nothing if there is none.
  if (Attacker_Tobi1_Shenwei* kamui = LiveShenwei()) kamui->End(offsetY);
}

void Fighter_Tobi_1::Skill2Ghost() {
  FighterEffectCtrl* fx = FighterEffects();
  if (GhostShadowCtrler* ghosts = fx ? fx->GhostShadowLoop(0.3f, 0.075f, 0.5f) : nullptr)
    ghosts->color = {0.5f, 0, 1, 1};
}

void Fighter_Tobi_1::AddZhjEffect() {
  FighterAttacker* flash = Fighter_Ctrler ? Fighter_Ctrler->AddAttacker(kZhjEffect) : nullptr;
  if (flash) flash->MoveOnce(2, -1.5f, 0, true);
}

void Fighter_Tobi_1::SetArmor(int a) {
  if (Main_Data) Main_Data->SetBaseArmor(a);
}

// Only 1 switches the armour on, giving 4; any other value sets it to 1, not 0.
void Fighter_Tobi_1::AddBishaArmor(int on) { SetArmor(on == 1 ? 4 : 1); }

void Fighter_Tobi_1::K5Effect() {
  if (EffectCtrl* effects = EffectCtrl::I()) effects->SetScreenBlur(0.3f, 0.05f);
}

void Fighter_Tobi_1::BishaFangfanMove() {
  FighterMain* self = Main_Data.get();
  FighterMain* leader = GetTargetMain();
  if (!self || !leader) return;
  // Places him 7.5 behind the target but keeps his own height: a target at x 10 with direct 1
  // gives 2.5, with -1 it gives 17.5. He is turned afterwards because the move can change which
  // side he stands on.
  self->SetPos(leader->x() - 7.5f * static_cast<float>(leader->direct()), self->y(), leader->z());
  if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->SetDirectToTarget();
}

void Fighter_Tobi_1::BishaMove() {
  if (Main_Data) Main_Data->ControledMove(160, 50);
}

void Fighter_Tobi_1::BishaFangfanShadow() {
  FighterEffectCtrl* fx = FighterEffects();
  GhostShadowObject* image = fx ? fx->GhostShadow(0.5f) : nullptr;
  if (!image) return;
  image->SetColor({0, 0.4f, 1, 1});
  image->FollowSortingOrder(3);
  // The tween calls back over half a second, so it holds a Ref and tests it in case the image is
  // gone. The growth is relative: a starting scale of 2 ends at 3.
  Ref<GhostShadowObject> held(image);
  const float from = image->scale();
  Tween::Value(image, from, from * 1.5f, 0.5f, [held](float v) {
    if (held) held->SetScale(v);
  });
}

void Fighter_Tobi_1::FangfanEffect() {
  // The fighter's effects and the screen's are looked up separately, so the blur still runs when
  // the zoom and shake cannot.
  if (FighterEffectCtrl* fx = FighterEffects()) {
    fx->ScreenZoomLoop(0.1f, 0.15f, 2);
    fx->ScreenShake(0.3f, 0.15f, 0.15f);
  }
  if (EffectCtrl* effects = EffectCtrl::I()) effects->SetScreenBlur(0.3f, 0);
}

void Fighter_Tobi_1::AoyiFadeIn() {
  if (MapMain* map = MapMain::I()) map->SetColorFade({0, 0, 0, 1}, 2, 0.25f);
}

}  // namespace rift
