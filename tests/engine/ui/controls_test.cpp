/*
 * Feeds taps, typed text, keys, wheel and drags through the EventSystem and checks how text
 * fields, scroll lists and toggle groups answer. Positions are offsets from the middle of the
 * canvas in canvas units. A field must be tapped before text and keys reach it, and the scroll
 * list and the toggles are given one frame before they are used.
 */
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "ui_fixture.h"

namespace rift::test {
namespace {

class Controls : public UiFixture {
 protected:
  // The label fills the whole field and lies over its background. With raycastTarget off it lets
  // the tap through to the image, whose object carries the InputField.
  InputField* MakeField() {
    Image* back = MakeImage("field", {0, 0}, {600, 80});
    auto* label = MakeRect("label", back->gameObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* field = back->gameObject()->AddComponent<InputField>();
    field->textComponent = label->gameObject()->AddComponent<Text>();
    field->textComponent->raycastTarget = false;
    return field;
  }
};

TEST_F(Controls, InputFieldShowsTheCompositionThenTakesTheCommit) {
  InputField* field = MakeField();
  std::vector<std::string> changes, ends;
  field->onValueChanged.AddListener([&](std::string s) { changes.push_back(s); });
  field->onEndEdit.AddListener([&](std::string s) { ends.push_back(s); });
  Tap(0, Centre());
  ASSERT_TRUE(field->isFocused());

  EventSystem::TextInput("ab");
  EventSystem::TextEditing("lie", 3);  // the input method is still composing
  EXPECT_EQ(field->text, "ab");
  EXPECT_EQ(field->composition(), "lie");
  // The composition is shown underlined at the caret, but is not part of the text yet.
  EXPECT_EQ(field->textComponent->StyleAt(glm::vec2(1.0f)).markup, "ab<u>lie</u>");
  EventSystem::Key(UiKey::Backspace);  // keys belong to the composition meanwhile
  EXPECT_EQ(field->text, "ab");
  // An empty composition ends the composing, after which the commit arrives as ordinary text.
  EventSystem::TextEditing("", 0);
  EventSystem::TextInput("裂界");
  EXPECT_EQ(field->text, "ab裂界");
  EXPECT_EQ(field->composition(), "");
  // The caret counts characters, not bytes: these four take eight bytes in UTF-8.
  EXPECT_EQ(field->caretPosition(), 4);
  // Two changes only: neither the composition nor the Backspace during it was reported as one.
  EXPECT_EQ(changes, (std::vector<std::string>{"ab", "ab裂界"}));

  // The caret goes from 4 to 3, so Backspace removes the character before it, the third, and keeps
  // the last.
  EventSystem::Key(UiKey::Left);
  EventSystem::Key(UiKey::Backspace);
  EXPECT_EQ(field->text, "ab界");
  EventSystem::Key(UiKey::Enter);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"ab界"}));
  EventSystem::TextInput("x");  // no longer focused
  EXPECT_EQ(field->text, "ab界");
}

TEST_F(Controls, InputFieldPasteRespectsTheLimitAndTheContentType) {
  InputField* field = MakeField();
  field->characterLimit = 6;
  Tap(0, Centre());
  // Seven characters without the line break, so with a limit of 6 the last one is cut off.
  EventSystem::current().setClipboard("斗士\n对决开始了");
  EventSystem::Key(UiKey::V, false, true);
  EXPECT_EQ(field->text, "斗士对决开始");  // one line, six characters
  EventSystem::Key(UiKey::A, false, true);
  EventSystem::Key(UiKey::C, false, true);
  EXPECT_EQ(EventSystem::current().getClipboard(), "斗士对决开始");

  field->SetTextWithoutNotify("");
  field->contentType = InputField::ContentType::IntegerNumber;
  EventSystem::TextInput("-12a3.5");
  // The letter and the point are dropped one by one and the rest is kept; the text is not refused
  // as a whole.
  EXPECT_EQ(field->text, "-1235");
}

TEST_F(Controls, ScrollListWheelsWithinItsEndsAndSpringsBackAfterADrag) {
  auto* view = MakeRect("view", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 1000});
  view->gameObject()->AddComponent<Image>();
  auto* content = MakeRect("content", view->gameObject(), {0, 1}, {1, 1}, {0, 0}, {0, 1600});
  // With pivot and anchors at the top, anchoredPosition.y is the distance scrolled down: 0 at the
  // top and 1600 - 1000 = 600 at the end.
  content->pivot = {0.5f, 1};
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  scroll->scrollSensitivity = 1000;
  rt.Frame(0.016);
  EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-4f);  // the top shows first

  // Wheel towards the player moves down the list; it stops at the end, 600 further.
  EventSystem::Scroll(ToWindow(Centre()), {0, -0.1f});
  // 0.1 of wheel times the sensitivity of 1000 is 100 units. The next turn asks for 5000 and is
  // held at 600.
  EXPECT_NEAR(content->anchoredPosition.y, 100, 0.01f);
  EventSystem::Scroll(ToWindow(Centre()), {0, -5});
  EXPECT_NEAR(content->anchoredPosition.y, 600, 0.01f);
  EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(content->anchoredPosition.y, 300, 0.01f);

  // Dragged 300 past the top, the content lags behind the finger, then springs back after release.
  scroll->SetVerticalNormalizedPosition(1);
  Down(0, Centre());
  Move(0, Centre({0, -20}));
  Move(0, Centre({0, -300}));
  EXPECT_LT(content->anchoredPosition.y, 0);
  // The finger covers 280 units after its first step of 20, so staying above -280 shows the
  // resistance.
  EXPECT_GT(content->anchoredPosition.y, -280);
  Up(0, Centre({0, -300}));
  // Two seconds of frames, time for the spring to settle.
  for (int i = 0; i < 120; ++i) rt.Frame(1.0 / 60);
  EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5f);
}

TEST_F(Controls, ToggleGroupKeepsOneOn) {
  Object* groupObject = rt.CreateObject("group", canvasObject);
  auto* group = groupObject->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    Image* box = MakeImage("box" + std::to_string(i), {i * 200.0f, 0}, {100, 100});
    auto* t = box->gameObject()->AddComponent<Toggle>();
    t->isOn = i == 0;
    t->group = group;
    toggles.push_back(t);
  }
  rt.Frame(0.016);
  // The boxes stand at 0, 200 and 400, so this taps the third.
  Tap(0, Centre({400, 0}));
  EXPECT_FALSE(toggles[0]->isOn);
  EXPECT_TRUE(toggles[2]->isOn);
  Tap(0, Centre({400, 0}));  // the one that is on stays on
  EXPECT_TRUE(toggles[2]->isOn);
  EXPECT_EQ(group->activeToggle(), toggles[2]);
}

}  // namespace
}  // namespace rift::test
