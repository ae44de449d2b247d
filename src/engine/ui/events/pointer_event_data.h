// What one pointer (the mouse or a finger) is doing, handed to the handlers of interface components.
#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/object.h"

namespace rift {

class Graphic;

// The topmost graphic under a pointer.
struct RaycastResult {
  Ref<Object> object;
  Ref<Graphic> graphic;
  glm::vec2 screenPosition{0.0f};
  int sortingOrder = 0;
  bool valid() const { return static_cast<bool>(object); }
};

enum class PointerButton { Left, Right, Middle };

struct PointerEventData {
  static constexpr int kMouseId = -1;  // fingers have their own ids from 0 up

  int pointerId = kMouseId;
  PointerButton button = PointerButton::Left;
  glm::vec2 position{0.0f};       // screen pixels, y up from the bottom-left
  glm::vec2 delta{0.0f};          // since the last event of this pointer
  glm::vec2 pressPosition{0.0f};  // where the press began
  glm::vec2 scrollDelta{0.0f};    // wheel notches: y up is away from the player

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<Object> pointerEnter;     // the object the pointer is over
  Ref<Object> pointerPress;     // the object that took the press (a down or click handler)
  Ref<Object> rawPointerPress;  // the object under the press, handler or not
  Ref<Object> pointerDrag;      // the object that takes drags of this press
  bool pressed = false;
  bool dragging = false;
  bool eligibleForClick = false;
  // The control that takes drags may clear this when the press begins (a stick): its drag then starts at the first
  // movement instead of past the system's threshold.
  bool useDragThreshold = true;
  int clickCount = 0;
  double clickTime = 0;
  // A handler may mark an event as used so that others leave it alone.
  bool used = false;
  void Use() { used = true; }
};

// A key press on the selected control.
enum class UiKey { None, Backspace, Delete, Left, Right, Up, Down, Home, End, Enter, Escape, Tab, A, C, V, X, Z };

struct KeyEventData {
  UiKey key = UiKey::None;
  bool shift = false;
  bool control = false;  // also the command key
  bool used = false;
  void Use() { used = true; }
};

}  // namespace rift
