/*
 * Builds an image's triangles from its sprite, in the local units of its rectangle. PopulateMesh
 * picks the method by type: one stretched quad, nine patches with borders of their own size,
 * repeated tiles, or the part that the fill amount leaves visible. Each method takes its texture
 * coordinates from SpriteUv and works between those two corners, so a sprite may be just a piece
 * of a larger texture. Sliced and tiled images fall back to the single quad when there is no
 * border or tile size to work with.
 */
#include "engine/ui/graphics/image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_fields.h"
#include "engine/ui/core/rect_transform.h"

namespace rift {

void Image::Register(Type<Image>& type) {
  type.Field("sprite", &Image::sprite)
      .Field("type", &Image::type)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("fillCenter", &Image::fillCenter)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
}
RIFT_REGISTER(Image, Graphic);

void Image::OnDisable() {
  Graphic::OnDisable();
  if (sprite && sprite->texture) sprite->texture->LetGoSoon();
}

namespace {

// Sprite pixels per canvas unit: a sprite made at 100 pixels a unit shows one pixel per canvas unit.
constexpr float kReferencePixelsPerUnit = 100.0f;

glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, glm::vec2 t) { return a + (b - a) * t; }

}  // namespace

// Converts the sprite's pixel rectangle to texture fractions: position (64, 0) with size 32 by 32
// in a 128 by 64 texture gives (0.5, 0) to (0.75, 0.5). Without a usable texture the full 0 to 1
// range is kept, so an image without a sprite still gets a quad.
void SpriteUv(const Sprite* sprite, glm::vec2& uvMin, glm::vec2& uvMax) {
  uvMin = glm::vec2(0.0f);
  uvMax = glm::vec2(1.0f);
  if (!sprite || !sprite->texture || sprite->texture->width() <= 0 || sprite->texture->height() <= 0) return;
  glm::vec2 texSize(sprite->texture->width(), sprite->texture->height());
  uvMin = glm::vec2(sprite->rect.x, sprite->rect.y) / texSize;
  uvMax = glm::vec2(sprite->rect.x + sprite->rect.z, sprite->rect.y + sprite->rect.w) / texSize;
}

glm::vec2 Image::NativeSizeOf(const Sprite& sprite) {
  // A sprite of 200 by 100 pixels at 50 pixels a unit measures 400 by 200 canvas units. The lower
  // bound keeps a setting of 0 from dividing by zero.
  return glm::vec2(sprite.rect.z, sprite.rect.w) * (kReferencePixelsPerUnit / std::max(sprite.pixelsPerUnit, 1e-3f));
}

glm::vec2 Image::nativeSize() const { return sprite ? NativeSizeOf(*sprite) : glm::vec2(0.0f); }

void Image::SetNativeSize() {
  auto* rt = rectTransform();
  if (!rt || !sprite) return;
  // The anchors are brought together first, so that sizeDelta alone gives the size.
  rt->anchorMax = rt->anchorMin;
  rt->sizeDelta = nativeSize();
}

Rect Image::AspectFitted(Rect r) const {
  glm::vec2 native = nativeSize();
  if (!preserveAspect || native.x <= 0 || native.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  float spriteRatio = native.x / native.y;
  float rectRatio = r.width / r.height;
  auto* rt = rectTransform();
  glm::vec2 pivot = rt ? rt->pivot : glm::vec2(0.5f);
  // The side that is too long shrinks, and the pivot divides the space left over. A 2:1 sprite in
  // a 100 by 100 rectangle becomes 100 by 50, moved up by 25 with a pivot of 0.5.
  if (spriteRatio > rectRatio) {
    float h = r.width / spriteRatio;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    float w = r.height * spriteRatio;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

void Image::PopulateMesh(UiMesh& mesh, const MeshContext&) {
  auto* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  // Only simple and filled images honour preserveAspect; sliced and tiled ones use the whole
  // rectangle.
  switch (type) {
    case ImageType::Simple:
      AddSimple(mesh, AspectFitted(r));
      break;
    case ImageType::Sliced:
      AddSliced(mesh, r);
      break;
    case ImageType::Tiled:
      AddTiled(mesh, r);
      break;
    case ImageType::Filled:
      AddFilled(mesh, AspectFitted(r));
      break;
  }
}

void Image::AddSimple(UiMesh& mesh, Rect r) const {
  glm::vec2 uvLo, uvHi;
  SpriteUv(sprite.get(), uvLo, uvHi);
  mesh.AddQuad(r.min(), r.max(), uvLo, uvHi);
}

void Image::AddSliced(UiMesh& mesh, Rect r) const {
  glm::vec4 border = sprite ? sprite->border : glm::vec4(0.0f);  // left, bottom, right, top in sprite pixels
  // A missing sprite also ends here, which is why the code below can use the sprite without a
  // check.
  if (border == glm::vec4(0.0f)) {
    AddSimple(mesh, r);
    return;
  }
  glm::vec2 uvLo, uvHi;
  SpriteUv(sprite.get(), uvLo, uvHi);
  glm::vec2 spritePx(sprite->rect.z, sprite->rect.w);
  // Borders in local units; when the rectangle is smaller than both borders they shrink together.
  float unitsPerPixel =
      kReferencePixelsPerUnit / std::max(sprite->pixelsPerUnit, 1e-3f) / std::max(pixelsPerUnitMultiplier, 1e-3f);
  glm::vec4 b = border * unitsPerPixel;
  for (int axis = 0; axis < 2; ++axis) {
    // Index axis + 2 is the opposite border. Borders of 30 and 10 in a width of 20 are both halved
    // to 15 and 5, so the inner lines meet instead of crossing.
    float sum = b[axis] + b[axis + 2];
    float room = axis == 0 ? r.width : r.height;
    if (sum > room && sum > 0) {
      float k = room / sum;
      b[axis] *= k, b[axis + 2] *= k;
    }
  }
  const float xs[4] = {r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
  const float ys[4] = {r.y, r.y + b.y, r.y + r.height - b.w, r.y + r.height};
  // Taken from the border in sprite pixels, not from the shrunk one: when borders shrink, the
  // corner art is squeezed and not cropped. A border of 16 on a sprite 64 wide cuts at a quarter
  // of the uv range.
  glm::vec2 uvBorderLo = glm::vec2(border.x, border.y) / spritePx;
  glm::vec2 uvBorderHi = glm::vec2(border.z, border.w) / spritePx;
  const float us[4] = {uvLo.x, Lerp(uvLo, uvHi, uvBorderLo).x, Lerp(uvLo, uvHi, glm::vec2(1.0f) - uvBorderHi).x,
                       uvHi.x};
  const float vs[4] = {uvLo.y, Lerp(uvLo, uvHi, uvBorderLo).y, Lerp(uvLo, uvHi, glm::vec2(1.0f) - uvBorderHi).y,
                       uvHi.y};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      // A border of 0, or a middle used up by shrunk borders, leaves strips without area, which
      // are dropped.
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      mesh.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
    }
}

void Image::AddTiled(UiMesh& mesh, Rect r) const {
  glm::vec2 tile = nativeSize() / std::max(pixelsPerUnitMultiplier, 1e-3f);
  if (tile.x <= 0 || tile.y <= 0 || r.width <= 0 || r.height <= 0) {
    AddSimple(mesh, r);
    return;
  }
  glm::vec2 uvLo, uvHi;
  SpriteUv(sprite.get(), uvLo, uvHi);
  // Whole tiles from the bottom-left; the last row and column are cut, with their uv cut to match.
  constexpr int kMaxTiles = 4096;
  int nx = static_cast<int>(std::ceil(r.width / tile.x)), ny = static_cast<int>(std::ceil(r.height / tile.y));
  // Too many tiles, such as 100 by 50, are replaced by one stretched quad to bound the mesh.
  if (nx * ny > kMaxTiles) {
    AddSimple(mesh, r);
    return;
  }
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      glm::vec2 lo = r.min() + glm::vec2(i, j) * tile;
      glm::vec2 hi = glm::min(lo + tile, r.max());
      // With tiles 40 wide in a width of 100, the third is 20 wide, so part.x is 0.5 and its uv
      // stops halfway.
      glm::vec2 part = (hi - lo) / tile;
      mesh.AddQuad(lo, hi, uvLo, Lerp(uvLo, uvHi, part));
    }
}

// Returns a triangle list, three points each with the centre first, on a square from -1 to 1. An
// amount of 0 gives an empty list.
std::vector<glm::vec2> RadialFillPolygon(float amount, int origin, bool clockwise) {
  std::vector<glm::vec2> out;
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0) return out;
  static constexpr float kStartDegrees[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
  float start = kStartDegrees[std::clamp(origin, 0, 3)];
  float sweep = amount * 360.0f * (clockwise ? -1.0f : 1.0f);
  auto onSquare = [](float degrees) {
    float a = glm::radians(degrees);
    glm::vec2 d(std::cos(a), std::sin(a));
    // Dividing by the larger component pushes the direction out to the square's edge: 45 degrees
    // gives (1, 1).
    return d / std::max(std::abs(d.x), std::abs(d.y));
  };
  // The outline runs from the start, through every corner passed, to the end.
  std::vector<float> angles{start};
  // Corners lie at 45 degrees plus multiples of 90. From the bottom, at -90, the first one is -135
  // clockwise and -45 the other way.
  float firstCorner = clockwise ? std::floor((start - 45.0f) / 90.0f) * 90.0f + 45.0f
                                : std::ceil((start - 45.0f) / 90.0f) * 90.0f + 45.0f;
  if (firstCorner == start) firstCorner += clockwise ? -90.0f : 90.0f;
  // Without the corners an edge would cut straight across them. A quarter clockwise from the
  // bottom gives -90, -135 and -180, hence two triangles.
  for (float c = firstCorner; clockwise ? c > start + sweep : c < start + sweep; c += clockwise ? -90.0f : 90.0f)
    angles.push_back(c);
  angles.push_back(start + sweep);
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    out.push_back({0.0f, 0.0f});
    out.push_back(onSquare(angles[i]));
    out.push_back(onSquare(angles[i + 1]));
  }
  return out;
}

void Image::AddFilled(UiMesh& mesh, Rect r) const {
  float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  glm::vec2 uvLo, uvHi;
  SpriteUv(sprite.get(), uvLo, uvHi);
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    glm::vec2 lo(0.0f), hi(1.0f);  // the filled part as fractions of the rectangle
    // Origin 0 fills from the low side, any other value from the high side: an amount of 0.25
    // covers 0 to 0.25 or 0.75 to 1. The uv is cut by the same fractions, so the picture is
    // uncovered rather than squeezed.
    if (fillOrigin == 0)
      hi[axis] = amount;
    else
      lo[axis] = 1.0f - amount;
    mesh.AddQuad(r.min() + r.size() * lo, r.min() + r.size() * hi, Lerp(uvLo, uvHi, lo), Lerp(uvLo, uvHi, hi));
    return;
  }
  std::vector<glm::vec2> fan = RadialFillPolygon(amount, fillOrigin, fillClockwise);
  for (size_t i = 0; i + 2 < fan.size(); i += 3) {
    Vertex v[3];
    for (int k = 0; k < 3; ++k) {
      // Maps -1..1 to 0..1, so one fraction serves both position and uv. In a rectangle that is
      // not square, the fill angles stretch with it.
      glm::vec2 t = (fan[i + k] + 1.0f) * 0.5f;
      v[k] = Vertex{r.min() + r.size() * t, Lerp(uvLo, uvHi, t), glm::vec4(1.0f)};
    }
    mesh.AddTriangle(v[0], v[1], v[2]);
  }
}

}  // namespace rift
