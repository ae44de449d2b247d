// The key panel on its shipped template over a real duel: recording a key, the conflict and cancel messages,
// defaults restored while a key is awaited, the leaders' control while the panel is open, and the maps saved.
#include "control/input/key_setting.h"

#include <gtest/gtest.h>

#include "control/input/fighter_control.h"
#include "control/input/input_ctrl.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/text.h"
#include "fixtures/save_folder.h"
#include "foundation/save/json_record.h"
#include "foundation/save/save_utils.h"
#include "foundation/ui/widgets/key_navigator.h"
#include "foundation/ui/widgets/key_tip_ui.h"
#include "match/duel_fixture.h"

namespace rift {
namespace {

class KeyPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    input.Attach(duel.rt);
    duel.hub->GameMode = 40;
    duel.Start();
    ASSERT_NE(duel.game, nullptr);
    ASSERT_TRUE(duel.RunUntil([&] { return duel.Leader("P1") && duel.Leader("P2"); }));
  }
  KeySetting* Open() {
    auto made = Resources::Load<Template>("Prefabs/UI/KeySetting");
    EXPECT_TRUE(made);
    Object* canvas = duel.rt.FindObject("Canvas");
    EXPECT_NE(canvas, nullptr);
    if (!made || !canvas) return nullptr;
    auto* panel = made->Instantiate(canvas)->GetComponent<KeySetting>();
    duel.Frames(2);
    return panel;
  }
  void Tap(KeyCode key) {
    input.InjectKey(key, true);
    duel.Frames(1);
    input.InjectKey(key, false);
    duel.Frames(1);
  }
  static std::string Label(KeyCodeSetButtonCtrler* button) { return button->txt ? button->txt->text : "?"; }
  bool Controlled(const char* side) {
    FighterMain* f = duel.Leader(side);
    return f && f->GetFighterControl() && f->GetFighterControl()->isAllowControl;
  }
  std::string Tip(KeySetting* panel) { return panel->tipText ? panel->tipText->text : "?"; }

  testing::SaveFolder saves;
  test::Duel duel{40};
  Input input;
};

TEST_F(KeyPanel, BindsThePressedKeyWarnsOfConflictsAndGivesControlBackWhenClosed) {
  Ref<KeySetting> panel(Open());
  ASSERT_TRUE(panel);
  ASSERT_EQ(panel->p1Buttons.size(), 10u);
  ASSERT_EQ(panel->p2Buttons.size(), 10u);
  KeyCodeSetButtonCtrler* attack = panel->p1Buttons[0].get();
  KeyCodeSetButtonCtrler* skill1 = panel->p1Buttons[1].get();
  EXPECT_EQ(Label(attack), "J");
  EXPECT_EQ(Label(panel->p2Buttons[0].get()), "Num1");
  EXPECT_EQ(Label(panel->p1Buttons[7].get()), "空格");
  EXPECT_FALSE(Controlled("P1"));
  EXPECT_FALSE(Controlled("P2"));

  // The click that chose the button is no key to bind, nor are the other two mouse buttons.
  attack->button->Press();
  EXPECT_TRUE(panel->isRecord);
  EXPECT_EQ(Label(attack), "");
  EXPECT_EQ(Tip(panel.get()), "请按下你想设置的按键");
  for (int b = 0; b < 3; ++b) {
    input.InjectMouseButton(b, true, {10, 10});
    duel.Frames(1);
    input.InjectMouseButton(b, false, {10, 10});
    duel.Frames(1);
  }
  EXPECT_TRUE(panel->isRecord);

  // K is skill 1 already: both slots keep it and the panel says so.
  Tap(KeyCode::K);
  GameConfig& config = *duel.hub->config;
  EXPECT_FALSE(panel->isRecord);
  EXPECT_EQ(config.p1Keys()[4], KeyCode::K);
  EXPECT_EQ(config.p1Keys()[5], KeyCode::K);
  EXPECT_EQ(Label(attack), "K");
  EXPECT_EQ(Tip(panel.get()), "你所设置键位似乎冲突了。。");

  // Clicking a waiting button again cancels; clicking another moves the wait to it.
  skill1->button->Press();
  skill1->button->Press();
  EXPECT_FALSE(panel->isRecord);
  EXPECT_EQ(Label(skill1), "K");
  EXPECT_EQ(Tip(panel.get()), "取消设置");
  attack->button->Press();
  skill1->button->Press();
  EXPECT_EQ(Label(attack), "K");
  EXPECT_EQ(Label(skill1), "");
  // The second player's map is its own: Num1 in the first map clashes with nothing.
  Tap(KeyCode::Keypad1);
  EXPECT_EQ(config.p1Keys()[5], KeyCode::Keypad1);
  EXPECT_EQ(Tip(panel.get()), "设置成功！！");

  // Defaults while a key is awaited: the wait goes on and the key lands in the new map.
  panel->p2Buttons[9]->button->Press();
  panel->SetDefaultKey();
  EXPECT_EQ(Tip(panel.get()), "已重置为默认键位");
  EXPECT_TRUE(panel->isRecord);
  EXPECT_EQ(Label(panel->p2Buttons[9].get()), "");
  EXPECT_EQ(Label(attack), "J");
  Tap(KeyCode::F5);
  EXPECT_EQ(config.p2Keys()[13], KeyCode::F5);
  EXPECT_EQ(config.p1Keys(), GameConfig::DefaultP1Keys());

  // Until the panel closes the leaders keep the keys they had; then they rebind and take input again.
  attack->button->Press();
  Tap(KeyCode::U);
  InputCtrl* keys = duel.Leader("P1")->GetFighterControl()->Key.get();
  EXPECT_EQ(keys->attack.key, KeyCode::J);
  int hints = 0;
  config.OnChangeKeys.Add([&] { ++hints; });
  panel->destroyButton->button->Press();
  duel.Frames(2);
  EXPECT_FALSE(panel);
  EXPECT_TRUE(Controlled("P1"));
  EXPECT_TRUE(Controlled("P2"));
  EXPECT_EQ(duel.Leader("P1")->GetFighterControl()->Key->attack.key, KeyCode::U);
  EXPECT_EQ(duel.Leader("P2")->GetFighterControl()->Key->subSkill2.key, KeyCode::F5);
  EXPECT_GE(hints, 1);

  // The maps reach the save with the next save of the configuration, and read back the same.
  ASSERT_TRUE(duel.hub->SaveConfig());
  GameConfig reread;
  ReadJsonText(SaveUtils::LoadJsonFile("save.json"), reread, JsonWriter::Full);
  EXPECT_EQ(reread.p1Keys(), config.p1Keys());
  EXPECT_EQ(reread.p2Keys()[13], KeyCode::F5);
}

// Opened from the fight's key button the panel takes keys through a navigator of its own, which presses the focused
// button on Space and the attack key: such a key is bound like any other and does not start the wait again.
TEST_F(KeyPanel, AKeyThatAlsoPressesTheFocusedButtonIsBoundOnce) {
  Ref<KeySetting> panel(Open());
  ASSERT_TRUE(panel);
  auto* keys = panel->object().AddComponent<KeyNavigator>();
  duel.Frames(1);
  KeyCodeSetButtonCtrler* special = panel->p1Buttons[7].get();
  for (KeyCode key : {KeyCode::J, KeyCode::Space}) {
    keys->Focus(special->button.get());
    special->button->Press();
    ASSERT_TRUE(panel->isRecord);
    Tap(key);
    EXPECT_FALSE(panel->isRecord) << KeyCodeName(key);
    EXPECT_EQ(duel.hub->config->p1Keys()[11], key);
    EXPECT_EQ(Label(special), KeyTipUI::GetKeyDescription(key));
  }
  // Not waiting, the same key starts the wait on the focused button, for a player without a mouse.
  Tap(KeyCode::Space);
  EXPECT_TRUE(panel->isRecord);
}

TEST(KeyPanelRules, TheHighestKeyDownWinsAndTheHintsReadAsTheGameShowsThem) {
  EXPECT_TRUE(KeySetting::CheckKeyIsRepeat({KeyCode::J, KeyCode::K, KeyCode::J}));
  EXPECT_FALSE(KeySetting::CheckKeyIsRepeat(GameConfig::DefaultP1Keys()));
  struct Case {
    KeyCode code;
    const char* hint;
  };
  for (Case c : {Case{KeyCode::Keypad3, "Num3"}, Case{KeyCode::KeypadEnter, "NumEnter"}, Case{KeyCode::Space, "空格"},
                 Case{KeyCode::Backspace, "Backspace"}, Case{KeyCode::Mouse4, "Mouse4"}})
    EXPECT_EQ(KeyTipUI::GetKeyDescription(c.code), c.hint);

  Runtime rt;
  Input input;
  input.Attach(rt);
  input.InjectKey(KeyCode::A, true);
  input.InjectKey(KeyCode::UpArrow, true);
  input.InjectMouseButton(0, true, {5, 5});
  rt.Frame(0.02);
  EXPECT_EQ(KeySetting::PressedKey(), KeyCode::UpArrow);
  rt.Frame(0.02);
  EXPECT_EQ(KeySetting::PressedKey(), KeyCode::None);  // held, not gone down again
}

}  // namespace
}  // namespace rift
