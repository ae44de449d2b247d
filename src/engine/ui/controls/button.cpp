/*
 * A left click and a submit both end in Press, which ignores a disabled or non-interactable
 * button, gives the click feedback and then runs onClick.
 */
#include "engine/ui/controls/button.h"

namespace rift {

void Button::Register(Type<Button>& type) { type.Field("onClick", &Button::onClick).Event("Press", &Button::Press); }
RIFT_REGISTER(Button, Selectable);

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  Feedback(*this, UiFeedback::Click);
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  Press();
}

void Button::OnSubmit() { Press(); }

}  // namespace rift
