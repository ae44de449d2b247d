// A piece of equipment: an item worn in one of the adventure's slots.
#pragma once
#include <string>

#include "progression/items/item.h"

namespace rift {

class Equipment : public Item {
 public:
  Equipment() { stackMax = 1; }

  std::string GetQualityDescription() const;

  static void Describe(RecordSchema<Equipment>& r) { r.Inherit<Item>(); }
};

}  // namespace rift
