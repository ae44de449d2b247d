/*
 * Implements the rectangle overlap and the 2D matrix building, inversion and measuring that
 * layout, clipping and hit tests rely on.
 */
#include "engine/ui/core/ui_geometry.h"

#include <cmath>

namespace rift {

Rect Rect::Intersect(const Rect& o) const {
  glm::vec2 lo = glm::max(min(), o.min());
  // Raising hi to at least lo prevents negative sizes: spans 0 to 10 and 20 to 30 give 20 to 20.
  glm::vec2 hi = glm::max(lo, glm::min(max(), o.max()));
  return MinMax(lo, hi);
}

Affine2 MakeAffine(glm::vec2 translation, float rotationDegrees, glm::vec2 scale) {
  float r = glm::radians(rotationDegrees);
  float c = std::cos(r), s = std::sin(r);
  Affine2 m(1.0f);
  // Scale applies before rotation, so each column is a rotated axis times its own scale.
  m[0] = glm::vec3(c * scale.x, s * scale.x, 0);
  m[1] = glm::vec3(-s * scale.y, c * scale.y, 0);
  m[2] = glm::vec3(translation, 1);
  return m;
}

bool Invert(const Affine2& m, Affine2& out) {
  float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
  if (std::abs(det) < 1e-12f) return false;
  out = glm::inverse(m);
  return true;
}

glm::vec2 AxisScale(const Affine2& m) { return {glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1]))}; }

}  // namespace rift
