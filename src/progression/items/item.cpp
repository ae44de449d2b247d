/*
 * Keeps a registry of item types and uses it to create and copy items without knowing their class.
 * Each type registers itself during static initialisation with a name, a type index and functions
 * to make and copy it; Item::Copy and ItemKinds::Make then look it up. RoleItem fills its texts,
 * price, id and icon from the role data, while GetIcon falls back on the database row.
 */
#include "progression/items/item.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "foundation/global_data.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/roles/fighter_package.h"
#include "progression/adventure/adventure_data.h"
#include "progression/items/equipment.h"
#include "progression/items/item_database.h"

namespace rift {

Equipment* Item::equipment() { return dynamic_cast<Equipment*>(this); }
const Equipment* Item::equipment() const { return dynamic_cast<const Equipment*>(this); }

// Looks up the dynamic type, so a piece of equipment is copied as itself. An unregistered type
// ends in the fallback, which keeps only the Item part.
std::shared_ptr<Item> Item::Copy() const {
  const ItemKinds::Kind* kind = ItemKinds::Find(typeid(*this));
  return kind ? kind->copy(*this) : std::make_shared<Item>(*this);
}

// UpdateData goes first because some kinds, such as RoleItem, set their icon there. An icon found
// in the database is kept for later calls.
std::shared_ptr<Sprite> Item::GetIcon() {
  UpdateData();
  if (icon) return icon;
  if (ItemDatabase* database = Database())
    if (const Item* row = database->GetItemQuote(id)) icon = row->icon;
  return icon;
}

AdventureData* Item::Data() {
  GlobalData* hub = GlobalData::I();
  return hub && hub->config ? hub->config->adventureData() : nullptr;
}

ItemDatabase* Item::Database() { return ItemDatabase::I(); }

// A function-local static, so it exists as soon as the first file registers a type, whatever order
// the files are initialised in.
std::vector<ItemKinds::Kind>& ItemKinds::kinds() {
  static std::vector<Kind> all;
  return all;
}

const ItemKinds::Kind* ItemKinds::Find(std::type_index type) {
  for (auto& kind : kinds())
    if (kind.type == type) return &kind;
  return nullptr;
}

std::shared_ptr<Item> ItemKinds::Make(std::type_index type) {
  const Kind* kind = Find(type);
  return kind ? kind->make() : nullptr;
}

std::shared_ptr<Item> ItemKinds::Make(const std::string& name) {
  for (auto& kind : kinds())
    if (kind.name == name) return kind.make();
  return nullptr;
}

RoleItem::RoleItem(std::string type, std::string role) : roleType(std::move(type)), roleID(std::move(role)) {}

void RoleItem::UpdateData() {
  if (roleType.empty() || roleID.empty()) return;
  FighterPackage* package = FighterPackage::I();
  const BaseRoleData* data = package ? package->GetRoleData(roleType, roleID) : nullptr;
  if (!data) return;
  const std::string display = data->GetName(".");
  std::string prefix;
  int base = 0;
  if (roleType == "Fighter") {
    const auto* fighter = dynamic_cast<const FighterData*>(data);
    // Data that is not FighterData is treated as level D, which falls to the default and leaves
    // `value` as it was.
    switch (fighter ? fighter->level : FighterData::FighterLevel::D) {
      case FighterData::FighterLevel::C:
        value = 75;
        break;
      case FighterData::FighterLevel::B:
        value = 100;
        break;
      case FighterData::FighterLevel::A:
        value = 250;
        break;
      case FighterData::FighterLevel::S:
        value = 400;
        break;
      default:
        break;
    }
    prefix = "人物";
    base = ItemDatabase::FighterIndex;
  } else if (roleType == "AssSkill") {
    value = 50;
    prefix = "秘术";
    base = ItemDatabase::AssistSkillIndex;
  } else {
    value = 50;
    prefix = "支援";
    base = ItemDatabase::AssistCharIndex;
  }
  name = display;
  // The id is the category's base plus the role's place in the display list, so it shifts when
  // that list is reordered; roleID is the stable key.
  id = base + package->GetDisplayListIndex(roleType, roleID, false, false);
  description = prefix + ":" + display;
  icon = data->GetFaceIcon();
}

std::shared_ptr<Item> ItemSaveData::item() const {
  ItemDatabase* database = ItemDatabase::I();
  return database ? database->GetItem(id, 1) : nullptr;
}

static const bool itemRegistered [[maybe_unused]] = ItemKinds::Add<Item>("Item");
static const bool roleItemRegistered [[maybe_unused]] = ItemKinds::Add<RoleItem>("RoleItem");

}  // namespace rift
