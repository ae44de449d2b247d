// Lets a player without a mouse work a screen. The arrows and the first player's direction keys move the focus to
// the nearest control in that direction; Space and the first player's attack key press it (Enter does too, through
// the event system). On a chooser the left and right keys turn its arrows instead, and on a slider they move it a
// tenth of its range. A control inside a scrolling page is scrolled into view when it takes the focus. The pointer
// moving onto a control gives it the focus. A control may have a child named "Focus": it shows while the control
// has the focus.
//
// A text field is one of the controls: the focus only marks it, and pressing it (Enter too) starts typing. While a
// text field takes typing, the keys are its own and move nothing; Enter or Escape ends it.
//
// Navigators stack: only the one enabled last takes keys (a window over the menu, a tip box over the window) and
// shows its focus mark; the one below takes over again, with its old focus, when that one goes.
#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"
#include "engine/ui/controls/selectable.h"

namespace rift {

class KeyNavigator final : public Component {
 public:
  static void Register(Type<KeyNavigator>& type);

  enum class Direction { Up, Down, Left, Right };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The navigator that takes keys now, or null.
  static KeyNavigator* Top();
  // The controls it moves between: active, interactable buttons, sliders and text fields under it, minus the ignored
  // ones and those of a navigator nested inside it.
  std::vector<Selectable*> Controls() const;
  Selectable* focused() const { return focused_.get(); }
  void Focus(Selectable* control);
  // Moves the focus as the key for `direction` does; true when it moved or turned a chooser.
  bool Move(Direction direction);
  // Presses the focused control, as a click would.
  void Press();

  // Controls to leave out (a backdrop that closes the window when clicked).
  std::vector<Ref<Object>> ignore;
  // Other roots whose controls are this screen's too (a panel that stays through several scenes).
  std::vector<Ref<Object>> include;
  // Focus a control as soon as the navigator opens (else at the first key).
  bool focusOnOpen = true;
  // The control focused first; the first one under the navigator when unset.
  Ref<Object> first;

 private:
  // Shows the mark of the focused control, or none.
  void ShowFocusMarks(bool shown);
  std::vector<const Object*> Roots() const;
  Selectable* FirstControl(const std::vector<Selectable*>& controls) const;
  Ref<Selectable> focused_;
  Ref<Selectable> hovered_;
  glm::vec2 hoverPointer_{0};  // where the mouse was when the hovered control last changed
  bool wasTyping_ = false;     // a text field took typing in the last frame
  bool marksShown_ = false;    // the focused control's mark may be showing
};

}  // namespace rift
