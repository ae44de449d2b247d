#include "progression/items/item.h"

#include "progression/items/equipment.h"

namespace rift {

Equipment* Item::equipment() { return dynamic_cast<Equipment*>(this); }

static const bool itemRegistered [[maybe_unused]] = RegisterRecordClass<Item>("Item");

}  // namespace rift
