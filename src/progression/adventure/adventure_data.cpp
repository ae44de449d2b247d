#include "progression/adventure/adventure_data.h"

#include "foundation/config/game_config.h"
#include "foundation/save/save_utils.h"

namespace rift {

float AdventureData::GetDifficultyValue() const {
  switch (difficulty) {
    case 0:
      return 0.5f;
    case 1:
      return 1.0f;
    case 2:
      return 1.75f;
    case 3:
      return 2.5f;
    default:
      return 1.0f;
  }
}

void AdventureData::Save() {
  SaveUtils::SaveListToJson(&ablities, "Ablity", "Adv_Ablities.json");
  GameConfig::SaveFighterConfig(&fighterGroup, "AdvFighterGroup.json");
}

void AdventureData::Load() {
  ablities = SaveUtils::LoadAbilitiesFromJson("Adv_Ablities.json");
  GameConfig::LoadFighterConfig(fighterGroup, "AdvFighterGroup.json");
}

void AdventureData::ResetData() {
  difficulty = -1;
  stage = 1;
  round = 1;
  ablities.clear();
  Save();
}

}  // namespace rift
