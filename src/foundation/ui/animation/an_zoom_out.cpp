/*
 * Plays a scale animation in and, from `endTime` on, another one out, in equal increments per
 * physics step. Initial derives the increment from the target scale and sets the starting scale;
 * FixedUpdate then runs the start phase until `isStartFinish` and the end phase until
 * `isEndFinish`. `LoopTime` counts from the beginning, so `endTime` includes the start phase.
 */
#include "foundation/ui/animation/an_zoom_out.h"

#include "engine/core/runtime.h"

namespace rift {

void AN_ZoomOut::Register(Type<AN_ZoomOut>& type) {
  type.Field("finishTime", &AN_ZoomOut::finishTime)
      .Field("endTime", &AN_ZoomOut::endTime)
      .Field("startAnimationType", &AN_ZoomOut::startAnimationType)
      .Field("endAnimationType", &AN_ZoomOut::endAnimationType)
      .Field("isEndDestroySelf", &AN_ZoomOut::isEndDestroySelf)
      .Field("isEndDestroyParent", &AN_ZoomOut::isEndDestroyParent)
      .Event("ResetAnimation", &AN_ZoomOut::ResetAnimation);
}
RIFT_REGISTER(AN_ZoomOut, Component);

void AN_ZoomOut::Awake() {
  TargetScale = Scale();
  Initial();
}

void AN_ZoomOut::Initial() {
  // If a step lasts 0.02 s, a `finishTime` of 0.2 moves the scale by a tenth of the target per
  // step. Starting from 0 or from twice the target, the distance is one whole target either way.
  const float perStep = TimeState::kStep / std::max(finishTime, 1e-4f);
  speed = TargetScale * perStep;
  switch (startAnimationType) {
    case AnimationType::RemoveScale:
      SetScale(TargetScale * 2.0f);
      break;
    case AnimationType::Null:
      break;
    default:
      SetScale({0, 0});
      break;
  }
}

void AN_ZoomOut::FixedUpdate() {
  // The parent takes this object with it, so it comes first; without a parent, `isEndDestroySelf`
  // decides.
  if (isEndFinish) {
    // The end is shown for one step before anything is removed.
    if (isEndDestroyParent && object().parent())
      Runtime::Get().Destroy(object().parent());
    else if (isEndDestroySelf)
      Runtime::Get().Destroy(&object());
    return;
  }
  LoopTime += TimeState::kStep;
  if (!isStartFinish) RenderStart();
  object().localScale.z = 0;
  // An `endTime` of 0 or less keeps the object at its target scale.
  if (endTime > 0 && LoopTime >= endTime) RenderEnd();
}

void AN_ZoomOut::RenderStart() {
  switch (startAnimationType) {
    case AnimationType::Null:
      break;
    case AnimationType::RemoveScale:
      RenderStartRemoveScale();
      break;
    default:
      RenderStartAddScale();
      break;
  }
}

void AN_ZoomOut::RenderEnd() {
  switch (endAnimationType) {
    // `isEndFinish` stays false here, so the destroy flags have no effect with this type.
    case AnimationType::Null:
      break;
    case AnimationType::RemoveScale:
      RenderEndRemoveScale();
      break;
    default:
      RenderEndAddScale();
      break;
  }
}

void AN_ZoomOut::RenderStartAddScale() {
  // Testing x is enough: `speed` is proportional to the target, so both axes arrive together.
  // Setting the target outright removes any overshoot of the last step.
  if (Scale().x >= TargetScale.x) {
    SetScale(TargetScale);
    isStartFinish = true;
  } else {
    SetScale(Scale() + speed);
  }
}

void AN_ZoomOut::RenderStartRemoveScale() {
  if (Scale().x <= TargetScale.x) {
    SetScale(TargetScale);
    isStartFinish = true;
  } else {
    SetScale(Scale() - speed);
  }
}

void AN_ZoomOut::RenderEndAddScale() {
  // Grows to twice its size and vanishes.
  if (Scale().x >= 2 * TargetScale.x) {
    SetScale({0, 0});
    isEndFinish = true;
  } else {
    SetScale(Scale() + speed);
  }
}

void AN_ZoomOut::RenderEndRemoveScale() {
  if (Scale().x <= 0) {
    SetScale({0, 0});
    isEndFinish = true;
  } else {
    SetScale(Scale() - speed);
  }
}

void AN_ZoomOut::ResetAnimation() {
  isStartFinish = isEndFinish = false;
  LoopTime = 0;
  // The present scale becomes the new target, so the wanted resting scale must be in place before
  // the call.
  TargetScale = Scale();
  Initial();
}

}  // namespace rift
