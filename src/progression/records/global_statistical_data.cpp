/*
 * Adds a finished round to the play statistics: the round count and the longest times without a
 * hit in every mode, the winning streak only in trial mode.
 */
#include "progression/records/global_statistical_data.h"

#include <algorithm>

#include "fighter/fighter_main.h"
#include "match/fight_run_data.h"
#include "match/game_mode.h"
#include "match/team_vo.h"

namespace rift {

void GlobalStatisticalData::OnEndRound(FighterMain* fighter, const FightRunData* run) {
  ++playFightRoundTime;
  if (fighter) {
    fight_NotBeHitTimeMax = std::max(fight_NotBeHitTimeMax, fighter->notBeHitTimeMax);
    fight_NotBeHitAndHitFlyTimeMax = std::max(fight_NotBeHitAndHitFlyTimeMax, fighter->notBeHitAndHitFlyTimeMax);
  }
  if (!GameMode::IsTrialMode()) return;
  const TeamVO* winner = run ? run->currentRoundWinnerTeam() : nullptr;
  // A missing run or winner ends the streak just as another team's win does.
  if (winner && winner->Name == "P1") {
    ++trial_winningStreakNum;
    trial_winningStreakNumMax = std::max(trial_winningStreakNumMax, trial_winningStreakNum);
  } else {
    trial_winningStreakNum = 0;
  }
}

}  // namespace rift
