/*
 * Carries a match from round to round: who fights, who won and how much time is left. Initial sets
 * the mode, the clock and the fighter groups. During a round Update runs the clock and reports a
 * time-over, and SetWinnerTeam notes the result. NextRound then files that result in
 * fightRoundDatas and clears it, so questions about the coming fighter belong before NextRound,
 * and lastWinnerTeam answers for the finished round after it.
 */
#include "match/fight_run_data.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "fighter/fighter_main.h"
#include "foundation/global_data.h"
#include "match/game_ctrl.h"
#include "match/team_vo.h"
#include "match/training_ctrler.h"

namespace rift {

RIFT_REGISTER(FightRunData, Component);

void FightRunData::Register(Type<FightRunData>& type) {
  type.Field("defaultMapid", &FightRunData::defaultMapid)
      .Field("round", &FightRunData::round)
      .Field("isRenderTime", &FightRunData::isRenderTime);
}

void FightRunData::SetRunState(std::string_view state, std::string_view message) {
  runState_ = state;
  Log::Info("{}: {}", message, state);
}

TeamVO* FightRunData::lastWinnerTeam() {
  const FightRoundData* last = GetLastRoundData();
  return last ? last->winnerTeam.get() : nullptr;
}

// ---- Set-up ----

void FightRunData::Initial() {
  // A round outside 1 to 5 starts the match at 1.
  if (round < 1 || round > 5) round = 1;
  InitGameMode(GameMode::GetMode());
  const int mode = GameMode::GetMode();
  const bool untimed = mode == 30 || mode == 31 || mode == 32 || mode == 33 || mode == 40;
  GlobalData* hub = GlobalData::I();
  // A limit of -1 fails both tests on gameTimeMax in Update, so the clock neither runs nor ends
  // the round.
  InitRoundTime(untimed ? -1 : hub ? hub->fightRoundTime : 60);
  InitialFighterGroup("P1");
  // The wave modes' opponents come from their waves.
  if (!GameMode::IsChallengeMode()) InitialFighterGroup("P2");
}

void FightRunData::InitGameMode(int mode) {
  currentMode.mode = mode;
  if (auto* training = GetComponent<TrainingCtrler>()) training->SetEnabled(FightMode() == 40);
}

void FightRunData::InitRoundTime(int num) { gameTime = gameTimeMax = static_cast<float>(num); }

void FightRunData::InitialFighterGroup(std::string_view id) {
  FighterRunGroup* group = GetFighterRunGroup(id);
  GlobalData* hub = GlobalData::I();
  if (!group || !hub) return;
  // The fight's own selection comes first, then the one from the selection screen. Only training
  // may go on to the configured training fighters; other modes log an error and leave the group
  // unloaded.
  SelectFighterConfig* selection = hub->GetFightFighterConfig(id);
  if (!selection || selection->IsEmpty()) selection = hub->GetSelectFighterConfig(id);
  if (!selection || selection->IsEmpty()) {
    if (!currentMode.IsTraining()) {
      Log::Error("未设置人物，无法载入战斗！");
      return;
    }
    selection = hub->config->GetTrainFighterConfig(id);
    if (!selection) return;
  }
  if (GameMode::IsTeamMode()) {
    group->LoadTeamGroup(*selection);
  } else {
    group->LoadSingleGroup(*selection);
  }
  group->CheckGroupIsNull();
  group->CheckAndSetRandom();
}

FighterRunGroup* FightRunData::GetFighterRunGroup(std::string_view id) {
  if (id == "P1") return &p1FighterGroup;
  if (id == "P2") return &p2FighterGroup;
  return nullptr;
}

const FightRoundData* FightRunData::GetRoundData(int index) const {
  if (index < 0 || index >= static_cast<int>(fightRoundDatas.size())) return nullptr;
  return &fightRoundDatas[static_cast<size_t>(index)];
}

// Rounds count from 1 and records from 0, and the current round has no record yet: in round 2 the
// last one is index 0, in round 3 index 1. Round 1 has none.
const FightRoundData* FightRunData::GetLastRoundData() const { return round < 2 ? nullptr : GetRoundData(round - 2); }

// ---- Round results ----

void FightRunData::SetWinnerTeam(TeamVO* team) {
  // Stored before the checks, so a null team is kept too; NextRound treats that as a draw.
  currentRoundWinnerTeam_ = team;
  if (!team || !team->TargetTeam) return;
  FighterMain* loser = team->TargetTeam->Leader();
  FighterMain* winner = team->Leader();
  // Only a knock-out tells how the round was finished; a time-over leaves the flags as they are.
  if (!loser || loser->hp() > 0 || !winner) return;
  // A finish in kStateSkill4 sets both flags, one in kStateSkill3 only this one.
  isBishaFinality = winner->actionState() == kStateSkill3 || winner->actionState() == kStateSkill4;
  isAoyiFinality = winner->actionState() == kStateSkill4;
}

void FightRunData::RecordAllFighterState() {
  p1FighterGroup.RecordFighterState();
  p2FighterGroup.RecordFighterState();
}

void FightRunData::InheritAllFighterState() {
  InheritFighterState("P1");
  InheritFighterState("P2");
}

// Reads the filed result, so it must run after NextRound. In the first round and after a draw,
// neither side counts as the winner.
void FightRunData::InheritFighterState(std::string_view id) {
  FighterRunGroup* group = GetFighterRunGroup(id);
  if (!group) return;
  TeamVO* winner = lastWinnerTeam();
  group->InheritFighterState(winner && winner->Name == id);
}

void FightRunData::NextRound() {
  TeamVO* winner = currentRoundWinnerTeam_.get();
  // Filed before the winner and the finish flags are cleared below.
  fightRoundDatas.push_back(FightRoundData{Ref<TeamVO>(winner), isBishaFinality, isAoyiFinality, isPerfact});
  if (winner) {
    // Only the losing side moves on to its next fighter; a draw moves both.
    if (FighterRunGroup* loser = GetFighterRunGroup(winner->Name == "P1" ? "P2" : "P1")) ++loser->currentFighterIndex;
  } else {
    ++p1FighterGroup.currentFighterIndex;
    ++p2FighterGroup.currentFighterIndex;
  }
  currentRoundWinnerTeam_.reset();
  gameTime = gameTimeMax;
  ++round;
  isBishaFinality = isAoyiFinality = false;
}

// Must be asked before NextRound, which clears the winner and advances the indexes. The winning
// side keeps its current fighter; the loser, or both sides after a draw, gets the next.
std::string FightRunData::GetNextRoundFighterID(std::string_view id, std::string_view type) {
  FighterRunGroup* group = GetFighterRunGroup(id);
  if (!group) return {};
  TeamVO* winner = currentRoundWinnerTeam_.get();
  if (winner && winner->Name == id) return group->GetCurrentFighterID(type);
  return group->GetNextFighterID(type);
}

Object* FightRunData::GetNextRoundFighter(std::string_view id) {
  FighterRunGroup* group = GetFighterRunGroup(id);
  if (!group) return nullptr;
  TeamVO* winner = currentRoundWinnerTeam_.get();
  if (winner && winner->Name == id) return group->GetCurrentPrefab("Fighter");
  return group->GetNextFighter();
}

// True only when both sides are on their last fighter, while IsHasGroupLastFighter needs just one.
bool FightRunData::IsLastRound() const { return p1FighterGroup.IsLastFighter() && p2FighterGroup.IsLastFighter(); }

bool FightRunData::IsHasGroupLastFighter() const {
  return p1FighterGroup.IsLastFighter() || p2FighterGroup.IsLastFighter();
}

// ---- Round timer ----

void FightRunData::Update() {
  // The fight's time display reads gameTime itself.
  if (!isRenderTime || FightMode() == 40) return;
  // The test comes before the subtraction, so time runs out one update late: 0.01 less a frame of
  // 0.016 leaves -0.006, and the next Update sets 0 and ends the round.
  if (gameTime <= 0 && gameTimeMax > 0) {
    gameTime = 0;
    // Fires once: the run state has left "Fighting".
    if (runState_ == kFighting) {
      // The state must change before DoTimeOver, since it is what keeps later updates from calling
      // it again.
      SetRunState(kTimeOver, "时间结束！");
      if (GameCtrl* game = GameCtrl::I()) game->DoTimeOver();
    }
  } else if (gameTimeMax > 0 && gameTimeMax < 100) {
    // Only limits under 100 count down; with 100 or more the clock stands still and no time-over
    // comes.
    gameTime -= Runtime::Get().time.deltaTime;
  }
}

}  // namespace rift
