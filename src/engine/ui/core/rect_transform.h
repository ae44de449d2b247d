// The layout rectangle of an interface object: anchors in its parent's rectangle, a pivot, a position and a size.
//
// The object's own rotation and scale apply about the pivot. The rectangle drives the object's local position;
// writing that position (a tween, a script) moves the anchored position by the same amount, so both stay in step.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/type.h"
#include "engine/ui/core/ui_geometry.h"

namespace rift {

class Canvas;

enum class RectAxis { Horizontal, Vertical };

class RectTransform : public Component {
 public:
  static void Register(Type<RectTransform>& type);

  // Fractions of the parent's rectangle; equal min and max pin a point, different ones stretch.
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  // The pivot's offset from the anchor reference point, in the parent's units.
  glm::vec2 anchoredPosition{0.0f, 0.0f};
  // Size beyond the anchors' span: the plain size when the anchors meet.
  glm::vec2 sizeDelta{100.0f, 100.0f};

  // Edges relative to the anchors: the lower-left and upper-right corners' offsets.
  glm::vec2 offsetMin() const;
  glm::vec2 offsetMax() const;
  void SetOffsetMin(glm::vec2 value);
  void SetOffsetMax(glm::vec2 value);
  // Resizes along one axis keeping the anchors (the size delta absorbs the change).
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  // Covers the parent: anchors 0 and 1, no offsets.
  void Stretch();

  // The rectangle in local units around the pivot (the pivot is the origin).
  Rect rect() const;
  glm::vec2 size() const { return rect().size(); }
  // The parent's rectangle (a zero rectangle when the parent has no layout rectangle).
  Rect ParentRect() const;
  RectTransform* parentRect() const;
  // Where the pivot sits in the parent's local units.
  glm::vec2 LayoutPosition() const;

  // Local to parent, and local to screen pixels (y up from the bottom-left), stopping at the root canvas.
  Affine2 LocalToParent() const;
  Affine2 LocalToScreen() const;
  // Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
  void GetScreenCorners(glm::vec2 out[4]) const;
  // The screen rectangle that holds the corners (the drawn area for a rotated rectangle).
  Rect ScreenRect() const;
  // Screen pixels to local units; false when the transform flattens the rectangle to a line.
  bool ScreenToLocal(glm::vec2 screen, glm::vec2& local) const;

  // Writes the object's local position from the layout, first taking in any position written from outside.
  void SyncTransform() const;
  // A visual scale of transitions (a pressed button shrinking), on top of the object's own scale.
  float transitionScale = 1.0f;

  void Awake() override { SyncTransform(); }

 private:
  mutable glm::vec2 writtenPosition_{0.0f};
  mutable bool synced_ = false;
};

// The local matrix of any object under a canvas: its layout rectangle's, or its plain transform.
Affine2 UiLocalMatrix(const Object& object);
bool IsRootCanvasObject(const Object& object);
// The root canvas above (or on) an object, or null.
Canvas* RootCanvasOf(const Object& object);

}  // namespace rift
