#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/text.h"
#include "fixtures/fixture_catalogue.h"
#include "fixtures/menu_screens.h"
#include "foundation/global_data.h"
#include "foundation/ui/frames/item_frame_ui.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "frontend/shop/shop_menu.h"
#include "progression/items/item.h"
#include "progression/items/item_database.h"

namespace rift {
namespace {

// The shipped shop window over the small catalogue ("Luffy" a locked fighter, "Naruto_xx" not in it).
class Shop : public testing::MenuScreens {
 protected:
  void SetUp() override {
    MenuScreens::SetUp();
    Resources::Load<Template>("Prefabs/0_Initialize/UIRoot")->Instantiate(nullptr);
    items = hub->object().AddComponent<ItemDatabase>();
    catalogue = std::make_unique<testing::FixtureCatalogue>(rt);
    Frames(2);
    items->LoadItemData();
    logId_ = Log::AddListener([this](LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  void TearDown() override { Log::RemoveListener(logId_); }
  ShopMenu* Open() {
    Object* made = Make("Prefabs/UI/Shop/ShopMenu");
    Seconds(0.6f);
    return made ? made->GetComponent<ShopMenu>() : nullptr;
  }
  // The last toast, as the log keeps it.
  std::string LastTip() const {
    for (auto it = log.rbegin(); it != log.rend(); ++it)
      if (it->rfind("提示：", 0) == 0) return it->substr(std::string("提示：").size());
    return "";
  }
  static bool Shows(const Object* o) { return o && o->activeSelf(); }

  ItemDatabase* items = nullptr;
  std::unique_ptr<testing::FixtureCatalogue> catalogue;
  std::vector<std::string> log;
  int logId_ = 0;
};

TEST_F(Shop, EightFramesInRowsOfFourAndAFighterTheGameLacksIsNotOnSale) {
  ShopMenu* shop = Open();
  ASSERT_NE(shop, nullptr);
  ASSERT_EQ(shop->itemFrameUIs.size(), 8u);
  // With the window's sizes: the fifth frame starts the second row.
  const float stepX = shop->cellWidth + shop->spacingX, stepY = shop->cellHeight + shop->spacingY;
  for (int i = 0; i < 8; ++i) {
    auto* rect = shop->itemFrameUIs[i]->object().GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, (i % 4) * stepX) << i;
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -(i / 4) * stepY) << i;
  }
  // "Naruto_xx" is not in this game yet: its frame is empty like the other seven, and nothing can be bought.
  ASSERT_EQ(shop->goods.size(), 1u);
  EXPECT_EQ(shop->goods[0].sellData, nullptr);
  EXPECT_EQ(shop->goods[0].buyCount, 1980);
  for (auto& frame : shop->itemFrameUIs) {
    EXPECT_TRUE(Shows(frame->emptySign.get()));
    EXPECT_FALSE(Shows(&frame->sellButton->object()));
    // Nor can the slot under the sign be clicked or take the keys' focus.
    EXPECT_FALSE(Shows(&frame->itemFrameUI->object()));
  }
}

TEST_F(Shop, BuyingAFighterUnlocksItOnceAndRedrawsTheCoins) {
  ShopMenu* shop = Open();
  ASSERT_NE(shop, nullptr);
  SellItemShopFrameUI* frame = shop->itemFrameUIs[0].get();
  struct Case {
    const char* name;
    int coins;
    int coinsAfter;
    const char* tip;
    bool soldOut;
  };
  const Case cases[] = {
      {"one short", 1979, 1979, "金币不足", false},
      {"exactly the price", 1980, 0, "购买成功！", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hub->config->coin = c.coins;
    frame->SetData(Goods(items->GetRole("Fighter", "Luffy"), Goods::Coin, 1980));
    ASSERT_TRUE(Shows(&frame->sellButton->object()));
    EXPECT_TRUE(Shows(&frame->itemFrameUI->object()));
    EXPECT_EQ(frame->sellButton->txt->text, "1980");
    frame->sellButton->button->Press();
    Frames(2);
    EXPECT_EQ(hub->config->coin, c.coinsAfter);
    EXPECT_EQ(LastTip(), c.tip);
    EXPECT_EQ(shop->coinText->text, std::to_string(c.coinsAfter));  // redrawn after the purchase
    EXPECT_EQ(Shows(frame->sellOutSign.get()), c.soldOut);
    EXPECT_EQ(hub->config->roleSaveDataGroup->GetData("Fighter", "Luffy")->isLocked, !c.soldOut);
  }
  // An owned fighter shows sold out from the start of the next visit.
  frame->SetData(Goods(items->GetRole("Fighter", "Luffy"), Goods::Coin, 1980));
  EXPECT_TRUE(Shows(frame->sellOutSign.get()));
  EXPECT_FALSE(Shows(&frame->sellButton->object()));
}

}  // namespace
}  // namespace rift
