/*
 * Maps between world units, viewport fractions and target pixels for an orthographic camera.
 * TargetSize feeds PixelRect, which feeds aspect and so ViewProjection; the point conversions
 * build on those. Nothing is cached, so a changed field or window size shows in the next call.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/window.h"
#include "engine/core/runtime.h"
#include "engine/core/type.h"
#include "engine/render/render_fields.h"
#include "engine/render/render_texture.h"

namespace rift {

void Camera::Register(Type<Camera>& type) {
  type.Field("orthographicSize", &Camera::orthographicSize)
      .Field("rect", &Camera::rect)
      .Field("depth", &Camera::depth)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("targetTexture", &Camera::targetTexture)
      .Field("postProcessing", &Camera::postProcessing);
}
RIFT_REGISTER(Camera, Component);

Camera* Camera::Main() {
  if (!Runtime::Exists()) return nullptr;
  Camera* best = nullptr;
  // The strict comparison keeps the first camera found when depths are equal.
  for (Camera* c : Runtime::Get().FindObjectsOfType<Camera>())
    if (c->isActiveAndEnabled() && !c->targetTexture && (!best || c->depth < best->depth)) best = c;
  return best;
}

glm::ivec2 Camera::TargetSize() const {
  if (targetTexture) return {targetTexture->width(), targetTexture->height()};
  Window* window = Window::Current();
  // Without a window a fixed size stands in, so the conversions still work in a headless run.
  return window ? window->drawableSize() : glm::ivec2(1920, 1080);
}

glm::ivec4 Camera::PixelRect() const {
  glm::vec2 size = TargetSize();
  glm::vec4 r = glm::clamp(rect, glm::vec4(0.0f), glm::vec4(1.0f));
  glm::ivec2 min = glm::round(glm::vec2(r.x, r.y) * size);
  // Both edges are rounded, not the width, so neighbouring viewports share an edge: two halves of
  // a 1921 pixel target meet at 961 and are 961 and 960 wide.
  glm::ivec2 max = glm::round(glm::min(glm::vec2(r.x + r.z, r.y + r.w), glm::vec2(1.0f)) * size);
  return {min.x, min.y, std::max(0, max.x - min.x), std::max(0, max.y - min.y)};
}

float Camera::aspect() const {
  glm::ivec4 r = PixelRect();
  return r.w > 0 ? static_cast<float>(r.z) / static_cast<float>(r.w) : 1.0f;
}

glm::mat4 Camera::ViewProjection() const {
  float halfHeight = orthographicSize;
  float halfWidth = halfHeight * aspect();
  glm::mat4 projection = glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, -1.0f, 1.0f);
  glm::vec3 position = object().WorldPosition();
  // The inverse of the camera's placement: the world is first moved to put the camera at the
  // origin, then turned the opposite way. The camera's z is left out, so it cannot push flat
  // drawing out of the -1 to 1 depth range.
  glm::mat4 view = glm::rotate(glm::mat4(1.0f), glm::radians(-object().localRotation), glm::vec3(0, 0, 1)) *
                   glm::translate(glm::mat4(1.0f), -glm::vec3(position.x, position.y, 0.0f));
  return projection * view;
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec2 viewport) const {
  glm::vec4 ndc(viewport * 2.0f - 1.0f, 0.0f, 1.0f);
  glm::vec4 world = glm::inverse(ViewProjection()) * ndc;
  return {world.x, world.y, object().WorldPosition().z};
}

glm::vec2 Camera::WorldToViewportPoint(glm::vec3 world) const {
  // An orthographic projection leaves w at 1, so no perspective divide is needed.
  glm::vec4 clip = ViewProjection() * glm::vec4(world.x, world.y, 0.0f, 1.0f);
  return (glm::vec2(clip) + 1.0f) * 0.5f;
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec2 pixel) const {
  glm::ivec4 r = PixelRect();
  // An empty viewport would divide by zero below; the camera's own position is returned instead.
  if (r.z == 0 || r.w == 0) return object().WorldPosition();
  return ViewportToWorldPoint((pixel - glm::vec2(r.x, r.y)) / glm::vec2(r.z, r.w));
}

glm::vec2 Camera::WorldToScreenPoint(glm::vec3 world) const {
  glm::ivec4 r = PixelRect();
  return glm::vec2(r.x, r.y) + WorldToViewportPoint(world) * glm::vec2(r.z, r.w);
}

}  // namespace rift
