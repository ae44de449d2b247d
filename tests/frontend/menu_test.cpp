#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/interface_forwarding.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/text.h"
#include "fixtures/menu_screens.h"
#include "foundation/global_data.h"
#include "foundation/ui/scroll/drag_ctrler.h"
#include "foundation/ui/scroll/scroll_and_drag_ctrler.h"
#include "foundation/ui/tip_box_ctrler.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "foundation/ui/widgets/choose_column_ui.h"
#include "foundation/ui/widgets/key_navigator.h"
#include "foundation/web/services_config.h"
#include "frontend/main_menu.h"
#include "frontend/settings/base_setting.h"
#include "frontend/menu/author_promote_ui.h"
#include "frontend/menu/fight_config_ui.h"
#include "frontend/menu/fight_menu_button.h"
#include "frontend/menu/notice_menu.h"

namespace rift {
namespace {

// The menu's templates as shipped, with the interface root (tips) besides.
class Menu : public testing::MenuScreens {
 protected:
  void SetUp() override {
    MenuScreens::SetUp();
    Resources::Load<Template>("Prefabs/0_Initialize/UIRoot")->Instantiate(nullptr);
    logId_ = Log::AddListener([this](LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  void TearDown() override {
    Log::RemoveListener(logId_);
    MenuScreens::TearDown();
  }

  FightConfigUI* Panel(int kind) {
    Object* o = Make("Prefabs/UI/Menu/FightConfig");
    auto* panel = o ? o->GetComponent<FightConfigUI>() : nullptr;
    if (panel) panel->SetGameIndex(kind);
    Frames(1);
    return panel;
  }
  static void Click(ButtonCtrler* b) { b->button->Press(); }
  static std::string Shown(const Ref<ChooseColumnUI>& c) { return c->chooseText->text; }
  bool Logged(std::string_view text) const {
    for (auto& line : log)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> log;

 private:
  int logId_ = 0;
};

TEST_F(Menu, SetupPanelStepsWrapAtBothEndsAndStartTheChosenMode) {
  hub->fightRoundTime = 90;
  hub->fightHpRate = 0.5f;
  hub->fightInitQi = 400;
  hub->config->AILevel = 5;
  FightConfigUI* panel = Panel(FightConfigUI::kVsCPU);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->titleText->text, "单人对战配置");
  EXPECT_EQ(Shown(panel->timeChoose), "90s");
  EXPECT_EQ(Shown(panel->lifeChoose), "50%");
  EXPECT_EQ(Shown(panel->AILevelChoose), "极难");

  struct Case {
    Ref<ChooseColumnUI> chooser;
    bool right;
    std::string shown;
  };
  const Case steps[] = {
      {panel->timeChoose, true, "无限制"},  // 120: no limit
      {panel->timeChoose, true, "30s"},     // past the end, back to the start
      {panel->lifeChoose, false, "500%"},   {panel->initQiChoose, true, "0点"},
      {panel->AILevelChoose, true, "入门"}, {panel->fightModeChoose, true, "小队对决"},
      {panel->isSuperChoose, false, "开"},
  };
  for (const Case& c : steps) {
    Click(c.right ? c.chooser->rightButton.get() : c.chooser->leftButton.get());
    EXPECT_EQ(Shown(c.chooser), c.shown) << c.chooser->object().name();
  }
  EXPECT_EQ(panel->descriptionText->text, "每名玩家选择三个人物和支援进行3v3小队对局");

  Ref<FightConfigUI> alive = panel;
  Click(panel->readyButton.get());
  Seconds(0.7f);
  EXPECT_FALSE(alive);
  EXPECT_EQ(hub->GameMode, 21);  // team match against the computer
  EXPECT_EQ(hub->fightRoundTime, 30);
  EXPECT_FLOAT_EQ(hub->fightHpRate, 5);
  EXPECT_FLOAT_EQ(hub->fightInitQi, 0);
  EXPECT_TRUE(hub->isDisplaySuper);
  EXPECT_EQ(hub->config->AILevel, 0);
  EXPECT_EQ(hub->config->fightModePreference, 1);
}

TEST_F(Menu, TwoPlayerPanelHasNoComputerLevelAndKeepsTheSavedOne) {
  hub->config->AILevel = 3;
  hub->fightInitQi = 120;  // off the grid: the arrows move it from there
  FightConfigUI* panel = Panel(FightConfigUI::kTwoPlayers);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->titleText->text, "双人对战配置");
  EXPECT_FALSE(panel->AILevelChoose->object().activeSelf());
  // The row below takes the hidden row's place.
  auto y = [](const Ref<ChooseColumnUI>& c) { return c->object().GetComponent<RectTransform>()->anchoredPosition.y; };
  EXPECT_FLOAT_EQ(y(panel->initQiChoose) - y(panel->isSuperChoose), panel->rowStep);
  Click(panel->initQiChoose->leftButton.get());
  EXPECT_EQ(Shown(panel->initQiChoose), "70点");

  panel->AILevelChoose->number = 0;
  Click(panel->readyButton.get());
  Seconds(0.7f);
  EXPECT_EQ(hub->GameMode, 10);
  EXPECT_EQ(hub->config->AILevel, 3);
  EXPECT_FLOAT_EQ(hub->fightInitQi, 70);
}

TEST_F(Menu, ModeGroupsOpenOneAtATimeAndMarkTheModesThatAreNotOpen) {
  Object* root = rt.CreateObject("Menu", canvas);
  root->AddComponent<RectTransform>();
  auto* menu = root->AddComponent<MainMenu>();
  auto group = [&](const char* name) {
    Object* o = rt.CreateObject(name, root);
    o->AddComponent<RectTransform>();
    auto* g = o->AddComponent<FightMenuButtonGroup>();
    g->FightSelectButton = Resources::Load<Template>("Prefabs/UI/Menu/FightMenuButton");
    g->InitButtonPos = {700, -320};
    g->slideTime = 0;
    return g;
  };
  FightMenuButtonGroup* versus = group("Versus");
  FightMenuButtonGroup* challenge = group("Challenge");
  menu->FightGroup = versus;
  menu->AdvGrounp = challenge;
  Frames(1);

  menu->BuildFightButton();
  ASSERT_EQ(versus->buttons.size(), 3u);
  auto y = [](FightMenuButton* b) { return b->object().GetComponent<RectTransform>()->anchoredPosition.y; };
  EXPECT_FLOAT_EQ(y(versus->buttons[0].get()) - y(versus->buttons[2].get()), 160);
  EXPECT_EQ(versus->buttons[0]->textMesh->text, "单人对战");
  EXPECT_EQ(versus->buttons[2]->textMesh->text, "局域网对战(实验)");

  menu->BuildAdventureButton();  // the other group closes
  Frames(1);
  EXPECT_FALSE(versus->isOpening);
  EXPECT_TRUE(versus->buttons.empty());
  ASSERT_EQ(challenge->buttons.size(), 4u);
  // The adventure is open; a challenge whose scene is not in this version says so, and a press tells the player
  // instead of loading.
  EXPECT_EQ(challenge->buttons[0]->noteText->text, "");
  FightMenuButton* tower = challenge->buttons[1].get();
  if (!SceneManager::Exists("TrialTower")) {
    EXPECT_EQ(tower->noteText->text, "即将开放");
    tower->object().GetComponent<Button>()->Press();
    EXPECT_TRUE(Logged("敬请期待！！"));
    EXPECT_FALSE(hub->IsLoadState);
  }

  menu->BuildAdventureButton();  // its own button again: closed
  Frames(1);
  EXPECT_FALSE(challenge->isOpening);
  EXPECT_TRUE(challenge->buttons.empty());
}

TEST_F(Menu, KeysMoveRowByRowTurnChoosersAndOnlyTheTopWindowListens) {
  FightConfigUI* panel = Panel(FightConfigUI::kVsCPU);
  ASSERT_NE(panel, nullptr);
  auto* nav = panel->object().GetComponent<KeyNavigator>();
  ASSERT_NE(nav, nullptr);
  Frames(1);
  EXPECT_EQ(nav->focused(), panel->fightModeChoose->leftButton->button.get());  // the first row to begin with

  Press(KeyCode::S);  // the first player's down key
  EXPECT_EQ(nav->focused(), panel->timeChoose->leftButton->button.get());
  const float time = panel->timeChoose->number;
  Press(KeyCode::RightArrow);
  EXPECT_FLOAT_EQ(panel->timeChoose->number, time + 30);
  EXPECT_EQ(nav->focused(), panel->timeChoose->leftButton->button.get());  // turning keeps the row
  // While a text field takes typing, its letters and Space are text, not moves or presses.
  Input::Get().StartTextInput();
  Press(KeyCode::S);
  Press(KeyCode::Space);
  EXPECT_EQ(nav->focused(), panel->timeChoose->leftButton->button.get());
  EXPECT_FLOAT_EQ(panel->timeChoose->number, time + 30);
  Input::Get().StopTextInput();

  // A window opened over the panel takes the keys and shows the only focus mark; the panel's focus waits, unmarked.
  Object* mark = panel->timeChoose->leftButton->object().Find("Focus");
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(mark->activeSelf());
  Object* notice = Make("Prefabs/UI/Menu/Notice");
  Frames(1);
  EXPECT_EQ(KeyNavigator::Top(), notice->GetComponent<KeyNavigator>());
  Press(KeyCode::DownArrow);
  EXPECT_EQ(nav->focused(), panel->timeChoose->leftButton->button.get());
  EXPECT_FALSE(mark->activeSelf());
  rt.Destroy(notice);
  Frames(1);
  EXPECT_EQ(KeyNavigator::Top(), nav);
  EXPECT_TRUE(mark->activeSelf());

  for (int i = 0; i < 8; ++i) Press(KeyCode::DownArrow);  // past the last row: the start button
  EXPECT_EQ(nav->focused(), panel->readyButton->button.get());
  Press(KeyCode::J);  // the first player's attack key presses it
  Seconds(0.7f);
  EXPECT_EQ(hub->GameMode, 11);
}

TEST_F(Menu, KeysGoBackToTheWindowBeneathAsSoonAsATipBoxStartsClosing) {
  FightConfigUI* panel = Panel(FightConfigUI::kVsCPU);
  ASSERT_NE(panel, nullptr);
  auto* nav = panel->object().GetComponent<KeyNavigator>();
  const float mode = panel->fightModeChoose->number;
  TipBoxCtrler* box = UIUtilsCtrler::I()->CreatTipBox("局域网联机目前仍为实验阶段。");
  ASSERT_NE(box, nullptr);
  box->InitialTipBoxButton({}, false, true);  // a notice with one button, as the LAN lobby shows on entry
  Seconds(0.3f);
  ASSERT_NE(KeyNavigator::Top(), nav);

  // Space presses the box's button; the same press does not also turn the panel's focused chooser.
  Press(KeyCode::Space);
  EXPECT_EQ(KeyNavigator::Top(), nav);
  EXPECT_FLOAT_EQ(panel->fightModeChoose->number, mode);
  // The first arrow while the box shrinks away moves the panel's focus.
  Press(KeyCode::DownArrow);
  EXPECT_EQ(nav->focused(), panel->timeChoose->leftButton->button.get());
  Seconds(0.6f);
  EXPECT_EQ(rt.FindObjectOfType<TipBoxCtrler>(), nullptr);
}

TEST_F(Menu, TheMouseGivesTheFocusWhenItMovesNotWhenAWindowOpensUnderIt) {
  auto mouseOnto = [this](ButtonCtrler* control) {
    const glm::vec2 at = control->object().GetComponent<RectTransform>()->ScreenRect().center();
    input.InjectMouseMove({at.x, static_cast<float>(Canvas::screenSize().y) - at.y});
    Frames(2);
  };
  ForwardInputToInterface(input, rt);  // the mouse reaches the controls, as in the game
  FightConfigUI* panel = Panel(FightConfigUI::kVsCPU);
  ASSERT_NE(panel, nullptr);
  Seconds(0.6f);  // grown
  mouseOnto(panel->readyButton.get());
  EXPECT_EQ(panel->object().GetComponent<KeyNavigator>()->focused(), panel->readyButton->button.get());

  // A second panel opens with its own start button under the resting mouse: its first row keeps the focus.
  FightConfigUI* over = Panel(FightConfigUI::kVsCPU);
  ASSERT_NE(over, nullptr);
  Seconds(0.6f);
  auto* nav = over->object().GetComponent<KeyNavigator>();
  EXPECT_EQ(nav->focused(), over->fightModeChoose->leftButton->button.get());
  Press(KeyCode::DownArrow);
  EXPECT_EQ(nav->focused(), over->timeChoose->leftButton->button.get());
  mouseOnto(over->fightModeChoose->rightButton.get());
  EXPECT_EQ(nav->focused(), over->fightModeChoose->rightButton->button.get());
}

TEST_F(Menu, EscapeClosesTheWindowOnTopAndAsksToQuitOnlyOverTheBareMenu) {
  Object* root = rt.CreateObject("Menu", canvas);
  root->AddComponent<RectTransform>();
  root->AddComponent<MainMenu>();
  auto boxes = [this] { return rt.FindObjectsOfType<TipBoxCtrler>().size(); };
  for (const char* path :
       {"Prefabs/UI/Menu/Settings", "Prefabs/UI/Menu/Notice", "Prefabs/UI/Menu/Links", "Prefabs/UI/Menu/FightConfig"}) {
    Ref<Object> window = Make(path);
    Seconds(0.6f);  // grown
    Press(KeyCode::Escape);
    Seconds(0.6f);
    EXPECT_FALSE(window) << path;
    EXPECT_EQ(boxes(), 0u) << path;
  }
  // Two windows: one press closes the upper one only.
  Ref<Object> settings = Make("Prefabs/UI/Menu/Settings");
  Ref<Object> notice = Make("Prefabs/UI/Menu/Notice");
  Seconds(0.6f);
  Press(KeyCode::Escape);
  Seconds(0.6f);
  EXPECT_FALSE(notice);
  EXPECT_TRUE(settings);
  Press(KeyCode::Escape);
  Seconds(0.6f);
  EXPECT_FALSE(settings);
  EXPECT_EQ(boxes(), 0u);

  // A tip box over a window is the top: Escape cancels the box and leaves the window open.
  settings = Make("Prefabs/UI/Menu/Settings");
  Seconds(0.6f);
  BaseSetting* page = rt.FindObjectOfType<BaseSetting>();
  ASSERT_NE(page, nullptr);
  page->KeyBoardTip();
  Seconds(0.6f);
  ASSERT_EQ(boxes(), 1u);
  Press(KeyCode::Escape);
  Seconds(0.6f);
  EXPECT_EQ(boxes(), 0u);
  EXPECT_TRUE(settings);
  Press(KeyCode::Escape);
  Seconds(0.6f);
  EXPECT_FALSE(settings);

  // Over the bare menu Escape asks to quit, and the next press takes the question back.
  Press(KeyCode::Escape);
  Seconds(0.6f);
  EXPECT_EQ(boxes(), 1u);
  Press(KeyCode::Escape);
  Seconds(0.6f);
  EXPECT_EQ(boxes(), 0u);
  EXPECT_FALSE(rt.quitRequested);
  Press(KeyCode::Escape);
  EXPECT_EQ(boxes(), 1u);

  // The quit box lies over every scene: confirmed after the menu has gone, it still quits, and touches no menu.
  rt.Destroy(root);
  Frames(1);
  TipBoxCtrler* box = rt.FindObjectOfType<TipBoxCtrler>();
  ASSERT_NE(box, nullptr);
  box->confirmButton->button->Press();
  EXPECT_TRUE(rt.quitRequested);
}

TEST_F(Menu, NoticeShowsTheKeysAsBoundAndHidesTheEmptyNoticePage) {
  std::vector<KeyCode> keys = hub->config->p1Keys();
  keys[4] = KeyCode::F;  // attack rebound
  hub->config->p1Keys(keys);
  Object* o = Make("Prefabs/UI/Menu/Notice");
  Frames(2);
  auto* notice = o->GetComponent<NoticeMenu>();
  ASSERT_NE(notice, nullptr);
  EXPECT_NE(notice->keysText->text.find("：一号 <b>F</b>，二号 <b>Num1</b>"), std::string::npos)
      << notice->keysText->text;
  EXPECT_FALSE(notice->buttons[NoticeMenu::kTemporaryPage]->object().activeSelf());
  // Pages are shown one at a time.
  Click(notice->buttons[3].get());
  for (size_t i = 0; i < notice->scrollAndDrags.size(); ++i)
    EXPECT_EQ(notice->scrollAndDrags[i]->dragCtrler->object().activeSelf(), i == 3) << i;
  EXPECT_EQ(notice->currentScrollAndDragCtrler.get(), notice->scrollAndDrags[3].get());
}

TEST_F(Menu, LinksWindowShowsOnlyTheConfiguredChannels) {
  ServicesConfig services;
  services.links = {{"bilibili", "https://example.com/b"},
                    {"QQChannel", "https://example.com/q"},
                    {"tiktok", "file:///etc/passwd"}};  // not a web link: left out
  ServicesConfig::Set(services);
  Object* o = Make("Prefabs/UI/Menu/Links");
  Frames(1);
  auto* links = o->GetComponent<AuthorPromoteUI>();
  ASSERT_NE(links, nullptr);
  EXPECT_FALSE(links->kuaishouButton->object().activeSelf());
  EXPECT_FALSE(links->tiktokButton->object().activeSelf());
  EXPECT_EQ(links->bilibiliButton->txt->text, "前往bilibili");
  EXPECT_EQ(links->QQChannelButton->txt->text, "前往QQ频道");
  // The shown buttons close up from the top.
  auto y = [](const Ref<ButtonCtrler>& b) { return b->rectTransform()->anchoredPosition.y; };
  EXPECT_FLOAT_EQ(y(links->kuaishouButton) - y(links->QQChannelButton), links->buttonStep);
  EXPECT_FALSE(links->emptyText->object().activeSelf());

  EXPECT_TRUE(AuthorPromoteUI::HasLinks(services.links));
  EXPECT_FALSE(AuthorPromoteUI::HasLinks({{"tiktok", "javascript:alert(1)"}}));
}

}  // namespace
}  // namespace rift
