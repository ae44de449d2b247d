// An item of the catalogue, or a stack of one in the adventure bag, the shop or a round's rewards.
// Every kind is a class with a fixed id; `UpdateData` fills its name, texts, quality and numbers. A constructor
// cannot reach the kind's own `UpdateData`, so items are made and copied through the kind registry below
// (`ItemKinds::Make`, `Item::Copy`), and lists of items are saved with the class name of every entry.
#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "foundation/save/json_record.h"

namespace rift {

class Equipment;
class ItemDatabase;
class AdventureData;
class Sprite;

class Item {
 public:
  using FamilyRoot = Item;
  Item() = default;
  Item(const Item&) = default;
  Item& operator=(const Item&) = default;
  virtual ~Item() = default;

  std::string name;
  int id = 0;
  int value = 5;  // silver fragments per unit; the sale price and the base of the shop's price
  int stack = 0;
  int stackMax = 64;
  int quality = 0;
  std::string areaName;  // "database", "bag" or "equiped"
  int index = 0;
  std::shared_ptr<Sprite> icon;  // never saved

  // The stored text; pieces of equipment add their stat lines when it is read.
  virtual std::string GetDescription() const { return description; }
  virtual void SetDescription(std::string text) { description = std::move(text); }
  // Fills the kind's name, texts, quality and numbers.
  virtual void UpdateData() {}
  virtual void OnUse() {}

  // The item itself when it is a piece of equipment.
  Equipment* equipment();
  const Equipment* equipment() const;

  int GetRemainStack() const { return std::max(0, stackMax - stack); }
  // A member-wise copy of the same kind.
  std::shared_ptr<Item> Copy() const;
  // The picture: the kind's data is refreshed first, then the stored icon or the catalogue row's is given.
  std::shared_ptr<Sprite> GetIcon();
  static bool IsNull(const Item* item) { return !item || item->stack == 0; }

  static void Describe(RecordSchema<Item>& r) {
    r.Field("name", &Item::name)
        .Field("description", &Item::description)
        .Field("id", &Item::id)
        .Field("value", &Item::value)
        .Count("stack", &Item::stack)
        .Field("stackMax", &Item::stackMax)
        .Field("quality", &Item::quality)
        .Field("areaName", &Item::areaName)
        .Field("index", &Item::index);
  }

 protected:
  // The adventure run held by the saved configuration, and the catalogue; either may be missing.
  static AdventureData* Data();
  static ItemDatabase* Database();

  std::string description;
};

// The kinds of items by class name: how to make one (its data filled) and how to copy one.
class ItemKinds {
 public:
  struct Kind {
    std::string name;
    std::type_index type;
    std::function<std::shared_ptr<Item>()> make;
    std::function<std::shared_ptr<Item>(const Item&)> copy;
  };

  template <typename T>
  static bool Add(const std::string& name) {
    RegisterRecordClass<T>(name);
    kinds().push_back(Kind{name, typeid(T),
                           [] {
                             auto made = std::make_shared<T>();
                             made->UpdateData();
                             return std::static_pointer_cast<Item>(made);
                           },
                           [](const Item& from) {
                             return std::static_pointer_cast<Item>(std::make_shared<T>(static_cast<const T&>(from)));
                           }});
    return true;
  }
  template <typename T>
  static std::shared_ptr<T> Make() {
    return std::static_pointer_cast<T>(Make(typeid(T)));
  }
  static std::shared_ptr<Item> Make(std::type_index type);
  static std::shared_ptr<Item> Make(const std::string& name);
  static const Kind* Find(std::type_index type);

 private:
  static std::vector<Kind>& kinds();
};

// A roster entry won as loot: a fighter, a skill assist or a character assist of the role catalogue.
class RoleItem : public Item {
 public:
  RoleItem() = default;
  RoleItem(std::string type, std::string role);

  std::string roleType;  // "Fighter", "AssSkill" or "AssChar"
  std::string roleID;

  void UpdateData() override;

  static void Describe(RecordSchema<RoleItem>& r) {
    r.Inherit<Item>().Field("roleType", &RoleItem::roleType).Field("roleID", &RoleItem::roleID);
  }
};

// A light reference to an item held elsewhere.
struct ItemSaveData {
  std::string areaName;
  int index = 0;
  int id = 0;
  int stack = 0;

  // A fresh catalogue copy of `id` (one unit), or null.
  std::shared_ptr<Item> item() const;
  static bool IsNull(const ItemSaveData* data) { return !data || data->stack == 0; }
};

// The weights in which equipment stats are given.
struct FightAttributeWeightData {
  static constexpr float powerWeight = 1;
  static constexpr float defenseWeight = 1;
  static constexpr float speedWeight = 0.1f;
  static constexpr int hpWeight = 150;
  static constexpr float CDRateWeight = 0.002f;
  static constexpr float critRateWeight = 0.005f;
  static constexpr float critMultiplierWeight = 0.01f;
};

}  // namespace rift
