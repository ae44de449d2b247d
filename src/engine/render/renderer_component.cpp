/*
 * Keeps a renderer's sorting and material state and stamps it onto draw commands, which Renderer
 * then sorts and batches by those values.
 */
#include "engine/render/renderer_component.h"

#include "engine/core/type.h"
#include "engine/render/sorting_layer.h"

namespace rift {

void RendererComponent::Register(Type<RendererComponent>& type) {
  type.Field("sortingLayerName", &RendererComponent::sortingLayerName)
      .Field("sortingOrder", &RendererComponent::sortingOrder)
      .Field("material", &RendererComponent::material_)
      .Field("blend", &RendererComponent::blend);
}
RIFT_REGISTER(RendererComponent, Component);

int RendererComponent::sortingLayer() const {
  // The name is looked up again only when it has changed or the cached index is negative.
  if (resolvedLayer_ < 0 || resolvedLayerName_ != sortingLayerName) {
    resolvedLayer_ = SortingLayer::FindOrDefault(sortingLayerName);
    resolvedLayerName_ = sortingLayerName;
  }
  return resolvedLayer_;
}

void RendererComponent::SetSharedMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  ownsMaterial_ = false;
}

Material& RendererComponent::material() {
  // The first call replaces the shared material with a clone; SetSharedMaterial clears the flag,
  // so the next call clones again.
  if (!ownsMaterial_) {
    const auto& shared = material_ ? material_ : Material::Default();
    material_ = shared ? shared->Clone() : std::make_shared<Material>();
    ownsMaterial_ = true;
  }
  return *material_;
}

void RendererComponent::Stamp(DrawCommand& command) const {
  command.material = material_.get();
  // SameBatch compares this pointer, so null for an empty set lets neighbouring renderers share a
  // draw call.
  command.properties = properties_.empty() ? nullptr : &properties_;
  command.blend = blend;
  command.sortingLayer = sortingLayer();
  command.sortingOrder = sortingOrder;
  command.depth = object().WorldPosition().z;
}

}  // namespace rift
