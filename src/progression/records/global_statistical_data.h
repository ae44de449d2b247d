// Play statistics kept inside the configuration document and read by the achievements.
#pragma once
#include <cstdint>

#include "foundation/save/json_record.h"

namespace rift {

class FighterMain;
class FightRunData;

struct GlobalStatisticalData {
  int32_t playFightRoundTime = 0;
  float fight_NotBeHitTimeMax = 0;
  float fight_NotBeHitAndHitFlyTimeMax = 0;
  int32_t trial_winningStreakNum = 0;
  int32_t trial_winningStreakNumMax = 0;
  int32_t summonLotteryTime = 0;

  // A round with a winner, or an adventure or endless fight, has ended; `fighter` is the "P1" leader. Counts the
  // round, keeps the longest spells without a hit, and in the trial tower the winning streak of "P1".
  void OnEndRound(FighterMain* fighter, const FightRunData* run);

  static void Describe(RecordSchema<GlobalStatisticalData>& r) {
    r.Count("playFightRoundTime", &GlobalStatisticalData::playFightRoundTime)
        .Field("fight_NotBeHitTimeMax", &GlobalStatisticalData::fight_NotBeHitTimeMax)
        .Field("fight_NotBeHitAndHitFlyTimeMax", &GlobalStatisticalData::fight_NotBeHitAndHitFlyTimeMax)
        .Count("trial_winningStreakNum", &GlobalStatisticalData::trial_winningStreakNum)
        .Count("trial_winningStreakNumMax", &GlobalStatisticalData::trial_winningStreakNumMax)
        .Count("summonLotteryTime", &GlobalStatisticalData::summonLotteryTime);
  }
};

}  // namespace rift
