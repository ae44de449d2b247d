// On a particle effect drawn with a radial-blur material: keeps the blur's centre ("_center") on the effect, in
// the main camera's viewport coordinates.
#pragma once
#include <memory>

#include "engine/core/type.h"

namespace rift {

class Camera;
class Material;

class RadialBlurController : public Component {
 public:
  static void Register(Type<RadialBlurController>& type);

  Ref<Camera> mainCamera;  // the main camera when not set
  std::shared_ptr<Material> radialBlurMaterial;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace rift
