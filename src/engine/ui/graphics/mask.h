// Clipping of a branch to a shape. Mask uses the graphic on its object as a stencil (any shape, rotated too);
// RectMask2D cuts to its rectangle with a scissor, which is cheaper and suits scrolling lists.
// Both also stop pointers from hitting the clipped-away parts of their children.
#pragma once
#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class Mask : public Component {
 public:
  static void Register(Type<Mask>& type);
  // Whether the mask's own graphic also shows, or only shapes its children.
  bool showMaskGraphic = true;
};

class RectMask2D : public Component {
 public:
  static void Register(Type<RectMask2D>& type);
};

}  // namespace rift
