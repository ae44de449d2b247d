/*
 * Links a scrollbar and its content in both directions. During a drag FixedUpdate copies the drag
 * value to the bar; otherwise a change of the bar reaches OnValueChanged, which offsets each
 * target from the resting position that Start stored in topPos. SetBar may be called before or
 * after Start, because listening begins only once Start has filled topPos.
 */
#include "foundation/ui/scroll/scroll_state_ctrler.h"

#include "engine/ui/core/rect_transform.h"
#include "engine/ui/controls/slider.h"
#include "foundation/ui/scroll/drag_ctrler.h"

namespace rift {

void ScrollStateCtrler::Register(Type<ScrollStateCtrler>& type) {
  type.Field("moveTargets", &ScrollStateCtrler::moveTargets)
      .Field("maskRect", &ScrollStateCtrler::maskRect)
      .Field("rangeRect", &ScrollStateCtrler::rangeRect)
      .Field("dragCtrler", &ScrollStateCtrler::dragCtrler)
      .Field("scrollBar", &ScrollStateCtrler::scrollBar);
}
RIFT_REGISTER(ScrollStateCtrler, Component);

void ScrollStateCtrler::Start() {
  RenderBar();
  topPos.clear();
  // A missing target still gets an entry, so that an index means the same target in both lists.
  for (auto& target : moveTargets) topPos.push_back(target ? target->anchoredPosition : glm::vec2(0));
  Listen();
}

void ScrollStateCtrler::Listen() {
  // Setting the same bar again must not add a second listener; SetBar clears the flag only when
  // the bar changes.
  if (listening_ || !scrollBar) return;
  listening_ = true;
  scrollBar->onValueChanged.AddListener([this](float value) { OnValueChanged(value); }, this);
}

void ScrollStateCtrler::SetBar(Scrollbar* bar) {
  if (scrollBar.get() != bar) listening_ = false;
  scrollBar = bar;
  if (!bar) return;
  // Resets the bar silently, so the content is not moved by the reset itself.
  bar->SetValueWithoutNotify(0);
  RenderBar();
  if (started()) Listen();
}

void ScrollStateCtrler::SetBarValue(float value) {
  if (Scrollbar* bar = scrollBar.get()) bar->SetValue(value);
}

void ScrollStateCtrler::RenderBar() {
  Scrollbar* bar = scrollBar.get();
  RectTransform* range = rangeRect.get();
  if (!bar || !range || moveTargets.empty() || !moveTargets.front()) return;
  for (auto& target : moveTargets) {
    if (!target || range->sizeDelta.y <= 0) continue;
    bar->SetSize(std::clamp(target->sizeDelta.y / range->sizeDelta.y, 0.0f, 1.0f));
  }
}

void ScrollStateCtrler::FixedUpdate() {
  DragCtrler* drag = dragCtrler.get();
  if (drag && drag->isDraging() && scrollBar) scrollBar->SetValueWithoutNotify(drag->dragYValue);
}

void ScrollStateCtrler::OnValueChanged(float value) {
  DragCtrler* drag = dragCtrler.get();
  if (drag && drag->isDraging()) return;
  RectTransform* mask = maskRect.get();
  RectTransform* range = rangeRect.get();
  if (!mask || !range || !scrollBar) return;
  // Value 1 moves the content up by the part of the range that the window does not show.
  const float hidden = range->sizeDelta.y - mask->sizeDelta.y;
  // With a range of 1500 and a mask of 600, hidden is 900, and value 0.5 puts a target that rests
  // at y 0 at 450. The loop stops at the shorter list, since moveTargets can be replaced after
  // Start filled topPos.
  for (size_t i = 0; i < moveTargets.size() && i < topPos.size(); ++i)
    if (RectTransform* target = moveTargets[i].get())
      target->anchoredPosition = {topPos[i].x, topPos[i].y + hidden * value};
}

}  // namespace rift
