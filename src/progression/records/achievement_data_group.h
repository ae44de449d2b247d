// The achievements: templates from the content, with the player's progress merged in from the save.
#pragma once
#include <string>
#include <vector>

#include "foundation/save/json_record.h"

namespace rift {

struct Achievement {
  std::string id;
  std::string title;
  std::string description;
  int type = 0;
  int targetValue = 0;
  int _currentValue = 0;
  bool _isUnlocked = false;
  bool isHidden = false;
  std::string completedUnlockAchievementID;
  bool _isFinished = false;

  // Takes the saved progress: unlocked once unlocked, the finished flag and value, finished when the target is met.
  void LoadData(const Achievement& saved);

  // The save file holds only the progress; the texts and targets come from the templates.
  static void Describe(RecordSchema<Achievement>& r) {
    r.Field("id", &Achievement::id)
        .Field("title", &Achievement::title, kInField)
        .Field("description", &Achievement::description, kInField)
        .Field("type", &Achievement::type, kInField)
        .Field("targetValue", &Achievement::targetValue, kInField)
        .Field("_currentValue", &Achievement::_currentValue)
        .Field("_isUnlocked", &Achievement::_isUnlocked)
        .Field("isHidden", &Achievement::isHidden, kInField)
        .Field("completedUnlockAchievementID", &Achievement::completedUnlockAchievementID, kInField)
        .Field("_isFinished", &Achievement::_isFinished);
  }
};

struct AchievementDataGroup {
  std::vector<Achievement> achievements;

  Achievement* GetData(const std::string& id);

  static void Describe(RecordSchema<AchievementDataGroup>& r) {
    r.Field("achievements", &AchievementDataGroup::achievements);
  }
};

}  // namespace rift
