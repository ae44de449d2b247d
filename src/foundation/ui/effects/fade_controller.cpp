/*
 * Bounces the sprite material's fade amount between its two ends, starting from the value the
 * material already has.
 */
#include "foundation/ui/effects/fade_controller.h"

#include "engine/core/runtime.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

namespace rift {

void FadeController::Register(Type<FadeController>&) {}
RIFT_REGISTER(FadeController, Component);

void FadeController::Awake() {
  if (auto* r = object().GetComponent<SpriteRenderer>()) cutAmount = r->material().GetFloat("_FadeAmount");
}

void FadeController::Update() {
  const float step = Runtime::Get().time.deltaTime * kSpeed;
  // The direction is tested before the step, so the amount can overshoot slightly: with a step of
  // 0.008, 0.996 goes to 1.004 and then turns back to 0.996.
  if (cutAmount <= 0)
    isDown = false;
  else if (cutAmount >= 1)
    isDown = true;
  cutAmount += isDown ? -step : step;
  if (auto* r = object().GetComponent<SpriteRenderer>()) r->material().SetFloat("_FadeAmount", cutAmount);
}

}  // namespace rift
