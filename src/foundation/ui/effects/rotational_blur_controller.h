// A short pulse of rotational blur on a full-screen material: rises fast, fades over the pulse's length.
#pragma once
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/type.h"
#include "engine/render/particle_system.h"

namespace rift {

class Material;
class SpriteRenderer;

class RotationalBlurController final : public Component {
 public:
  static void Register(Type<RotationalBlurController>& type);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  // Starts a pulse; one already running stops.
  void PlayBlurEffect();
  void ResetBlur();
  float strength() const;

  std::shared_ptr<Material> blurMaterial;
  Ref<SpriteRenderer> blurRenderer;
  std::string strengthPropertyName = "_BlurStrength";
  Curve blurCurve{{{0, 0}, {0.1f, 1}, {1, 0}}};
  float duration = 0.5f;
  float maxBlurStrength = 0.2f;

 private:
  Sequence Pulse();
  int propertyId_ = 0;
  SequenceHandle pulse_;
};

}  // namespace rift
