/*
 * Turns a canvas's object tree into an ordered series of visitor calls. WalkCanvas refreshes the
 * root placement and gathers the group state from above, then Walk descends, composing the matrix,
 * clip and group state for each object. Those states are passed by value, so what one branch adds
 * does not reach its siblings.
 */
#include "engine/ui/core/canvas_walk.h"

#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/graphic.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/mask.h"

namespace rift {

bool UiClipState::Contains(glm::vec2 screen) const {
  if (scissor && !scissorRect.Contains(screen)) return false;
  for (auto& m : masks) {
    Affine2 inverse;
    // The point is taken back into the mask graphic's local units for its own hit test. A mask
    // flattened by a zero scale contains nothing.
    if (!Invert(m.toScreen, inverse) || !m.graphic->HitTest(Apply(inverse, screen))) return false;
  }
  return true;
}

namespace {

template <typename T>
T* EnabledComponent(const Object& o) {
  for (auto& c : o.components())
    if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled() && Object::Alive(t)) return t;
  return nullptr;
}

void ApplyGroups(const Object& o, UiGroupState& group) {
  for (auto& c : o.components()) {
    auto* g = dynamic_cast<CanvasGroup*>(c.get());
    if (!g || !g->enabled() || !Object::Alive(g)) continue;
    // Walking downwards, a reset here drops everything gathered from above before this group's own
    // values are applied.
    if (g->ignoreParentGroups) group = UiGroupState{};
    group.alpha *= g->alpha;
    group.blocksRaycasts = group.blocksRaycasts && g->blocksRaycasts;
    group.interactable = group.interactable && g->interactable;
  }
}

void Walk(Object& o, const Affine2& parentToScreen, UiClipState clip, UiGroupState group, CanvasVisitor& visitor,
          bool isRoot) {
  if (!o.activeSelf() || o.IsDestroyed()) return;
  // A nested canvas that sorts itself is drawn on its own turn.
  if (!isRoot)
    if (auto* c = EnabledComponent<Canvas>(o); c && c->overrideSorting) return;
  Affine2 toScreen = parentToScreen * UiLocalMatrix(o);
  ApplyGroups(o, group);
  Graphic* graphic = EnabledComponent<Graphic>(o);
  // A mask without an enabled graphic has no shape, so it is ignored and the children draw
  // unmasked.
  Mask* mask = graphic ? EnabledComponent<Mask>(o) : nullptr;
  // The object's own graphic is reported with the outer clip; its mask and rectangle narrow only
  // the copy handed to the children.
  UiClipState inner = clip;
  if (mask) {
    visitor.OnMaskBegin(*graphic, toScreen, clip, group, mask->showMaskGraphic);
    inner.stencilDepth++;
    inner.masks.push_back({graphic, toScreen});
  } else if (graphic) {
    visitor.OnGraphic(*graphic, toScreen, clip, group);
  }
  if (EnabledComponent<RectMask2D>(o)) {
    if (auto* rt = o.GetComponent<RectTransform>()) {
      Rect r = rt->ScreenRect();
      inner.scissorRect = inner.scissor ? inner.scissorRect.Intersect(r) : r;
      inner.scissor = true;
    }
  }
  // Children may be added or removed by what a visitor calls; walk by index.
  for (size_t i = 0; i < o.children().size(); ++i) Walk(*o.children()[i], toScreen, inner, group, visitor, false);
  // Comes after all the children, so nested masks end in the reverse of the order they began.
  if (mask) visitor.OnMaskEnd(*graphic, toScreen, clip);
}

}  // namespace

void WalkCanvas(Canvas& canvas, CanvasVisitor& visitor) {
  Object& root = canvas.object();
  canvas.UpdateRootTransform();
  Affine2 parentToScreen(1.0f);
  // A nested canvas is placed by the branch above it.
  if (!canvas.isRootCanvas() && root.parent()) {
    if (auto* prt = root.parent()->GetComponent<RectTransform>()) parentToScreen = prt->LocalToScreen();
  }
  std::vector<const Object*> above;
  for (const Object* o = root.parent(); o; o = o->parent()) above.push_back(o);
  UiGroupState group;
  // Outermost first, so that a group ignoring its parents discards exactly what lies above it.
  for (auto it = above.rbegin(); it != above.rend(); ++it) ApplyGroups(**it, group);
  // The last argument keeps a canvas with overrideSorting from skipping itself on its own turn.
  Walk(root, parentToScreen, UiClipState{}, group, visitor, true);
}

}  // namespace rift
