/*
 * Moves the content by its anchored position inside the view, by drag, wheel, scrollbar or code.
 * These moves go through SetContentPosition, which holds locked axes, updates the scrollbars and
 * sends onValueChanged. Bounds puts content and view in the view's local units, and Offset tells
 * from them how far the content must go back to cover the view again. The pointer handlers record
 * the drag; LateUpdate then coasts, springs back or measures the speed for the release.
 */
#include "engine/ui/controls/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/core/rect_transform.h"

namespace rift {

void ScrollRect::Register(Type<ScrollRect>& type) {
  type.Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
      .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
      .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
      .Field("onValueChanged", &ScrollRect::onValueChanged);
}
RIFT_REGISTER(ScrollRect, Component);

namespace {

// Past its end content follows the pointer less and less: a rubber band.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result rises towards viewSize without passing it: 100 units of stretch in a view of 400
  // show as about 48.
  return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`, as smooth as a tween but able to start at any speed.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  // A polynomial in place of exp(-x). From 0 towards 10 with speed 0, smoothTime 0.2 and dt 0.02,
  // x is 0.2, e about 0.819, the result about 0.17 and the new speed about 16.4.
  float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * e;
  float result = target + (change + temp) * e;
  // A step past the target ends on it with the speed dropped, so the spring doesn't swing back and
  // forth.
  if ((target - current > 0) == (result > target)) {
    result = target;
    speed = 0;
  }
  return result;
}

}  // namespace

RectTransform* ScrollRect::view() const {
  if (RectTransform* v = viewport.get()) return v;
  return GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(Rect& contentRect, Rect& viewRect) const {
  RectTransform* c = content.get();
  RectTransform* v = view();
  if (!c || !v) return false;
  viewRect = v->rect();
  glm::vec2 corners[4];
  c->GetScreenCorners(corners);
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (glm::vec2 s : corners) {
    glm::vec2 local;
    if (!v->ScreenToLocal(s, local)) return false;
    lo = glm::min(lo, local), hi = glm::max(hi, local);
  }
  // Content smaller than the view counts as the view's size, grown about the content's pivot.
  for (int axis = 0; axis < 2; ++axis) {
    // A list 100 high in a view of 300 with pivot 1 grows 200 downwards, so its top edge keeps its
    // place.
    float excess = viewRect.size()[axis] - (hi[axis] - lo[axis]);
    if (excess > 0) {
      lo[axis] -= excess * c->pivot[axis];
      hi[axis] += excess * (1 - c->pivot[axis]);
    }
  }
  contentRect = Rect::MinMax(lo, hi);
  return true;
}

// The correction to add after moving by `delta`. With the view at 0..300 and content at -100..400,
// a delta of 150 puts the low edge at 50 and gives -50. One side at most needs it, since Bounds
// makes the content at least as large as the view.
glm::vec2 ScrollRect::Offset(glm::vec2 delta) const {
  Rect c, v;
  if (movementType == MovementType::Unrestricted || !Bounds(c, v)) return glm::vec2(0.0f);
  glm::vec2 offset(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    float lo = c.min()[axis] + delta[axis], hi = c.max()[axis] + delta[axis];
    if (lo > v.min()[axis])
      offset[axis] = v.min()[axis] - lo;
    else if (hi < v.max()[axis])
      offset[axis] = v.max()[axis] - hi;
  }
  return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  if (!horizontal) position.x = c->anchoredPosition.x;
  if (!vertical) position.y = c->anchoredPosition.y;
  if (position == c->anchoredPosition) return;
  c->anchoredPosition = position;
  UpdateScrollbars();
  onValueChanged.Invoke();
}

glm::vec2 ScrollRect::normalizedPosition() const {
  Rect c, v;
  glm::vec2 out(0.0f);
  if (!Bounds(c, v)) return out;
  for (int axis = 0; axis < 2; ++axis) {
    float room = c.size()[axis] - v.size()[axis];
    // 0 has the low edges (left, bottom) together, 1 the high ones. View 0..300 and content
    // -100..400 give 100 / 200 = 0.5. Without room there is no ratio, so it answers 0 or 1.
    out[axis] = room <= 0 ? (v.min()[axis] > c.min()[axis] ? 1.0f : 0.0f) : (v.min()[axis] - c.min()[axis]) / room;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
  SetHorizontalNormalizedPosition(value.x);
  SetVerticalNormalizedPosition(value.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  Rect c, v;
  RectTransform* ct = content.get();
  if (!ct || !Bounds(c, v)) return;
  float room = c.width - v.width;
  float wanted = v.x - value * room;  // where the content's left edge goes
  glm::vec2 p = ct->anchoredPosition;
  p.x += wanted - c.x;
  bool was = horizontal;
  // SetContentPosition would hold a locked axis, so it is unlocked for this one call; code and
  // scrollbars can thus move an axis that dragging can't.
  horizontal = true;
  SetContentPosition(p);
  horizontal = was;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  Rect c, v;
  RectTransform* ct = content.get();
  if (!ct || !Bounds(c, v)) return;
  float room = c.height - v.height;
  // With a room of 200 and the view's bottom at 0, value 1 puts the content's bottom at -200,
  // which brings the top edges together.
  float wanted = v.y - value * room;
  glm::vec2 p = ct->anchoredPosition;
  p.y += wanted - c.y;
  bool was = vertical;
  vertical = true;
  SetContentPosition(p);
  vertical = was;
}

void ScrollRect::UpdateScrollbars() {
  Rect c, v;
  if (!Bounds(c, v)) return;
  glm::vec2 n = normalizedPosition();
  if (Scrollbar* bar = horizontalScrollbar.get()) {
    bar->SetSize(c.width > 0 ? std::clamp(v.width / c.width, 0.0f, 1.0f) : 1.0f);
    // Set without notifying, or the bar's listener from Start would move the content again.
    bar->SetValueWithoutNotify(n.x);
  }
  if (Scrollbar* bar = verticalScrollbar.get()) {
    bar->SetSize(c.height > 0 ? std::clamp(v.height / c.height, 0.0f, 1.0f) : 1.0f);
    bar->SetValueWithoutNotify(n.y);
  }
}

void ScrollRect::Start() {
  if (!listening_) {
    listening_ = true;
    if (Scrollbar* bar = horizontalScrollbar.get())
      bar->onValueChanged.AddListener([this](float value) { SetHorizontalNormalizedPosition(value); }, this);
    if (Scrollbar* bar = verticalScrollbar.get())
      bar->onValueChanged.AddListener([this](float value) { SetVerticalNormalizedPosition(value); }, this);
  }
  UpdateScrollbars();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (e.button == PointerButton::Left) velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  RectTransform* v = view();
  if (!v || !content || e.button != PointerButton::Left) return;
  if (!v->ScreenToLocal(e.position, pointerStart_)) return;
  // OnDrag works from these start values and not from the last step, so the rubber band's
  // shortening doesn't add up over a drag.
  contentStart_ = content->anchoredPosition;
  dragPointer_ = e.pointerId;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* v = view();
  glm::vec2 local;
  if (!dragging_ || e.pointerId != dragPointer_ || !v || !content || !v->ScreenToLocal(e.position, local)) return;
  glm::vec2 position = contentStart_ + (local - pointerStart_);
  glm::vec2 offset = Offset(position - content->anchoredPosition);
  // This puts the content at the edge; Elastic then gives back the rubber band's share, so 100
  // past the edge of a 400 view shows as 48.
  position += offset;
  if (movementType == MovementType::Elastic) {
    Rect vr = v->rect();
    for (int axis = 0; axis < 2; ++axis)
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], vr.size()[axis]);
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.pointerId == dragPointer_) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  glm::vec2 delta = e.scrollDelta;
  // A list that only scrolls sideways takes the wheel sideways: away from the player goes back to the start.
  if (horizontal && !vertical && delta.x == 0) delta.x = -delta.y;
  glm::vec2 position = content ? content->anchoredPosition : glm::vec2(0.0f);
  // The wheel away from the player goes back towards the top: the content moves down.
  position -= delta * scrollSensitivity;
  // The wheel stops at the edge even when the movement is Elastic.
  if (movementType == MovementType::Clamped || movementType == MovementType::Elastic)
    position += Offset(position - (content ? content->anchoredPosition : position));
  velocity = glm::vec2(0.0f);
  SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  float dt = Runtime::Get().time.unscaledDeltaTime;
  if (dt <= 0) return;
  glm::vec2 offset = Offset(glm::vec2(0.0f));
  if (!dragging_ && (offset != glm::vec2(0.0f) || velocity != glm::vec2(0.0f))) {
    glm::vec2 position = c->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity[axis];
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
        velocity[axis] = std::abs(speed) < 1 ? 0 : speed;
      } else if (inertia) {
        // Raising to dt makes the decay the same at any frame rate: a rate of 0.25 takes 1000 to
        // 500 in half a second.
        velocity[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity[axis]) < 1) velocity[axis] = 0;
        position[axis] += velocity[axis] * dt;
      } else {
        velocity[axis] = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += Offset(position - c->anchoredPosition);
    SetContentPosition(position);
  }
  if (dragging_ && inertia) {
    glm::vec2 measured = (c->anchoredPosition - previousPosition_) / dt;
    // Blends the measured speed in over several frames: a fifth of it at dt 0.02, all of it from
    // 0.1 on. Holding still before the release lets the speed run down, so the content isn't
    // flung.
    velocity = glm::mix(velocity, measured, std::min(1.0f, dt * 10));
  }
  // Kept up outside drags too, so a drag's first measurement spans one frame.
  previousPosition_ = c->anchoredPosition;
}

}  // namespace rift
