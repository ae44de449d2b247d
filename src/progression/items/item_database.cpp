/*
 * Builds the item catalogue and hands out independent copies of its rows. LoadItemData makes a
 * template per registered kind, numbers it from fixed id bases, adds the roles of the fighter
 * package and last joins the lists into allItems, which the id and name lookups search. The random
 * draws pick an id from a range and pass it to GetItem, so they depend on that numbering. Restore
 * works the other way, aligning a saved item with the row of the same name.
 */
#include "progression/items/item_database.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/render_fields.h"
#include "engine/render/texture.h"
#include "foundation/global_data.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/roles/fighter_package.h"
#include "progression/adventure/adventure_data.h"

namespace rift {

RIFT_REGISTER(ItemDatabase, Component);

void ItemDatabase::Register(Type<ItemDatabase>& type) {
  type.Field("qualityColors", &ItemDatabase::qualityColors)
      .Field("itemIcons", &ItemDatabase::itemIcons)
      .Field("consumablesSprites", &ItemDatabase::consumablesSprites)
      .Field("equipmentIcons", &ItemDatabase::equipmentIcons);
}

ItemDatabase* ItemDatabase::I() { return Runtime::Get().FindObjectOfType<ItemDatabase>(); }

namespace {

// The kinds in catalogue order.
constexpr const char* kCurrencies[] = {"Item_Copper",         "Item_Silver",           "Item_Coin",
                                       "Item_SilverFragment", "Item_ArtifactFragment", "Item_Experience"};
constexpr const char* kConsumables[] = {"Item_Rice", "Item_Potion",     "Item_Noodles", "Item_WatermelonSlices",
                                        "Item_Herb", "Item_BundleCoins"};
// Position decides both id and picture. Block b starts at id 100 + 20 * b, so it has room for 20
// kinds, while picture indices run on across blocks: Equipment_ClanSword opens the second block
// with id 120 and picture 7. Inserting a kind shifts the ids behind it in its block and the
// pictures of everything after it.
const std::vector<std::vector<const char*>> kEquipmentBlocks = {
    {"Equipment_Kunai", "Equipment_Scythe", "Equipment_NinjaForeheadProtector", "Equipment_CombatPants",
     "Equipment_RedGouyu", "Equipment_BlueGouyu", "Equipment_WindSymbol"},
    {"Equipment_ClanSword", "Equipment_WhiteMask", "Equipment_RedGouyu_Refined", "Equipment_BlueGouyu_Refined",
     "Equipment_EnergyBelt", "Equipment_PalmleafFan", "Equipment_YanMoBelt", "Equipment_NinjaCombatSuit"},
    {"Equipment_UchihaTuanFan", "Equipment_DemonHandSword", "Equipment_ThousandHandArmor", "Equipment_YingRobe",
     "Equipment_BigBaoSword", "Equipment_YanMoNecklace"},
    {"Equipment_WindSymbol_Refined", "Equipment_RedGouyu_Prefeat", "Equipment_BlueGouyu_Prefeat", "Equipment_Jiaoji",
     "Equipment_Pingdie"},
    {"Equipment_RedGouyu_God", "Equipment_BlueGouyu_God", "Equipment_Feileishen", "Equipment_LuckyCat",
     "Equipment_DiamondSword", "Equipment_DiamondPickaxe", "Equipment_BeheadingKnife"},
};

std::shared_ptr<Sprite> At(const std::vector<std::shared_ptr<Sprite>>& list, int position) {
  return position >= 0 && position < static_cast<int>(list.size()) ? list[static_cast<size_t>(position)] : nullptr;
}

}  // namespace

void ItemDatabase::LoadItemData() {
  items.clear();
  consumables.clear();
  equipents.clear();
  roles.clear();
  allItems.clear();
  auto place = [&](const char* kind, std::vector<std::shared_ptr<Item>>& list, std::shared_ptr<Sprite> picture) {
    std::shared_ptr<Item> made = ItemKinds::Make(std::string(kind));
    if (!made) {
      Log::Warning("未注册的物品类: {}", kind);
      // The id is used up although no row is made, so the kinds behind a missing one keep their
      // ids.
      ++_currentIDIndex;
      return static_cast<Item*>(nullptr);
    }
    made->id = _currentIDIndex++;
    made->areaName = "database";
    made->icon = std::move(picture);
    list.push_back(made);
    return made.get();
  };
  _currentIDIndex = 0;
  // The picture is looked up before place raises the index, so a currency takes the icon at its
  // own id. Item_Coin stands third and gets id 2, which must match CoinId.
  for (const char* kind : kCurrencies) place(kind, items, At(itemIcons, _currentIDIndex));
  _currentIDIndex = 20;
  for (const char* kind : kConsumables) place(kind, consumables, At(consumablesSprites, _currentIDIndex - 20));
  _currentEquipmentSpriteIndex = 0;
  for (size_t block = 0; block < kEquipmentBlocks.size(); ++block) {
    _currentIDIndex = EquipmentIndex + static_cast<int>(block) * 20;
    // The price replaces the value from the kind's own data: quality 2 gives 2 * 40 + 20 = 100.
    for (const char* kind : kEquipmentBlocks[block])
      if (Item* piece = place(kind, equipents, At(equipmentIcons, _currentEquipmentSpriteIndex++)))
        piece->value = piece->quality * 40 + 20;
  }
  if (FighterPackage* package = FighterPackage::I()) {
    for (const char* kind : {"Fighter", "AssSkill", "AssChar"}) {
      bool stop = false;
      for (Object* entry : package->GetDisplayList(kind, false, std::string_view(kind) == "Fighter")) {
        const BaseRoleData* data = entry ? entry->GetComponent<BaseRoleData>() : nullptr;
        if (!data) {
          // One entry without role data ends the loading of roles, later kinds included; rows
          // already added stay.
          stop = true;
          break;
        }
        // No id is assigned here, unlike in place, yet GetRandomRoleOf looks for roles from
        // FighterIndex, AssistSkillIndex and AssistCharIndex upwards.
        auto row = std::make_shared<RoleItem>(kind, data->id);
        row->UpdateData();
        row->areaName = "database";
        roles.push_back(row);
      }
      if (stop) break;
    }
  }
  // allItems shares its row objects with the four lists, and its order decides which row wins when
  // two have the same id or name.
  for (auto* list : {&items, &consumables, &equipents, &roles})
    allItems.insert(allItems.end(), list->begin(), list->end());
  Log::Info("加载物品数据完成({})", allItems.size());
}

Item* ItemDatabase::GetItemQuote(int id) const {
  // The pointer is borrowed: it may dangle once LoadItemData rebuilds the lists, and changes made
  // through it show in later copies.
  for (auto& row : allItems)
    if (row->id == id) return row.get();
  Log::Warning("未找到ID为{}的物品", id);
  return nullptr;
}

namespace {

// A copy of the first row that `match` accepts, holding `num` units.
template <typename Match>
std::shared_ptr<Item> CopyOf(const std::vector<std::shared_ptr<Item>>& rows, int num, Match match) {
  for (auto& row : rows)
    if (match(*row)) {
      std::shared_ptr<Item> copy = row->Copy();
      // The count is not held to stackMax, and 0 gives a copy that Item::IsNull treats as empty.
      copy->stack = num;
      return copy;
    }
  return nullptr;
}

}  // namespace

std::shared_ptr<Item> ItemDatabase::GetItem(int id, int num) const {
  auto copy = CopyOf(allItems, num, [id](const Item& row) { return row.id == id; });
  if (!copy) Log::Warning("未找到ID为{}的物品", id);
  return copy;
}

std::shared_ptr<Item> ItemDatabase::GetItemByName(const std::string& name, int num) const {
  auto copy = CopyOf(allItems, num, [&name](const Item& row) { return row.name == name; });
  if (!copy) Log::Warning("未找到名字为 {} 的Item", name);
  return copy;
}

std::shared_ptr<Item> ItemDatabase::GetItemDataRandom(int id, int min, int max) const {
  // Here max goes to Range as it stands, whereas GetRandomIn adds one to include its last id.
  return GetItem(id, Runtime::Get().random.Range(min, max));
}

std::shared_ptr<Item> ItemDatabase::GetRole(const std::string& type, const std::string& id) const {
  auto copy = CopyOf(roles, 1, [&](const Item& row) {
    auto* role = dynamic_cast<const RoleItem*>(&row);
    return role && role->roleType == type && role->roleID == id;
  });
  if (!copy) Log::Warning("未找到ID为{}的角色", id);
  return copy;
}

std::shared_ptr<Item> ItemDatabase::GetRandomIn(int first, int last) const {
  return GetItem(Runtime::Get().random.Range(first, last + 1), 1);
}

// These ranges start at the first ids of the equipment blocks. Their ends are fixed numbers, so a
// kind added to a block is not drawn until its range is widened.
std::shared_ptr<Item> ItemDatabase::GetRandomLowEquipent() const { return GetRandomIn(100, 106); }
std::shared_ptr<Item> ItemDatabase::GetRandomMediumEquipent() const { return GetRandomIn(120, 126); }
std::shared_ptr<Item> ItemDatabase::GetRandomHighEquipent() const { return GetRandomIn(140, 144); }
std::shared_ptr<Item> ItemDatabase::GetRandomPrefectEquipent() const { return GetRandomIn(160, 164); }
std::shared_ptr<Item> ItemDatabase::GetRandomGodEquipent() const { return GetRandomIn(180, 186); }

std::shared_ptr<Item> ItemDatabase::GetRandomConsumables() const {
  GlobalData* hub = GlobalData::I();
  const AdventureData* run = hub && hub->config ? hub->config->adventureData() : nullptr;
  // Id 25, Item_BundleCoins, joins the draw only from stage 4; without a run the range ends at 24.
  return GetRandomIn(20, run && run->stage >= 4 ? 25 : 24);
}

std::shared_ptr<Item> ItemDatabase::GetRandomRole() const {
  const int r = Runtime::Get().random.Range(1, 11);
  if (r <= 4) return GetRandomAssSkill();
  if (r <= 8) return GetRandomAssChar();
  return GetRandomFighter();
}

std::shared_ptr<Item> ItemDatabase::GetRandomFighter() const { return GetRandomRoleOf("Fighter", FighterIndex); }
std::shared_ptr<Item> ItemDatabase::GetRandomAssSkill() const { return GetRandomRoleOf("AssSkill", AssistSkillIndex); }
std::shared_ptr<Item> ItemDatabase::GetRandomAssChar() const { return GetRandomRoleOf("AssChar", AssistCharIndex); }

std::shared_ptr<Item> ItemDatabase::GetRandomRoleOf(const char* kind, int base) const {
  FighterPackage* package = FighterPackage::I();
  if (!package) return nullptr;
  const int n = static_cast<int>(package->GetDisplayList(kind, false, false).size());
  // Ids of super variants are holes, and locked roles are never drawn; with no role left the draw gives nothing.
  auto drawable = [&](int id) -> const RoleItem* {
    for (auto& row : roles)
      if (row->id == id)
        if (auto* role = dynamic_cast<const RoleItem*>(row.get())) {
          const BaseRoleData* data = package->GetRoleData(kind, role->roleID);
          return data && !data->isLocked() ? role : nullptr;
        }
    return nullptr;
  };
  bool any = false;
  // Makes sure a drawable id exists, because the loop below redraws until it hits one and would
  // otherwise never end. With base 300, n 3 and only 301 drawable, draws of 300 and 302 are thrown
  // away.
  for (int id = base; id < base + n && !any; ++id) any = drawable(id) != nullptr;
  if (!any) return nullptr;
  while (true) {
    const int id = Runtime::Get().random.Range(base, base + n);
    if (drawable(id)) return GetItem(id, 1);
  }
}

void ItemDatabase::Restore(Item& item) const {
  // An empty catalogue matches no name, so going on would empty the stack of every item passed in.
  if (!IsLoaded()) return;
  for (auto& row : allItems)
    if (row->name == item.name) {
      item.id = row->id;
      item.icon = row->icon;
      item.UpdateData();
      return;
    }
  item.stack = 0;
}

}  // namespace rift
