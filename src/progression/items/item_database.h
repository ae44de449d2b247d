// The item catalogue on the global hub's object: one template instance of every item kind, built once at start-up,
// from which independent copies are handed out by id, by name or at random; and the pictures and quality colours
// of the items.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/type.h"
#include "progression/items/item.h"

namespace rift {

class Sprite;

class ItemDatabase : public Component {
 public:
  static void Register(Type<ItemDatabase>& type);
  // The catalogue of the loaded objects, or null.
  static ItemDatabase* I();

  static constexpr int CoinId = 2;  // the coins of the shop and the rewards
  static constexpr int EquipmentIndex = 100;
  static constexpr int FighterIndex = 300;
  static constexpr int AssistSkillIndex = 400;
  static constexpr int AssistCharIndex = 450;

  static bool IsEquipent(int id) { return id >= 100 && id <= 149; }
  static bool IsFighter(int id) { return id >= 300 && id <= 349; }
  static bool IsAssSkill(int id) { return id >= 400 && id <= 449; }
  static bool IsAssChar(int id) { return id >= 450 && id <= 499; }
  bool IsLoaded() const { return !allItems.empty(); }

  // (Re)builds the catalogue; the load sequence calls it once, after the role catalogue exists.
  void LoadItemData();

  // A copy of item `id` holding `num` units, or null when the catalogue has none.
  std::shared_ptr<Item> GetItem(int id, int num) const;
  // The catalogue's own instance (for its picture), or null.
  Item* GetItemQuote(int id) const;
  std::shared_ptr<Item> GetItemByName(const std::string& name, int num) const;
  std::shared_ptr<Item> GetItemDataRandom(int id, int min, int max) const;
  std::shared_ptr<Item> GetRole(const std::string& type, const std::string& id) const;
  std::shared_ptr<Item> GetRandomLowEquipent() const;
  std::shared_ptr<Item> GetRandomMediumEquipent() const;
  std::shared_ptr<Item> GetRandomHighEquipent() const;
  std::shared_ptr<Item> GetRandomPrefectEquipent() const;
  std::shared_ptr<Item> GetRandomGodEquipent() const;
  std::shared_ptr<Item> GetRandomConsumables() const;
  std::shared_ptr<Item> GetRandomRole() const;
  // A role of the kind that is not locked; null when the kind has no such role.
  std::shared_ptr<Item> GetRandomFighter() const;
  std::shared_ptr<Item> GetRandomAssSkill() const;
  std::shared_ptr<Item> GetRandomAssChar() const;

  // Brings an item read from a save back in line with the catalogue: a kind the catalogue still has takes its
  // row's id, picture and data; a kind that has left it comes back empty, for the bag to drop.
  void Restore(Item& item) const;

  std::vector<std::shared_ptr<Item>> items, consumables, equipents, roles, allItems;
  std::vector<glm::vec4> qualityColors;
  std::vector<std::shared_ptr<Sprite>> itemIcons, consumablesSprites, equipmentIcons;

 private:
  std::shared_ptr<Item> GetRandomRoleOf(const char* kind, int base) const;
  std::shared_ptr<Item> GetRandomIn(int first, int last) const;

  int _currentIDIndex = 0;
  int _currentEquipmentSpriteIndex = 0;
};

}  // namespace rift
