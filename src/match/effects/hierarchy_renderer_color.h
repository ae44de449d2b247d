// Multiplies the colour of every drawer under an effect by one colour, usually animated: sprites by their own
// colour, material drawers through a per-drawer colour value. A child may add its own multiplier.
#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/type.h"
#include "engine/render/material.h"

namespace rift {

class RendererComponent;

// A child's own colour multiplier, read every frame.
class IEffectColorProvider {
 public:
  virtual ~IEffectColorProvider() = default;
  virtual glm::vec4 GetEffectColor() const = 0;
};

class HierarchyRendererColor : public Component {
 public:
  static void Register(Type<HierarchyRendererColor>& type);

  glm::vec4 Color{1, 1, 1, 1};
  // The colour values a material may have, by priority.
  std::vector<std::string> colorPropertyNames{"_Color", "_BaseColor", "_MainColor"};

  // Parallel lists, filled when it first becomes active.
  std::vector<Ref<RendererComponent>> childRenderers;
  std::vector<glm::vec4> originalColors;
  std::vector<MaterialPropertyBlock> propertyBlocks;
  std::vector<std::string> colorPropertyPerRenderer;  // empty for a sprite

  void Start() override;
  void LateUpdate() override;

  // The first of the names that the material has, or "".
  std::string FindColorProperty(const Material& material) const;

 private:
  glm::vec4 GetChildMultiplier(const RendererComponent& renderer) const;
  void SetRendererColor(size_t i, glm::vec4 color);
};

}  // namespace rift
