/*
 * Draws the adventure's shop and bag and passes the player's actions on to the current run's store
 * and inventory, which hold the real state. Each shop frame keeps only an index and looks its
 * offer up again whenever it draws or sells; the bag hands its frames the items by position. After
 * an action the panel redraws itself from the run through UpdateUI, and onChanged tells its opener
 * about the change. Both Start methods build the frames first, because UpdateUI fills only frames
 * that exist.
 */
#include "frontend/adventure/panels/adv_store_ui.h"

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/text.h"
#include "frontend/challenge/show_fighter_ui.h"
#include "foundation/ui/animation/transitional_ui.h"
#include "foundation/ui/frames/item_frame_ui.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "foundation/ui/widgets/enable_box.h"
#include "progression/adventure/adventure_data.h"
#include "progression/items/item_database.h"
#include "progression/shop/adv_store.h"

namespace rift {

namespace {

// A quality outside the table, or a missing item database, gives plain white.
glm::vec4 ItemColor(int quality) {
  ItemDatabase* items = ItemDatabase::I();
  if (!items || quality < 0 || quality >= static_cast<int>(items->qualityColors.size())) return glm::vec4(1);
  return items->qualityColors[static_cast<size_t>(quality)];
}

Object* Place(const std::shared_ptr<Template>& templ, RectTransform* parent, glm::vec2 at, const std::string& name) {
  if (!templ || !parent) return nullptr;
  Object* made = Runtime::Get().Instantiate(*templ->root, &parent->object());
  if (!made) return nullptr;
  made->SetName(name);
  if (auto* rect = made->GetComponent<RectTransform>()) {
    // Anchors and pivot all go to the top left corner, so `at` is the offset between the parent's
    // corner and the object's, and lines further down have a negative y.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
    rect->anchoredPosition = at;
  }
  return made;
}

std::string Silver(const AdventureData* run) { return run ? std::to_string(run->silverFragment()) : "0"; }

// A discount as the shop says it: 0.75 is "七五折", 0.5 is "五折".
std::string DiscountName(float discount) {
  static const char* const kDigits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  // Counts hundredths despite its name: 0.85 gives 85, whose digits 8 and 5 become 八五折. Rounding
  // is needed because a float can lie just below its decimal value, and truncation would then lose
  // a step.
  const int tenths = static_cast<int>(std::lround(discount * 100));
  const int first = tenths / 10, second = tenths % 10;
  // The clamp keeps the lookup inside the table. A discount of exactly 1 would give 10 here, but
  // UpdateUI asks for a name only when the discount differs from 1.
  std::string name = kDigits[std::clamp(first, 0, 9)];
  // A zero second digit is left out, so 0.8 reads 八折.
  if (second != 0) name += kDigits[second];
  return name + "折";
}

}  // namespace

// ---- One offer ----

void AdventureSellItemFrameUI::Register(Type<AdventureSellItemFrameUI>& type) {
  type.Field("index", &AdventureSellItemFrameUI::index)
      .Field("currencyScale", &AdventureSellItemFrameUI::currencyScale)
      .Event("UpdateData", &AdventureSellItemFrameUI::UpdateData);
}
RIFT_REGISTER(AdventureSellItemFrameUI, SellItemFrameUI);

// Looked up by index at each call, so a frame holds no pointer to an offer that a refresh may have
// replaced. The store keeps ownership; null means no run or no offer at this index.
AdvGoods* AdventureSellItemFrameUI::goods() const {
  AdvStore* store = AdvStoreUI::Store();
  if (!store || index < 0 || index >= static_cast<int>(store->goods.size())) return nullptr;
  return store->goods[static_cast<size_t>(index)].get();
}

// The price after the store's discount, or 0 when there is no offer to price.
int AdventureSellItemFrameUI::cost() const {
  AdvStore* store = AdvStoreUI::Store();
  const AdvGoods* offer = goods();
  return store && offer ? store->Cost(*offer) : 0;
}

void AdventureSellItemFrameUI::SetData(int offer) {
  index = offer;
  UpdateData();
}

void AdventureSellItemFrameUI::UpdateData() {
  const AdvGoods* offer = goods();
  // ShowWare and Selling read sellData and buyData without testing them, so a frame must come
  // through this check before it shows an offer. An item id of 0 counts as no offer.
  if (!offer || !offer->sellData || !offer->buyData || offer->sellData->id == 0) {
    Empty();
    return;
  }
  // limitTime is what remains to be bought: above zero the offer is on sale, otherwise it still
  // shows its ware but as sold out.
  if (offer->limitTime > 0)
    Selling();
  else
    SellOut();
}

void AdventureSellItemFrameUI::Selling() {
  SellItemFrameUI::Selling();
  const AdvGoods* offer = goods();
  AdvStore* store = AdvStoreUI::Store();
  if (!offer || !store) return;
  // The currency item's stack is the full price; cost() is the discounted one.
  const int price = offer->buyData->stack;
  // A discounted offer shows its price struck through before what it costs now.
  if (ButtonCtrler* b = sellButton.get())
    b->SetButton(store->discount != 1 ? fmt::format("<s> {}  </s>{}", price, cost()) : std::to_string(price));
  ShowWare();
}

// The base class sets the sold-out look first, then the ware is drawn so that the player still
// sees what was there.
void AdventureSellItemFrameUI::SellOut() {
  SellItemFrameUI::SellOut();
  ShowWare();
}

void AdventureSellItemFrameUI::ShowWare() {
  const AdvGoods* offer = goods();
  if (!offer) return;
  if (ItemFrameUI* frame = itemFrameUI.get()) frame->SetItem(offer->sellData);
  if (Text* name = nameText.get()) {
    name->text = offer->sellData->name;
    name->color = ItemColor(offer->sellData->quality);
  }
  SetBuyImage(offer->buyData->GetIcon(), currencyScale);
}

void AdventureSellItemFrameUI::Empty() { SellItemFrameUI::Empty(); }

void AdventureSellItemFrameUI::Sell() {
  SellItemFrameUI::Sell();
  AdvStore* store = AdvStoreUI::Store();
  if (store) {
    // Buy answers with the reason for a refusal, and an empty string means the purchase went
    // through.
    const std::string refusal = store->Buy(index);
    ShowTip(refusal.empty() ? "购买成功！" : refusal);
  }
  UpdateData();
  // One purchase changes the silver shown by the whole shop, so the panel redraws along with this
  // frame.
  if (AdvStoreUI* shop = storeUI.get()) shop->UpdateUI();
}

// ---- The shop ----

void AdvStoreUI::Register(Type<AdvStoreUI>& type) {
  type.Field("itemFramePrefab", &AdvStoreUI::itemFramePrefab)
      .Field("itemFrameParent", &AdvStoreUI::itemFrameParent)
      .Field("button", &AdvStoreUI::button)
      .Field("lockBox", &AdvStoreUI::lockBox)
      .Field("silverText", &AdvStoreUI::silverText)
      .Field("discountText", &AdvStoreUI::discountText)
      .Event("UpdateUI", &AdvStoreUI::UpdateUI)
      .Event("UpdateGoods", &AdvStoreUI::UpdateGoods)
      .Event("Exit", &AdvStoreUI::Exit);
}
RIFT_REGISTER(AdvStoreUI, Component);

// Points into the current run, or is null without one; it is asked for anew at each use.
AdvStore* AdvStoreUI::Store() {
  AdventureData* run = AdventureData::Current();
  return run ? &run->store : nullptr;
}

void AdvStoreUI::Start() {
  if (ButtonCtrler* b = button.get()) b->Initial("刷新", -1, [this] { UpdateGoods(); });
  AdvStore* store = Store();
  for (int k = 0; k < AdvStore::slotCount; ++k) {
    // Frames fill a line from the left, 250 apart, and each new line starts 200 lower at x = 0.
    Object* made =
        Place(itemFramePrefab, itemFrameParent.get(),
              {250.0f * static_cast<float>(k % everyRowObjNum), -200.0f * static_cast<float>(k / everyRowObjNum)},
              (itemFramePrefab ? itemFramePrefab->root->name() : std::string("Offer")) + std::to_string(k));
    auto* frame = made ? made->GetComponent<AdventureSellItemFrameUI>() : nullptr;
    if (!frame) continue;
    frame->storeUI = this;
    // The index must be set before UpdateData, which finds the offer through it.
    frame->index = k;
    // A slot past the shop's offers keeps the template's look until offers exist.
    if (store && static_cast<int>(store->goods.size()) > k) frame->UpdateData();
    itemFrames.emplace_back(frame);
  }
  if (EnableBoxCtrler* box = lockBox.get())
    if (Button* b = box->button.get()) b->onClick.AddListener([this] { OnLockClicked(); }, this);
  UpdateUI();
}

void AdvStoreUI::OnLockClicked() {
  EnableBoxCtrler* box = lockBox.get();
  if (!box) return;
  // Kept at once, so that a purchase redrawing the shop shows the box as the player left it.
  if (AdvStore* store = Store()) store->isLock = box->isEnable();
  if (box->isEnable()) ShowTip("商店上锁后，在下回合将会自动解锁。");
}

void AdvStoreUI::UpdateUI() {
  // Without a run the panel keeps whatever it last showed.
  AdvStore* store = Store();
  if (!store) return;
  store->isNew = false;  // the offers count as seen
  // The box takes its state from the store, so a lock not yet written there would be lost at this
  // point.
  if (EnableBoxCtrler* box = lockBox.get()) box->SetSelect(store->isLock);
  if (ButtonCtrler* b = button.get())
    b->SetButton(store->freeTime > 0 ? fmt::format("免费刷新({})", store->freeTime)
                                     : fmt::format("刷新  {}", AdvStore::refreshPrice));
  if (Text* silver = silverText.get()) silver->text = Silver(AdventureData::Current());
  if (Text* note = discountText.get())
    note->text = store->discount != 1 ? "本轮商品" + DiscountName(store->discount) : std::string();
  // Frames whose index lies past the store's offers are left as they are.
  for (auto& frame : itemFrames)
    if (AdventureSellItemFrameUI* f = frame.get(); f && static_cast<int>(store->goods.size()) > f->index)
      f->UpdateData();
}

void AdvStoreUI::UpdateGoods() {
  if (AdvStore* store = Store()) {
    // A refused refresh only adds a tip; the redraw and the notice to the opener follow in either
    // case.
    const std::string refusal = store->Refresh();
    if (!refusal.empty()) ShowTip(refusal);
  }
  UpdateUI();
  Changed();
}

void AdvStoreUI::Changed() {
  if (onChanged) onChanged();
}

void AdvStoreUI::Exit() {
  // The lock is stored and the opener told before leaving, while the panel and its box still
  // exist. Without a TransitionalUI to play the way out, the object is destroyed directly.
  if (AdvStore* store = Store())
    if (EnableBoxCtrler* box = lockBox.get()) store->isLock = box->isEnable();
  Changed();
  if (auto* leave = object().GetComponent<TransitionalUI>())
    leave->Exit();
  else
    Runtime::Get().Destroy(&object());
}

// ---- The bag ----

void InventoryUI::Register(Type<InventoryUI>& type) {
  type.Field("fighterUI", &InventoryUI::fighterUI)
      .Field("itemFramePrefab", &InventoryUI::itemFramePrefab)
      .Field("itemFrameParent", &InventoryUI::itemFrameParent)
      .Field("equipmentRect", &InventoryUI::equipmentRect)
      .Field("sellAllButton", &InventoryUI::sellAllButton)
      .Field("silverText", &InventoryUI::silverText)
      .Field("countText", &InventoryUI::countText)
      .Field("enableBoxes", &InventoryUI::enableBoxes)
      .Event("UpdateUI", &InventoryUI::UpdateUI)
      .Event("SellItem", &InventoryUI::SellItem)
      .Event("Exit", &InventoryUI::Exit);
}
RIFT_REGISTER(InventoryUI, Component);

ItemFrameUI* InventoryUI::MakeSlot(RectTransform* parent, glm::vec2 at, const std::string& name) {
  Object* made = Place(itemFramePrefab, parent, at, name);
  auto* frame = made ? made->GetComponent<ItemFrameUI>() : nullptr;
  if (frame) frame->type = ItemFrameUI::AdventureEquipment;  // its box can wear, take off and sell
  return frame;
}

void InventoryUI::Start() {
  AdventureData* run = AdventureData::Current();
  if (run) run->inventory.UpdateIndex();
  CreatUI();
  _currentItemData = nullptr;
  // Without a run the row still gets three slots, which stay empty.
  const int slots = run ? run->equipmentCtrler.equipmentMax : 3;
  for (int k = 0; k < slots; ++k) {
    ItemFrameUI* frame =
        MakeSlot(equipmentRect.get(), {105.0f * static_cast<float>(k), 0}, "Equipment" + std::to_string(k));
    if (frame) equipmentFrames.emplace_back(frame);
  }
  // The row of worn pieces stays centred however many slots the run has (each slot is 96 wide), and shrinks to
  // fit its well when the run has more slots than three.
  if (RectTransform* row = equipmentRect.get()) {
    // Slots stand 105 apart and are 96 wide, so the last gap of 9 is taken off: three slots
    // measure 306, five measure 516.
    const float width = 105.0f * static_cast<float>(slots) - 9;
    auto* well = row->object().parent() ? row->object().parent()->GetComponent<RectTransform>() : nullptr;
    // The 24 leaves a margin inside the well. With no well to measure, the row's own width is used
    // and a row with slots keeps full scale.
    const float room = well ? well->size().x - 24 : width;
    // Five slots in a well 330 wide have room for 306, so the scale is 306 / 516, about 0.59. The
    // minimum of 1 stops a short row from being enlarged, and the lower bound on the divisor
    // covers a row without slots.
    const float scale = std::min(1.0f, room / std::max(width, 1.0f));
    row->object().localScale = glm::vec3(scale, scale, 1);
    // Half the scaled width to the left: -153 for three slots at full scale, and also for the five
    // in the example above.
    row->anchoredPosition.x = -width * scale / 2;
  }
  UpdateUI();
  if (ButtonCtrler* b = sellAllButton.get()) b->Initial("出售装备", -1, [this] { SellItem(); });
  for (auto& box : enableBoxes)
    if (EnableBoxCtrler* b = box.get()) b->SetSelect(false);
  // The bag opens with only the first box ticked, so a bulk sale covers quality 0 until the player
  // ticks more.
  if (!enableBoxes.empty())
    if (EnableBoxCtrler* first = enableBoxes.front().get()) first->SetSelect(true);
}

// Makes a frame for each place the bag can hold, filled or not. UpdateUI relies on their order, as
// it matches frames to items by position.
void InventoryUI::CreatUI() {
  RectTransform* parent = itemFrameParent.get();
  if (!parent) return;
  for (auto& child : parent->object().children()) Runtime::Get().Destroy(child.get());
  itemFrames.clear();
  for (int k = 0; k < Inventory::capacity; ++k) {
    const std::string name =
        (itemFramePrefab ? itemFramePrefab->root->name() : std::string("Slot")) + std::to_string(k);
    ItemFrameUI* frame = MakeSlot(
        parent, {120.0f * static_cast<float>(k % everyRowObjNum), -120.0f * static_cast<float>(k / everyRowObjNum)},
        name);
    if (!frame) continue;
    // The item is read from the frame at the click, so the listener stays right after later
    // redraws have given the frame another item.
    if (Button* b = frame->button.get()) b->onClick.AddListener([this, frame] { Select(frame->item()); }, this);
    itemFrames.emplace_back(frame);
  }
}

void InventoryUI::UpdateUI() {
  AdventureData* run = AdventureData::Current();
  if (!run) return;
  if (ShowFighterUI* view = fighterUI.get()) view->SetConfig(&run->fighterConfig);
  const auto& bag = run->inventory.items();
  // Frames beyond the end of the bag get null, which clears items sold since the last redraw.
  for (size_t k = 0; k < itemFrames.size(); ++k)
    if (ItemFrameUI* frame = itemFrames[k].get()) frame->SetItem(k < bag.size() ? bag[k] : nullptr);
  const auto& worn = run->equipmentCtrler.equipments;
  for (size_t k = 0; k < equipmentFrames.size(); ++k) {
    // A worn piece with a stack of 0 is treated like an empty slot.
    std::shared_ptr<Item> piece = k < worn.size() && worn[k] && worn[k]->stack != 0 ? worn[k] : nullptr;
    if (ItemFrameUI* frame = equipmentFrames[k].get()) frame->SetItem(piece);
  }
  if (Text* silver = silverText.get()) silver->text = Silver(run);
  int used = 0;
  // Places are counted by content, since the list may hold null items that take no room in the
  // count.
  for (auto& entry : bag)
    if (!Item::IsNull(entry.get())) ++used;
  if (Text* count = countText.get()) count->text = fmt::format("{}/{}", used, Inventory::capacity);
}

void InventoryUI::SellItem() {
  AdventureData* run = AdventureData::Current();
  if (!run) return;
  const auto bag = run->inventory.items();  // a copy: each sale changes the bag
  int sold = 0;
  for (const auto& entry : bag) {
    // Only equipment is sold in bulk; other items stay whatever boxes are ticked.
    if (Item::IsNull(entry.get()) || !ItemDatabase::IsEquipent(entry->id)) continue;
    const int q = entry->quality;
    // Quality doubles as the index of its tick box, and items above quality 2 are never sold this
    // way, even if there were more boxes.
    if (q < 0 || q > 2 || q >= static_cast<int>(enableBoxes.size())) continue;
    EnableBoxCtrler* box = enableBoxes[static_cast<size_t>(q)].get();
    if (!box || !box->isEnable()) continue;
    run->inventory.SellItem(*entry, false);
    // The count only chooses the message: one sale is enough for the success text.
    ++sold;
  }
  ShowTip(sold > 0 ? "批量出售成功" : "背包没有可出售的装备了");
  UpdateUI();
  if (onChanged) onChanged();
}

void InventoryUI::Select(const std::shared_ptr<Item>& item) { _currentItemData = item; }

void InventoryUI::Exit() {
  // The opener is told first, as the object may be destroyed below.
  if (onChanged) onChanged();
  if (auto* leave = object().GetComponent<TransitionalUI>())
    leave->Exit();
  else
    Runtime::Get().Destroy(&object());
}

}  // namespace rift
