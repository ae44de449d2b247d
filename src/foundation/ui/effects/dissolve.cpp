#include "foundation/ui/effects/dissolve.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

namespace rift {

namespace {
// A little past 1, so that the last specks are gone too.
constexpr float kFullAmount = 1.1f;
}  // namespace

void Dissolve::Register(Type<Dissolve>& type) {
  type.Field("_dissolveTime", &Dissolve::_dissolveTime).Field("_color", &Dissolve::_color);
}
RIFT_REGISTER(Dissolve, Component);

void Dissolve::Awake() {
  _material = Material::Create(kShader);
  if (!_material) Log::Warning("{}: 没有溶解着色器 {}", object().name(), kShader);
  // The sequences draw with a copy of `_material`, so the rim colour has to be on it to show at all.
  if (_material) _material->SetColor("_OutLineColor", _color);
  spriteRenderer = object().GetComponent<SpriteRenderer>();
  if (SpriteRenderer* r = spriteRenderer.get()) {
    _defaultMaterial = r->sharedMaterial();
    r->material().SetColor("_OutLineColor", _color);
  }
}

Sequence Dissolve::Vanish(bool overall, bool vertical) { return Run(overall, vertical, false); }
Sequence Dissolve::Appear(bool overall, bool vertical) { return Run(overall, vertical, true); }

Sequence Dissolve::Run(bool overall, bool vertical, bool appear) {
  Ref<SpriteRenderer> renderer = spriteRenderer;
  if (!renderer) co_return;
  if (_material) renderer->SetSharedMaterial(_material->Clone());
  const float duration = std::max(_dissolveTime, 1e-4f);
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += Runtime::Get().time.deltaTime;
    float amount = kFullAmount * std::min(1.0f, elapsed / duration);
    if (appear) amount = kFullAmount - amount;
    Material& m = renderer->material();
    if (overall) m.SetFloat("_DissolveAmount", amount);
    if (vertical) m.SetFloat("_VerticalDissolve", amount);
    co_await WaitFrame{};
    if (!renderer) co_return;
  }
  renderer->SetSharedMaterial(_defaultMaterial);
}

}  // namespace rift
