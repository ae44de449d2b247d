// The built-in gift codes and whether each has been redeemed.
#pragma once
#include <string>
#include <vector>

#include "foundation/save/json_record.h"

namespace rift {

struct ExchangeData {
  std::string id;  // the code text itself
  bool isExchanged = false;

  void Exchange() { isExchanged = true; }

  static void Describe(RecordSchema<ExchangeData>& r) {
    r.Field("id", &ExchangeData::id).Field("isExchanged", &ExchangeData::isExchanged);
  }
};

struct ExchangeDataGroup {
  std::vector<ExchangeData> exchangeDatas;

  // Rebuilds the built-in list, none redeemed.
  void Load();
  ExchangeData* GetData(const std::string& id);

  static void Describe(RecordSchema<ExchangeDataGroup>& r) {
    r.Field("exchangeDatas", &ExchangeDataGroup::exchangeDatas);
  }
};

}  // namespace rift
