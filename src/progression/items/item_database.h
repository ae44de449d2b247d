// The item catalogue on the global hub's object: the lists of currencies, consumables, equipment and roles, and
// the colours of the item qualities. The catalogue's content comes with the challenge modes; until then the lists
// hold what the registered item classes provide.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/type.h"
#include "progression/items/item.h"

namespace rift {

class ItemDatabase : public Component {
 public:
  static void Register(Type<ItemDatabase>& type) { type.Field("qualityColors", &ItemDatabase::qualityColors); }

  // (Re)builds the catalogue lists; the load sequence calls it once before the configuration is read.
  void LoadItemData();

  // A catalogue copy of item `id`, or null when the catalogue has none.
  std::shared_ptr<Item> GetItemData(int id) const;

  std::vector<glm::vec4> qualityColors;
  std::vector<std::shared_ptr<Item>> items;

 private:
  bool loaded_ = false;
};

}  // namespace rift
