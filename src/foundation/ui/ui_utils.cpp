/*
 * Helpers that build, copy, find and resize layout rectangles and keep no state between calls.
 * CreatImage builds on CreatRectObject and SetRectToStretch, and CloneRectData on
 * CloneRectAnchorAndOffset. Functions that change a given rectangle do nothing when it is null.
 */
#include "foundation/ui/ui_utils.h"

#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/core/rect_transform.h"

namespace rift {

void UIUtils::SetRectToStretch(RectTransform* rect) {
  if (!rect) return;
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  // Offsets are measured from the anchors, so the anchors have to be set first.
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
}

// Despite its name, `clone` is the source that is read, and `current` is the rectangle that gets
// changed.
void UIUtils::CloneRectData(RectTransform* current, RectTransform* clone) {
  if (!current || !clone) return;
  current->anchoredPosition = clone->anchoredPosition;
  current->object().localScale = clone->object().localScale;
  CloneRectAnchorAndOffset(current, clone);
}

void UIUtils::CloneRectAnchorAndOffset(RectTransform* current, RectTransform* clone) {
  if (!current || !clone) return;
  current->anchorMin = clone->anchorMin;
  current->anchorMax = clone->anchorMax;
  current->SetOffsetMin(clone->offsetMin());
  current->SetOffsetMax(clone->offsetMax());
}

glm::vec2 UIUtils::FindUIObjectPos(Object* parent, std::string_view id) {
  Object* found = parent ? parent->Find(id) : nullptr;
  // A caller cannot tell this result from an object that really stands at (0, 0).
  if (!found) return {0, 0};
  glm::vec3 p = found->WorldPosition();
  return {p.x, p.y};
}

RectTransform* UIUtils::FindUIObjectRect(Object* parent, std::string_view id) {
  Object* found = parent ? parent->Find(id) : nullptr;
  return found ? found->GetComponent<RectTransform>() : nullptr;
}

RectTransform* UIUtils::CreatRectObject(const std::string& name, Object* parent) {
  Object* made = Runtime::Get().CreateObject(name, parent);
  auto* rect = made->AddComponent<RectTransform>();
  rect->anchoredPosition = {0, 0};
  made->localScale = glm::vec3(1);
  return rect;
}

Object* UIUtils::CreatImage(const std::string& name, Object* parent) {
  RectTransform* rect = CreatRectObject(name, parent);
  SetRectToStretch(rect);
  rect->object().AddComponent<Image>();
  return &rect->object();
}

void UIUtils::EnableChildImage(Object* object, bool enable) {
  if (!object) return;
  std::vector<Image*> images;
  object->GetComponentsInChildren<Image>(images, false);
  for (Image* image : images) image->SetEnabled(enable);
}

void UIUtils::CorrectSizeByX(RectTransform* rect, float size) {
  // Either zero would end up as a divisor below, so the rectangle is then left unchanged.
  if (!rect || size == 0 || rect->sizeDelta.x == 0) return;
  glm::vec2 s = rect->sizeDelta;
  // For 200 by 100 and size 50, the ratio s.x / size is 4 and the result is 50 by 25.
  rect->sizeDelta = {size, s.y / (s.x / size)};
}

void UIUtils::CorrectSizeByY(RectTransform* rect, float size) {
  if (!rect || size == 0 || rect->sizeDelta.y == 0) return;
  glm::vec2 s = rect->sizeDelta;
  // The same 200 by 100 with size 50 as its height has ratio 2 and becomes 100 by 50.
  rect->sizeDelta = {s.x / (s.y / size), size};
}

}  // namespace rift
