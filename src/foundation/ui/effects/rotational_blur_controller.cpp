/*
 * Plays a blur pulse by writing a curve's value into a material's strength property each frame.
 * Awake finds the property and the material, which the other methods depend on; enabling the
 * component or pressing Space then starts a pulse. The material is shared, so the strength is put
 * back to 0 when a pulse ends and when the component is disabled or destroyed.
 */
#include "foundation/ui/effects/rotational_blur_controller.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/render/render_fields.h"
#include "engine/render/sprite_renderer.h"

namespace rift {

void RotationalBlurController::Register(Type<RotationalBlurController>& type) {
  type.Field("blurRenderer", &RotationalBlurController::blurRenderer)
      .Field("strengthPropertyName", &RotationalBlurController::strengthPropertyName)
      .Field("blurCurve", &RotationalBlurController::blurCurve)
      .Field("duration", &RotationalBlurController::duration)
      .Field("maxBlurStrength", &RotationalBlurController::maxBlurStrength)
      .Event("PlayBlurEffect", &RotationalBlurController::PlayBlurEffect);
}
RIFT_REGISTER(RotationalBlurController, Component);

void RotationalBlurController::Awake() {
  // Looked up once, so changing strengthPropertyName after Awake has no effect.
  propertyId_ = PropertyId(strengthPropertyName);
  if (SpriteRenderer* r = blurRenderer.get()) blurMaterial = r->sharedMaterial();
  ResetBlur();
}

void RotationalBlurController::OnEnable() { PlayBlurEffect(); }
void RotationalBlurController::OnDisable() { ResetBlur(); }
void RotationalBlurController::OnDestroy() { ResetBlur(); }

void RotationalBlurController::Update() {
  if (Input::Exists() && Input::Get().GetKeyDown(KeyCode::Space)) PlayBlurEffect();
}

float RotationalBlurController::strength() const { return blurMaterial ? blurMaterial->GetFloat(propertyId_) : 0.0f; }

void RotationalBlurController::ResetBlur() {
  if (blurMaterial) blurMaterial->SetFloat(propertyId_, 0);
}

void RotationalBlurController::PlayBlurEffect() {
  if (!blurMaterial) return;
  // Two pulses running together would overwrite each other's strength on the same material.
  pulse_.Stop();
  pulse_ = StartSequence(Pulse());
}

Sequence RotationalBlurController::Pulse() {
  // Keeps a zero duration from dividing by zero below.
  const float d = std::max(duration, 1e-4f);
  float elapsed = 0;
  // The material is shared: every user of it sees the pulse.
  while (elapsed < d) {
    elapsed += Runtime::Get().time.deltaTime;
    // With the default curve, length and maximum, the strength peaks at 0.2 after 0.05 s and is
    // back to 0 at 0.5 s.
    blurMaterial->SetFloat(propertyId_, blurCurve.Evaluate(elapsed / d) * maxBlurStrength);
    co_await WaitFrame{};
  }
  // The last step rarely lands exactly on the curve's end, so the strength is cleared explicitly.
  ResetBlur();
}

}  // namespace rift
