/*
 * Supplies the default behaviour of a canvas graphic: a mesh and hit area equal to its layout
 * rectangle, and a timed colour tint. CrossFadeColor only records the ends and start of a fade;
 * tint() works out the current colour whenever it is asked.
 */
#include "engine/ui/core/graphic.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/ui/core/rect_transform.h"

namespace rift {

void UiMesh::AddQuad(glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi, glm::vec4 color) {
  const glm::vec2 pos[4] = {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}};
  const glm::vec2 uv[4] = {uvLo, {uvLo.x, uvHi.y}, uvHi, {uvHi.x, uvLo.y}};
  AddQuad(pos, uv, color);
}

void UiMesh::AddQuad(const glm::vec2 pos[4], const glm::vec2 uv[4], glm::vec4 color) {
  Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = Vertex{pos[i], uv[i], color};
  // Both triangles share the diagonal from corner 0 to corner 2, so corners must be given in order
  // around the quad.
  AddTriangle(v[0], v[1], v[2]);
  AddTriangle(v[0], v[2], v[3]);
}

void Graphic::Register(Type<Graphic>& type) {
  type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}
RIFT_REGISTER(Graphic, Component);

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

void Graphic::PopulateMesh(UiMesh& mesh, const MeshContext&) {
  auto* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  mesh.AddQuad(r.min(), r.max(), {0, 0}, {1, 1});
}

bool Graphic::HitTest(glm::vec2 local) const {
  auto* rt = rectTransform();
  return rt && rt->rect().Contains(local);
}

void Graphic::CrossFadeColor(glm::vec4 target, float duration) {
  // Read before the fields below change, since tint() depends on them; a fade that interrupts
  // another then starts from the colour now showing.
  tintFrom_ = tint();
  tintTo_ = target;
  tintStart_ = Runtime::Exists() ? Runtime::Get().time.unscaledTime : 0;
  tintDuration_ = std::max(duration, 0.0f);
}

glm::vec4 Graphic::tint() const {
  // Also avoids dividing by zero: a duration of 0 shows the target at once.
  if (tintDuration_ <= 0) return tintTo_;
  double now = Runtime::Exists() ? Runtime::Get().time.unscaledTime : 0;
  float t = std::clamp(static_cast<float>((now - tintStart_) / tintDuration_), 0.0f, 1.0f);
  return glm::mix(tintFrom_, tintTo_, t);
}

}  // namespace rift
