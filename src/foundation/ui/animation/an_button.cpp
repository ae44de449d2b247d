/*
 * Drives a target's scale in two ways: tweens for press and release, and a curve-driven pulse that
 * Update advances. A press records the resting scale and raises `isScaling`; the release tweens
 * back to it and lowers the flag only after `doDuration`, through a delayed sequence.
 */
#include "foundation/ui/animation/an_button.h"

#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/render/render_fields.h"

namespace rift {

void AN_Button::Register(Type<AN_Button>& type) {
  type.Field("targetTransform", &AN_Button::targetTransform)
      .Field("scaleCurve", &AN_Button::scaleCurve)
      .Field("animDuration", &AN_Button::animDuration)
      .Field("doScale", &AN_Button::doScale)
      .Field("doDuration", &AN_Button::doDuration)
      .Field("worldScaleMode", &AN_Button::_isWorldScaleMode)
      .Event("ScaleAnimation", &AN_Button::ScaleAnimation)
      .Event("DoScaleAnimation", &AN_Button::DoScaleAnimation);
}
RIFT_REGISTER(AN_Button, Component);

Object* AN_Button::Target() const { return targetTransform ? targetTransform.get() : &object(); }

void AN_Button::Awake() { ResetScale(); }

void AN_Button::ResetScale() {
  if (!targetTransform) targetTransform = &object();
  _originalScale = Target()->localScale;
}

void AN_Button::OnPointerDown(PointerEventData&) {
  // A press that comes while the last release is still growing back must not record the
  // half-shrunk scale, or quick clicks would leave the button smaller each time.
  if (!isScaling) ResetScale();
  DoScaleDownAnimation();
}

void AN_Button::OnPointerUp(PointerEventData&) { DoScaleUpAnimation(); }

void AN_Button::DoScaleDownAnimation() {
  // A pending release would clear `isScaling` in the middle of this new press.
  release_.Stop();
  isScaling = true;
  press_.Kill();
  press_ = Tween::Scale(Target(), doScale * originalScale().x, doDuration).SetUpdate(true);
}

void AN_Button::DoScaleUpAnimation() {
  press_.Kill();
  // Back to the scale recorded at the press, in both modes.
  press_ = Tween::Scale(Target(), _originalScale, doDuration).SetUpdate(true);
  release_ = StartSequence(DelaySetSclaing(false, doDuration));
}

Sequence AN_Button::DelaySetSclaing(bool isEnable, float time) {
  co_await WaitRealSeconds{time};
  isScaling = isEnable;
}

void AN_Button::ScaleAnimation() {
  pulsing_ = true;
  pulseElapsed_ = 0;
}

void AN_Button::Update() {
  if (!pulsing_) return;
  Object* target = Target();
  const float d = std::max(animDuration, 1e-3f);
  // Tested before the curve is read, so the pulse ends on exactly the original scale.
  if (pulseElapsed_ >= 2 * d) {
    target->localScale = originalScale();
    pulsing_ = false;
    return;
  }
  // With `animDuration` 0.2, elapsed times 0, 0.1, 0.2 and 0.3 give t = 0, 0.5, 1 and 0.5, so the
  // curve is read at 1, 0.5, 0 and 0.5.
  float t = pulseElapsed_ <= d ? pulseElapsed_ / d : std::abs(2 - pulseElapsed_ / d);
  target->localScale = scaleCurve.Evaluate(std::abs(1 - t)) * originalScale();
  // Unscaled time keeps the pulse running while game time is slowed or stopped.
  pulseElapsed_ += Runtime::Get().time.unscaledDeltaTime;
}

Sequence AN_Button::DoScaleAnimation() {
  Object* target = Target();
  Tween::Scale(target, doScale, doDuration);
  co_await WaitSeconds{doDuration};
  // Asked again after the wait, as the target may have changed or gone by then.
  if (Object* still = Target()) Tween::Scale(still, originalScale(), doDuration);
}

}  // namespace rift
