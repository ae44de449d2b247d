/*
 * Drives a fighter around one shared flag, isAllowBeHit, which both collision hooks read, a timed
 * sequence clears and EndSkill3 restores. Skill 3 starts that sequence; while the flag is down,
 * skills 1 and 2 divert to phasing clips. A second piece of state, shenwei, points at the swirl
 * object and diverts the chain and the same two skills while it holds a victim. OnUseSkill picks
 * the clip and OnUsedSkill reads the clip then playing to settle cooldowns, so the two must agree
 * on the labels.
 */
#include "roster/naruto/fighter_tobi.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/fighter_box_vo.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "match/effects/effect_ctrl.h"
#include "match/game_mode.h"
#include "match/hud/fighter_ui_ctrler.h"
#include "match/stage/map_main.h"
#include "match/team_vo.h"
#include "roster/common/roster_hits.h"
#include "roster/naruto/tobi_attackers.h"

namespace rift {

RIFT_REGISTER(Fighter_Tobi, FighterDisplay);
RIFT_REGISTER(Fighter_Tobi_bz, Fighter_Tobi);

namespace {

// A missing fighter or missing data gives an id that cannot equal kRivalId, so callers compare
// without checks of their own.
std::string RoleId(const FighterMain* fighter) {
  const FighterData* data = fighter ? fighter->GetFighterData() : nullptr;
  return data ? data->id : std::string();
}

}  // namespace

void Fighter_Tobi::Register(Type<Fighter_Tobi>& type) {
  type.Field("EyeObj", &Fighter_Tobi::EyeObj)
      .Field("xvhuaEffect", &Fighter_Tobi::xvhuaEffect)
      .Event("ShenWeiLoop", &Fighter_Tobi::ShenWeiLoop)
      .Event("ShenWeiEnd", &Fighter_Tobi::ShenWeiEnd)
      .Event("EndSkill3", &Fighter_Tobi::EndSkill3)
      .Event("Zh2Move", &Fighter_Tobi::Zh2Move)
      .Event("Skill3Effect", &Fighter_Tobi::Skill3Effect)
      .Event("SetBishaHit", &Fighter_Tobi::SetBishaHit)
      .Event("Egg", &Fighter_Tobi::Egg)
      .Event("GoTargetAwakePos", &Fighter_Tobi::GoTargetAwakePos)
      .Event("AppearMove", &Fighter_Tobi::AppearMove);
}

// Start calls this virtual step, so a variant can change his numbers and still get the shared
// hits. Without Main_Data nothing is defined.
void Fighter_Tobi::StartScript() {
  if (Main_Data) DefineHits();
}

void Fighter_Tobi::DefineHits() {
  using roster::DefineHit;
  HitModel& model = hits();
  HitVO* k1 = DefineHit(model, "k1", 150, 1, 20,
                        [](HitVODef& r) { r.hitX = 6, r.hitAirY = 8, r.hurtTime = 0.55f, r.isSweep = false; });
  DefineHit(model, "k20", 200, 1, 20, [](HitVODef& r) { r.hitX = 6, r.hitAirY = 8, r.hurtTime = 0.55f; });
  DefineHit(model, "k21", 200, 1, 20, [](HitVODef& r) { r.hitX = -10, r.hitAirY = 12, r.hurtTime = 0.7f; });
  HitVO* k4 = DefineHit(model, "k4", 250, 1, 1, [](HitVODef& r) {
    r.hitX = 10, r.hitY = 12, r.hurtTime = 0.55f, r.isSweep = false, r.pauseTime = 0.2f;
  });
  DefineHit(model, "zh10", 150, 2, 2, [](HitVODef& r) {
    r.ignoreHitTime = 0.1f, r.hitX = 3, r.hitAirY = 5, r.getQiGroup = "skill1", r.isSweep = false;
  });
  DefineHit(model, "zh11", 350, 2, 70, [](HitVODef& r) {
    r.hitX = 5, r.hitY = 18, r.hitDamTimeY = 1.25f, r.getQiGroup = "skill1", r.isSweep = false;
  });
  DefineHit(model, "zh100", 390, 2, 20,
            [](HitVODef& r) { r.hitX = 3, r.hitAirY = 8, r.getQiGroup = "skill2", r.screenZoomScale = 0.05f; });
  DefineHit(model, "zh20", 350, 2, 20, [](HitVODef& r) {
    r.ignoreHitTime = 0.075f, r.hitX = 3, r.hitAirY = 8, r.getQiGroup = "skill2", r.isSweep = false;
  });
  // SetBishaHit passes this name to SetHitTarget together with 必杀命中, so renaming it here alone
  // would break that link.
  DefineHit(model, "zh3Test", 0, 2, 1, [](HitVODef& r) { r.breakArmor = 4; });
  DefineHit(model, "zh30", 600, 2, 0, [](HitVODef& r) { r.screenZoomScale = 0.1f, r.breakArmor = 4; });
  HitVO* zh31 = DefineHit(model, "zh31", 1200, 3, 0, [](HitVODef& r) {
    r.ignoreHitTime = 0.5f, r.hitX = 20, r.hitY = 20, r.hitDamTimeY = 1.5f, r.breakArmor = 4;
  });
  roster::DefinePull(model, "attract", [](AttractVODef& r) { r.attackLevel = 3, r.isSweep = false, r.ZOffset = 0.2f; });
  // Comes after the hits and the pull are defined so that it covers them all; the zh30 action
  // below later opens attract by name.
  model.EnableAllBoxCollider(false);
  (void)k1;

  // The shove out of the swirl pumps the camera twice once it has landed through armour.
  roster::OnHit<Fighter_Tobi>(*this, k4, true, [](Fighter_Tobi& self) {
    if (FighterEffectCtrl* fx = self.FighterEffects()) fx->ScreenZoomLoop(0.1f, 0.1f, 2);
  });
  // The palm that landed pins everyone it struck to the floor for the blow that follows.
  Ref<Fighter_Tobi> self(this);
  // The action runs later, so it holds a Ref instead of a bare this and tests both fighters before
  // use. For each victim passed in it opens the pull box, then sets the grab.
  model.AddHitFightersAction(
      "zh30",
      [self](FighterMain* fighter) {
        if (!self || !fighter) return;
        if (self->Fighter_Ctrler) self->Fighter_Ctrler->EnableBoxVO("attract");
        fighter->SetGrab(1, 2, 25, 1.5f, true);
      },
      true, false);
  roster::OnHit<Fighter_Tobi>(*this, zh31, false, [](Fighter_Tobi& s) {
    if (FighterEffectCtrl* fx = s.FighterEffects()) fx->ScreenZoomLoop(0.1f, -0.3f, 2);
  });
  if (FighterSkill* skill3 = Skill("skill3")) skill3->AddNotUsedQiLabels(kPalmLabel);
}

// ---- Per frame ----

void Fighter_Tobi::FighterUpdate() {
  FighterSkill* skill3 = Skill("skill3");
  // While the palm window is open, isTimeLimited keeps the palm label in place. Once it has closed
  // and he could phase again, the label goes back to default, so that skill 3 can start the
  // intangibility.
  if (skill3 && !skill3->isTimeLimited && IsAllowUseSkill3Shenwei()) skill3->SetLabel("default");
  if (xvhuaEffect) xvhuaEffect->SetEnabled(!isAllowBeHit);
  // Each frame takes frameTime / 1.5, so a full bar of 1 is empty after 1.5 of summed frame time;
  // a frame of 0.03 takes 0.02. The max stops the last step at 0.
  if (Main_Data && Main_Data->energy() > 0)
    Main_Data->SetEnergy(std::max(Main_Data->energy() - Main_Data->frameTime() / 1.5f, 0.0f));
}

// A running sequence answers no, which sends a second use of skill 3 to the palm branch of
// OnUseSkill. FighterUpdate asks the same question before it resets the label.
bool Fighter_Tobi::IsAllowUseSkill3Shenwei() const {
  if (!Main_Data || Main_Data->IsHurting() || xvhuaHandle.running()) return false;
  const FighterSkill* skill3 = Skill("skill3");
  if (!skill3 || Main_Data->IsHasLabelAction(skill3->label)) return false;
  const int state = Main_Data->actionState();
  return state != 13 && state != 14;
}

bool Fighter_Tobi::IsShenweiHolding() const { return shenwei && !shenwei->isEnd; }

// ---- Intangibility ----

bool Fighter_Tobi::OnAboutToCollide(FighterAttackBoxVO* boxVO, FighterMain*) {
  if (isAllowBeHit) return true;
  // His body's blows pass through; what he has thrown still strikes.
  return boxVO && dynamic_cast<FighterAttacker*>(boxVO->owner.get()) != nullptr;
}

bool Fighter_Tobi::OnBeCollide(FighterAttackBoxVO*) { return isAllowBeHit; }

void Fighter_Tobi::StartXvhua() {
  // Only one sequence may run: with two, the end of the first would call EndSkill3 and cut the
  // second short.
  if (xvhuaHandle.running()) return;
  xvhuaHandle = StartSequence(Xvhua());
}

// Counted from the start, skill 3 is locked at 0, becomes the palm at 0.5, and EndSkill3 makes him
// solid at 2 unless something ended it sooner. The palm window of 3 opens at 0.5 and lasts until
// 3.5, so the palm can outlive the intangibility by 1.5.
Sequence Fighter_Tobi::Xvhua() {
  Log::Info("虚化");
  isDisableSkill3 = true;
  if (FighterAudioCtrl* audio = Audio()) audio->PlayRandomVoice({13, 14});
  // Runs as a sequence of its own so that its one-second wait does not hold up the steps below.
  StartSequence(ShowEye());
  if (FighterAudioCtrl* audio = Audio()) audio->PlaySound(9);
  isAllowBeHit = false;
  if (Main_Data) {
    // The energy is filled before the bar is told to update, so the bar shows the new value. If
    // any link of the lookup is missing, only the bar update is skipped.
    Main_Data->SetEnergy(1);
    FighterUICtrler* hud = FighterUICtrler::I();
    FighterUIGroup* group = hud && Main_Data->team ? hud->GetUIGroup(Main_Data->team->Name) : nullptr;
    if (EnergyBarUI* bar = group ? group->GetEnergyBarUI() : nullptr) bar->UpdateCurrentEnergy();
  }
  co_await WaitFighterForSecond(kPalmDelay);
  isDisableSkill3 = false;
  if (FighterSkill* skill3 = Skill("skill3"); skill3 && Main_Data) {
    skill3->SetLimitedTimeSkill(kPalmWindow, kPalmLabel, 0, true, true, false);
    // Busy in a move, he gets the palm only once he is back on his feet.
    const int state = Main_Data->actionState();
    if (state == 14 || !(Main_Data->IsIdle() || state == 10)) skill3->label.clear();
  }
  // The palm delay has already passed, so 2 - 0.5 = 1.5 remains; waiting the full time here would
  // stretch the intangibility to 2.5.
  co_await WaitFighterForSecond(kIntangibleTime - kPalmDelay);
  EndSkill3();
}

Sequence Fighter_Tobi::ShowEye() {
  if (EyeObj) EyeObj->SetActive(true);
  if (FighterAudioCtrl* audio = Audio()) audio->PlaySound(6);
  co_await WaitSeconds{1};
  if (EyeObj) EyeObj->SetActive(false);
}

// The sequence's own end, the palm, the phased skills and the clip event all come through here. It
// sets fixed values, so a repeated call leaves the same state, and the emptied handle lets
// StartXvhua run again.
void Fighter_Tobi::EndSkill3() {
  if (Main_Data) Main_Data->SetEnergy(0);
  Log::Info("结束虚化");
  xvhuaHandle = {};
  isAllowBeHit = true;
}

// ---- Skills ----

void Fighter_Tobi::OnUseSkill(FighterSkill* skill, const std::string& currentAction) {
  FighterDisplay::OnUseSkill(skill, currentAction);
  if (!skill) return;
  FighterMainCtrler* ctrl = Main_Ctrler();
  if (currentAction == "砍1" && IsShenweiHolding() && ctrl) ctrl->GoToAndPlay("砍4");
  if (skill->id == "skill3") {
    // The phasing test has to come first. Only when it fails is a label that has a clip taken as
    // the palm, which ends the current act and the intangibility.
    if (IsAllowUseSkill3Shenwei()) {
      StartXvhua();
    } else if (Main_Data && Main_Data->IsHasLabelAction(currentAction)) {
      if (Fighter_Ctrler) Fighter_Ctrler->EndAct();
      EndSkill3();
    }
  } else if (skill->id == "skill1") {
    if (IsShenweiHolding() && ctrl) ctrl->GoToAndPlay("招12");
    // If the swirl holds someone while he is intangible, both jumps run and the later one decides,
    // so 招10 wins over 招12. Skill 2 keeps the same order, with 招21 over 招22.
    if (IsIntangible() && ctrl) ctrl->GoToAndPlay("招10");
  } else if (skill->id == "skill2") {
    if (IsShenweiHolding() && ctrl) ctrl->GoToAndPlay("招22");
    if (IsIntangible() && ctrl) ctrl->GoToAndPlay("招21");
  }
}

void Fighter_Tobi::OnUsedSkill(FighterSkill* skill, const std::string& currentAction) {
  FighterDisplay::OnUsedSkill(skill, currentAction);
  if (!skill || !Main_Data) return;
  const std::string& state = Main_Data->currentAction();
  // The clip now playing tells whether a phasing variant ran, not the currentAction passed in. 招10
  // counts only for attack or skill1, 招21 for whatever skill was used.
  const bool phaseRush = state == "招10" && (skill->id == "attack" || skill->id == "skill1");
  const bool phaseSpin = state == "招21";
  if (!phaseRush && !phaseSpin) return;
  // Must be asked before EndSkill3 below, which would make it false. The phased skill gets a
  // cooldown of 5, and a palm window that is still open starts again at its full 3.
  if (IsIntangible()) {
    if (FighterSkill* used = Skill(phaseRush ? "skill1" : "skill2")) used->SetCD(5);
    FighterSkill* skill3 = Skill("skill3");
    if (skill3 && skill3->isTimeLimited) skill3->SetLimitedTimeSkill(kPalmWindow, kPalmLabel, 0, true, true, false);
  }
  EndSkill3();
}

// ---- Entrance and cut-in ----

bool Fighter_Tobi::IsFacingRival() const { return RoleId(GetTargetMain()) == kRivalId; }

void Fighter_Tobi::OnAppearAction() {
  FighterDisplay::OnAppearAction();
  if (!GameMode::Is1V1() || !IsFacingRival()) return;
  if (Fighter_Ctrler) Fighter_Ctrler->GoToAndPlay("登场彩蛋");
}

const AoyiPictureData* Fighter_Tobi::OnAoyiPicture(FighterMain* fighter) {
  // Judges the fighter passed in, not the current target, and returns null for anyone but the
  // rival.
  if (!Fighter_Ctrler || RoleId(fighter) != kRivalId) return nullptr;
  return Fighter_Ctrler->SpecialAoyiPicture(0);
}

// ---- Clip events ----

void Fighter_Tobi::ShenWeiLoop() {
  // A swirl that has let its victims go holds nobody to keep.
  if (!IsShenweiHolding()) return;
  shenwei->AddLoopTime(1);
  if (shenwei->Attacker_Ctrler) shenwei->Attacker_Ctrler->GoToAndPlay("神威命中");
}

void Fighter_Tobi::ShenWeiEnd(float offsetY) {
  if (shenwei) shenwei->End(offsetY);
}

void Fighter_Tobi::Zh2Move() {
  if (Main_Data) Main_Data->ControlingMove(160, 40, 0.05f);
}

void Fighter_Tobi::Skill3Effect() {
  if (EffectCtrl* effects = EffectCtrl::I()) effects->SetScreenBlur(0.1f, 0.1f);
}

void Fighter_Tobi::SetBishaHit() {
  if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->SetHitTarget("zh3Test", "必杀命中");
}

void Fighter_Tobi::Egg() {
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I())
    ui->ScreenText(IsFacingRival() ? "是我赢了!" : "得手了!", 1, 0.25f, 0.25f);
}

void Fighter_Tobi::GoTargetAwakePos() {
  FighterMain* target = GetTargetMain();
  if (!target || !Main_Data) return;
  // Uses the place where the target awoke, not where it stands now. The facing is set afterwards
  // because the move can put him on the other side.
  Main_Data->SetPos(target->awakePos.x, target->awakePos.y, target->awakePos.z);
  if (Fighter_Ctrler) Fighter_Ctrler->SetDirect();
}

void Fighter_Tobi::AppearMove() {
  if (MapMain* map = MapMain::I()) map->SetColorFade({0.5f, 0.5f, 0.5f, 1}, 1, 0.25f);
  FighterMain* target = GetTargetMain();
  if (!target || !Main_Data) return;
  // Subtracting along the target's own direction puts him 7 behind it: a target at x 10 gives 3
  // when its direct is 1 and 17 when it is -1.
  Main_Data->SetPos(target->x() - 7.0f * static_cast<float>(target->direct()), target->y(), target->z());
}

// ---- Helpers ----

FighterSkill* Fighter_Tobi::Skill(const char* id) const {
  // Gives null when there is no controller, so callers test the result before using it.
  FighterMainCtrler* ctrl = Main_Ctrler();
  return ctrl ? ctrl->Action.GetSkillByID(id) : nullptr;
}

FighterAudioCtrl* Fighter_Tobi::Audio() const { return Fighter_Ctrler ? Fighter_Ctrler->Audio_Ctrl.get() : nullptr; }

// ---- The quicker form ----

void Fighter_Tobi_bz::Register(Type<Fighter_Tobi_bz>&) {}

void Fighter_Tobi_bz::StartScript() {
  // Adds to the speed he already has, so 2 would become 2.5, and then leaves the hits to the base.
  if (Main_Data) Main_Data->SetSpeed(Main_Data->speed() + kExtraSpeed);
  Fighter_Tobi::StartScript();
}

void Fighter_Tobi_bz::OnUsedSkill(FighterSkill* skill, const std::string& currentAction) {
  Fighter_Tobi::OnUsedSkill(skill, currentAction);
  // The amount is negative, so AddCD takes 2 off the cooldown. The base has already settled any
  // phased skill by then.
  if (skill && skill->id == "specialSkill") skill->AddCD(-kCounterSooner);
}

}  // namespace rift
