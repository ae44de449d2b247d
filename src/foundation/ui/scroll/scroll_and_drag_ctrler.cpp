/*
 * Scrolls a page with the mouse wheel and ties the page's drag handle, mask and scrollbar
 * together. Initial works out the scroll range and sets up a ScrollStateCtrler on the handle's
 * object; FixedUpdate then moves the drag targets within that range and passes the new position to
 * the bar. SetPanel only swaps the references, so Initial has to follow it before the new page
 * scrolls correctly.
 */
#include "foundation/ui/scroll/scroll_and_drag_ctrler.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/controls/slider.h"
#include "foundation/ui/scroll/drag_ctrler.h"
#include "foundation/ui/scroll/scroll_state_ctrler.h"

namespace rift {

void ScrollAndDragCtrler::Register(Type<ScrollAndDragCtrler>& type) {
  type.Field("maskRect", &ScrollAndDragCtrler::maskRect)
      .Field("scrollbar", &ScrollAndDragCtrler::scrollbar)
      .Field("dragCtrler", &ScrollAndDragCtrler::dragCtrler)
      .Field("isAllowUseScrollWheel", &ScrollAndDragCtrler::isAllowUseScrollWheel)
      .Event("Initial", &ScrollAndDragCtrler::Initial);
}
RIFT_REGISTER(ScrollAndDragCtrler, Component);

void ScrollAndDragCtrler::Start() { Initial(); }

void ScrollAndDragCtrler::Initial() {
  DragCtrler* drag = dragCtrler.get();
  if (!drag) {
    Log::Error("未链接dragCtrler");
    return;
  }
  RectTransform* handle = drag->rectTransform();
  RectTransform* mask = maskRect.get();
  // The far end of the range is the part of the handle that the mask cannot show: 1500 high in a
  // mask of 600 gives 900. A page shorter than its mask gives 0, not a negative limit.
  if (handle && mask) drag->limitRangeY.y = std::max(0.0f, handle->sizeDelta.y - mask->sizeDelta.y);
  // Initial can run again for the same handle, so an existing component is reused before one is
  // added.
  ScrollStateCtrler* state = drag->object().GetComponent<ScrollStateCtrler>();
  if (!state) state = drag->object().AddComponent<ScrollStateCtrler>();
  state->moveTargets = drag->dragTransforms;
  state->maskRect = maskRect;
  state->rangeRect = handle;
  state->dragCtrler = drag;
  // SetBar comes after the fields above because it calls RenderBar, which reads moveTargets and
  // rangeRect.
  state->SetBar(scrollbar.get());
  scrollState = state;
}

void ScrollAndDragCtrler::SetPanel(ScrollAndDragPanel* panel) {
  if (!panel) return;
  dragCtrler = panel->dragCtrler;
  maskRect = panel->mask();
}

void ScrollAndDragCtrler::FixedUpdate() {
  DragCtrler* drag = dragCtrler.get();
  if (!drag || drag->isDraging() || !isAllowUseScrollWheel || !Input::Exists()) return;
  // The wheel as an axis: a tenth a notch, so that one notch scrolls a tenth of kWheelStep.
  const float w = Input::Get().mouseScrollDelta().y * kWheelAxisPerNotch;
  if (w == 0) return;
  Log::Info("滚动{}", w);
  for (auto& ref : drag->dragTransforms) {
    RectTransform* rect = ref.get();
    if (!rect) continue;
    // Wheel away from the user scrolls back up: the content moves down.
    rect->anchoredPosition.y =
        std::clamp(rect->anchoredPosition.y - w * kWheelStep, drag->limitRangeY.x, drag->limitRangeY.y);
  }
  drag->UpdateValue();
  // The targets are already in place; a notifying call would make
  // ScrollStateCtrler::OnValueChanged position them a second time.
  if (Scrollbar* bar = scrollbar.get()) bar->SetValueWithoutNotify(drag->dragYValue);
}

void ScrollAndDragPanel::Register(Type<ScrollAndDragPanel>& type) {
  type.Field("maskRect", &ScrollAndDragPanel::maskRect).Field("dragCtrler", &ScrollAndDragPanel::dragCtrler);
}
RIFT_REGISTER(ScrollAndDragPanel, Component);

RectTransform* ScrollAndDragPanel::mask() const {
  return maskRect ? maskRect.get() : object().GetComponent<RectTransform>();
}

}  // namespace rift
