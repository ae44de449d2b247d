/*
 * Fills the list of exchange entries from the built-in codes and finds an entry by its id.
 */
#include "progression/records/exchange_data_group.h"

#include "engine/core/log.h"

namespace rift {

namespace {
const char* const kBuiltInCodes[] = {"晴川远帆", "秋水长天", "雪松亭",   "落霞孤鹜",        "晚风拂柳岸",
                                     "碧波映月", "青灯夜读", "星河入梦", "远方来的远征旅客"};
}

void ExchangeDataGroup::Load() {
  // Clearing first avoids duplicates on a second call, but invalidates pointers that GetData
  // returned.
  exchangeDatas.clear();
  for (const char* code : kBuiltInCodes) exchangeDatas.push_back(ExchangeData{code, false});
}

ExchangeData* ExchangeDataGroup::GetData(const std::string& id) {
  for (auto& data : exchangeDatas)
    if (data.id == id) return &data;
  Log::Warning("未找到id为{}的元素", id);
  return nullptr;
}

}  // namespace rift
