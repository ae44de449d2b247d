// Draws one sprite at its object: tinted, mirrored, whole or nine-sliced.
#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/tween.h"
#include "engine/render/renderer_component.h"
#include "engine/render/texture.h"

namespace rift {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public RendererComponent, public Colorable {
 public:
  static void Register(Type<SpriteRenderer>& type);

  // The tint, for clips' colour and alpha curves and for colour tweens.
  glm::vec4 GetColor() const override { return color; }
  void SetColor(const glm::vec4& c) override { color = c; }

  std::shared_ptr<Sprite> sprite;
  glm::vec4 color{1, 1, 1, 1};  // straight alpha; premultiplied when drawn
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  // World size of a sliced sprite; its borders keep their own size and the middle stretches.
  glm::vec2 size{1, 1};

  // The drawn rectangle in local units (min and max corners), before flipping: the sprite's, or `size` when sliced.
  glm::vec4 LocalBounds() const;

  void Collect(std::vector<DrawCommand>& out) override;
};

}  // namespace rift
