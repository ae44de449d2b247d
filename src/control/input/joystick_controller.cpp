/*
 * Turns a pointer's drag into a knob position and a deflection ratio, and that ratio into arrow
 * states. Press and drag both go through Follow, which converts the screen position to the base's
 * units for RenderLimitStick. The pointer events only store the ratio; arrows change when
 * JoystickToKey is called. One pointer owns the stick from press to release, and a release or a
 * disable centres it again.
 */
#include "control/input/joystick_controller.h"

#include <algorithm>
#include <cmath>

#include "control/input/input_ctrl.h"
#include "engine/ui/core/rect_transform.h"

namespace rift {

namespace {
constexpr float kDeadX = 0.15f;  // share of the travel below which the stick presses no horizontal arrow
constexpr float kDeadY = 0.1f;
constexpr float kGainX = 100;  // so the horizontal axis is on or off
constexpr float kGainY = 1.2f;
}  // namespace

void JoystickController::Register(Type<JoystickController>& type) {
  type.Field("knob", &JoystickController::knob).Field("maxDistance", &JoystickController::maxDistance);
}
RIFT_REGISTER(JoystickController, Component);

void JoystickController::StickToKey(float x, float y, InputCtrl& key) {
  key.right.isPressing = x >= 0.5f;
  key.left.isPressing = x <= -0.5f;
  key.up.isPressing = y >= 0.5f;
  key.down.isPressing = y <= -0.5f;
}

// A ratio of (0.2, 0.41) gives x = 20, clamped to 1, and y = 0.492, so only right is pressed; at y
// = 0.42 the product is 0.504 and up joins it.
void JoystickController::JoystickToKey(InputCtrl& key) const {
  glm::vec2 r = controlRatio;
  float x = std::fabs(r.x) < kDeadX ? 0.0f : r.x * kGainX;
  float y = std::fabs(r.y) < kDeadY ? 0.0f : r.y * kGainY;
  StickToKey(std::clamp(x, -1.0f, 1.0f), std::clamp(y, -1.0f, 1.0f), key);
}

RectTransform* JoystickController::Base() const {
  auto* own = GetComponent<RectTransform>();
  return own ? own->parentRect() : nullptr;
}

glm::vec2 JoystickController::mainPos() const {
  RectTransform* base = Base();
  return base ? base->anchoredPosition : glm::vec2(0.0f);
}

void JoystickController::SetMainPos(glm::vec2 pos) {
  if (RectTransform* base = Base()) base->anchoredPosition = pos;
}

void JoystickController::RenderLimitStick(glm::vec2 p) {
  // The ratio comes from the unclamped point, the knob from the clamped one. With a travel of 50,
  // p = (60, 80) has length 100: the ratio is (1.2, 1.6) while the knob stops at (30, 40).
  controlRatio = maxDistance > 0 ? p / maxDistance : glm::vec2(0.0f);
  float length = glm::length(p);
  normalizedDirection = length > 0.00001f ? p / length : glm::vec2(0.0f);
  if (RectTransform* k = knob.get())
    k->anchoredPosition = length <= maxDistance ? p : maxDistance * normalizedDirection;
}

void JoystickController::ResetJoystick() {
  if (RectTransform* k = knob.get()) k->anchoredPosition = glm::vec2(0.0f);
  normalizedDirection = glm::vec2(0.0f);
  controlRatio = glm::vec2(0.0f);
  isDragging = false;
  held_ = false;
}

void JoystickController::Follow(const PointerEventData& e) {
  RectTransform* base = Base();
  glm::vec2 local;
  // When the position cannot be converted, the last deflection stays.
  if (base && base->ScreenToLocal(e.position, local)) RenderLimitStick(local);
}

void JoystickController::OnPointerDown(PointerEventData& e) {
  // Another pointer is turned away while the stick is held, but the holder itself may press again.
  if (held_ && e.pointerId != holder_) return;
  holder_ = e.pointerId;
  held_ = true;
  Follow(e);
  isDragging = true;
}

// Without the threshold, small movements right after the press already move the knob.
void JoystickController::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void JoystickController::OnDrag(PointerEventData& e) {
  if (held_ && e.pointerId == holder_) Follow(e);
}

void JoystickController::OnPointerUp(PointerEventData& e) {
  // Lifting a second finger must not centre a stick the first still holds.
  if (held_ && e.pointerId == holder_) ResetJoystick();
}

}  // namespace rift
