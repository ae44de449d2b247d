// Base of the components that draw in the world (sprites, particles, meshes): where they sort, which material they
// use, and the hook by which the renderer collects their commands once a frame.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/draw.h"
#include "engine/render/material.h"

namespace rift {

template <typename T>
class Type;

class RendererComponent : public Component {
 public:
  static void Register(Type<RendererComponent>& type);

  // The sorting layer by name (see sorting_layer.cpp) and the order within it.
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  // The layer's position in the table; an unknown name warns once and sorts as the default layer.
  int sortingLayer() const;

  // The material all users share; null draws with the default sprite material.
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own material: the shared one is copied on first use, so changes touch no other renderer.
  Material& material();
  void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

  // Values laid over the material for this renderer only; cheaper than a material of its own.
  void SetPropertyBlock(const MaterialPropertyBlock& block) { properties_ = block; }
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = properties_; }
  MaterialPropertyBlock& propertyBlock() { return properties_; }

  BlendMode blend = BlendMode::Alpha;

  // Appends this frame's triangles (world units, the world matrix already applied). The renderer fills in the
  // sorting key, the material and the property block afterwards.
  virtual void Collect(std::vector<DrawCommand>& out) = 0;

 protected:
  // Fills a command's material, properties, blend and sorting from this renderer.
  void Stamp(DrawCommand& command) const;

 private:
  mutable std::string resolvedLayerName_;
  mutable int resolvedLayer_ = -1;
  std::shared_ptr<Material> material_;
  bool ownsMaterial_ = false;
  MaterialPropertyBlock properties_;
};

}  // namespace rift
