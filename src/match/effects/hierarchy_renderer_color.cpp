/*
 * Tints the renderers under an object by one shared colour. Start records each usable renderer
 * with its original colour and the means to change it; LateUpdate then computes the final colour
 * from that record and writes it to the sprite or to the renderer's property block. The four lists
 * share one index, so an entry must be added to or removed from all of them together.
 */
#include "match/effects/hierarchy_renderer_color.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer_component.h"
#include "engine/render/sprite_renderer.h"

namespace rift {

RIFT_REGISTER(HierarchyRendererColor, Component);

void HierarchyRendererColor::Register(Type<HierarchyRendererColor>& type) {
  type.Field("Color", &HierarchyRendererColor::Color)
      .Field("colorPropertyNames", &HierarchyRendererColor::colorPropertyNames);
}

// The order of the list decides, not the material: one that has both `_BaseColor` and `_MainColor`
// gives `_BaseColor` with the default names.
std::string HierarchyRendererColor::FindColorProperty(const Material& material) const {
  for (const std::string& name : colorPropertyNames)
    if (material.HasProperty(name)) return name;
  return {};
}

void HierarchyRendererColor::Start() {
  std::vector<RendererComponent*> found;
  object().GetComponentsInChildren<RendererComponent>(found, true);
  for (RendererComponent* r : found) {
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(r)) {
      childRenderers.emplace_back(r);
      originalColors.push_back(sprite->color);
      // A sprite needs neither a block nor a property name, but empty ones keep the lists aligned.
      propertyBlocks.emplace_back();
      colorPropertyPerRenderer.emplace_back();
      continue;
    }
    // Particles colour themselves over their lifetime.
    if (dynamic_cast<ParticleSystem*>(r)) continue;
    const std::string& name = r->object().name();
    const Material* material = r->sharedMaterial().get();
    if (!material) {
      Log::Warning("跳过 {}：没有材质。", name);
      continue;
    }
    std::string property = FindColorProperty(*material);
    if (property.empty()) {
      Log::Warning("跳过 {}：其材质没有可用的颜色属性。支持的属性名: {}", name, fmt::join(colorPropertyNames, ", "));
      continue;
    }
    childRenderers.emplace_back(r);
    // The base colour is the shared material's, even if the renderer's block already holds
    // another.
    originalColors.push_back(material->GetColor(property));
    MaterialPropertyBlock block;
    r->GetPropertyBlock(block);
    propertyBlocks.push_back(std::move(block));
    colorPropertyPerRenderer.push_back(std::move(property));
  }
}

// Takes the first provider on the renderer's own object, without searching its parents; white
// leaves the colour unchanged.
glm::vec4 HierarchyRendererColor::GetChildMultiplier(const RendererComponent& renderer) const {
  for (auto& c : renderer.object().components())
    if (auto* provider = dynamic_cast<const IEffectColorProvider*>(c.get())) return provider->GetEffectColor();
  return glm::vec4(1);
}

// The renderer at `i` must still exist: it is used without a check here, and LateUpdate skips the
// ones that are gone.
void HierarchyRendererColor::SetRendererColor(size_t i, glm::vec4 color) {
  RendererComponent* r = childRenderers[i].get();
  if (auto* sprite = dynamic_cast<SpriteRenderer*>(r)) {
    sprite->color = color;
    return;
  }
  MaterialPropertyBlock& block = propertyBlocks[i];
  block.SetColor(colorPropertyPerRenderer[i], color);
  r->SetPropertyBlock(block);
}

void HierarchyRendererColor::LateUpdate() {
  for (size_t i = 0; i < childRenderers.size(); ++i) {
    const RendererComponent* r = childRenderers[i].get();
    if (!r) continue;
    // Starting from the recorded original keeps the tint from building up frame after frame. An
    // original of (0.8, 0.5, 1, 1) under a `Color` of (0.5, 1, 1, 0.5) gives (0.4, 0.5, 1, 0.5)
    // each time.
    SetRendererColor(i, GetChildMultiplier(*r) * originalColors[i] * Color);
  }
}

}  // namespace rift
