#include "progression/records/achievement_data_group.h"

#include "engine/core/log.h"

namespace rift {

void Achievement::LoadData(const Achievement& saved) {
  if (saved._isUnlocked) _isUnlocked = true;
  _isFinished = saved._isFinished;
  _currentValue = saved._currentValue;
  if (!_isFinished && _currentValue >= targetValue) _isFinished = true;
}

Achievement* AchievementDataGroup::GetData(const std::string& id) {
  for (auto& a : achievements)
    if (a.id == id) return &a;
  Log::Warning("未找到id为{}的元素", id);
  return nullptr;
}

}  // namespace rift
