/*
 * Converts between a pointer position on a track and a value, and shows the value by moving child
 * anchors. In both controls a press or drag goes through FollowPointer, which turns the pointer
 * into a track fraction and passes it to the setter; Set then limits the value, stores it, redraws
 * and finally tells listeners. Start sends the loaded value through the same Set without
 * notifying, so content values are limited and drawn before use.
 */
#include "engine/ui/controls/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/core/rect_transform.h"

namespace rift {

void Slider::Register(Type<Slider>& type) {
  type.Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("direction", &Slider::direction)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("value", &Slider::value)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Event("SetValue", &Slider::SetValue);
}
RIFT_REGISTER(Slider, Selectable);

void Scrollbar::Register(Type<Scrollbar>& type) {
  type.Field("handleRect", &Scrollbar::handleRect)
      .Field("direction", &Scrollbar::direction)
      .Field("size", &Scrollbar::size)
      .Field("numberOfSteps", &Scrollbar::numberOfSteps)
      .Field("value", &Scrollbar::value)
      .Field("onValueChanged", &Scrollbar::onValueChanged)
      .Event("SetValue", &Scrollbar::SetValue);
}
RIFT_REGISTER(Scrollbar, Selectable);

namespace {

int AxisOf(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1; }
// Local coordinates grow rightwards and upwards, so the directions that run against them are the
// reversed ones.
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }

// Sets a child rectangle's anchors along one axis to [lo, hi] of its parent, keeping the other axis.
void AnchorSpan(RectTransform& r, int axis, float lo, float hi) {
  r.anchorMin[axis] = lo;
  r.anchorMax[axis] = hi;
}

// The fraction along the track (the handle's parent) under a pointer, or false when it cannot be worked out.
bool TrackFraction(RectTransform* track, const PointerEventData& e, int axis, glm::vec2 grab, float& out) {
  // With a track starting at -100 and 200 long, a pointer at 50 and no grab gives (50 + 100) / 200
  // = 0.75. The result is not limited to 0 to 1; the callers' setters do that.
  glm::vec2 local;
  if (!track || !track->ScreenToLocal(e.position, local)) return false;
  Rect r = track->rect();
  float length = r.size()[axis];
  if (length <= 0) return false;
  out = (local[axis] - grab[axis] - r.min()[axis]) / length;
  return true;
}

}  // namespace

// Slider

float Slider::normalizedValue() const {
  // An empty range would divide by zero. A range written backwards still works: from 10 to 0, a
  // value of 2.5 gives -7.5 / -10 = 0.75.
  if (maxValue == minValue) return 0;
  return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f)); }
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  // The limits are sorted first because std::clamp needs its low bound not above its high one, and
  // minValue may be the larger.
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) v = std::round(v);
  bool changed = v != value;
  value = v;
  // Redrawn even when the value is unchanged, since Start passes the current value just to place
  // the fill and handle. Listeners come last, so they find the new value stored and shown.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value);
}

void Slider::Start() { Set(value, false); }

void Slider::UpdateVisuals() {
  int axis = AxisOf(direction);
  float t = normalizedValue();
  // Reversed at 0.25, t becomes 0.75: the handle sits at 0.75 and the fill covers 0.75 to 1.
  if (Reversed(direction)) t = 1 - t;
  if (RectTransform* fill = fillRect.get())
    Reversed(direction) ? AnchorSpan(*fill, axis, t, 1) : AnchorSpan(*fill, axis, 0, t);
  if (RectTransform* handle = handleRect.get()) AnchorSpan(*handle, axis, t, t);
}

void Slider::FollowPointer(const PointerEventData& e) {
  RectTransform* handle = handleRect.get();
  RectTransform* fill = fillRect.get();
  // The handle's parent is the track; a slider without a handle, such as a bar with only a fill,
  // uses the fill's parent.
  RectTransform* track = handle ? handle->parentRect() : fill ? fill->parentRect() : nullptr;
  float t;
  if (!TrackFraction(track, e, AxisOf(direction), glm::vec2(0.0f), t)) return;
  SetNormalizedValue(Reversed(direction) ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  // The base runs first and whatever the interactable state, so its press count stays matched with
  // the later release.
  Selectable::OnPointerDown(e);
  if (IsInteractable()) FollowPointer(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) FollowPointer(e);
}

// Scrollbar

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::SetSize(float s) {
  // Changes only the look: the value stays and no listener is called.
  size = std::clamp(s, 0.0f, 1.0f);
  UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
  v = std::clamp(v, 0.0f, 1.0f);
  // Snaps to evenly spaced stops including both ends: with 5 steps, 0.6 becomes round(2.4) / 4 =
  // 0.5. A count of 0 or 1 means no snapping, and 1 would divide by zero.
  if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
  bool changed = v != value;
  value = v;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value);
}

void Scrollbar::Start() { Set(value, false); }

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handleRect.get();
  if (!handle) return;
  int axis = AxisOf(direction);
  float s = std::clamp(size, 0.0f, 1.0f);
  float t = Reversed(direction) ? 1 - value : value;
  // The handle's lower edge can travel only the part of the track it does not cover: size 0.2 at
  // value 0.5 spans 0.4 to 0.6.
  float lo = (1 - s) * t;
  AnchorSpan(*handle, axis, lo, lo + s);
}

bool Scrollbar::FollowPointer(const PointerEventData& e, bool jump) {
  RectTransform* handle = handleRect.get();
  if (!handle) return false;
  int axis = AxisOf(direction);
  float t;
  // The handle's lower edge follows the pointer, less where it was grabbed.
  if (!TrackFraction(handle->parentRect(), e, axis, jump ? glm::vec2(0.0f) : grabOffset_, t)) return false;
  // A jump centres the handle on the pointer. With size 0.2 and a pointer at 0.5, the edge goes to
  // 0.4, and 0.4 / 0.8 gives a value of 0.5, the inverse of UpdateVisuals.
  if (jump) t -= size * 0.5f;
  float room = 1 - std::clamp(size, 0.0f, 1.0f);
  float v = room > 0 ? t / room : 0;
  SetValue(Reversed(direction) ? 1 - v : v);
  return true;
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  // A press on the track beside the handle moves the handle there.
  RectTransform* handle = handleRect.get();
  glm::vec2 local;
  // A press on the handle itself leaves it in place, so a drag can start from there without a
  // jump.
  if (handle && handle->ScreenToLocal(e.position, local) && !handle->rect().Contains(local)) FollowPointer(e, true);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData&) {}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
  RectTransform* handle = handleRect.get();
  glm::vec2 local;
  // Cleared first so that an early return does not leave the offset of an earlier drag.
  grabOffset_ = glm::vec2(0.0f);
  // Uses where the press began, as the pointer may have moved by the time the drag starts.
  if (!handle || !handle->ScreenToLocal(e.pressPosition, local)) return;
  // Grab offset in the track's units, from the handle's lower-left corner.
  glm::vec2 trackLocal;
  if (RectTransform* track = handle->parentRect(); track && track->ScreenToLocal(e.pressPosition, trackLocal)) {
    glm::vec2 handleMin = Apply(handle->LocalToParent(), handle->rect().min());
    grabOffset_ = trackLocal - handleMin;
  }
}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (IsInteractable()) FollowPointer(e, false);
}

}  // namespace rift
