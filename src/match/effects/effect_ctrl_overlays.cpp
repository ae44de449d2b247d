// The effect service's screen overlays (blur, gray, invert, the flash of lines) and its material and sprite
// pulses.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/body/base_fighter.h"
#include "foundation/utils.h"
#include "match/effects/effect_ctrl.h"

namespace rift {
namespace {

float FrameTime() { return Runtime::Exists() ? Runtime::Get().time.deltaTime : 0.0f; }

}  // namespace

void EffectCtrl::RegisterOverlays(Type<EffectCtrl>& type) {
  type.Field("_blurScreenRenderer", &EffectCtrl::_blurScreenRenderer)
      .Field("_screenEffectRenderer", &EffectCtrl::_screenEffectRenderer)
      .Field("_screenShineImage", &EffectCtrl::_screenShineImage);
}

SpriteRenderer* EffectCtrl::blurScreenRenderer() const { return _blurScreenRenderer.get(); }
SpriteRenderer* EffectCtrl::screenEffectRenderer() const { return _screenEffectRenderer.get(); }

// The pointer is borrowed from the renderer and is null without one, so it must not be kept beyond
// the renderer's life.
Material* EffectCtrl::GetScreenShine() {
  SpriteRenderer* shine = _screenShineImage.get();
  return shine ? &shine->material() : nullptr;
}

// ---- Blur pulse ----

void EffectCtrl::SetScreenBlur(float time, float scale) { StartSequence(RenderScreenBlur(time, scale)); }

Sequence EffectCtrl::RenderScreenBlur(float time, float scale) {
  static const int blurId = PropertyId("_BlurAmount");
  Ref<SpriteRenderer> overlay = blurScreenRenderer();
  if (!overlay) co_return;
  // Raised and lowered by one rather than set to fixed values, so overlapping pulses nest: 10, 11,
  // 12, then back to 11 and 10.
  overlay->sortingOrder += 1;
  Material* material = &overlay->material();
  float current = 0;
  const float peak = scale * 0.1f;
  // Rising and falling each take half of time: for time 0.5 and scale 2 the peak is 0.2 and the
  // speed 0.8 per second, so 0.25 s each way.
  const float speed = time > 0 ? scale / time * 2 * 0.1f : peak * 1e6f;
  auto set = [&](float value) {
    if (material->HasProperty(blurId)) material->SetFloat(blurId, value);
  };
  while (current < peak) {
    set(current);
    current += speed * FrameTime();
    co_await WaitFrame{};
    // The raw material pointer belongs to the overlay, so the overlay is checked after each wait,
    // before set touches the material again.
    if (!overlay) co_return;
  }
  while (current > 0) {
    set(current);
    current -= speed * FrameTime();
    co_await WaitFrame{};
    if (!overlay) co_return;
  }
  set(0);
  overlay->sortingOrder -= 1;
}

// ---- Material pulses ----

void EffectCtrl::SetScreenGray(float displayDuration, float fadeDuration) {
  // Gray is pulsed from 1 down to 0 and invert from 0 up to 1. They share one renderer but drive
  // different properties, so both may run at once.
  StartSequence(
      RenderRendererMaterialDisplay(screenEffectRenderer(), "_Gray_Amount", 1, 0, displayDuration, fadeDuration));
}

void EffectCtrl::SetScreenInvert(float displayDuration, float fadeDuration) {
  StartSequence(
      RenderRendererMaterialDisplay(screenEffectRenderer(), "_Invert_Amount", 0, 1, displayDuration, fadeDuration));
}

Sequence EffectCtrl::RenderRendererMaterialDisplay(SpriteRenderer* renderer, std::string property, float startValue,
                                                   float displayValue, float displayDuration, float fadeDuration) {
  // The renderer may be destroyed during the wait, so the raw pointer is not used after it; held
  // is asked instead.
  Ref<SpriteRenderer> held = renderer;
  std::shared_ptr<Material> material;
  if (renderer) {
    renderer->sortingOrder += 1;
    // Called for its effect on the renderer, with the result dropped, and before sharedMaterial()
    // so that the pointer taken is the material in place afterwards. The shared_ptr keeps it alive
    // through the pulse.
    renderer->material();
    material = renderer->sharedMaterial();
  }
  co_await RenderMaterialDisplay(material, std::move(property), startValue, displayValue, displayDuration,
                                 fadeDuration);
  // Comes when the ease back starts, not when it ends: with a fade of 0.5 and a display of 1, the
  // renderer is lifted for 1.5 s and the last 0.5 s plays at its usual order.
  if (SpriteRenderer* r = held.get()) r->sortingOrder -= 1;
}

Sequence EffectCtrl::RenderMaterialDisplay(std::shared_ptr<Material> material, std::string property, float startValue,
                                           float displayValue, float displayDuration, float fadeDuration) {
  if (!material) {
    Log::Warning("material参数为空，无法执行淡入淡出");
    co_return;
  }
  if (fadeDuration < 0) {
    Log::Warning("淡入淡出时间必须大于0");
    co_return;
  }
  const int id = PropertyId(property);
  if (!material->HasProperty(id)) {
    Log::Warning("不存在参数{}", property);
    co_return;
  }
  // Holds its own shared_ptr, because the last tween still calls it after this sequence has
  // returned.
  auto setter = [material, id](float v) { material->SetFloat(id, v); };
  if (fadeDuration > 0) {
    // Starts from the material's present value, not from startValue, so a pulse that begins during
    // another does not jump.
    Tween::Value(this, material->GetFloat(id), displayValue, fadeDuration, setter);
    co_await WaitSeconds{fadeDuration};
  } else {
    material->SetFloat(id, displayValue);
  }
  co_await WaitSeconds{displayDuration};
  if (fadeDuration > 0)
    Tween::Value(this, material->GetFloat(id), startValue, fadeDuration, setter);
  else
    material->SetFloat(id, startValue);
}

// ---- Sprite fade and colour hold ----

Sequence EffectCtrl::RenderSpriteRendererFade(SpriteRenderer* renderer, float displayDuration, float fadeDuration) {
  if (!renderer) {
    Log::Warning("SpriteRenderer参数为空，无法执行淡入淡出");
    co_return;
  }
  if (fadeDuration < 0) {
    Log::Warning("淡入淡出时间必须大于0");
    co_return;
  }
  Ref<SpriteRenderer> held = renderer;
  // Taken before the alpha changes and given back whole, so a sprite that began at alpha 0 ends
  // hidden while one that began at 1 is visible again after its fade out.
  const glm::vec4 remembered = renderer->color;
  // A fade of no time snaps at once.
  const float speed = fadeDuration > 0 ? 1 / fadeDuration : 1e9f;
  // A sprite already at full alpha skips the fade in and goes straight to the hold.
  while (held->color.a < 1) {
    held->color.a = Utils::Num_Attract(1, held->color.a, speed * FrameTime());
    co_await WaitFrame{};
    if (!held) co_return;
  }
  for (float elapsed = 0; elapsed < displayDuration; elapsed += FrameTime()) {
    co_await WaitFrame{};
    if (!held) co_return;
  }
  while (held->color.a > 0) {
    held->color.a = Utils::Num_Attract(0, held->color.a, speed * FrameTime());
    co_await WaitFrame{};
    if (!held) co_return;
  }
  held->color = remembered;
}

void EffectCtrl::SetSpriteColor(SpriteRenderer* spriteRenderer, float time, glm::vec4 color) {
  StartSequence(RenderColor(spriteRenderer, time, color));
}

Sequence EffectCtrl::RenderColor(Ref<SpriteRenderer> spriteRenderer, float time, glm::vec4 color) {
  // All four components must be near zero for this: opaque black (0, 0, 0, 1) has a dot product of
  // 1 and stays black.
  if (glm::dot(color, color) < 1e-10f) color = glm::vec4(1.0f);
  while (time > 0) {
    if (!spriteRenderer) co_return;
    // Written again each frame, so the colour holds even if something else changes it meanwhile. A
    // time of 0 or less skips the hold and leaves the sprite white.
    spriteRenderer->color = color;
    time -= FrameTime();
    co_await WaitFrame{};
  }
  if (SpriteRenderer* r = spriteRenderer.get()) r->color = glm::vec4(1.0f);
}

}  // namespace rift
