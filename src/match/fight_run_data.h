// The record of the whole fight: the results of the finished rounds, both sides' line-ups, the map, the round
// number, the round clock and timer, the run state and the winners. It counts the round timer down and calls the
// time-over.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type.h"
#include "match/fighter_run_group.h"
#include "match/game_mode.h"

namespace rift {

class TeamVO;

// The result of one finished round; no winner for a draw.
struct FightRoundData {
  Ref<TeamVO> winnerTeam;
  bool isBishaFinality = false;
  bool isAoyiFinality = false;
  bool isPerfact = false;
};

class FightRunData : public Component {
 public:
  static void Register(Type<FightRunData>& type);

  static constexpr std::string_view kReady = "Ready";
  static constexpr std::string_view kFighting = "Fighting";
  static constexpr std::string_view kTimeOver = "TimeOver";
  static constexpr std::string_view kEnd = "End";

  std::vector<FightRoundData> fightRoundDatas;
  FighterRunGroup p1FighterGroup{"P1"};
  FighterRunGroup p2FighterGroup{"P2"};
  std::string defaultMapid;
  GameCurrentMode currentMode;
  int round = 1;
  // While off, neither the round timer nor the round-clock work of the combat objects advances.
  bool isRenderTime = false;
  float gameTime = 0;
  // -1: no timer; 100 or more: unlimited; from 0 up to 100 shown, above 0 counted down.
  float gameTimeMax = 0;
  // The round went to a finishing blow of the winner's super move or ultimate; the ultimate alone.
  bool isBishaFinality = false;
  bool isAoyiFinality = false;
  // The match winner never lost a fighter.
  bool isPerfact = false;
  Ref<TeamVO> finalWinnerTeam;

  const std::string& runState() const { return runState_; }
  void SetRunState(std::string_view state, std::string_view message);
  bool IsFighting() const { return runState_ == kFighting; }
  TeamVO* currentRoundWinnerTeam() const { return currentRoundWinnerTeam_.get(); }
  TeamVO* lastWinnerTeam();

  // Set-up at the start of a fight and when a training fight is rebuilt.
  void Initial();
  void InitGameMode(int mode);
  void InitRoundTime(int num);
  void InitialFighterGroup(std::string_view id);
  FighterRunGroup* GetFighterRunGroup(std::string_view id);
  const FightRoundData* GetRoundData(int index) const;
  const FightRoundData* GetLastRoundData() const;

  void SetWinnerTeam(TeamVO* team);
  void RecordAllFighterState();
  void InheritAllFighterState();
  void InheritFighterState(std::string_view id);
  // Closes the finished round: the loser (both sides after a draw) moves to its next place.
  void NextRound();
  // The ids and template a side brings next round; the round's winner keeps its own. Asked before NextRound.
  std::string GetNextRoundFighterID(std::string_view id, std::string_view type);
  Object* GetNextRoundFighter(std::string_view id);
  // Both sides are on their last fighter: the final round.
  bool IsLastRound() const;
  bool IsHasGroupLastFighter() const;

  // The round timer.
  void Update() override;

 private:
  // The fight's own mode, or the global one when it has none.
  int FightMode() const { return currentMode.mode != 0 ? currentMode.mode : GameMode::GetMode(); }

  std::string runState_;
  Ref<TeamVO> currentRoundWinnerTeam_;
};

}  // namespace rift
