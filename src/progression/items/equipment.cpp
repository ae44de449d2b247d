#include "progression/items/equipment.h"

namespace rift {

std::string Equipment::GetQualityDescription() const {
  switch (quality) {
    case 1:
      return "精致装备";
    case 2:
      return "卓越装备";
    case 3:
      return "完美装备";
    case 4:
      return "神器";
    default:
      return "普通装备";
  }
}

static const bool equipmentRegistered [[maybe_unused]] = RegisterRecordClass<Equipment>("Equipment");

}  // namespace rift
