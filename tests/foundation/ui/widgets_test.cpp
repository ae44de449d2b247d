/*
 * Runs small widgets outside any real screen: tick boxes, buttons, a dropdown, the screen caption
 * and key tips. The objects are assembled by hand. Where a widget sets itself up on activation,
 * its object is kept inactive until its references are filled in, and then switched on. The checks
 * mostly follow a call directly, with simulated time advanced just for the caption.
 */
#include <gtest/gtest.h>

#include "fixtures/advance.h"
#include "engine/core/runtime.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "foundation/ui/widgets/dropdown_ui.h"
#include "foundation/global_data.h"
#include "foundation/ui/widgets/enable_box.h"
#include "foundation/ui/widgets/key_tip_ui.h"

namespace rift {
namespace {

using testing::Advance;

TEST(Widgets, RadioGroupKeepsExactlyTheClickedBoxTicked) {
  Runtime rt;
  Object* root = rt.CreateObject("Group");
  root->SetActive(false);  // woken once the group knows its boxes, as content sets it up
  std::vector<EnableBoxCtrler*> boxes;
  for (int i = 0; i < 3; ++i) {
    Object* o = rt.CreateObject("Box" + std::to_string(i), root);
    boxes.push_back(o->AddComponent<EnableBoxCtrler>());
  }
  auto* group = root->AddComponent<EnableBoxGroup>();
  for (auto* b : boxes) group->Boxs.emplace_back(b);
  root->SetActive(true);
  group->SelectBox(0);
  // Reads all boxes together, so a second tick left behind fails the comparison as surely as a
  // missing one.
  auto ticks = [&] {
    std::vector<bool> out;
    for (auto* b : boxes) out.push_back(b->isEnable());
    return out;
  };
  EXPECT_EQ(ticks(), (std::vector<bool>{true, false, false}));
  // Inside a group, selecting the ticked box again does not untick it. The lone box at the end has
  // no group and toggles instead.
  boxes[0]->Select();  // the ticked box stays ticked
  EXPECT_EQ(ticks(), (std::vector<bool>{true, false, false}));
  boxes[2]->Select();
  EXPECT_EQ(ticks(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(group->selectBox.get(), boxes[2]);

  Object* alone = rt.CreateObject("Alone");
  auto* box = alone->AddComponent<EnableBoxCtrler>();
  box->Select();
  box->Select();
  EXPECT_FALSE(box->isEnable());  // two clicks: back where it started
}

TEST(Widgets, ButtonActionsKeepTheirSoundFirst) {
  Runtime rt;
  Object* o = rt.CreateObject("Button");
  o->AddComponent<RectTransform>();
  auto* button = o->AddComponent<Button>();
  auto* ctrler = o->AddComponent<ButtonCtrler>();
  int a = 0, b = 0;
  ctrler->SetAction([&] { ++a; });
  ctrler->SetAction({});  // an empty action keeps the previous one
  button->Press();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(button->onClick.listenerCount(), 2);  // the click sound, then the action
  // Clearing removes the click sound along with the action. That is why a stays at 1 on the next
  // press and the listener count drops from 2 to 1, even though a new action was added.
  ctrler->ClearAction();
  ctrler->AddAction([&] { ++b; });
  button->Press();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(button->onClick.listenerCount(), 1);  // no sound any more
}

TEST(Widgets, DropdownReportsTheChoiceAndCloses) {
  Runtime rt;
  // A template made in code in place of a prefab: a button with its controller and a label below
  // it, which the dropdown copies for its entries.
  auto option = std::make_shared<Template>();
  option->root = rt.CreateTemplate("Option");
  option->root->AddComponent<RectTransform>();
  option->root->AddComponent<Button>();
  option->root->AddComponent<ButtonCtrler>();
  Object* label = rt.CreateObject("Label", option->root.get());
  label->AddComponent<RectTransform>();
  // The controller reaches its label through this field, so it has to be set before the dropdown
  // makes copies.
  option->root->GetComponent<ButtonCtrler>()->txt = label->AddComponent<Text>();

  Object* o = rt.CreateObject("Dropdown");
  o->AddComponent<RectTransform>();
  // The dropdown builds its current button when it is activated, as the check right after
  // SetActive(true) shows with no frame run in between. Template, strings and callback therefore
  // have to be in place first.
  o->SetActive(false);
  auto* dropdown = o->AddComponent<DropdownUI>();
  dropdown->buttonTemplate = option;
  dropdown->strings = {"低", "中", "高", "极高"};
  std::string chosen;
  dropdown->OnSelectButton = [&](const std::string& s) { chosen = s; };
  o->SetActive(true);

  ASSERT_TRUE(dropdown->currentButton);
  EXPECT_EQ(dropdown->currentButton->txt->text, "低");
  dropdown->ShowDownUI();
  ASSERT_EQ(dropdown->btns.size(), 4u);
  EXPECT_TRUE(dropdown->btns[2]->object().activeSelf());
  EXPECT_EQ(dropdown->btns[1]->rectTransform()->anchoredPosition, glm::vec2(0, -140));
  // One press does three things: it reports the string, puts it on the current button and closes
  // the list. The option buttons are hidden, not destroyed, which is why btns[2] can still be read
  // afterwards.
  dropdown->btns[2]->button->Press();
  EXPECT_EQ(chosen, "高");
  EXPECT_EQ(dropdown->currentButton->txt->text, "高");
  EXPECT_FALSE(dropdown->isShowing);
  EXPECT_FALSE(dropdown->btns[2]->object().activeSelf());

  EXPECT_EQ(DropdownUIVector2::Label({1920, 1080}), "1920 X 1080");
}

TEST(Widgets, ScreenTextDropsCallsWhileItShows) {
  Runtime rt;
  Object* root = rt.CreateObject("UIRoot");
  root->SetActive(false);
  root->AddComponent<RectTransform>();
  Object* caption = rt.CreateObject("ScreenText", root);
  caption->AddComponent<RectTransform>();
  auto* text = caption->AddComponent<Text>();
  auto* hub = root->AddComponent<UIUtilsCtrler>();
  hub->screenTxt = text;
  root->SetActive(true);
  // Activating the hub hides the caption until there is something to show.
  EXPECT_FALSE(caption->activeSelf());
  hub->ScreenText("封印");
  Advance(rt, 1);
  hub->ScreenText("神威！");  // still showing: dropped
  EXPECT_EQ(text->text, "封印");
  // 1 + 0.8 = 1.8 s have passed, just over the 1.75 s for which the caption is busy. The dropped
  // text was not queued, so the caption is hidden now and the next call is accepted.
  Advance(rt, 0.8f);  // busy for 0.25 + 1 + 0.5 s in all
  EXPECT_FALSE(caption->activeSelf());
  hub->ScreenText("第1波开始，共生成3个敌人");
  EXPECT_EQ(text->text, "第1波开始，共生成3个敌人");
  EXPECT_TRUE(caption->activeSelf());
}

TEST(Widgets, KeyTipNamesTheKeyTheWayPlayersReadIt) {
  // Keypad names are shortened to a Num prefix and Space gets a word of its own; the other keys
  // here keep their plain names.
  const std::pair<KeyCode, const char*> cases[] = {
      {KeyCode::Keypad1, "Num1"},         {KeyCode::Space, "空格"},          {KeyCode::W, "W"},
      {KeyCode::UpArrow, "UpArrow"},      {KeyCode::Backspace, "Backspace"},  // the match is case-sensitive
      {KeyCode::KeypadEnter, "NumEnter"},
  };
  for (auto [code, text] : cases) EXPECT_EQ(KeyTipUI::GetKeyDescription(code), text);
}

TEST(Widgets, KeyTipShowsOnlyOnComputersWithTipsOnAndAKeyBound) {
  struct Case {
    KeyCode key;
    int platformType;
    bool tipsOn;
    bool shown;
  };
  // The first row meets all three conditions, and each later row breaks exactly one of them.
  const Case cases[] = {
      {KeyCode::J, 0, true, true},
      {KeyCode::None, 0, true, false},
      {KeyCode::J, 1, true, false},
      {KeyCode::J, 0, false, false},
  };
  Runtime rt;
  auto* data = rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
  Object* tipObject = rt.CreateObject("KeyTip");
  tipObject->SetActive(false);
  auto* tip = tipObject->AddComponent<KeyTipUI>();
  // The tip hides this frame and not its own object, so the component stays active and can show
  // the frame again.
  Object* frame = rt.CreateObject("Frame", tipObject);
  tip->mainRect = frame->AddComponent<RectTransform>();
  Object* key = rt.CreateObject("Key", frame);
  key->AddComponent<RectTransform>();
  tip->keyText = key->AddComponent<Text>();
  tipObject->SetActive(true);
  EXPECT_FALSE(frame->activeSelf());  // no key bound yet

  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "platform " << c.platformType << ", tips " << c.tipsOn);
    data->platformType = c.platformType;
    data->config->isDisplayKeyTip = c.tipsOn;
    // The settings are changed before this call because SetKey is what decides visibility anew; no
    // frame runs before the check.
    tip->SetKey(c.key);
    EXPECT_EQ(frame->activeSelf(), c.shown);
    // The key's text is filled in even when the frame stays hidden, so the text is checked for
    // each row that has a key.
    if (c.key != KeyCode::None) {
      EXPECT_EQ(tip->keyText->text, "J");
    }
  }
}

}  // namespace
}  // namespace rift
