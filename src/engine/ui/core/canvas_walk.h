// Visits the graphics of a canvas in drawing order (sibling order, depth first), with the clipping, the group
// alpha and the pointer flags that apply to each. Drawing and pointer hits both walk the canvas this way, so what
// a player sees on top is what a pointer hits.
#pragma once
#include <vector>

#include "engine/ui/core/ui_geometry.h"

namespace rift {

class Canvas;
class Graphic;
class Object;

struct UiClipState {
  bool scissor = false;
  Rect scissorRect;  // screen pixels
  int stencilDepth = 0;
  // Stencil masks around the graphic, outermost first, with their screen transforms (for hit tests).
  struct MaskShape {
    const Graphic* graphic;
    Affine2 toScreen;
  };
  std::vector<MaskShape> masks;
  // True when a point in screen pixels is inside every clip.
  bool Contains(glm::vec2 screen) const;
};

struct UiGroupState {
  float alpha = 1.0f;
  bool blocksRaycasts = true;
  bool interactable = true;
};

class CanvasVisitor {
 public:
  virtual ~CanvasVisitor() = default;
  virtual void OnGraphic(Graphic& graphic, const Affine2& toScreen, const UiClipState& clip,
                         const UiGroupState& group) = 0;
  // A stencil mask begins: its graphic shapes the children (and shows too when `show`). `clip` is the clip outside it.
  virtual void OnMaskBegin(Graphic& mask, const Affine2& toScreen, const UiClipState& clip, const UiGroupState& group,
                           bool show) = 0;
  virtual void OnMaskEnd(Graphic& mask, const Affine2& toScreen, const UiClipState& clip) = 0;
};

void WalkCanvas(Canvas& canvas, CanvasVisitor& visitor);

}  // namespace rift
