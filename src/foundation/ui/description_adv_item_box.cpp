/*
 * Adds use, equip, unequip and sell actions to the item box, all working through one store shared
 * by the boxes. Each action changes the item or the store and then calls UpdateData, which looks
 * the item up again and either refreshes the texts or closes the box. SetItem relies on the same
 * check before it wires the buttons, so a box whose item cannot be found closes straight away.
 */
#include "foundation/ui/description_adv_item_box.h"

#include <fmt/format.h>

#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/text.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "progression/items/item.h"

namespace rift {

namespace {
// Weak, so the boxes do not keep the store alive once its owner lets it go; Store() then returns
// null.
std::weak_ptr<AdventureItemStore> g_store;
constexpr int kSellLook = 1;
}  // namespace

void DescriptionAdvItemBox::Register(Type<DescriptionAdvItemBox>& type) {
  type.Field("valueText", &DescriptionAdvItemBox::valueText)
      .Field("usebutton", &DescriptionAdvItemBox::usebutton)
      .Field("sellbutton", &DescriptionAdvItemBox::sellbutton)
      .Event("UseItem", &DescriptionAdvItemBox::UseItem)
      .Event("SellItem", &DescriptionAdvItemBox::SellItem);
}
RIFT_REGISTER(DescriptionAdvItemBox, DescriptionItemBox);

void DescriptionAdvItemBox::SetStore(std::weak_ptr<AdventureItemStore> store) { g_store = std::move(store); }

std::shared_ptr<AdventureItemStore> DescriptionAdvItemBox::Store() { return g_store.lock(); }

void DescriptionAdvItemBox::SetItem(std::shared_ptr<Item> shown) {
  DescriptionItemBox::SetItem(std::move(shown));
  // The base call reaches this class's UpdateData, which may already have begun closing the box;
  // its buttons then stay unwired.
  if (!item || isClosing()) return;
  const bool isEquipment = item->equipment() != nullptr;
  if (ButtonCtrler* use = usebutton.get()) {
    use->Initial("使用", -1, [this] { UseItem(); });
    if (isEquipment && item->areaName == "equiped") {
      SetNoSelling();
      use->SetButton("卸下");
    } else if (isEquipment && item->areaName == "bag") {
      use->SetButton("装备");
    }
  }
  if (ButtonCtrler* sell = sellbutton.get()) sell->Initial("出售", kSellLook, [this] { SellItem(); });
  // A negative value marks an item that cannot be sold; 0 still counts as a price.
  if (item->value < 0) SetNoSelling();
}

void DescriptionAdvItemBox::SetNoSelling() {
  if (ButtonCtrler* use = usebutton.get()) {
    if (RectTransform* rect = use->rectTransform()) rect->anchoredPosition.x = 0;
  }
  if (ButtonCtrler* sell = sellbutton.get()) sell->object().SetActive(false);
}

void DescriptionAdvItemBox::UpdateData() {
  std::shared_ptr<AdventureItemStore> store = Store();
  std::shared_ptr<Item> live;
  if (store && item && (item->areaName == "equiped" || item->areaName == "bag"))
    live = store->GetItem(item->areaName, item->index);
  if (store) store->UpdateUI();
  // The null tests come first because the id is read through live. The id has to match because the
  // index may now hold something else: if the item at bag index 2 is sold and another takes that
  // index, the different id closes the box.
  const bool stillHere = item && !Item::IsNull(item.get()) && !Item::IsNull(live.get()) && live->id == item->id &&
                         item->areaName == initArea;
  if (!stillHere) {
    Destroy();
    return;
  }
  // From here the box holds the store's own current object, so the texts show its present stack
  // and value.
  item = std::move(live);
  DescriptionItemBox::UpdateData();
  if (Text* value = valueText.get())
    value->text = item->value < 0 ? std::string("价值:无法出售") : fmt::format("价值:{}", item->value);
}

void DescriptionAdvItemBox::UseItem() {
  if (isClosing() || !item) return;
  // Equipment equips from the bag and unequips from its slot; other items apply their effect.
  std::shared_ptr<Item> used = item;
  // The local pointer keeps the item alive through the call, even if the box's own pointer is
  // replaced meanwhile.
  used->OnUse();
  UpdateData();
}

void DescriptionAdvItemBox::SellItem() {
  if (isClosing() || !item) return;
  if (std::shared_ptr<AdventureItemStore> store = Store()) store->SellItem(item);
  UpdateData();
}

void DescriptionAdvItemBox::UnEquip() {
  if (isClosing() || !item) return;
  if (std::shared_ptr<AdventureItemStore> store = Store()) store->UnEquip(item->index);
  UpdateData();
}

}  // namespace rift
