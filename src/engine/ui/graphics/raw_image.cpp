/*
 * Draws the uvRect window of a texture as one quad over the rectangle, and takes its size from
 * that same window.
 */
#include "engine/ui/graphics/raw_image.h"

#include "engine/ui/core/rect_transform.h"

namespace rift {

void RawImage::Register(Type<RawImage>&) {}
RIFT_REGISTER(RawImage, Graphic);

void RawImage::PopulateMesh(UiMesh& mesh, const MeshContext&) {
  auto* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  mesh.AddQuad(r.min(), r.max(), uvRect.min(), uvRect.max());
}

glm::vec2 RawImage::preferredSize() const {
  if (!texture) return glm::vec2(0.0f);
  // A 200x100 texture seen through a window 0.5 wide and 1 high prefers 100x100.
  return glm::vec2(texture->width(), texture->height()) * uvRect.size();
}

void RawImage::SetNativeSize() {
  auto* rt = rectTransform();
  if (!rt || !texture) return;
  rt->anchorMax = rt->anchorMin;
  rt->sizeDelta = preferredSize();
}

}  // namespace rift
