// The sage form's effect components. An effect drawn in several layers keeps the list of the renderers under it
// and one material for each shader among them, gathered once when it wakes; the sage rasengan then draws its first
// six layers with one material, so that they blend as one light and batch together.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace rift {

class Material;
class RendererComponent;

template <typename T>
class Type;

class VFXOptimizationHelper : public Component {
 public:
  static void Register(Type<VFXOptimizationHelper>& type);

  // Every renderer in the children, inactive ones included, that draws with a material of its own choosing: the
  // object's own renderer is not among them.
  std::vector<Ref<RendererComponent>> renderers;
  // The first material met for each shader, in the order of `renderers`.
  std::vector<std::shared_ptr<Material>> materials;

  void Awake() override;
  void CollectRenderers();
};

// The sage rasengan's layers: the first six draw with the first material.
class lxw : public VFXOptimizationHelper {
 public:
  static void Register(Type<lxw>& type);

  void Awake() override;
};

}  // namespace rift
