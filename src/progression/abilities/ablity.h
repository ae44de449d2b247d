// An ability of an adventure run or of the trial tower's opponent. Ability classes override its hooks;
// lists of abilities are saved with the class name of every entry.
#pragma once
#include <string>

#include "foundation/save/json_record.h"

namespace rift {

class Ablity {
 public:
  using FamilyRoot = Ablity;
  virtual ~Ablity() = default;

  std::string name;
  std::string description;
  std::string progress;
  int quality = 0;
  float customFloatValue = 0;
  float customIntValue = 0;
  int gettedRound = 0;

  static void Describe(RecordSchema<Ablity>& r) {
    r.Field("name", &Ablity::name)
        .Field("description", &Ablity::description)
        .Field("progress", &Ablity::progress)
        .Field("quality", &Ablity::quality)
        .Field("customFloatValue", &Ablity::customFloatValue)
        .Field("customIntValue", &Ablity::customIntValue)
        .Field("gettedRound", &Ablity::gettedRound);
  }
};

}  // namespace rift
