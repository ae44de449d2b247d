// Rectangles and 2D affine transforms of the interface. Everything is 2D: the z of positions and scales is ignored,
// so a z scale of 0 still draws and hits.
#pragma once
#include <glm/glm.hpp>

namespace rift {

// An axis-aligned rectangle: x, y of its bottom-left corner, then width and height (y is up).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  bool Overlaps(const Rect& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
  // The part covered by both (empty, with zero size, when they do not meet).
  Rect Intersect(const Rect& o) const;
  static Rect MinMax(glm::vec2 lo, glm::vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
  bool operator==(const Rect&) const = default;
};

// A 2D affine transform as a 3x3 matrix (columns: x axis, y axis, translation).
using Affine2 = glm::mat3;

Affine2 MakeAffine(glm::vec2 translation, float rotationDegrees, glm::vec2 scale);
inline glm::vec2 Apply(const Affine2& m, glm::vec2 p) { return glm::vec2(m * glm::vec3(p, 1.0f)); }
inline glm::vec2 ApplyVector(const Affine2& m, glm::vec2 v) { return glm::vec2(m * glm::vec3(v, 0.0f)); }
// False when the transform flattens the plane (an x or y scale of 0): nothing maps back.
bool Invert(const Affine2& m, Affine2& out);
// How many units of the target one unit along x and y becomes (the on-screen size of a local pixel).
glm::vec2 AxisScale(const Affine2& m);

}  // namespace rift
