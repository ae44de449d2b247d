// The achievements: templates from the content ("Config/achievementData"), with the player's progress merged in
// from the save. The group answers the game's events (a round's end, a match's end, the adventure's stages and
// completions, the trial tower's completions, the play counters) and finishes what they reach. Finished is final;
// a finished achievement shows its pop-up and unlocks its follow-up in the same group.
#pragma once
#include <string>
#include <vector>

#include "foundation/save/json_record.h"

namespace rift {

class FighterMain;
class FightRunData;
struct AchievementDataGroup;
struct GlobalStatisticalData;

// The category an achievement is listed under; the checks do not read it.
enum class AchievementType { Score = 0, KillEnemy = 1, CompleteTask = 2, CollectItem = 3 };

struct Achievement {
  std::string id;
  std::string title;
  std::string description;
  int type = 0;
  int targetValue = 0;
  int _currentValue = 0;
  bool _isUnlocked = false;                  // 是否解锁成就，成就未解锁之前不会拥有任何进度
  bool isHidden = false;                     // 是否隐藏成就，仅完成后显示
  std::string completedUnlockAchievementID;  // 完成解锁成就ID
  std::string icon;                          // the badge's picture; empty for the common one
  bool _isFinished = false;                  // 成就是否已完成过

  int currentValue() const { return _currentValue; }
  // Stores the value; reaching the target finishes the achievement (once), its follow-up unlocked in `group`.
  void SetCurrentValue(int value, AchievementDataGroup* group);
  bool isUnlocked() const { return _isUnlocked; }
  bool isFinished() const { return _isFinished; }
  bool isFinish() const { return _currentValue >= targetValue; }
  // The progress as a share of the target, not clamped (a target of 0 gives no finite number).
  float process() const { return static_cast<float>(_currentValue) / static_cast<float>(targetValue); }

  // Nothing when already finished. Otherwise marks it finished before the value goes to the target (so the value's
  // own check cannot finish it twice), shows the pop-up and unlocks the follow-up in `group`.
  void Finish(AchievementDataGroup* group);
  void Unlock();
  // Takes the saved progress: unlocked once unlocked, the finished flag and value; an unfinished one whose saved
  // value reaches the target is finished now, in `group` (the group being loaded, so its follow-up stays unlocked).
  void LoadData(const Achievement& saved, AchievementDataGroup* group);

  // The save holds only the progress; the texts, targets and chains come from the templates.
  static void Describe(RecordSchema<Achievement>& r) {
    r.Field("id", &Achievement::id)
        .Field("title", &Achievement::title, kInField)
        .Field("description", &Achievement::description, kInField)
        .Field("type", &Achievement::type, kInField)
        .Field("targetValue", &Achievement::targetValue, kInField)
        .Count("_currentValue", &Achievement::_currentValue)
        .Field("_isUnlocked", &Achievement::_isUnlocked)
        .Field("isHidden", &Achievement::isHidden, kInField)
        .Field("completedUnlockAchievementID", &Achievement::completedUnlockAchievementID, kInField)
        .Field("icon", &Achievement::icon, kInField)
        .Field("_isFinished", &Achievement::_isFinished);
  }
};

struct AchievementDataGroup {
  std::vector<Achievement> achievements;

  // The first with that id, or null after a warning.
  Achievement* GetData(const std::string& id);
  Achievement* GetAchievement(const std::string& id);
  // An empty id does nothing; an unknown one only warns.
  void Unlock(const std::string& id);
  void Finish(const std::string& id);
  // Those whose value has reached the target.
  int GetFinishedAchievementNum() const;
  // Nothing is counted in LAN play or with two players on one device.
  static bool IsDisableAchievement();

  // ---- The game's events; each skips finished achievements and does nothing while achievements are off ----
  // The play counters: rounds played and the adventure's best silver-fragment total.
  void OnUpdateData(const GlobalStatisticalData& statistics, int silverFragmentMax);
  // The same with the counters of the saved configuration.
  void OnUpdateData();
  // A round with a winner, or an adventure or endless fight, has ended; `fighter` is the "P1" leader.
  void OnEndRound(FighterMain* fighter, const GlobalStatisticalData& statistics);
  // A match has ended.
  void OnFightGameOver(FighterMain* fighter, const FightRunData* run);
  // The adventure has entered `stage`.
  void OnAdvEnterNextStage(int stage);
  // A run was completed; the argument is the run's record of completed difficulties.
  void OnCompletedAdv(int difficultyCompleted);
  void OnCompletedTrial(int difficultyCompleted);
  // An item reached the adventure's bag: no achievement counts items.
  void OnAdvGetItem() {}

  static void Describe(RecordSchema<AchievementDataGroup>& r) {
    r.Field("achievements", &AchievementDataGroup::achievements);
  }

 private:
  // The value of `id` and of the numbered ids `id`1, `id`2 ... that exist.
  void SetSeries(const std::string& prefix, int value);
  void SetValue(const std::string& id, int value);
  void FinishWhen(const std::string& id, bool reached);
};

}  // namespace rift
