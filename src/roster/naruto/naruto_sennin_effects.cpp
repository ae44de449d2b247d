/*
 * Gathers the renderers below an effect object when it wakes and keeps one material per shader
 * found there. The derived Awake runs that gathering first, since it takes both its layers and its
 * material from the filled lists.
 */
#include "roster/naruto/naruto_sennin_effects.h"

#include <algorithm>

#include "engine/core/type.h"
#include "engine/render/material.h"
#include "engine/render/renderer_component.h"

namespace rift {

RIFT_REGISTER(VFXOptimizationHelper, Component);
RIFT_REGISTER(lxw, VFXOptimizationHelper);

void VFXOptimizationHelper::Register(Type<VFXOptimizationHelper>&) {}

void VFXOptimizationHelper::Awake() { CollectRenderers(); }

void VFXOptimizationHelper::CollectRenderers() {
  renderers.clear();
  materials.clear();
  std::vector<RendererComponent*> found;
  object().GetComponentsInChildren<RendererComponent>(found, true);
  for (RendererComponent* renderer : found) {
    if (&renderer->object() == &object()) continue;
    const std::shared_ptr<Material>& shared = renderer->sharedMaterial();
    if (!shared) continue;
    renderers.emplace_back(renderer);
    // Materials are compared by shader, so of two different materials on one shader only the first
    // is kept.
    const bool shaderKnown =
        std::any_of(materials.begin(), materials.end(), [&](const auto& m) { return m->shader() == shared->shader(); });
    if (!shaderKnown) materials.push_back(shared);
  }
}

void lxw::Register(Type<lxw>&) {}

void lxw::Awake() {
  VFXOptimizationHelper::Awake();
  if (materials.empty()) return;
  // With 4 renderers all 4 change material; with 9, the last 3 keep their own.
  const size_t layers = std::min<size_t>(renderers.size(), 6);
  for (size_t i = 0; i < layers; ++i)
    if (RendererComponent* renderer = renderers[i].get()) renderer->SetSharedMaterial(materials.front());
}

}  // namespace rift
