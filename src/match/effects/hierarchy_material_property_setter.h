// Pushes one material value (a texture's tiling and offset by default) into the drawers of an effect every frame,
// each through its own property block, so the effect's material is shared and left alone.
#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/type.h"
#include "engine/render/material.h"

namespace rift {

class RendererComponent;

class HierarchyMaterialPropertySetter : public Component {
 public:
  static void Register(Type<HierarchyMaterialPropertySetter>& type);

  enum class PropertyType { Float = 0, Vector2 = 1, Vector3 = 2, Vector4 = 3, Color = 4, Int = 5 };

  bool enableSetter = true;
  // Only the drawers on these objects; empty: every drawer under this one.
  std::vector<Ref<Object>> targetList;
  std::string propertyName = "_MainTex_ST";
  PropertyType type = PropertyType::Vector4;
  float floatValue = 0;
  glm::vec2 vector2Value{1, 1};
  glm::vec3 vector3Value{1, 1, 1};
  glm::vec4 vector4Value{1, 1, 0, 0};
  glm::vec4 colorValue{1, 1, 1, 1};
  int intValue = 0;

  // Collected again on the next frame.
  void Refresh() { needRefresh_ = true; }
  void CollectTargets();
  const std::vector<Ref<RendererComponent>>& targets() const { return targetRenderers_; }

  void Start() override;
  void LateUpdate() override;

 private:
  std::vector<Ref<RendererComponent>> targetRenderers_;
  std::vector<MaterialPropertyBlock> propertyBlocks_;
  bool needRefresh_ = true;
};

}  // namespace rift
