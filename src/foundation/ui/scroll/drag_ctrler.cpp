/*
 * Turns pointer drags into movement of a list of rectangles. OnDrag shifts them and refreshes the
 * range fractions before calling dragingAction, so the listener reads current values. Nothing
 * limits the movement during a drag; OnEndDrag starts the eased return and calls dragEndAction
 * straight away, while the rectangles may still be moving.
 */
#include "foundation/ui/scroll/drag_ctrler.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/core/rect_transform.h"

namespace rift {

void DragCtrler::Register(Type<DragCtrler>& type) {
  type.Field("dragTransforms", &DragCtrler::dragTransforms)
      .Field("isDragX", &DragCtrler::isDragX)
      .Field("isDragY", &DragCtrler::isDragY)
      .Field("isLimitMoveRange", &DragCtrler::isLimitMoveRange)
      .Field("limitRangeX", &DragCtrler::limitRangeX)
      .Field("limitRangeY", &DragCtrler::limitRangeY)
      .Field("elasticDuration", &DragCtrler::elasticDuration);
}
RIFT_REGISTER(DragCtrler, Component);

void DragCtrler::Awake() {
  // Guarantees a first entry, which UpdateValue measures, and fills it with the handle's own
  // rectangle when none was assigned. Later entries may stay empty; the loops skip them.
  if (dragTransforms.empty()) dragTransforms.emplace_back();
  if (!dragTransforms.front()) dragTransforms.front() = rectTransform();
}

RectTransform* DragCtrler::rectTransform() const { return object().GetComponent<RectTransform>(); }
Image* DragCtrler::image() const { return object().GetComponent<Image>(); }

void DragCtrler::OnBeginDrag(PointerEventData&) { _isDraging = true; }

void DragCtrler::OnDrag(PointerEventData& eventData) {
  for (auto& ref : dragTransforms) {
    RectTransform* rect = ref.get();
    if (!rect) continue;
    // The pointer moves in screen pixels, the rectangle in its parent's units: on a canvas scaled to the screen
    // the two differ, and the rectangle should stay under the finger.
    glm::vec2 delta = eventData.delta;
    glm::vec2 from, to;
    // Converts the previous and the current pointer position and takes the difference, so the
    // parent's own offset cancels out. On a parent drawn at twice its units, 10 pixels move the
    // rectangle by 5. If there is no parent or a conversion fails, the raw pixel delta is used.
    if (RectTransform* parent = rect->parentRect(); parent &&
                                                    parent->ScreenToLocal(eventData.position - eventData.delta, from) &&
                                                    parent->ScreenToLocal(eventData.position, to))
      delta = to - from;
    if (isDragX) rect->anchoredPosition.x += delta.x;
    if (isDragY) rect->anchoredPosition.y += delta.y;
  }
  UpdateValue();
  if (dragingAction) dragingAction();
}

void DragCtrler::OnEndDrag(PointerEventData&) {
  Log::Info("回弹");
  UpdateLimitRange();
  _isDraging = false;
  if (dragEndAction) dragEndAction();
}

// The position's sign is kept: in the range {-300, 0} the span is 300, so -150 gives -0.5.
float DragCtrler::RangeFraction(float position, glm::vec2 range) {
  float span = std::abs(range.x) + std::abs(range.y);
  return span > 0 ? position / span : 0.0f;
}

void DragCtrler::UpdateValue() {
  RectTransform* first = dragTransforms.empty() ? nullptr : dragTransforms.front().get();
  if (!first) return;
  dragXValue = RangeFraction(first->anchoredPosition.x, limitRangeX);
  dragYValue = RangeFraction(first->anchoredPosition.y, limitRangeY);
}

void DragCtrler::UpdateLimitRange() {
  if (!isLimitMoveRange) return;
  // Each rectangle is clamped on its own against the same range, so rectangles dragged together
  // can end up with a different spacing.
  for (auto& ref : dragTransforms) {
    RectTransform* rect = ref.get();
    if (!rect) continue;
    glm::vec2 from = rect->anchoredPosition;
    // std::clamp needs an upper bound no lower than the lower one, hence the max: a range of {0,
    // -50} acts as {0, 0}. With {-100, 100}, a rectangle left at 130 returns to 100.
    glm::vec2 to{std::clamp(from.x, limitRangeX.x, std::max(limitRangeX.x, limitRangeX.y)),
                 std::clamp(from.y, limitRangeY.x, std::max(limitRangeY.x, limitRangeY.y))};
    // A rectangle already inside the range gets no tween.
    if (to == from) continue;
    Ref<RectTransform> target(rect);
    Tween::Value(rect, from, to, elasticDuration, [target](glm::vec2 p) {
      if (target) target->anchoredPosition = p;
    }).SetEase(Ease::OutQuad);
  }
}

void DragCtrler::EnableDragObject(bool enable) {
  // Switches the dragged objects, not the handle as such; when the first entry is the handle's own
  // rectangle, the handle goes with them.
  for (auto& ref : dragTransforms)
    if (RectTransform* rect = ref.get()) rect->object().SetActive(enable);
}

}  // namespace rift
