/*
 * AddItem sorts each grant by its id: an installed round-reward sink takes it first, then come
 * counters, experience and roster, and only the rest reaches the stacks in _items. Operations that
 * empty or replace entries finish with UpdateIndex, which closes the gaps so that an entry's index
 * equals its position. RemoveItem and SellItem rely on that equality. The sink is one static
 * shared by all bags, while the counters and the roster are those of the run that Run() picks.
 */
#include "progression/items/inventory.h"

#include "engine/core/log.h"
#include "foundation/global_data.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "progression/adventure/adventure_data.h"
#include "progression/items/item_database.h"

namespace rift {

namespace {

// An empty function means that no fight is collecting, so passing one to SetRoundRewards ends the
// collecting.
Inventory::RewardSink& RoundRewards() {
  static Inventory::RewardSink sink;
  return sink;
}

}  // namespace

void Inventory::SetRoundRewards(RewardSink sink) { RoundRewards() = std::move(sink); }
bool Inventory::IsTakingRoundRewards() { return static_cast<bool>(RoundRewards()); }

AdventureData* Inventory::Run() const {
  if (owner) return owner;
  GlobalData* hub = GlobalData::I();
  return hub && hub->config ? hub->config->adventureData() : nullptr;
}

void Inventory::SetItems(std::vector<std::shared_ptr<Item>> list) {
  _items = std::move(list);
  UpdateIndex();
}

void Inventory::AddItem(int id, int num) {
  ItemDatabase* database = ItemDatabase::I();
  if (IsTakingRoundRewards()) {
    Log::Info("id:{}数量:{}被添加到本回合奖励中", id, num);
    // Returns before any counter or stack is touched, so a collected reward is not also booked
    // now. Without a database the grant is dropped.
    if (database) RoundRewards()(database->GetItem(id, num));
    return;
  }
  GlobalData* hub = GlobalData::I();
  GameConfig* config = hub ? hub->config.get() : nullptr;
  AdventureData* run = Run();
  if (id >= 0 && id <= 2) {
    if (config) (id == 0 ? config->copper : id == 1 ? config->silver : config->coin) += num;
    return;
  }
  if (id == 3) {
    if (run) run->SetSilverFragment(run->silverFragment() + num);
    return;
  }
  if (id == 5) {
    if (run) run->AddExp(num);
    return;
  }
  // The counters above accept negative amounts as they are; a bag stack is held at 0 instead. A
  // stack of 3 with num -5 becomes 0, and AfterChange then removes the entry.
  if (num <= 0) {
    Item* entry = GetItemById(id);
    if (!entry) return;
    entry->stack = std::max(0, entry->stack + num);
    AfterChange();
    return;
  }
  if (ItemDatabase::IsFighter(id) || ItemDatabase::IsAssSkill(id) || ItemDatabase::IsAssChar(id)) {
    std::shared_ptr<Item> row = database ? database->GetItem(id, 1) : nullptr;
    auto* role = dynamic_cast<RoleItem*>(row.get());
    if (!role || role->roleID.empty() || !run) return;
    SelectFighterConfig& roster = run->fighterConfig;
    (ItemDatabase::IsFighter(id)    ? roster.fighters
     : ItemDatabase::IsAssSkill(id) ? roster.skillAssisters
                                    : roster.charAssisters)
        .push_back(role->roleID);
    return;
  }
  // Existing stacks are topped up first; what is left opens new entries of at most a full stack each.
  int left = num;
  // With a stackMax of 10 and one stack of 7, adding 15 puts 3 here and leaves 12, which then open
  // entries of 10 and 2. Emptied entries are skipped, as GetNullIndex hands them out as free
  // places.
  for (auto& entry : _items) {
    if (left <= 0) break;
    if (!entry || entry->id != id || entry->stack == 0) continue;
    const int put = std::min(left, entry->GetRemainStack());
    entry->stack += put;
    left -= put;
  }
  ItemDatabase* catalogue = ItemDatabase::I();
  const Item* row = left > 0 && catalogue ? catalogue->GetItemQuote(id) : nullptr;
  // At least 1, since a put of 0 would keep the loop below running for ever. For an id with no row
  // the whole rest is tried in one go, and AddItemInEmpty refuses it with a warning.
  const int perEntry = row ? std::max(1, row->stackMax) : std::max(1, left);
  while (left > 0) {
    const int put = std::min(left, perEntry);
    if (!AddItemInEmpty(id, put)) break;
    left -= put;
  }
  // Also needed when an entry could not be made, because GetNullIndex may have appended an empty
  // place that has to go again.
  AfterChange();
}

void Inventory::AfterChange() { UpdateIndex(); }

bool Inventory::AddItemInEmpty(int id, int num) {
  const int position = GetNullIndex();
  if (position >= capacity) {
    ShowTip(kFullTip);
    return false;
  }
  ItemDatabase* database = ItemDatabase::I();
  std::shared_ptr<Item> made = database ? database->GetItem(id, num) : nullptr;
  if (!made) {
    Log::Warning("未找到ID为“{}”的物品", id);
    return false;
  }
  made->areaName = "bag";
  made->index = position;
  _items[static_cast<size_t>(position)] = std::move(made);
  return true;
}

// Id 4 is the one id from 0 to 5 that lives in the bag, hence the exception.
bool Inventory::IsCanAdd(int id, int num) const {
  if (id >= 0 && id <= 5 && id != 4) return true;
  if (ItemDatabase::IsFighter(id) || ItemDatabase::IsAssSkill(id) || ItemDatabase::IsAssChar(id)) return true;
  if (num <= 0) return true;
  ItemDatabase* database = ItemDatabase::I();
  const Item* row = database ? database->GetItemQuote(id) : nullptr;
  if (!row) return false;
  int room = 0;
  int used = 0;
  for (auto& entry : _items) {
    if (Item::IsNull(entry.get())) continue;
    ++used;
    if (entry->id == id) room += entry->GetRemainStack();
  }
  const int left = num - room;
  if (left <= 0) return true;
  const int perEntry = std::max(1, row->stackMax);
  // Rounds up: 12 units at 5 per entry need (12 + 4) / 5 = 3 entries. With 18 entries in use that
  // would make 21, over the capacity of 20, so the answer is false.
  const int needed = (left + perEntry - 1) / perEntry;
  return used + needed <= capacity;
}

// Changes the bag when no place is free: it appends an empty one and returns its position. That
// position can be at or past the capacity, which the caller has to check.
int Inventory::GetNullIndex() {
  for (size_t i = 0; i < _items.size(); ++i)
    if (!_items[i] || _items[i]->stack == 0) return static_cast<int>(i);
  _items.push_back(nullptr);
  return static_cast<int>(_items.size()) - 1;
}

void Inventory::UpdateIndex() {
  std::erase_if(_items, [](const std::shared_ptr<Item>& entry) { return Item::IsNull(entry.get()); });
  for (size_t i = 0; i < _items.size(); ++i) _items[i]->index = static_cast<int>(i);
}

void Inventory::RemoveItemByIndex(int index) {
  if (index >= 0 && index < static_cast<int>(_items.size())) _items.erase(_items.begin() + index);
  UpdateIndex();
}

void Inventory::RemoveItemDataById(int id) {
  std::erase_if(_items, [id](const std::shared_ptr<Item>& entry) { return entry && entry->id == id; });
}

void Inventory::Consume(const std::string& name, int num, const std::string& tipText) {
  for (size_t i = 0; i < _items.size(); ++i) {
    Item* entry = _items[i].get();
    if (!entry || entry->name != name) continue;
    entry->stack -= num;
    // The erase is harmless to the loop only because the function returns right after it; `entry`
    // may dangle from here on.
    if (entry->stack <= 0) _items.erase(_items.begin() + static_cast<long>(i));
    if (!tipText.empty()) ShowTip(tipText);
    UpdateIndex();
    return;
  }
}

// Finds the stack by address, not by id or name, so with two stacks of the same item the one that
// was used shrinks.
void Inventory::Consume(const Item& entry, int num, const std::string& tipText) {
  auto it =
      std::find_if(_items.begin(), _items.end(), [&](const std::shared_ptr<Item>& e) { return e.get() == &entry; });
  if (it == _items.end()) {
    Consume(entry.name, num, tipText);
    return;
  }
  (*it)->stack -= num;
  if ((*it)->stack <= 0) _items.erase(it);
  if (!tipText.empty()) ShowTip(tipText);
  UpdateIndex();
}

Item* Inventory::GetItemById(int id) const {
  for (auto& entry : _items)
    if (entry && entry->id == id) return entry.get();
  return nullptr;
}

Item* Inventory::GetItemByName(const std::string& name) const {
  for (auto& entry : _items)
    if (entry && entry->name == name) return entry.get();
  return nullptr;
}

// Returns a shared pointer, so the caller's item stays valid even if the bag drops the entry.
std::shared_ptr<Item> Inventory::GetItemByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(_items.size())) return nullptr;
  return _items[static_cast<size_t>(index)];
}

int Inventory::GetItemNum(int id) const {
  if (id >= 0 && id <= 2) {
    GlobalData* hub = GlobalData::I();
    if (!hub || !hub->config) return 0;
    return id == 0 ? hub->config->copper : id == 1 ? hub->config->silver : hub->config->coin;
  }
  if (id == 3) {
    AdventureData* run = Run();
    return run ? run->silverFragment() : 0;
  }
  int sum = 0;
  for (auto& entry : _items)
    if (entry && entry->id == id) sum += entry->stack;
  return sum;
}

int Inventory::GetEquipentNum() const {
  int count = 0;
  for (auto& entry : _items)
    if (entry && ItemDatabase::IsEquipent(entry->id)) ++count;
  return count;
}

// The index is read first because `item` may be the bag's own entry, which the removal can
// destroy. Paying out id 3 never compacts the bag, so the index still fits afterwards. Three units
// worth 50 each bring 150.
void Inventory::SellItem(const Item& item, bool isTip) {
  const int index = item.index;
  AddItem(3, item.value * item.stack);
  if (isTip) ShowTip("出售成功");
  RemoveItemByIndex(index);
}

}  // namespace rift
