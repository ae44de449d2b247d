/*
 * Turns game events into achievement progress. The event methods first leave when achievements are
 * disabled, then pass a counter to SetSeries or SetValue, or a yes-or-no condition to FinishWhen.
 * These skip finished entries and end in Achievement::SetCurrentValue or Achievement::Finish,
 * which fires once per achievement and reports back to the group to unlock the follow-up. The
 * group pointer is handed down because an achievement does not know its owner.
 */
#include "progression/records/achievement_data_group.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "foundation/global_data.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "match/fight_run_data.h"
#include "match/game_mode.h"
#include "match/team_vo.h"
#include "progression/adventure/adventure_data.h"
#include "progression/records/trial_tower_data.h"
#include "progression/records/global_statistical_data.h"

namespace rift {

// ---- One achievement ----

void Achievement::SetCurrentValue(int value, AchievementDataGroup* group) {
  // The value replaces the old one even when it is lower, so callers pass running totals or
  // maxima, not increments.
  _currentValue = value;
  if (_currentValue >= targetValue && !_isFinished) Finish(group);
}

void Achievement::Finish(AchievementDataGroup* group) {
  if (_isFinished) return;
  Log::Info("完成成就：{}", id);
  _isUnlocked = true;
  _isFinished = true;
  SetCurrentValue(targetValue, group);
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->CreatAchieveUI(*this);
  // Unlocking only sets a flag: a follow-up whose value already meets its target is not finished
  // by this call.
  if (group && !completedUnlockAchievementID.empty()) group->Unlock(completedUnlockAchievementID);
}

void Achievement::Unlock() {
  Log::Info("解锁成就：{}", id);
  _isUnlocked = true;
}

void Achievement::LoadData(const Achievement& saved, AchievementDataGroup* group) {
  if (saved._isUnlocked) _isUnlocked = true;
  _isFinished = saved._isFinished;
  _currentValue = saved._currentValue;
  // Catches a target that now lies at or below the saved progress: with 7 saved and a target of 5,
  // the achievement finishes and its value becomes 5.
  if (!_isFinished && _currentValue >= targetValue) Finish(group);
}

// ---- The group ----

Achievement* AchievementDataGroup::GetData(const std::string& id) {
  // The pointer refers into the vector, so adding or removing achievements can invalidate it.
  for (auto& a : achievements)
    if (a.id == id) return &a;
  Log::Warning("未找到id为{}的元素", id);
  return nullptr;
}

Achievement* AchievementDataGroup::GetAchievement(const std::string& id) {
  for (auto& a : achievements)
    if (a.id == id) return &a;
  Log::Warning("未找到id为{}的成就", id);
  return nullptr;
}

void AchievementDataGroup::Unlock(const std::string& id) {
  if (id.empty()) return;
  if (Achievement* a = GetAchievement(id)) a->Unlock();
}

void AchievementDataGroup::Finish(const std::string& id) {
  if (id.empty()) return;
  if (Achievement* a = GetAchievement(id)) a->Finish(this);
}

int AchievementDataGroup::GetFinishedAchievementNum() const {
  int n = 0;
  // This counts by value, not by the finished flag, so an entry loaded as finished with a value
  // below its target is left out.
  for (auto& a : achievements)
    if (a.isFinish()) ++n;
  return n;
}

bool AchievementDataGroup::IsDisableAchievement() { return GameMode::IsNetworkMode() || GameMode::IsVsPeople(); }

void AchievementDataGroup::SetValue(const std::string& id, int value) {
  for (auto& a : achievements)
    if (a.id == id && !a._isFinished) a.SetCurrentValue(value, this);
}

void AchievementDataGroup::SetSeries(const std::string& prefix, int value) {
  // The numbered ids of a chain ("Fight_PlayTime1" ...) all follow one counter; each finishes at its own target.
  for (size_t i = 0; i < achievements.size(); ++i) {
    Achievement& a = achievements[i];
    // The id must be longer than the prefix and the rest all digits: "Fight_PlayTime2" matches
    // "Fight_PlayTime", the bare prefix does not.
    if (a._isFinished || a.id.size() <= prefix.size() || a.id.compare(0, prefix.size(), prefix) != 0) continue;
    if (a.id.find_first_not_of("0123456789", prefix.size()) != std::string::npos) continue;
    a.SetCurrentValue(value, this);
  }
}

void AchievementDataGroup::FinishWhen(const std::string& id, bool reached) {
  if (!reached) return;
  for (auto& a : achievements)
    if (a.id == id && !a._isFinished) a.Finish(this);
}

void AchievementDataGroup::OnUpdateData(const GlobalStatisticalData& statistics, int silverFragmentMax) {
  if (IsDisableAchievement()) return;
  SetSeries("Fight_PlayTime", statistics.playFightRoundTime);
  SetSeries("Adv_GetSilverFragment", silverFragmentMax);
}

void AchievementDataGroup::OnUpdateData() {
  GlobalData* hub = GlobalData::I();
  if (!hub || !hub->config) return;
  const AdventureData* adventure = hub->config->adventureData();
  // Without an adventure run the silver count is 0, and the unfinished entries of that chain then
  // store 0.
  OnUpdateData(hub->config->statisticalData, adventure ? adventure->silverFragment_GetMax : 0);
}

namespace {

// The member pointer selects the skill slot to read. A missing fighter, controller or skill gives
// 0, the same as a skill that was not used.
int UseNumber(FighterMain* fighter, std::unique_ptr<FighterSkill> FighterAction::*skill) {
  FighterMainCtrler* ctrler = fighter ? fighter->Main_Ctrler() : nullptr;
  if (!ctrler) return 0;
  const FighterSkill* s = (ctrler->Action.*skill).get();
  return s ? s->useNumber : 0;
}

FighterMain* OpponentLeader(FighterMain* fighter) {
  TeamVO* side = fighter ? fighter->team.get() : nullptr;
  TeamVO* other = side ? side->TargetTeam.get() : nullptr;
  return other ? other->Leader() : nullptr;
}

}  // namespace

void AchievementDataGroup::OnEndRound(FighterMain* fighter, const GlobalStatisticalData& statistics) {
  if (IsDisableAchievement()) return;
  const bool adventure = GameMode::IsAdventureMode();
  // The condition holds from the third use on.
  FinishWhen("Fight_UseAssChar", UseNumber(fighter, &FighterAction::assistChar) > 2);
  if (!adventure) {
    FinishWhen("Fight_UseAoyi", UseNumber(fighter, &FighterAction::skill4) > 2);
    // The cast drops the fraction, so 9.8 counts as 9 and a target of 10 is not yet met.
    if (fighter) SetSeries("Fight_NotBeHit", static_cast<int>(fighter->notBeHitAndHitFlyTimeMax));
    if (FighterMain* opponent = OpponentLeader(fighter))
      SetValue("Fight_HitLoopProtect", static_cast<int>(opponent->hurtThrPhaseLoopTimeMax));
  }
  if (GameMode::IsTrialMode()) SetSeries("Trial_Win", statistics.trial_winningStreakNumMax);
}

void AchievementDataGroup::OnFightGameOver(FighterMain* fighter, const FightRunData* run) {
  if (IsDisableAchievement() || !run || GameMode::GetMode() != 21 || !run->isPerfact) return;
  const TeamVO* winner = run->finalWinnerTeam.get();
  const std::string won = winner ? winner->Name : "";
  if (won == "P1") {
    const TeamVO* side = fighter ? fighter->team.get() : nullptr;
    FinishWhen("Fight_NotUseAssistAndWin", side && side->useAssistSkillTime == 0 && side->useAssistCharTime == 0);
    // The fighter is tested first because UseNumber gives 0 for null, which would pass as a win
    // without the skill.
    FinishWhen("Fight_NotUseSpecialSkillAndWin", fighter && UseNumber(fighter, &FighterAction::specialSkill) == 0);
  }
  FinishWhen("Fight_LoseAll", won == "P2");
}

void AchievementDataGroup::OnAdvEnterNextStage(int stage) {
  if (IsDisableAchievement()) return;
  // The thresholds are stages 3, 5, 7 and 9. Entering stage 5 finishes Adv_ReachStage1 and 2, so a
  // skipped stage is made up for later.
  for (int i = 1; i <= 4; ++i) FinishWhen(fmt::format("Adv_ReachStage{}", i), stage > 2 * i);
}

void AchievementDataGroup::OnCompletedAdv(int difficultyCompleted) {
  if (IsDisableAchievement()) return;
  // The conditions are cumulative: a record of 2 finishes Medium and Difficult but not Hell.
  FinishWhen("Adv_IsFinishedMedium", difficultyCompleted > 0);
  FinishWhen("Adv_IsFinishedDifficult", difficultyCompleted > 1);
  FinishWhen("Adv_IsFinishedHell", difficultyCompleted > 2);
}

void AchievementDataGroup::OnCompletedTrial(int difficultyCompleted) {
  if (IsDisableAchievement()) return;
  FinishWhen("Trial_IsFinishedMedium", difficultyCompleted > 0);
  FinishWhen("Trial_IsFinishedDifficult", difficultyCompleted > 1);
  FinishWhen("Trial_IsFinishedHell", difficultyCompleted > 2);
}

}  // namespace rift
