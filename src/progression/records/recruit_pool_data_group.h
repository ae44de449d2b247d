// The recruit pools and the player's draw counters in each.
#pragma once
#include <string>
#include <vector>

#include "foundation/save/json_record.h"

namespace rift {

struct RecruitPoolData {
  std::string id;
  int progress = 0;
  int mustProgress = 100;
  int recruitTime = 0;
  int protectionProgressTime = 1;

  // Only the counters are saved; the prizes are part of the game.
  static void Describe(RecordSchema<RecruitPoolData>& r) {
    r.Field("id", &RecruitPoolData::id)
        .Field("progress", &RecruitPoolData::progress)
        .Field("mustProgress", &RecruitPoolData::mustProgress, kInField)
        .Field("recruitTime", &RecruitPoolData::recruitTime)
        .Field("protectionProgressTime", &RecruitPoolData::protectionProgressTime);
  }
};

struct RecruitPoolDataGroup {
  std::vector<RecruitPoolData> recruitPoolDatas;

  // Replaces the list by the built-in pools with their counters at the start values.
  void Initial();
  RecruitPoolData* GetPoolData(const std::string& id);

  static void Describe(RecordSchema<RecruitPoolDataGroup>& r) {
    r.Field("recruitPoolDatas", &RecruitPoolDataGroup::recruitPoolDatas);
  }
};

}  // namespace rift
