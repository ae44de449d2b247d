// The settings window on its shipped template: what a page shows of the saved values, that nothing is written
// while it is open, and what closing records, applies and saves.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/runtime.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/text.h"
#include "fixtures/fixture_catalogue.h"
#include "fixtures/menu_screens.h"
#include "foundation/global_data.h"
#include "foundation/host_services.h"
#include "foundation/save/json_record.h"
#include "foundation/save/save_utils.h"
#include "foundation/ui/scroll/select_utils_button.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "foundation/ui/widgets/choose_column_ui.h"
#include "foundation/ui/widgets/dropdown_ui.h"
#include "foundation/ui/widgets/enable_box.h"
#include "foundation/ui/widgets/key_navigator.h"
#include "foundation/web/services_config.h"
#include "frontend/settings/base_setting.h"
#include "frontend/settings/senior_setting.h"
#include "frontend/settings/setting_state.h"

namespace rift {
namespace {

// The shipped window over a small catalogue, with the window's size and full screen caught instead of applied.
class SettingsWindow : public testing::MenuScreens {
 protected:
  void SetUp() override {
    MenuScreens::SetUp();
    previousWindow_ = HostServices::Get().setWindowSize;
    previousFullscreen_ = HostServices::Get().setFullscreen;
    HostServices::Get().setWindowSize = [this](int w, int h) { windowSize = {w, h}; };
    HostServices::Get().setFullscreen = [this](bool on) { fullscreen = on ? 1 : 0; };
    rt.Frame(0.016);
    catalogue = std::make_unique<testing::FixtureCatalogue>(rt);
    rt.Frame(0.016);
    ASSERT_TRUE(hub->isLoaded());
  }
  void TearDown() override {
    HostServices::Get().setWindowSize = previousWindow_;
    HostServices::Get().setFullscreen = previousFullscreen_;
    MenuScreens::TearDown();
  }

  SettingState* Open() {
    Object* made = Make("Prefabs/UI/Menu/Settings");
    if (!made) return nullptr;
    Frames(3);
    return made->GetComponent<SettingState>();
  }
  static std::string Chosen(EnableBoxGroup* group) {
    return group && group->selectBox ? group->selectBox->object().name() : "(none)";
  }
  using MenuScreens::Press;
  static void Press(Component* control) {
    Button* button = control ? control->object().GetComponent<Button>() : nullptr;
    ASSERT_NE(button, nullptr);
    button->Press();
  }
  void ShowSenior(SettingState* window) {
    SelectUtilsButton* tab = window->buttonGroup->GetButtonByName("Senior");
    ASSERT_NE(tab, nullptr);
    tab->button->Press();
    Frames(2);
  }

  std::unique_ptr<testing::FixtureCatalogue> catalogue;
  glm::ivec2 windowSize{0, 0};
  int fullscreen = -1;

 private:
  std::function<void(int, int)> previousWindow_;
  std::function<void(bool)> previousFullscreen_;
};

TEST_F(SettingsWindow, ShowsOddSavedValuesAsTheirBoxesAndRecordsOnlyOnClose) {
  GameConfig& config = *hub->config;
  config.NormalStateFrame = 45;
  config.FightStateFrame = 120;
  config.fightShakeValue = 0.25f;
  config.effectVisibleLevel = -1;
  config.AILevel = 5;
  config.MusicValue(0.3f);
  config.isDisplayKeyTip = true;

  SettingState* window = Open();
  ASSERT_NE(window, nullptr);
  BaseSetting* base = window->basePage();
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(window->seniorPage(), nullptr);  // made when its tab is first chosen
  EXPECT_EQ(Chosen(base->NormalBoxs.get()), "30_N");
  EXPECT_EQ(Chosen(base->FightBoxs.get()), "120_F");
  EXPECT_EQ(Chosen(base->ShakeBoxs.get()), "2");
  EXPECT_EQ(Chosen(base->EffectBoxs.get()), "-1");
  EXPECT_FLOAT_EQ(base->MusicSlider->value, 0.3f);
  EXPECT_EQ(base->AILevelChoose->chooseText->text, "极难");

  // The chooser wraps past the hardest level; the setting itself waits for the close.
  Press(base->AILevelChoose->rightButton.get());
  EXPECT_EQ(base->AILevelChoose->chooseText->text, "入门");
  Press(base->AILevelChoose->leftButton.get());
  Press(base->AILevelChoose->leftButton.get());
  EXPECT_EQ(base->AILevelChoose->chooseText->text, "困难");
  Press(base->MotionBlurBox.get());
  base->MusicSlider->SetValue(0.8f);
  EXPECT_EQ(config.AILevel, 5);
  EXPECT_FALSE(config.isEnableMotionBlur);
  EXPECT_FLOAT_EQ(config.MusicValue(), 0.3f);

  // Written elsewhere while the window is open: the shown page overwrites it, the never shown one does not.
  config.fightShakeValue = 0;
  config.isDisplayKeyTip = false;
  float heard = -1;
  config.OnChangeMusicValue.Add([&](float v) { heard = v; });

  Press(window->closeButton.get());
  window->Exit();  // a second close while it shrinks changes nothing
  EXPECT_EQ(config.NormalStateFrame, 30);
  EXPECT_EQ(config.FightStateFrame, 120);
  EXPECT_FLOAT_EQ(config.fightShakeValue, 1);
  EXPECT_EQ(config.effectVisibleLevel, -1);
  EXPECT_EQ(config.AILevel, 4);
  EXPECT_TRUE(config.isEnableMotionBlur);
  EXPECT_FLOAT_EQ(heard, 0.8f);
  EXPECT_FALSE(config.isDisplayKeyTip);
  EXPECT_EQ(rt.targetFrameRate, 30);
  // The screen choice was not touched, so the window is left as the player has it.
  EXPECT_EQ(fullscreen, -1);
  EXPECT_EQ(windowSize, glm::ivec2(0, 0));

  // What a restart reads back.
  GameConfig reread;
  ReadJsonText(SaveUtils::LoadJsonFile("save.json"), reread, JsonWriter::Full);
  EXPECT_EQ(reread.NormalStateFrame, 30);
  EXPECT_EQ(reread.AILevel, 4);
  EXPECT_FLOAT_EQ(reread.fightShakeValue, 1);
  EXPECT_TRUE(reread.isEnableMotionBlur);
  EXPECT_FLOAT_EQ(reread.MusicValue(), 0.8f);
  EXPECT_FALSE(reread.isDisplayKeyTip);

  Ref<SettingState> alive(window);
  Seconds(0.3f);
  EXPECT_TRUE(alive);
  Seconds(0.3f);
  EXPECT_FALSE(alive);
}

TEST_F(SettingsWindow, TheSeniorPageSwitchesToThePhoneAndThePhoneHidesWhatItCannotUse) {
  GameConfig& config = *hub->config;
  config.ScreenSize = {2560, 1440};
  config.IsFullScreen(false);
  SettingState* window = Open();
  ASSERT_NE(window, nullptr);
  // Full screen on the first page, which keeps the choice while the second is shown.
  Press(window->basePage()->ScreenBox.get());
  ShowSenior(window);
  SeniorSetting* senior = window->seniorPage();
  ASSERT_NE(senior, nullptr);
  EXPECT_EQ(Chosen(senior->platformBoxs.get()), "电脑");
  Press(senior->platformBoxs->Boxs[1].get());
  Press(senior->FPSBox.get());
  Press(senior->KeyTipBox.get());
  Press(window->closeButton.get());
  EXPECT_EQ(hub->platformType, 1);
  EXPECT_TRUE(config.isDisplayFPS);
  EXPECT_FALSE(config.isDisplayKeyTip);
  EXPECT_TRUE(config.IsFullScreen());
  EXPECT_EQ(fullscreen, 1);
  Seconds(0.6f);

  // On the phone: no window size, no full screen and no key hints to choose, yet both screen fields come back
  // unchanged; going back to a window applies the size on record.
  SettingState* again = Open();
  ASSERT_NE(again, nullptr);
  BaseSetting* base = again->basePage();
  EXPECT_FALSE(base->screenRow->activeSelf());
  EXPECT_FALSE(base->dropdownUI->object().activeSelf());
  ShowSenior(again);
  EXPECT_EQ(Chosen(again->seniorPage()->platformBoxs.get()), "手机");
  EXPECT_FALSE(again->seniorPage()->keyTipRow->activeSelf());
  base->ScreenBox->SetSelect(false);  // as the box would be left by a window that was never full screen
  again->Exit();
  EXPECT_EQ(config.ScreenSize, glm::vec2(2560, 1440));
  EXPECT_FALSE(config.IsFullScreen());
  EXPECT_EQ(fullscreen, 0);
  EXPECT_EQ(windowSize, glm::ivec2(2560, 1440));
}

TEST_F(SettingsWindow, KeysMoveTheSlidersWorkTheSizeListAndBringLowRowsIntoView) {
  auto previousSizes = HostServices::Get().displaySizes;
  HostServices::Get().displaySizes = [] { return std::vector<glm::vec2>{{1920, 1080}, {1280, 720}}; };
  hub->config->ScreenSize = {1920, 1080};
  hub->config->MusicValue(0.5f);
  Ref<SettingState> window = Open();
  HostServices::Get().displaySizes = previousSizes;
  ASSERT_TRUE(window);
  auto* keys = window->object().GetComponent<KeyNavigator>();
  ASSERT_EQ(KeyNavigator::Top(), keys);
  BaseSetting* base = window->basePage();

  // Left and right move a slider a tenth of its range and keep the focus on it.
  Slider* music = base->MusicSlider.get();
  keys->Focus(music);
  Press(KeyCode::RightArrow);
  EXPECT_NEAR(music->value, 0.6f, 1e-4f);
  Press(KeyCode::A);  // the first player's left key
  Press(KeyCode::LeftArrow);
  EXPECT_NEAR(music->value, 0.4f, 1e-4f);
  EXPECT_EQ(keys->focused(), music);

  // Space opens the size list at the current size; down and Space take the next one and give the focus back.
  DropdownUIVector2* sizes = base->dropdownUI.get();
  ASSERT_EQ(sizes->btns.size(), 2u);
  Button* head = sizes->currentButton->button.get();
  keys->Focus(head);
  Press(KeyCode::Space);
  EXPECT_TRUE(sizes->isShowing);
  EXPECT_EQ(keys->focused(), sizes->btns[0]->button.get());
  Press(KeyCode::DownArrow);
  EXPECT_EQ(keys->focused(), sizes->btns[1]->button.get());
  Press(KeyCode::Space);
  EXPECT_FALSE(sizes->isShowing);
  EXPECT_EQ(sizes->currentVector2(), glm::vec2(1280, 720));
  EXPECT_EQ(keys->focused(), head);
  // Escape folds an open list and leaves the window open.
  Press(KeyCode::Space);
  ASSERT_TRUE(sizes->isShowing);
  Press(KeyCode::Escape);
  EXPECT_FALSE(sizes->isShowing);
  EXPECT_TRUE(window);

  // Down to the last row, which the page scrolls up into its view.
  for (int i = 0; i < 20; ++i) Press(KeyCode::DownArrow);
  EXPECT_EQ(keys->focused(), base->keyboardButton->button.get());
  const Rect page = base->object().GetComponent<RectTransform>()->ScreenRect();
  const Rect row = base->keyboardButton->rectTransform()->ScreenRect();
  EXPECT_GE(row.y, page.y);
  EXPECT_LE(row.y + row.height, page.y + page.height);

  // Escape closes the window, which records what the keys set.
  Press(KeyCode::Escape);
  Seconds(0.6f);
  EXPECT_FALSE(window);
  EXPECT_NEAR(hub->config->MusicValue(), 0.4f, 1e-4f);
  EXPECT_EQ(hub->config->ScreenSize, glm::vec2(1280, 720));
}

TEST(SettingsRules, OfferedSizesKeepTheFirstOfEachStandardSizeInTheScreensOrder) {
  std::vector<glm::vec2> supported{{2560, 1440}, {1366, 768}, {1920, 1080}, {2560, 1440}, {1280, 720}, {1600, 900}};
  EXPECT_EQ(BaseSetting::OfferedSizes(supported), (std::vector<glm::vec2>{{2560, 1440}, {1920, 1080}, {1280, 720}}));
  struct Case {
    int frame;
    int box;
  };
  for (Case c : {Case{30, 0}, Case{45, 0}, Case{60, 1}, Case{90, 2}, Case{120, 3}, Case{144, 0}})
    EXPECT_EQ(BaseSetting::FrameBoxIndex(c.frame), c.box) << c.frame;
  EXPECT_EQ(BaseSetting::FrameOfBox("90_F", 'F'), 90);
  EXPECT_EQ(BaseSetting::FrameOfBox("90_N", 'F'), 30);  // a menu box's name in the fight group
  EXPECT_EQ(BaseSetting::EffectBoxIndex(7), 2);
  EXPECT_EQ(SeniorSetting::PlatformOfBox("平板"), 0);
}

}  // namespace
}  // namespace rift
