#include "engine/render/sprite_renderer.h"

#include "engine/core/type.h"

namespace rift {

void SpriteRenderer::Register(Type<SpriteRenderer>& type) {
  type.Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("drawMode", &SpriteRenderer::drawMode)
      .Field("size", &SpriteRenderer::size);
}
RIFT_REGISTER(SpriteRenderer, RendererComponent);

glm::vec4 SpriteRenderer::LocalBounds() const {
  if (!sprite) return {0, 0, 0, 0};
  glm::vec2 extent = drawMode == SpriteDrawMode::Sliced ? size : sprite->sizeInUnits();
  glm::vec2 min = -sprite->pivot * extent;
  return {min, min + extent};
}

void SpriteRenderer::Collect(std::vector<DrawCommand>& out) {
  if (!sprite || color.a <= 0) return;
  glm::vec4 bounds = LocalBounds();
  glm::vec2 lo(bounds.x, bounds.y), hi(bounds.z, bounds.w);
  glm::vec2 uv0 = sprite->uvMin(), uv1 = sprite->uvMax();
  if (drawMode != SpriteDrawMode::Sliced && sprite->visible != glm::vec4(0, 0, 1, 1)) {
    // Only the part that holds visible pixels is drawn: clear margins cost fill on every frame.
    glm::vec4 v = sprite->visible;
    if (v.z <= v.x || v.w <= v.y) return;
    glm::vec2 extent = hi - lo, uvExtent = uv1 - uv0;
    glm::vec2 from(v.x, v.y), to(v.z, v.w);
    hi = lo + extent * to, lo = lo + extent * from;
    uv1 = uv0 + uvExtent * to, uv0 = uv0 + uvExtent * from;
  }

  // Cut lines in local units and in uv: four of each for a nine-slice, two for a plain quad.
  std::array<float, 4> xs{lo.x, lo.x, hi.x, hi.x}, ys{lo.y, lo.y, hi.y, hi.y};
  std::array<float, 4> us{uv0.x, uv0.x, uv1.x, uv1.x}, vs{uv0.y, uv0.y, uv1.y, uv1.y};
  int cells = 1;
  if (drawMode == SpriteDrawMode::Sliced && sprite->border != glm::vec4(0.0f) && sprite->texture) {
    glm::vec4 b = sprite->border / sprite->pixelsPerUnit;  // left, bottom, right, top in units
    // Borders shrink together when the size is smaller than both of them.
    float sx = std::min(1.0f, (hi.x - lo.x) / std::max(1e-6f, b.x + b.z));
    float sy = std::min(1.0f, (hi.y - lo.y) / std::max(1e-6f, b.y + b.w));
    glm::vec2 texSize(sprite->texture->width(), sprite->texture->height());
    xs = {lo.x, lo.x + b.x * sx, hi.x - b.z * sx, hi.x};
    ys = {lo.y, lo.y + b.y * sy, hi.y - b.w * sy, hi.y};
    us = {uv0.x, uv0.x + sprite->border.x / texSize.x, uv1.x - sprite->border.z / texSize.x, uv1.x};
    vs = {uv0.y, uv0.y + sprite->border.y / texSize.y, uv1.y - sprite->border.w / texSize.y, uv1.y};
    cells = 3;
  }

  glm::mat4 world = object().WorldMatrix();
  glm::vec4 premultiplied(glm::vec3(color) * color.a, color.a);
  DrawCommand command;
  command.texture = sprite->texture.get();
  Stamp(command);
  const bool plain = color.a >= 1.0f && !command.material && !command.properties && command.blend == BlendMode::Alpha &&
                     drawMode != SpriteDrawMode::Sliced;
  command.opaque = sprite->opaque && plain;
  // A plain picture with an opaque core: cut like a nine-slice, the middle cell drawn without blending.
  const glm::vec4 core = sprite->core;
  const bool split = plain && !command.opaque && core.z > core.x && core.w > core.y;
  if (split) {
    glm::vec4 v = sprite->visible;
    // The core in fractions of the visible part, which lo..hi and uv0..uv1 now span.
    glm::vec2 from = (glm::vec2(core.x, core.y) - glm::vec2(v.x, v.y)) / glm::vec2(v.z - v.x, v.w - v.y);
    glm::vec2 to = (glm::vec2(core.z, core.w) - glm::vec2(v.x, v.y)) / glm::vec2(v.z - v.x, v.w - v.y);
    glm::vec2 extent = hi - lo, uvExtent = uv1 - uv0;
    xs = {lo.x, lo.x + extent.x * from.x, lo.x + extent.x * to.x, hi.x};
    ys = {lo.y, lo.y + extent.y * from.y, lo.y + extent.y * to.y, hi.y};
    us = {uv0.x, uv0.x + uvExtent.x * from.x, uv0.x + uvExtent.x * to.x, uv1.x};
    vs = {uv0.y, uv0.y + uvExtent.y * from.y, uv0.y + uvExtent.y * to.y, uv1.y};
    cells = 3;
  }
  command.vertices.reserve(static_cast<size_t>(cells) * cells * 6);
  auto corner = [&](int i, int j) {
    int xi = cells == 1 ? i * 3 : i;
    int yj = cells == 1 ? j * 3 : j;
    glm::vec2 p(xs[xi], ys[yj]);
    // Flipping mirrors about the pivot, as a negative scale would.
    if (flipX) p.x = -p.x;
    if (flipY) p.y = -p.y;
    glm::vec4 w = world * glm::vec4(p, 0.0f, 1.0f);
    return Vertex{glm::vec2(w), glm::vec2(us[xi], vs[yj]), premultiplied};
  };
  std::vector<Vertex> middle;
  for (int j = 0; j < cells; ++j)
    for (int i = 0; i < cells; ++i) {
      Vertex a = corner(i, j), b = corner(i + 1, j), c = corner(i + 1, j + 1), d = corner(i, j + 1);
      auto& into = split && i == 1 && j == 1 ? middle : command.vertices;
      into.insert(into.end(), {a, b, c, a, c, d});
    }
  if (split) {
    // The frame and the core share their cut lines, so they meet without a seam; they do not overlap, so
    // their order does not matter.
    DrawCommand frame = command;
    command.vertices = std::move(middle);
    command.opaque = true;
    out.push_back(std::move(command));
    out.push_back(std::move(frame));
    return;
  }
  out.push_back(std::move(command));
}

}  // namespace rift
