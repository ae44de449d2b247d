// The windows of the rewards as shipped: the daily sign-in, the gift codes, the achievement screen and the main
// menu opening the sign-in by itself when a reward is due.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/interface_forwarding.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "fixtures/menu_screens.h"
#include "foundation/global_data.h"
#include "foundation/ui/get_item_tips_ui.h"
#include "foundation/ui/scroll/drag_ctrler.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/key_navigator.h"
#include "frontend/main_menu.h"
#include "frontend/rewards/achieve_ui.h"
#include "frontend/rewards/exchange_menu.h"
#include "frontend/rewards/sign_in_menu.h"
#include "progression/items/item.h"

namespace rift {
namespace {

// Adds two things to the menu fixture: the interface root, and a listener that keeps each log
// line. Tips leave a line in the log, so a test can check which ones were shown, and in what
// order, without reaching into the windows.
class Rewards : public testing::MenuScreens {
 protected:
  void SetUp() override {
    MenuScreens::SetUp();
    Resources::Load<Template>("Prefabs/0_Initialize/UIRoot")->Instantiate(nullptr);
    // The callback gets a view of the line, so the vector stores a copy of its own. It also
    // captures this, so the id is kept for taking the listener off before the fixture goes.
    logId_ = Log::AddListener([this](LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  void TearDown() override {
    // Comes before the base teardown, so that nothing logged while the base takes its objects down
    // reaches this fixture any more.
    Log::RemoveListener(logId_);
    MenuScreens::TearDown();
  }
  // The tips shown so far, in order.
  std::vector<std::string> Tips() const {
    std::vector<std::string> tips;
    // Searching backwards from position 0 can only match at the start, so a line with the prefix
    // further in is passed over. The cut is counted in bytes: the prefix is three characters of
    // three UTF-8 bytes each, so nine bytes go and "提示：签到成功！" gives "签到成功！".
    for (auto& line : log)
      if (line.rfind("提示：", 0) == 0) tips.push_back(line.substr(std::string("提示：").size()));
    return tips;
  }
  // Hands out a reference to the live config, so a value set here is the one the windows read, and
  // what they pay can be read back the same way.
  GameConfig& config() { return *hub->config; }

  std::vector<std::string> log;

 private:
  int logId_ = 0;
};

TEST_F(Rewards, SignInShowsTheWeekAndPaysTheNextFrameOnceADay) {
  // Two days of this week are signed and the last reward was yesterday's, so the third day is the
  // one due today.
  config().signInData = {
      .todayDate = "2026-12-30", .signInCount = 9, .signInCountInWeek = 2, .lastGetRewardDate = "2026-12-29"};
  config().coin = 100;
  Ref<Object> window = Make("Prefabs/UI/Rewards/SignIn");
  Frames(2);
  auto* menu = window->GetComponent<SignInMenu>();
  // The frames are indexed by day number, so seven days take eight entries; the loop below starts
  // at 1 and leaves entry 0 alone.
  ASSERT_EQ(menu->signInFrames.size(), 8u);
  EXPECT_EQ(menu->dayText->text, "当前已累计签到<color=#FF9E00>2</color>天");
  for (int day = 1; day <= 7; ++day) {
    SignInFrameUI* frame = menu->signInFrames[day].get();
    ASSERT_NE(frame, nullptr) << day;
    EXPECT_EQ(frame->dayText->text, "第 " + std::to_string(day) + " 天");
    EXPECT_EQ(frame->numText->text, std::to_string(menu->coins[day]));
    EXPECT_EQ(frame->signedObj->activeSelf(), day <= 2) << day;
  }
  // Day 4 lies ahead and day 2 is already taken. Each press gives its own tip and pays nothing, so
  // the coins still stand at 100 before day 3 is pressed.
  menu->signInFrames[4]->button->Press();
  menu->signInFrames[2]->button->Press();
  EXPECT_EQ(config().coin, 100);
  menu->signInFrames[3]->button->Press();
  EXPECT_EQ(Tips(), (std::vector<std::string>{"签到时间未到！", "当前奖励已领取", "签到成功！"}));
  // The payment is compared with the amount the window itself holds for day 3, so changing the
  // amounts in the prefab does not break the test.
  EXPECT_EQ(config().coin, 100 + menu->coins[3]);
  EXPECT_EQ(config().signInData.signInCountInWeek, 3);
  EXPECT_EQ(config().signInData.signInCount, 10);
  EXPECT_EQ(config().signInData.lastGetRewardDate, "2026-12-30");
  // The last reward date now equals today's, which is what stops a second reward on the same day.
  EXPECT_FALSE(config().signInData.IsCanGetReward());
  EXPECT_TRUE(menu->blockRect->activeSelf());
  // After a successful sign-in the window closes by itself. It must still be there after 1.5 s and
  // be gone by 2.7 s; the reference turns false once the object is destroyed.
  Seconds(1.5f);
  EXPECT_TRUE(window);
  Seconds(1.2f);
  EXPECT_FALSE(window);
}

TEST_F(Rewards, TheGiftCodeFieldRedeemsACodeOnce) {
  config().coin = 0;
  // Fills the list of codes that the window looks its input up in; the lookups further down read
  // the same list.
  config().exchangeDataGroup.Load();
  Ref<Object> window = Make("Prefabs/UI/Rewards/GiftCode");
  Frames(2);
  Object* field = window->Find("Box/inputField");
  ASSERT_NE(field, nullptr);
  auto* input = field->GetComponent<InputField>();
  ASSERT_NE(input, nullptr);
  auto* menu = window->GetComponent<ExchangeMenu>();
  Button* submit = menu->submitButton.get();
  EXPECT_EQ(submit->object().GetComponentInChildren<Text>(true)->text, "兑换");
  // Pressed while the field is still empty, which gives the first of the five tips.
  submit->Press();
  // The same code comes twice in a row, then a different one. The first redemption gives two tips,
  // its own message and the success line, while the repeat gives only the refusal.
  for (const char* text : {"青灯夜读", "青灯夜读", "晴川远帆"}) {
    input->SetText(text);
    submit->Press();
  }
  EXPECT_EQ(Tips(),
            (std::vector<std::string>{"兑换码不能为空！", "确实帅！？", "兑换成功！", "兑换码已被兑换", "兑换成功！"}));
  // The first code pays 514 and the last 666. Had the repeat paid as well, the sum would be 1694
  // and not 1180.
  EXPECT_EQ(config().coin, 514 + 666);
  ASSERT_NE(config().exchangeDataGroup.GetData("青灯夜读"), nullptr);
  EXPECT_TRUE(config().exchangeDataGroup.GetData("青灯夜读")->isExchanged);
  // Typed by the keyboard or the input method into the focused field, the same.
  input->SetText("");
  input->ActivateInputField();
  input->OnTextInput("星河入梦");
  EXPECT_EQ(input->text, "星河入梦");
}

TEST_F(Rewards, TheGiftCodeWindowWorksByKeysAlone) {
  ForwardInputToInterface(input, rt);  // Enter and typing reach the field, as in the game
  config().coin = 0;
  config().exchangeDataGroup.Load();
  Ref<Object> window = Make("Prefabs/UI/Rewards/GiftCode");
  // Lets the window finish growing before the focus is checked and keys are sent.
  Seconds(0.6f);
  auto* nav = window->GetComponent<KeyNavigator>();
  // From here on this name means the field; the call at the top of the test still used the
  // fixture's input of the same name.
  auto* input = window->Find("Box/inputField")->GetComponent<InputField>();
  Button* submit = window->GetComponent<ExchangeMenu>()->submitButton.get();
  // The field has the focus and shows it, but takes no typing until it is pressed.
  EXPECT_EQ(nav->focused(), input);
  EXPECT_TRUE(window->Find("Box/inputField/Focus")->activeSelf());
  EXPECT_FALSE(input->isFocused());
  Press(KeyCode::Return);
  EXPECT_TRUE(input->isFocused());
  input->OnTextInput("青灯夜读");
  Press(KeyCode::S);  // a letter while typing moves nothing
  EXPECT_EQ(nav->focused(), input);
  // Enter ends the typing, and the same press does not start it again.
  Press(KeyCode::Return);
  // Two more frames give that Enter the chance to start the typing again, so the check after them
  // would catch it.
  Frames(2);
  EXPECT_FALSE(input->isFocused());
  Press(KeyCode::DownArrow);
  EXPECT_EQ(nav->focused(), submit);
  // With the typing ended, Space acts on the focused button instead of going into the text.
  Press(KeyCode::Space);
  EXPECT_EQ(config().coin, 514);
  EXPECT_EQ(Tips(), (std::vector<std::string>{"确实帅！？", "兑换成功！"}));
}

TEST_F(Rewards, TheArrowsWalkTheAchievementCardsAndScrollTheGrid) {
  AchievementDataGroup& g = config().achievementDataGroup;
  g.achievements.clear();
  // Twelve unlocked cards, three to a row, make four rows. None is hidden, so a card's index
  // matches its place in this list.
  for (int i = 0; i < 12; ++i)
    g.achievements.push_back({.id = "a" + std::to_string(i), .title = "卡", .targetValue = 1, ._isUnlocked = true});
  Ref<Object> screen = Make("Prefabs/UI/Rewards/Achieve");
  Seconds(0.6f);
  auto* ui = screen->GetComponent<AchieveUI>();
  auto* nav = screen->GetComponent<KeyNavigator>();
  // The resting position of the grid, taken before any key is pressed; scrolling down raises y
  // above it.
  const float top = ui->boxRect->anchoredPosition.y;
  Press(KeyCode::DownArrow);  // from the back button to the first card
  EXPECT_EQ(nav->focused(), ui->achievementUIs[0]->object().GetComponent<Button>());
  // Each press goes down one row in the same column: from card 0 to 3, 6 and 9. One step to the
  // right then gives card 10, the middle of the fourth row.
  for (int row = 1; row < 4; ++row) Press(KeyCode::DownArrow);
  Press(KeyCode::RightArrow);
  EXPECT_EQ(nav->focused(), ui->achievementUIs[10]->object().GetComponent<Button>());
  // The fourth row was scrolled into view, within the grid's range.
  EXPECT_GT(ui->boxRect->anchoredPosition.y, top);
  // The upper end of the range is the furthest the grid may be dragged, and scrolling by keys has
  // to stay within it too.
  EXPECT_LE(ui->boxRect->anchoredPosition.y, ui->dragCtrler->limitRangeY.y);
  EXPECT_TRUE(ui->achievementUIs[10]->object().Find("Focus")->activeSelf());
}

TEST_F(Rewards, TheAchievementScreenShowsUnlockedCardsThreeToARow) {
  AchievementDataGroup& g = config().achievementDataGroup;
  g.achievements.clear();
  for (int i = 0; i < 6; ++i)
    g.achievements.push_back({.id = "shown" + std::to_string(i),
                              .title = "卡" + std::to_string(i),
                              .targetValue = 10,
                              ._currentValue = i,
                              ._isUnlocked = true});
  // Its progress is past the target on purpose: the text shows the raw 250/100, while the bar
  // stops at full.
  g.achievements.push_back({.id = "over",
                            .title = "百战",
                            .targetValue = 100,
                            ._currentValue = 250,
                            ._isUnlocked = true,
                            ._isFinished = true});
  g.achievements.push_back({.id = "secret", .targetValue = 1, ._isUnlocked = true, .isHidden = true});
  // Finished but never unlocked, so it gets no card and yet counts in the totals.
  g.achievements.push_back({.id = "locked", .targetValue = 1, ._currentValue = 1, ._isFinished = true});
  Ref<Object> screen = Make("Prefabs/UI/Rewards/Achieve");
  Frames(2);
  auto* ui = screen->GetComponent<AchieveUI>();
  // The six plain ones and the overshot one; the hidden and the locked ones have no card.
  ASSERT_EQ(ui->achievementUIs.size(), 7u);
  AchievementUI* seventh = ui->achievementUIs[6].get();
  EXPECT_EQ(seventh->object().name(), "AchieveCard6");
  // Columns are 500 apart and rows 350. Index 6 is row 2, column 0, so it stands at (0, -700);
  // index 4 is row 1, column 1, at (500, -350).
  EXPECT_EQ(seventh->object().GetComponent<RectTransform>()->anchoredPosition, glm::vec2(0, -700));
  EXPECT_EQ(ui->achievementUIs[4]->object().GetComponent<RectTransform>()->anchoredPosition, glm::vec2(500, -350));
  const float y = ui->boxRect->anchoredPosition.y;
  // The range starts at the resting position, so the grid cannot be dragged above its first row;
  // seven cards in three rows leave 400 to scroll.
  EXPECT_EQ(ui->dragCtrler->limitRangeY, glm::vec2(y, y + 400));
  EXPECT_EQ(seventh->titleText->text, "百战");
  EXPECT_EQ(seventh->processText->text, "250/100");
  EXPECT_FLOAT_EQ(seventh->processImage->fillAmount, 1);
  EXPECT_TRUE(seventh->finishedObj->activeSelf());
  EXPECT_EQ(ui->achievementUIs[3]->processText->text, "3/10");
  EXPECT_FALSE(ui->achievementUIs[3]->finishedObj->activeSelf());
  // The locked one is counted, and finished; the hidden one is counted and not shown until finished.
  EXPECT_EQ(ui->totalAchieveText->text, "2 / 9");
  // The bar follows the same count as the text: two finished of nine, about 0.22.
  EXPECT_FLOAT_EQ(ui->totalAchieveImage->fillAmount, 2.0f / 9);
  ui->Exit();
  Seconds(0.6f);
  EXPECT_FALSE(screen);

  // Finishing the hidden achievement brings it onto a newly built screen, making eight cards. The
  // locked one still stays out, finished or not.
  g.GetData("secret")->Finish(&g);
  screen = Make("Prefabs/UI/Rewards/Achieve");
  Frames(2);
  EXPECT_EQ(screen->GetComponent<AchieveUI>()->achievementUIs.size(), 8u);
}

// The toast line and the got-item toast that a window's action raises stand low on the screen: on every screen
// shape they cover no title of the windows that raise them.
TEST_F(Rewards, ToastsCoverNoWindowTitle) {
  canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = 1;  // as the main menu's canvas
  auto coin = std::make_shared<Item>();
  coin->name = "金币";
  coin->stack = 68;
  // A 16:9 screen, a squarer 4:3 one and a long phone-like one, since anchored elements move
  // differently on each.
  for (const glm::ivec2 size : {glm::ivec2{1920, 1080}, {1024, 768}, {2340, 1080}}) {
    Canvas::SetScreenSize(size);
    // As drawing the next frame would: the menu's canvas and the interface root's follow the screen.
    canvas->GetComponent<Canvas>()->UpdateRootTransform();
    UIUtilsCtrler::I()->GetComponent<Canvas>()->UpdateRootTransform();
    for (const char* path : {"Prefabs/UI/Rewards/SignIn", "Prefabs/UI/Rewards/GiftCode", "Prefabs/UI/Shop/ShopMenu",
                             "Prefabs/UI/Menu/Settings", "Prefabs/UI/KeySetting"}) {
      SCOPED_TRACE(std::string(path) + " at " + std::to_string(size.x) + "x" + std::to_string(size.y));
      Ref<Object> window = Make(path);
      Seconds(0.6f);  // grown
      UIUtilsCtrler::I()->CreatTip("签到成功！");
      Ref<GetItemTipsUI> got = UIUtilsCtrler::I()->CreatGetNewItemUI(coin);
      Seconds(0.6f);  // slid in
      ASSERT_TRUE(window && got);
      // The toasts and the windows hang under different canvases, so they are compared as screen
      // rectangles and not by their anchored positions.
      std::vector<Rect> toasts{got->GetComponent<RectTransform>()->ScreenRect()};
      for (const auto& o : UIUtilsCtrler::I()->object().children())
        if (o->name() == "Tip") toasts.push_back(o->GetComponent<RectTransform>()->ScreenRect());
      // Exactly the got-item toast and one tip. A tip left from the window before would make
      // three, which is why each round ends by waiting for them to go.
      ASSERT_EQ(toasts.size(), 2u);
      std::vector<Text*> texts;
      window->GetComponentsInChildren<Text>(texts);
      // Counted so that a window in which no title is found fails, instead of passing with nothing
      // compared.
      int titles = 0;
      for (Text* t : texts) {
        if (t->object().name() != "Title") continue;
        ++titles;
        for (const Rect& toast : toasts) EXPECT_FALSE(toast.Overlaps(t->rectTransform()->ScreenRect())) << t->text;
      }
      EXPECT_GE(titles, 1);
      rt.Destroy(window.get());
      Seconds(2.5f);  // the toasts go
    }
  }
  // The screen size is set on the Canvas class and not on this fixture's objects, so it is put
  // back for whatever runs next.
  Canvas::SetScreenSize({1920, 1080});
  canvas->GetComponent<Canvas>()->UpdateRootTransform();
}

TEST_F(Rewards, TheMenuOpensTheSignInByItselfOnlyWhenARewardIsDue) {
  struct Case {
    const char* today;
    const char* last;
    bool opens;
  };
  // Last rewarded yesterday opens the window and rewarded today does not. With both dates empty
  // there is no day to sign in for, so it stays shut as well.
  for (Case c :
       {Case{"2026-12-30", "2026-12-29", true}, Case{"2026-12-30", "2026-12-30", false}, Case{"", "", false}}) {
    SCOPED_TRACE(c.today);
    config().signInData.todayDate = c.today;
    config().signInData.lastGetRewardDate = c.last;
    Object* root = rt.CreateObject("Menu", canvas);
    root->AddComponent<RectTransform>();
    auto* menu = root->AddComponent<MainMenu>();
    // Given before the first frame runs, so that the menu already has its template when it decides
    // whether to open it.
    menu->signInObj = Resources::Load<Template>("Prefabs/UI/Rewards/SignIn");
    Frames(2);
    EXPECT_EQ(rt.FindObjectOfType<SignInMenu>() != nullptr, c.opens);
    // A sign-in window left from the first case would be found by the next one's search, so the
    // menu is destroyed and a frame run before going on.
    rt.Destroy(root);
    Frames(1);
  }
}

}  // namespace
}  // namespace rift
