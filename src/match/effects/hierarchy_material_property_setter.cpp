/*
 * Writes one chosen material value into a set of renderers after each frame's updates. Start
 * collects the renderers and a property block for each, in two lists that share an index.
 * LateUpdate collects them again if a refresh was asked for, puts the value selected by `type`
 * into each block and hands the block to its renderer.
 */
#include "match/effects/hierarchy_material_property_setter.h"

#include "engine/core/log.h"
#include "engine/render/renderer_component.h"

namespace rift {

RIFT_REGISTER(HierarchyMaterialPropertySetter, Component);

void HierarchyMaterialPropertySetter::Register(Type<HierarchyMaterialPropertySetter>& type) {
  type.Field("enableSetter", &HierarchyMaterialPropertySetter::enableSetter)
      .Field("targetList", &HierarchyMaterialPropertySetter::targetList)
      .Field("propertyName", &HierarchyMaterialPropertySetter::propertyName)
      .Field("type", &HierarchyMaterialPropertySetter::type)
      .Field("floatValue", &HierarchyMaterialPropertySetter::floatValue)
      .Field("vector2Value", &HierarchyMaterialPropertySetter::vector2Value)
      .Field("vector3Value", &HierarchyMaterialPropertySetter::vector3Value)
      .Field("vector4Value", &HierarchyMaterialPropertySetter::vector4Value)
      .Field("colorValue", &HierarchyMaterialPropertySetter::colorValue)
      .Field("intValue", &HierarchyMaterialPropertySetter::intValue);
}

void HierarchyMaterialPropertySetter::CollectTargets() {
  targetRenderers_.clear();
  propertyBlocks_.clear();
  std::vector<RendererComponent*> found;
  if (targetList.empty()) {
    object().GetComponentsInChildren<RendererComponent>(found, true);
  } else {
    // Looks at the listed objects themselves, not at their children.
    for (const Ref<Object>& target : targetList) {
      if (!target) continue;
      if (auto* r = target->GetComponent<RendererComponent>()) {
        found.push_back(r);
      } else {
        Log::Warning("目标 {} 上没有 MeshRenderer 组件，已跳过。", target->name());
      }
    }
  }
  for (RendererComponent* r : found) {
    targetRenderers_.emplace_back(r);
    MaterialPropertyBlock block;
    // The block starts from what the renderer already has, so values set there earlier are handed
    // back along with the new one.
    r->GetPropertyBlock(block);
    propertyBlocks_.push_back(std::move(block));
  }
  needRefresh_ = false;
}

void HierarchyMaterialPropertySetter::Start() { CollectTargets(); }

void HierarchyMaterialPropertySetter::LateUpdate() {
  // Comes before the enabled check, so a refresh asked for while the setter is off is not put off
  // until it is on.
  if (needRefresh_) CollectTargets();
  if (!enableSetter || targetRenderers_.empty() || propertyName.empty()) return;
  // Looked up each frame, so a new `propertyName` takes effect at once. The old property keeps its
  // last value in the block until the targets are collected again.
  int id = PropertyId(propertyName);
  for (size_t i = 0; i < targetRenderers_.size(); ++i) {
    RendererComponent* r = targetRenderers_[i].get();
    // A renderer that is gone keeps its slot, so the index still matches the right block.
    if (!r) continue;
    MaterialPropertyBlock& block = propertyBlocks_[i];
    switch (type) {
      case PropertyType::Float:
        block.SetFloat(id, floatValue);
        break;
      case PropertyType::Int:
        // Sent as a float: 3 becomes 3.0.
        block.SetFloat(id, static_cast<float>(intValue));
        break;
      case PropertyType::Vector2:
        // The missing components are filled with zero: (2, 0.5) is sent as (2, 0.5, 0, 0).
        block.SetVector(id, {vector2Value, 0, 0});
        break;
      case PropertyType::Vector3:
        block.SetVector(id, {vector3Value, 0});
        break;
      case PropertyType::Vector4:
        block.SetVector(id, vector4Value);
        break;
      case PropertyType::Color:
        block.SetColor(id, colorValue);
        break;
    }
    r->SetPropertyBlock(block);
  }
}

}  // namespace rift
