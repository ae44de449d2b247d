// What one side brings into a fight: fighters, their skill assists and the character assists, by roster id
// and place. An empty text is an empty place; "Random" is drawn when the fight starts.
#pragma once
#include <string>
#include <vector>

#include "foundation/save/json_record.h"

namespace rift {

class SelectFighterConfig {
 public:
  static constexpr const char* kRandom = "Random";

  std::vector<std::string> fighters;
  std::vector<std::string> skillAssisters;
  std::vector<std::string> charAssisters;

  SelectFighterConfig() = default;
  explicit SelectFighterConfig(int count) { SetCount(count); }

  // Cuts or pads every list to `num` places (a negative count means none).
  void SetCount(int num);
  // The list of a roster kind: "Fighter", "AssSkill" or "AssChar"; null for anything else.
  std::vector<std::string>* GetListByType(std::string_view type);
  void AddData(std::string fighter, std::string assSkill, std::string assChar);
  void ClearData();
  SelectFighterConfig Clone() const { return *this; }
  // No fighter place, or a first place that holds no id.
  bool IsEmpty() const { return fighters.empty() || fighters.front().empty(); }

  static void Describe(RecordSchema<SelectFighterConfig>& r) {
    r.Field("fighters", &SelectFighterConfig::fighters)
        .Field("skillAssisters", &SelectFighterConfig::skillAssisters)
        .Field("charAssisters", &SelectFighterConfig::charAssisters);
  }
};

}  // namespace rift
