// The trial tower run: difficulty, the layer reached, the failures of this run, the player's selection and the
// abilities the tower gives the opponent.
#pragma once
#include <memory>
#include <vector>

#include "foundation/config/select_fighter_config.h"
#include "foundation/save/json_record.h"
#include "progression/abilities/ablity.h"

namespace rift {

class TrialTowerData {
 public:
  int difficulty = 0;
  int layer = 1;
  int failedTime = 0;
  SelectFighterConfig fighterGroup{1};
  std::vector<std::shared_ptr<Ablity>> targetAblities;

  // Writes the opponent's abilities and the selection to their own files.
  void Save();
  // Reads them back.
  void Load();
  // A new tower.
  void ResetData();

  static void Describe(RecordSchema<TrialTowerData>& r) {
    r.Field("difficulty", &TrialTowerData::difficulty)
        .Field("layer", &TrialTowerData::layer)
        .Field("failedTime", &TrialTowerData::failedTime);
  }
};

}  // namespace rift
