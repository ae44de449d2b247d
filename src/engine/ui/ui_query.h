// Looks at the interface as a player sees it: the texts on screen, and the control that shows a text.
// Developer tools use it to aim real pointer events; it never presses anything itself.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/core/ui_geometry.h"

namespace rift {

struct UiControlInfo {
  Ref<Object> object;  // the control: the object that takes clicks, or the named object itself
  std::string text;    // what it shows, tags removed
  Rect screenRect;     // screen pixels, y up from the bottom-left
  // The middle of the control in window pixels from the top-left, where a pointer would press it.
  glm::vec2 windowCenter() const;
};

namespace UiQuery {
// Every visible text (drawn, not fully transparent, on screen), bottom canvas first, in drawing order.
std::vector<std::string> VisibleTexts();
// The topmost visible control that shows `text` or whose object is named so ("Right"; "Mode/Right" for the one
// under an object named Mode); false when there is none.
bool FindControl(std::string_view text, UiControlInfo& out);
// Every visible control (an object that takes clicks, presses, drags or the wheel), each once, topmost first; its
// text is the first label drawn on it, its rectangle the part of it on screen. A control may still be covered.
std::vector<UiControlInfo> Controls();
}  // namespace UiQuery

}  // namespace rift
