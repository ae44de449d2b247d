/*
 * Selecting a tab first makes its group deselect all the tabs it holds, then turns on the tab's
 * own highlight and page. The page's ScrollAndDragPanel travels back through the group to the
 * shared scroller, which is set up anew for it. The group's Start gives each tab its group
 * reference and opens the first one; a tab selected while that reference is empty shows its page
 * without touching other tabs or the scroller.
 */
#include "foundation/ui/scroll/select_utils_button.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/ui/scroll/scroll_and_drag_ctrler.h"
#include "foundation/ui/scroll/scroll_state_ctrler.h"

namespace rift {

void SelectUtilsButton::Register(Type<SelectUtilsButton>& type) {
  type.Field("button", &SelectUtilsButton::button)
      .Field("image", &SelectUtilsButton::image)
      .Field("text", &SelectUtilsButton::text)
      .Field("selectImage", &SelectUtilsButton::selectImage)
      .Field("ShowObject", &SelectUtilsButton::ShowObject)
      .Event("Select", &SelectUtilsButton::Select)
      .Event("DeSelect", &SelectUtilsButton::DeSelect);
}
RIFT_REGISTER(SelectUtilsButton, Component);

void SelectUtilsButton::Awake() {
  // The highlight's enabled state decides whether the tab starts selected; if it does, the page is
  // opened right here.
  if (Image* highlight = selectImage.get()) isSelect = highlight->enabled();
  if (isSelect) Select();
  if (!button) button = object().GetComponent<Button>();
  if (Button* b = button.get()) b->onClick.AddListener([this] { Select(); }, this);
}

void SelectUtilsButton::Select() {
  // The group has to go first: it deselects this tab along with the others, which would undo the
  // lines below if they ran earlier.
  if (SelectUtilsButtonGroup* g = group.get()) g->SelectButton(this);
  isSelect = true;
  if (Image* highlight = selectImage.get()) highlight->SetEnabled(true);
  CreatShowObject();
}

void SelectUtilsButton::DeSelect() {
  isSelect = false;
  if (Image* highlight = selectImage.get()) highlight->SetEnabled(false);
  if (Object* page = _DyShowObject.get()) page->SetActive(false);
}

void SelectUtilsButton::CreatShowObject() {
  if (!ShowObject) {
    Log::Warning("{}: 当前组件未设置显示元件。", object().name());
    return;
  }
  if (Object* page = _DyShowObject.get())
    page->SetActive(true);
  else
    _DyShowObject = Runtime::Get().Instantiate(*ShowObject->root, &object());
  // Runs on each selection, not just when the page is made, because the tabs share one scroller. A
  // page without a ScrollAndDragPanel passes null, and SetCurrentState then leaves the scroller as
  // it was.
  if (SelectUtilsButtonGroup* g = group.get())
    g->SetCurrentState(_DyShowObject ? _DyShowObject->GetComponent<ScrollAndDragPanel>() : nullptr);
}

ScrollStateCtrler* SelectUtilsButton::GetScrollStateCtrler() const {
  Object* page = _DyShowObject.get();
  // The search includes inactive children, so a page hidden by DeSelect still gives its state. A
  // tab that has not been opened yet has no page and returns null with an error.
  ScrollStateCtrler* state = page ? page->GetComponentInChildren<ScrollStateCtrler>(true) : nullptr;
  if (!state) Log::Error("未获取到{}的ScrollStateCtrler！", object().name());
  return state;
}

void SelectUtilsButtonGroup::Register(Type<SelectUtilsButtonGroup>& type) {
  type.Field("scrollAndDragCtrler", &SelectUtilsButtonGroup::scrollAndDragCtrler)
      .Event("DisableAllButtons", &SelectUtilsButtonGroup::DisableAllButtons);
}
RIFT_REGISTER(SelectUtilsButtonGroup, Component);

void SelectUtilsButtonGroup::Start() {
  std::vector<SelectUtilsButton*> found;
  // Inactive tabs are left out: they get no group here, and DisableAllButtons does not reach them.
  object().GetComponentsInChildren<SelectUtilsButton>(found, false);
  Buttons.clear();
  for (SelectUtilsButton* b : found) {
    b->group = this;
    Buttons.emplace_back(b);
  }
  if (Buttons.empty()) {
    Log::Error("{}: 标签组没有标签", object().name());
    return;
  }
  Buttons.front()->Select();
}

void SelectUtilsButtonGroup::SelectButton(SelectUtilsButton* button) {
  _currentButton = button;
  DisableAllButtons();
}

void SelectUtilsButtonGroup::DisableAllButtons() {
  for (auto& b : Buttons)
    if (b) b->DeSelect();
}

SelectUtilsButton* SelectUtilsButtonGroup::GetButtonByName(std::string_view name) const {
  // When names repeat, the first tab in the list wins; references to destroyed tabs are skipped.
  for (auto& b : Buttons)
    if (b && b->object().name() == name) return b.get();
  return nullptr;
}

void SelectUtilsButtonGroup::SetCurrentState(ScrollAndDragPanel* panel) {
  ScrollAndDragCtrler* scroller = scrollAndDragCtrler.get();
  if (!scroller || !panel) return;
  scroller->SetPanel(panel);
  scroller->Initial();
}

}  // namespace rift
