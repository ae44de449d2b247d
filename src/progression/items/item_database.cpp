#include "progression/items/item_database.h"

#include "engine/core/log.h"

namespace rift {

RIFT_REGISTER(ItemDatabase, Component);

void ItemDatabase::LoadItemData() {
  items.clear();
  loaded_ = true;
  Log::Info("加载物品数据完成({})", items.size());
}

std::shared_ptr<Item> ItemDatabase::GetItemData(int id) const {
  for (auto& item : items)
    if (item->id == id) return item;
  Log::Warning("未找到id为{}的元素", id);
  return nullptr;
}

}  // namespace rift
