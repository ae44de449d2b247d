// The adventure run's bag, and the one way anything is granted to the player in the adventure: currencies go to
// their counters, experience to the run's level, roles to the run's roster and everything else into bag stacks.
// Entries are shared: the same object may be shown by a frame while the bag renumbers it on compaction.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "progression/items/item.h"

namespace rift {

class AdventureData;

class Inventory {
 public:
  static constexpr int capacity = 20;
  static constexpr const char* kFullTip = "背包已满！多余的物品将被丢弃。";

  // While a wave fight runs, grants go to its round rewards instead; the fight installs this and removes it once
  // its rewards are to be delivered.
  using RewardSink = std::function<void(std::shared_ptr<Item>)>;
  static void SetRoundRewards(RewardSink sink);
  static bool IsTakingRoundRewards();

  const std::vector<std::shared_ptr<Item>>& items() const { return _items; }
  // Replaces the entries and compacts them.
  void SetItems(std::vector<std::shared_ptr<Item>> list);

  void AddItem(int id, int num);
  void AddItem(const Item& item) { AddItem(item.id, item.stack); }
  // Puts a fresh stack into a free entry; false when the bag is full or the id unknown.
  bool AddItemInEmpty(int id, int num);
  // Whether `num` units of `id` would all find room, on existing stacks or in free entries. Anything that is no
  // bag entry (currencies, experience, roles) always fits.
  bool IsCanAdd(int id, int num) const;
  int GetNullIndex();
  // Removes empty entries and numbers the rest by position.
  void UpdateIndex();
  void RemoveItemByIndex(int index);
  void RemoveItem(const Item& item) { RemoveItemByIndex(item.index); }
  void RemoveItemDataById(int id);
  void Consume(const std::string& name, int num, const std::string& tipText);
  // Takes units from that very entry (the stack that was used), when the bag holds it; else as `Consume` by name.
  void Consume(const Item& entry, int num, const std::string& tipText);
  Item* GetItemById(int id) const;
  Item* GetItemByName(const std::string& name) const;
  std::shared_ptr<Item> GetItemByIndex(int index) const;
  int GetItemNum(int id) const;
  int GetEquipentNum() const;
  void SellItem(const Item& item, bool isTip);

  // The run this bag belongs to (its counters and roster); the configuration's run when not set.
  AdventureData* owner = nullptr;

  static void Describe(RecordSchema<Inventory>& r) { (void)r; }

 private:
  AdventureData* Run() const;
  void AfterChange();

  std::vector<std::shared_ptr<Item>> _items;
};

}  // namespace rift
