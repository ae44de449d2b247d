/*
 * Opens the item, skill, achievement and got-item popups through a UIUtilsCtrler hub and checks
 * what they show, how their buttons act and when they go away. The HubPopups fixture puts the hub
 * on a root object, points Resources at a fixture folder and hands the item boxes a FakeStore; its
 * tests then step frames of 0.01 s by hand. Popups that may vanish are held in a Ref, which tests
 * false once the object is gone. The resource root and the store are set through static calls, so
 * both are put back after use.
 */
#include <gtest/gtest.h>

#include "fixtures/test_paths.h"
#include "engine/core/runtime.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/image.h"
#include "foundation/ui/achieve_notice_ui.h"
#include "foundation/ui/description_adv_item_box.h"
#include "foundation/ui/description_box.h"
#include "foundation/ui/frames/item_frame_ui.h"
#include "foundation/ui/get_item_tips_ui.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "progression/items/equipment.h"

namespace rift {
namespace {

// A consumable whose use spends one of the stack.
class Potion final : public Item {
 public:
  void OnUse() override { --stack; }
};

// The adventure's bag and slots, kept as plain lists; selling pays currency and takes the stack out.
class FakeStore final : public AdventureItemStore {
 public:
  std::shared_ptr<Item> GetItem(const std::string& area, int index) const override {
    // Any area name other than "bag" reads the worn list.
    const auto& list = area == "bag" ? bag : equiped;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : nullptr;
  }
  void SellItem(const std::shared_ptr<Item>& item) override {
    ++sales;
    // The price covers the whole stack: three potions worth 10 each bring 30.
    currency += item->value * item->stack;
    std::erase(bag, item);
  }
  void UnEquip(int) override {}
  void UpdateUI() override { ++redraws; }

  std::vector<std::shared_ptr<Item>> bag, equiped;
  int sales = 0, currency = 0, redraws = 0;
};

// T fixes the item's dynamic type, which is how the cases differ between Potion and Equipment. The
// default index 0 matches an item that stands first in its list.
template <class T>
std::shared_ptr<Item> MakeItem(int id, int stack, int value, const char* area, int index = 0) {
  auto item = std::make_shared<T>();
  item->id = id;
  item->name = "回春丹";
  item->stack = stack;
  item->value = value;
  item->areaName = area;
  item->index = index;
  return item;
}

class HubPopups : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = Resources::Root();
    // The root has to point at the fixtures before the box template is loaded below.
    Resources::SetRoot(std::string(rift::testing::kSourceAssets) + "/../tests/foundation/ui/fixtures");
    Object* root = rt.CreateObject("UIRoot");
    root->AddComponent<RectTransform>();
    hub = root->AddComponent<UIUtilsCtrler>();
    hub->descriptionAdvItemBox = Resources::Load<Template>("Prefabs/AdvItemBox");
    DescriptionAdvItemBox::SetStore(store);
  }
  void TearDown() override {
    DescriptionAdvItemBox::SetStore({});
    Resources::SetRoot(previousRoot_);
  }
  void Run(float seconds) {
    // The small margin absorbs float drift in t, so that Run(0.1f) gives ten frames and not
    // eleven.
    for (float t = 0; t < seconds - 1e-4f; t += 0.01f) rt.Frame(0.01);
  }
  DescriptionAdvItemBox* Open(std::shared_ptr<Item> item) {
    // The cast is unchecked and relies on the template carrying a DescriptionAdvItemBox; a null
    // result stays null.
    return static_cast<DescriptionAdvItemBox*>(hub->CreatDescriptionAdvItemBox(std::move(item)));
  }

  Runtime rt;
  UIUtilsCtrler* hub = nullptr;
  std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();

 private:
  std::string previousRoot_;
};

TEST_F(HubPopups, ADoubleClickOnSellSellsOnce) {
  store->bag.push_back(MakeItem<Potion>(7, 3, 10, "bag"));
  Ref<DescriptionAdvItemBox> box = Open(store->bag[0]);
  ASSERT_TRUE(box);
  Button* sell = box->sellbutton->button.get();
  sell->Press();
  sell->Press();
  sell->onClick.Invoke();  // a click that reaches the button whatever its state
  // Use is pressed after the sale as well: a sold item must not be spent by a box that is still on
  // its way out.
  box->usebutton->button->Press();
  EXPECT_EQ(store->sales, 1);
  EXPECT_EQ(store->currency, 30);
  EXPECT_EQ(store->bag.size(), 0u);
  EXPECT_TRUE(box->isClosing());
  // The closing box is still there after 0.95 s and gone after 1.05 s, which pins its lifetime to
  // about one second.
  Run(0.95f);
  EXPECT_TRUE(box);
  Run(0.1f);
  EXPECT_FALSE(box);
}

TEST_F(HubPopups, UseKeepsTheBoxOpenWhileTheStackLastsInItsPlace) {
  // A stack of two gives one use that leaves something (2 to 1, box stays) and one that empties it
  // (1 to 0, box closes).
  store->bag.push_back(MakeItem<Potion>(7, 2, 10, "bag"));
  Ref<DescriptionAdvItemBox> box = Open(store->bag[0]);
  Button* use = box->usebutton->button.get();
  use->Press();
  EXPECT_FALSE(box->isClosing());
  EXPECT_EQ(box->numText->text, "数量:1");
  use->Press();
  EXPECT_TRUE(box->isClosing());
  use->Press();  // the box is closing: the empty stack is not used again
  // The fake store keeps an emptied item in the bag, so a third use that got through would show
  // here as -1.
  EXPECT_EQ(store->bag[0]->stack, 0);

  // Another item taking the shown item's place closes the box too.
  store->bag[0] = MakeItem<Potion>(7, 5, 10, "bag");
  Ref<DescriptionAdvItemBox> second = Open(store->bag[0]);
  // The newcomer has the same area, index and stack as the shown item, so only its identity tells
  // the two apart.
  store->bag[0] = MakeItem<Potion>(8, 5, 10, "bag");
  second->UseItem();
  EXPECT_TRUE(second->isClosing());
  // The newcomer's stack is still 5: the box closed without using the wrong item.
  EXPECT_EQ(store->bag[0]->stack, 5);
}

TEST_F(HubPopups, ButtonsFollowTheItemsKindPlaceAndValue) {
  struct Case {
    const char* what;
    std::shared_ptr<Item> item;
    const char* useLabel;
    bool canSell;
    // For equipment the count label carries the quality name instead of a number: quality 1 reads
    // 精致装备, the default 普通装备.
    const char* count;
    const char* value;
  };
  auto worn = MakeItem<Equipment>(30, 1, 40, "equiped");
  worn->quality = 1;
  const Case cases[] = {
      {"potion in the bag", MakeItem<Potion>(7, 4, 10, "bag"), "使用", true, "数量:4", "价值:10"},
      {"unsellable potion", MakeItem<Potion>(9, 1, -1, "bag"), "使用", false, "数量:1", "价值:无法出售"},
      {"equipment in the bag", MakeItem<Equipment>(31, 1, 40, "bag"), "装备", true, "普通装备", "价值:40"},
      {"equipment worn", worn, "卸下", false, "精致装备", "价值:40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The item goes into both lists at index 0, so a lookup finds it whichever area its case
    // names.
    store->bag = {c.item};
    store->equiped = {c.item};
    Ref<DescriptionAdvItemBox> box = Open(c.item);
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->isClosing());
    EXPECT_EQ(box->usebutton->txt->text, c.useLabel);
    EXPECT_EQ(box->sellbutton->object().activeSelf(), c.canSell);
    // Beside a sell button the use button sits 150 to the left; alone it moves to the middle.
    EXPECT_EQ(box->usebutton->rectTransform()->anchoredPosition.x, c.canSell ? -150.0f : 0.0f);
    EXPECT_EQ(box->numText->text, c.count);
    EXPECT_EQ(box->valueText->text, c.value);
    // The box is removed before the next case, so that boxes do not pile up under the hub.
    rt.Destroy(&box->object());
    rt.Frame(0.01);
  }
  EXPECT_EQ(hub->CreatDescriptionAdvItemBox(nullptr), nullptr);
}

TEST_F(HubPopups, AchievementsFinishedTogetherShowOneAfterAnotherOnOnePanel) {
  hub->achieveNotice = Resources::Load<Template>("Prefabs/AchieveNotice");

  Ref<AchieveNoticeUI> first = hub->CreatAchieveUI({.title = "初出茅庐", .targetValue = 1, ._currentValue = 1});
  hub->CreatAchieveUI({.title = "百战老兵", .targetValue = 100, ._currentValue = 250});
  // No frame has run since the first call, so the panel is still showing the first title and the
  // later two only join its queue.
  AchieveNoticeUI* third = hub->CreatAchieveUI({.title = "连胜", .targetValue = 10, ._currentValue = 4});
  ASSERT_TRUE(first);
  EXPECT_EQ(third, first.get());
  EXPECT_EQ(first->achievements.size(), 3u);
  EXPECT_EQ(first->titleText->text, "初出茅庐");

  // Each notice holds the panel for about 3.5 s. The checks fall at 3.6, 7.1 and 10.6 s, just
  // after each change.
  Run(3.6f);
  EXPECT_EQ(first->titleText->text, "百战老兵");
  EXPECT_EQ(first->processImage->fillAmount, 1.0f);  // progress past the target shows a full bar
  EXPECT_EQ(first->processText->text, "250/100");
  Run(3.5f);
  EXPECT_EQ(first->titleText->text, "连胜");
  // 4 of 10 gives 0.4, so an unfinished achievement gets a partly filled bar.
  EXPECT_FLOAT_EQ(first->processImage->fillAmount, 0.4f);
  Run(3.5f);
  EXPECT_FALSE(first);  // the queue ran empty

  // The next achievement brings a new panel.
  EXPECT_NE(hub->CreatAchieveUI({.title = "再战"}), nullptr);
}

TEST_F(HubPopups, GotItemToastLaysOutByCharactersSlidesInAndRemovesItself) {
  hub->getItemTips = Resources::Load<Template>("Prefabs/GetItemTips");
  struct Case {
    const char* name;
    int stack;
    float labelX;  // the label is 360 wide
  };
  // The label starts at 180, half its width, and moves 25 left for each character past five: seven
  // give 180 - 50 = 130, eight give 105. Characters count, not bytes, since each Chinese one takes
  // three bytes in UTF-8.
  const Case cases[] = {
      {"丹", 1, 180},       // "丹 x 1": five characters, no shift
      {"回春丹", 1, 130},   // seven characters: two over, 25 each
      {"回春丹", 12, 105},  // a two-digit count is one more
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto item = MakeItem<Potion>(7, c.stack, 10, "bag");
    item->name = c.name;
    GetItemTipsUI* toast = hub->CreatGetNewItemUI(item);
    ASSERT_TRUE(toast);
    auto* label = toast->text->object().GetComponent<RectTransform>();
    EXPECT_EQ(label->anchoredPosition, glm::vec2(c.labelX, 0));
    // The item frame follows the label: half the label's width to the left and 50 more, so 130
    // puts it at -100.
    EXPECT_EQ(toast->itemFrameUI->rectTransform()->anchoredPosition, glm::vec2(c.labelX - 180 - 50, 0));
    rt.Destroy(&toast->object());
  }

  Ref<GetItemTipsUI> toast = hub->CreatGetNewItemUI(MakeItem<Potion>(7, 1, 10, "bag"));
  EXPECT_EQ(toast->text->text, "回春丹 x 1");
  auto* rect = toast->object().GetComponent<RectTransform>();
  rt.Frame(0.01);
  EXPECT_NEAR(rect->anchoredPosition.y, -200, 10);  // starts below its place
  Run(0.6f);
  EXPECT_EQ(rect->anchoredPosition, glm::vec2(-130, 200));
  // About 1.41 s have passed by now and the toast still exists; the 0.15 s below takes it past its
  // end.
  Run(0.8f);
  ASSERT_TRUE(toast);
  EXPECT_LT(toast->text->color.a, 0.5f);  // fading out
  Run(0.15f);
  EXPECT_FALSE(toast);
}

// The skill box as the game ships it: a click on its backdrop while it grows does nothing, a later one closes it;
// only an absent postscript hides the postscript's row.
TEST(SkillBox, IgnoresAClickWhileOpeningAndHidesOnlyAnAbsentPostscript) {
  const std::string previousRoot = Resources::Root();
  // The built assets are used here instead of the fixtures, so the prefab under test is the real
  // one.
  Resources::SetRoot(rift::testing::kBuildAssets);
  Runtime rt;
  Object* root = rt.CreateObject("UIRoot");
  root->AddComponent<RectTransform>();
  auto* hub = root->AddComponent<UIUtilsCtrler>();
  hub->descriptionSkillBox = Resources::Load<Template>("Prefabs/UI/DescriptionSkillBox");
  auto run = [&rt](float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.01f) rt.Frame(0.01);
  };

  // The postscript is an empty string on purpose; a null one is tried further down and gives the
  // other result.
  Ref<DescriptionSkillBox> box =
      hub->CreatDescriptionSkillBox(nullptr, {.Name = "断天", .type = 1, .description = "一刀。", .postscript = ""});
  ASSERT_TRUE(box);
  EXPECT_EQ(box->skillTypeText->text, "必杀技能");
  Object* row = box->postscriptText->object().parent();
  EXPECT_TRUE(row->activeSelf());  // empty, not absent
  run(0.1f);
  box->destroyButton->Press();
  EXPECT_FALSE(box->isClosing());
  // The two presses fall 0.1 s and 0.3 s after opening, on either side of the end of the growing
  // phase.
  run(0.2f);
  box->destroyButton->Press();
  EXPECT_TRUE(box->isClosing());
  EXPECT_FALSE(box->destroyButton->object().activeSelf());

  // Null means absent, and the row goes even though the box is already closing.
  box->SetDescription("断天", "一刀。", nullptr);
  EXPECT_FALSE(row->activeSelf());
  run(1.05f);
  EXPECT_FALSE(box);
  Resources::SetRoot(previousRoot);
}

}  // namespace
}  // namespace rift
