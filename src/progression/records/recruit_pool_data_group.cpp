#include "progression/records/recruit_pool_data_group.h"

namespace rift {

void RecruitPoolDataGroup::Initial() {
  recruitPoolDatas.clear();
  for (const char* id : {"Naruto_SenninModo", "Vergil"}) recruitPoolDatas.push_back(RecruitPoolData{.id = id});
}

RecruitPoolData* RecruitPoolDataGroup::GetPoolData(const std::string& id) {
  for (auto& pool : recruitPoolDatas)
    if (pool.id == id) return &pool;
  return nullptr;
}

}  // namespace rift
