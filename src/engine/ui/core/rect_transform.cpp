/*
 * Computes layout rectangles from anchors, pivot, position and size, and maps them to the screen.
 * Sizes resolve upwards through ParentRect, while matrices are composed from the object up to its
 * root canvas. SyncTransform links layout and object in both directions, and LocalToParent runs it
 * first, so asking for a matrix also updates the object's local position. Nothing but that sync
 * record is cached: rectangles are worked out anew on each call.
 */
#include "engine/ui/core/rect_transform.h"

#include "engine/ui/core/canvas.h"

namespace rift {

void RectTransform::Register(Type<RectTransform>& type) {
  type.Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta);
}
RIFT_REGISTER(RectTransform, Component);

RectTransform* RectTransform::parentRect() const {
  Object* p = object().parent();
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
  if (RectTransform* p = parentRect()) return p->rect();
  return {};
}

Rect RectTransform::rect() const {
  Rect parent = ParentRect();
  // With a parent 400 wide, anchors 0.25 to 0.75 and a size delta of 20, the width is 220; a pivot
  // of 0.5 then puts the left edge at -110.
  glm::vec2 size = parent.size() * (anchorMax - anchorMin) + sizeDelta;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::LayoutPosition() const {
  Rect parent = ParentRect();
  // The reference point lies between the anchors at the pivot's fraction, so a stretched rectangle
  // with no offsets still fills its span for any pivot.
  glm::vec2 anchorPoint = anchorMin + (anchorMax - anchorMin) * pivot;
  return parent.min() + parent.size() * anchorPoint + anchoredPosition;
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
glm::vec2 RectTransform::offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }

void RectTransform::SetOffsetMin(glm::vec2 value) {
  // Moves the lower-left corner and leaves offsetMax alone. From size 100, pivot 0.5 and position
  // 0, setting -30 changes the edge by 20: size 80, position 10, upper offset still 50.
  glm::vec2 change = value - offsetMin();
  sizeDelta -= change;
  anchoredPosition += change * (glm::vec2(1.0f) - pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
  glm::vec2 change = value - offsetMax();
  sizeDelta += change;
  // The position moves by the pivot's share of the growth, which holds offsetMin where it was.
  anchoredPosition += change * pivot;
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  int i = axis == RectAxis::Horizontal ? 0 : 1;
  // The anchors already contribute this much, so only the remainder goes into the size delta,
  // which may be negative.
  float span = ParentRect().size()[i] * (anchorMax[i] - anchorMin[i]);
  sizeDelta[i] = size - span;
}

void RectTransform::Stretch() {
  anchorMin = glm::vec2(0.0f);
  anchorMax = glm::vec2(1.0f);
  // The anchors are set first; zero offsets then leave the size delta and position at zero,
  // whatever the pivot.
  SetOffsetMin(glm::vec2(0.0f));
  SetOffsetMax(glm::vec2(0.0f));
}

// The first sync takes the layout as given and ignores the object's position. Later ones compare
// it with the value last written, so a move from 10 to 15 adds 5 to the anchored position.
void RectTransform::SyncTransform() const {
  Object& o = object();
  glm::vec2 current(o.localPosition);
  // Someone moved the object itself since the last sync: the anchored position follows.
  if (synced_ && current != writtenPosition_)
    const_cast<RectTransform*>(this)->anchoredPosition += current - writtenPosition_;
  writtenPosition_ = LayoutPosition();
  o.localPosition.x = writtenPosition_.x;
  o.localPosition.y = writtenPosition_.y;
  synced_ = true;
}

Affine2 RectTransform::LocalToParent() const {
  SyncTransform();
  const Object& o = object();
  return MakeAffine(writtenPosition_, o.localRotation, glm::vec2(o.localScale) * transitionScale);
}

Affine2 UiLocalMatrix(const Object& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return rt->LocalToParent();
  return MakeAffine(glm::vec2(object.localPosition), object.localRotation, glm::vec2(object.localScale));
}

Affine2 RectTransform::LocalToScreen() const {
  Affine2 m = LocalToParent();
  // The root canvas is placed on the screen by its own transform; anything above it does not count.
  for (const Object* o = &object(); !IsRootCanvasObject(*o);) {
    o = o->parent();
    if (!o) break;
    // The ancestor's matrix goes on the left, so the point passes through the inner transforms
    // first. The root canvas's own matrix is included before the loop ends.
    m = UiLocalMatrix(*o) * m;
  }
  return m;
}

void RectTransform::GetScreenCorners(glm::vec2 out[4]) const {
  Rect r = rect();
  Affine2 m = LocalToScreen();
  out[0] = Apply(m, r.min());
  out[1] = Apply(m, {r.x, r.y + r.height});
  out[2] = Apply(m, r.max());
  out[3] = Apply(m, {r.x + r.width, r.y});
}

Rect RectTransform::ScreenRect() const {
  glm::vec2 c[4];
  GetScreenCorners(c);
  // Rotation can make any corner the extreme one, so all four are compared.
  glm::vec2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
  glm::vec2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
  return Rect::MinMax(lo, hi);
}

bool RectTransform::ScreenToLocal(glm::vec2 screen, glm::vec2& local) const {
  Affine2 inverse;
  if (!Invert(LocalToScreen(), inverse)) return false;
  local = Apply(inverse, screen);
  return true;
}

bool IsRootCanvasObject(const Object& object) {
  auto* canvas = object.GetComponent<Canvas>();
  return canvas && canvas->isRootCanvas();
}

Canvas* RootCanvasOf(const Object& object) {
  Canvas* found = nullptr;
  for (const Object* o = &object; o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) found = c;
  return found;
}

}  // namespace rift
