/*
 * Lays out the sale frames, fills them from the goods list and carries out a purchase.
 * ShopMenu::Start makes the frames, points them back at the menu and hands over an offer through
 * SetData, which ends in UpdateData. Sell takes the currency, unlocks the fighter and runs
 * UpdateData again, so the sold-out state is read from the role save data rather than kept in the
 * frame. The coin total comes from the shared GameConfig.
 */
#include "frontend/shop/shop_menu.h"

#include "engine/core/runtime.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/text.h"
#include "foundation/global_data.h"
#include "foundation/ui/frames/item_frame_ui.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "progression/items/item.h"
#include "progression/items/item_database.h"

namespace rift {
namespace {

// Null both for an empty offer and for an item that is not a role, so callers test the result
// first.
const RoleItem* RoleOf(const Goods& goods) { return dynamic_cast<const RoleItem*>(goods.sellData.get()); }

}  // namespace

void SellItemShopFrameUI::Register(Type<SellItemShopFrameUI>& type) {
  type.Field("currencySprites", &SellItemShopFrameUI::currencySprites)
      .Field("currencyScale", &SellItemShopFrameUI::currencyScale)
      .Event("UpdateData", &SellItemShopFrameUI::UpdateData);
}
RIFT_REGISTER(SellItemShopFrameUI, SellItemFrameUI);

void SellItemShopFrameUI::SetData(Goods data) {
  goods = std::move(data);
  UpdateData();
}

void SellItemShopFrameUI::UpdateData() {
  const Item* item = goods.sellData.get();
  // An item with id 0 counts as no item, and a price of 0 as no offer.
  if (!item || item->id == 0 || goods.buyCount == 0) {
    Empty();
    return;
  }
  if (ItemFrameUI* frame = itemFrameUI.get()) frame->SetItem(goods.sellData);
  if (Text* name = nameText.get()) name->text = item->name;
  GameConfig* config = GlobalData::Config();
  const RoleItem* role = RoleOf(goods);
  const RoleSaveData* record = role && config && config->roleSaveDataGroup
                                   ? config->roleSaveDataGroup->GetData(role->roleType, role->roleID)
                                   : nullptr;
  // A fighter without a record stays on sale; the record must exist and be unlocked to show sold
  // out.
  if (record && !record->isLocked) {
    SellOut();
    return;
  }
  Selling();
  if (ButtonCtrler* button = sellButton.get()) button->SetButton(std::to_string(goods.buyCount));
  // The price's currency beside it; without a picture the button showed a blank square there.
  if (goods.buyType >= 0 && goods.buyType < static_cast<int>(currencySprites.size()))
    SetBuyImage(currencySprites[static_cast<size_t>(goods.buyType)], currencyScale);
}

void SellItemShopFrameUI::Sell() {
  if (sellAction) sellAction();
  UIUtilsCtrler* ui = UIUtilsCtrler::I();
  if (goods.sellData && goods.buyCount > 0) {
    // Having exactly the price is enough: 1980 coins against 1980 pass, while 1979 get the tip and
    // nothing is taken.
    if (goods.GetCurrency() < goods.buyCount) {
      if (ui) ui->CreatTip(goods.GetCurrencyName() + "不足");
    } else {
      if (ui) ui->CreatTip("购买成功！");
      goods.RemoveCurrency(goods.buyCount);
      GameConfig* config = GlobalData::Config();
      if (const RoleItem* role = RoleOf(goods); role && config && config->roleSaveDataGroup)
        config->roleSaveDataGroup->UnlockFighter(role->roleID);
    }
  }
  // Comes after the unlock, so the record read there already turns the frame to sold out.
  UpdateData();
  if (ShopMenu* menu = shop.get()) menu->UpdateUI();
}

void ShopMenu::Register(Type<ShopMenu>& type) {
  type.Field("coinText", &ShopMenu::coinText)
      .Field("sellFrame", &ShopMenu::sellFrame)
      .Field("frameTransform", &ShopMenu::frameTransform)
      .Field("cellWidth", &ShopMenu::cellWidth)
      .Field("cellHeight", &ShopMenu::cellHeight)
      .Field("spacingX", &ShopMenu::spacingX)
      .Field("spacingY", &ShopMenu::spacingY)
      .Field("columnCount", &ShopMenu::columnCount)
      .Event("UpdateUI", &ShopMenu::UpdateUI);
}
RIFT_REGISTER(ShopMenu, Component);

std::vector<Goods> ShopMenu::GameGoods() {
  ItemDatabase* items = ItemDatabase::I();
  // A fighter the catalogue lacks gives no item, and its frame shows empty.
  return {Goods(items ? items->GetRole("Fighter", "Naruto_xx") : nullptr, Goods::Coin, 1980)};
}

void ShopMenu::Start() {
  // Done before the early return below, so the coins show even when no frames can be made.
  UpdateUI();
  goods = GameGoods();
  RectTransform* parent = frameTransform.get();
  if (!sellFrame || !parent) return;
  // Zero columns would make the division and remainder below undefined, so at least one is used.
  const int columns = std::max(1, columnCount);
  for (int i = 0; i < kFrames; ++i) {
    Object* made = Runtime::Get().Instantiate(*sellFrame->root, &parent->object());
    auto* frame = made ? made->GetComponent<SellItemShopFrameUI>() : nullptr;
    if (!frame) continue;
    if (auto* rect = made->GetComponent<RectTransform>()) {
      // Anchors and pivot sit at the parent's top left corner, so rows go down with negative y.
      rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
      // With four columns, i = 5 is column 1 of row 1: x = 1 * (150 + 20) = 170 and y = -1 * (200
      // + 20) = -220.
      rect->anchoredPosition = {(i % columns) * (cellWidth + spacingX), -(i / columns) * (cellHeight + spacingY)};
    }
    frame->shop = this;
    // Frames past the end of the list are emptied: with one offer, frame 0 gets it and 1 to 7 stay
    // bare.
    if (i < static_cast<int>(goods.size()))
      frame->SetData(goods[i]);
    else
      frame->Empty();
    itemFrameUIs.emplace_back(frame);
  }
}

void ShopMenu::UpdateUI() {
  GameConfig* config = GlobalData::Config();
  if (Text* coins = coinText.get(); coins && config) coins->text = std::to_string(config->coin);
}

}  // namespace rift
