// An orthographic camera: what part of the world is drawn, where on the screen (or into which render texture),
// and in which order among the other cameras.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/object.h"

#include "engine/render/render_fields.h"

namespace rift {

class RenderTexture;
template <typename T>
class Type;

enum class CameraClear { Color, Nothing };

class Camera : public Component {
 public:
  static void Register(Type<Camera>& type);

  float orthographicSize = 8.5f;  // half the view height in world units
  glm::vec4 rect{0, 0, 1, 1};     // viewport: x, y, w, h as fractions of the target, y up
  float depth = 0;                // cameras draw from low to high depth
  CameraClear clearFlags = CameraClear::Color;
  glm::vec4 backgroundColor{0, 0, 0, 1};
  uint32_t cullingMask = ~0u;                    // bit n set: objects with layer n are drawn
  std::shared_ptr<RenderTexture> targetTexture;  // null: the screen
  // The post-processing volume's effects and the screen overlays are laid over what this camera draws.
  bool postProcessing = false;

  // The first enabled camera that draws to the screen, lowest depth first; null when there is none.
  static Camera* Main();

  // Pixel size of what this camera draws into (the window's drawable or the target texture), and the viewport in it.
  glm::ivec2 TargetSize() const;
  glm::ivec4 PixelRect() const;
  float aspect() const;
  glm::mat4 ViewProjection() const;
  // Pixels of the target, y up from the bottom of the target, and world points at the camera's plane.
  glm::vec3 ScreenToWorldPoint(glm::vec2 pixel) const;
  glm::vec2 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ViewportToWorldPoint(glm::vec2 viewport) const;
  glm::vec2 WorldToViewportPoint(glm::vec3 world) const;
};

}  // namespace rift
