// The adventure run: difficulty, stage and round, the player's selection and the abilities gained so far.
#pragma once
#include <memory>
#include <vector>

#include "foundation/config/select_fighter_config.h"
#include "foundation/save/json_record.h"
#include "progression/abilities/ablity.h"

namespace rift {

class AdventureData {
 public:
  int difficulty = -1;  // -1 until the player picks one, then 0 to 3
  int stage = 1;
  int round = 1;
  SelectFighterConfig fighterGroup{1};
  std::vector<std::shared_ptr<Ablity>> ablities;

  // The factor by which the difficulty scales the run.
  float GetDifficultyValue() const;
  // Writes the run's own list files and its selection.
  void Save();
  // Reads them back.
  void Load();
  // A new run, saved at once.
  void ResetData();

  static void Describe(RecordSchema<AdventureData>& r) {
    r.Field("difficulty", &AdventureData::difficulty)
        .Field("stage", &AdventureData::stage)
        .Field("round", &AdventureData::round);
  }
};

}  // namespace rift
