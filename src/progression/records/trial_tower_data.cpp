#include "progression/records/trial_tower_data.h"

#include "foundation/config/game_config.h"
#include "foundation/save/save_utils.h"

namespace rift {

void TrialTowerData::Save() {
  SaveUtils::SaveListToJson(&targetAblities, "Ablity", "Trial_TargetAblities.json");
  GameConfig::SaveFighterConfig(&fighterGroup, "TrialFighterGroup.json");
}

void TrialTowerData::Load() {
  targetAblities = SaveUtils::LoadAbilitiesFromJson("Trial_TargetAblities.json");
  GameConfig::LoadFighterConfig(fighterGroup, "TrialFighterGroup.json");
}

void TrialTowerData::ResetData() {
  layer = 1;
  failedTime = 0;
  targetAblities.clear();
}

}  // namespace rift
