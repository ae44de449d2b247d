/*
 * Builds a dropdown at run time from one button template. Awake makes the head from the first
 * string, and UpdateUI creates or relabels one option per string and shows them according to
 * `isShowing`. A click on an option runs Select, which reports the label, updates the head and
 * toggles the list. The size variant derives its strings from `vector2s` before the base Awake
 * uses them, and keeps the chosen size beside the label.
 */
#include "foundation/ui/widgets/dropdown_ui.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/text.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "foundation/ui/widgets/key_navigator.h"

namespace rift {

namespace {
constexpr float kOptionSpacing = 70;
}

void DropdownUI::Register(Type<DropdownUI>& type) {
  type.Field("buttonTemplate", &DropdownUI::buttonTemplate)
      .Field("btnsRect", &DropdownUI::btnsRect)
      .Field("cancelButton", &DropdownUI::cancelButton)
      .Field("strings", &DropdownUI::strings)
      .Event("ShowDownUI", &DropdownUI::ShowDownUI)
      .Event("UpdateUI", &DropdownUI::UpdateUI);
}
RIFT_REGISTER(DropdownUI, Component);

ButtonCtrler* DropdownUI::MakeButton(Object* parent) {
  if (!buttonTemplate) {
    Log::Error("{}: 下拉框缺少按钮模板", object().name());
    return nullptr;
  }
  Object* made = Runtime::Get().Instantiate(*buttonTemplate->root, parent);
  return made->GetComponent<ButtonCtrler>();
}

void DropdownUI::Awake() {
  if (Button* backdrop = cancelButton.get()) backdrop->onClick.AddListener([this] { EnableDownUI(false); }, this);
  if (strings.empty()) {
    Log::Error("{}: 下拉框没有选项", object().name());
    return;
  }
  if (ButtonCtrler* head = MakeButton(&object())) {
    head->SetButton(strings.front());
    head->SetAction([this] { ShowDownUI(); });
    currentButton = head;
  }
  UpdateUI();
}

void DropdownUI::ShowDownUI() { EnableDownUI(!isShowing); }

void DropdownUI::EnableDownUI(bool enable) {
  isShowing = enable;
  UpdateUI();
  // Opened from the keys, the list takes the focus at the current choice; closed, it gives it back to the head.
  KeyNavigator* keys = KeyNavigator::Top();
  ButtonCtrler* head = currentButton.get();
  if (!keys || !head || !head->button) return;
  Selectable* focused = keys->focused();
  // Focus moves into the list just when the head held it, so opening by other means leaves it
  // where it was.
  if (enable && focused == head->button.get()) {
    // The first usable option is the fallback and a later one with the head's caption replaces it:
    // for A, B, C with the head at B, `current` goes A, then B, and C leaves it. Among equal
    // captions the last wins.
    Button* current = nullptr;
    for (auto& option : btns)
      if (option && option->button && (!current || (option->txt && head->txt && option->txt->text == head->txt->text)))
        current = option->button.get();
    if (current) keys->Focus(current);
  } else if (!enable && focused && focused != head->button.get()) {
    // Focus returns to the head just from one of this list's own options; focus held elsewhere is
    // left alone.
    for (auto& option : btns)
      if (option && option->button.get() == focused) keys->Focus(head->button.get());
  }
}

void DropdownUI::UpdateUI() {
  if (strings.empty()) return;
  for (int i = 0; i < static_cast<int>(strings.size()); ++i) {
    if (i < static_cast<int>(btns.size()) && btns[i])
      btns[i]->SetButton(strings[i]);
    else
      CreatBtn(i);
    // Checked again because CreatBtn adds nothing when no button could be made, leaving `btns`
    // short.
    if (i < static_cast<int>(btns.size()) && btns[i]) btns[i]->object().SetActive(isShowing);
  }
  if (Button* backdrop = cancelButton.get()) backdrop->object().SetActive(isShowing);
}

void DropdownUI::CreatBtn(int index) {
  Object* parent = btnsRect ? &btnsRect->object() : &object();
  ButtonCtrler* option = MakeButton(parent);
  if (!option) return;
  const float n = static_cast<float>(btns.size());
  // Offsets grow downwards from the head: the first option (n = 0) sits at -70, the third (n = 2)
  // at -210.
  if (RectTransform* rect = option->rectTransform()) rect->anchoredPosition = {0, -kOptionSpacing * n - kOptionSpacing};
  option->SetButton(strings[index]);
  // Captures the index, not the text, so a click reads the string current at that moment; Select
  // is virtual, so the size variant's version runs.
  option->SetAction([this, index] { Select(index); });
  if (index < static_cast<int>(btns.size()))
    btns[index] = option;
  else
    btns.emplace_back(option);
}

void DropdownUI::Select(int index) {
  if (index < 0 || index >= static_cast<int>(strings.size())) return;
  if (OnSelectButton) OnSelectButton(strings[index]);
  if (ButtonCtrler* head = currentButton.get()) head->SetButton(strings[index]);
  EnableDownUI(!isShowing);
}

void DropdownUIVector2::Register(Type<DropdownUIVector2>& type) {
  type.Field("vector2s", &DropdownUIVector2::vector2s).Field("currentVector2", &DropdownUIVector2::_currentVector2);
}
RIFT_REGISTER(DropdownUIVector2, DropdownUI);

std::string DropdownUIVector2::Label(glm::vec2 size) { return fmt::format("{} X {}", size.x, size.y); }

void DropdownUIVector2::Awake() {
  strings.clear();
  for (glm::vec2 size : vector2s) strings.push_back(Label(size));
  DropdownUI::Awake();
  if (ButtonCtrler* head = currentButton.get()) head->SetButton(Label(_currentVector2));
}

void DropdownUIVector2::Select(int index) {
  // The base fires OnSelectButton before the size below is stored, so a handler that calls
  // currentVector2() still gets the previous one; the label it is passed is the new choice.
  DropdownUI::Select(index);
  if (index >= 0 && index < static_cast<int>(vector2s.size())) SetCurrentVector2(vector2s[index]);
}

// Updates the size and caption without firing OnSelectButton, and accepts sizes that are not in
// `vector2s`.
void DropdownUIVector2::SetCurrentVector2(glm::vec2 size) {
  _currentVector2 = size;
  if (ButtonCtrler* head = currentButton.get()) head->SetButton(Label(size));
}

}  // namespace rift
