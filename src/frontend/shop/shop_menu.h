// The shop window of the main menu: eight sale frames in a grid of four to a row, filled from the game's goods list
// (the fighter "Naruto_xx" for 1980 coins); the rest stay empty. A bought fighter is unlocked at once and its frame
// shows sold out; the coins are redrawn after every purchase. It grows in and shrinks away; Esc, its back button or a
// click beside it closes it.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"
#include "frontend/shop/sell_item_frame_ui.h"
#include "progression/records/goods.h"

namespace rift {

class RectTransform;
class ShopMenu;
class Template;
class Sprite;
class Text;

// A frame of the main menu's shop: one offer, bought for its price in its currency.
class SellItemShopFrameUI final : public SellItemFrameUI {
 public:
  static void Register(Type<SellItemShopFrameUI>& type);

  void Sell() override;
  virtual void SetData(Goods data);
  // Shows the offer: sold out when its fighter is unlocked already, empty without an item or a price.
  virtual void UpdateData();

  Goods goods;
  Ref<ShopMenu> shop;  // redrawn after a purchase
  // The picture of each currency beside the price: copper, silver, coins.
  std::vector<std::shared_ptr<Sprite>> currencySprites;
  float currencyScale = 0.27f;
};

class ShopMenu final : public Component {
 public:
  static void Register(Type<ShopMenu>& type);
  void Start() override;

  static constexpr int kFrames = 8;

  void UpdateUI();
  // The game's goods list.
  static std::vector<Goods> GameGoods();

  Ref<Text> coinText;
  std::shared_ptr<Template> sellFrame;
  Ref<RectTransform> frameTransform;
  std::vector<Ref<SellItemShopFrameUI>> itemFrameUIs;
  std::vector<Goods> goods;
  float cellWidth = 150;
  float cellHeight = 200;
  float spacingX = 20;
  float spacingY = 20;
  int columnCount = 4;
};

}  // namespace rift
