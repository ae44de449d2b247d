// An item of the catalogue, or a stack of one in the adventure bag, the shop or a round's rewards.
// Item classes override the use hook; lists of items are saved with the class name of every entry.
#pragma once
#include <memory>
#include <string>

#include "foundation/save/json_record.h"

namespace rift {

class Equipment;

class Item {
 public:
  using FamilyRoot = Item;
  virtual ~Item() = default;

  int id = 0;
  std::string name;
  std::string description;
  int value = 5;  // silver fragments per unit; negative: cannot be sold
  int stack = 0;
  int stackMax = 64;
  int quality = 0;
  std::string areaName;  // "database", "bag" or "equiped"
  int index = 0;

  virtual std::string GetDescription() const { return description; }
  virtual void OnUse() {}
  // The item itself when it is a piece of equipment.
  Equipment* equipment();

  int GetRemainStack() const { return std::max(0, stackMax - stack); }
  static bool IsNull(const Item* item) { return !item || item->stack == 0; }

  static void Describe(RecordSchema<Item>& r) {
    r.Field("name", &Item::name)
        .Field("description", &Item::description)
        .Field("id", &Item::id)
        .Field("value", &Item::value)
        .Field("stack", &Item::stack)
        .Field("stackMax", &Item::stackMax)
        .Field("quality", &Item::quality)
        .Field("areaName", &Item::areaName)
        .Field("index", &Item::index);
  }
};

}  // namespace rift
