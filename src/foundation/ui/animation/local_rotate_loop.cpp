/*
 * Swings an object's rotation by hand: Awake notes the resting angle, and Update adds frame time
 * to a clock that Apply turns into an angle between two ends.
 */
#include "foundation/ui/animation/local_rotate_loop.h"

#include "engine/core/runtime.h"

namespace rift {

void LocalRotateLoop::Register(Type<LocalRotateLoop>& type) {
  type.Field("initPhase", &LocalRotateLoop::initPhase)
      .Field("anglesOffset", &LocalRotateLoop::anglesOffset)
      .Field("rotateDuration", &LocalRotateLoop::rotateDuration)
      .Field("easeType", &LocalRotateLoop::easeType)
      .Event("StartRotate", &LocalRotateLoop::StartRotate)
      .Event("StopRotate", &LocalRotateLoop::StopRotate);
}
RIFT_REGISTER(LocalRotateLoop, Component);

void LocalRotateLoop::Awake() {
  initEulerAngles = object().localRotation;
  object().localRotation = initEulerAngles - anglesOffset.z / 2;
  StartRotate();
}

void LocalRotateLoop::OnDisable() { StopRotate(); }

void LocalRotateLoop::StartRotate() {
  StopRotate();
  // The near end is wherever the object stands now, so Awake has to set it back before starting: a
  // rest of 0 with an offset of 30 swings from -15 to 30.
  from_ = object().localRotation;
  to_ = initEulerAngles + anglesOffset.z;
  elapsed_ = std::max(rotateDuration, 1e-3f) * std::clamp(initPhase, 0.0f, 1.0f);
  rotating_ = true;
  Apply();
}

void LocalRotateLoop::Update() {
  if (!rotating_) return;
  elapsed_ += Runtime::Get().time.deltaTime;
  Apply();
}

void LocalRotateLoop::Apply() {
  // The floor keeps a zero duration out of fmod and the divisions below.
  const float d = std::max(rotateDuration, 1e-3f);
  // Back and forth: t runs 0 to 1 over one swing and back over the next.
  float cycle = std::fmod(elapsed_, 2 * d);
  // With d = 1, an elapsed 2.5 gives cycle 0.5 and t 0.5 on the way out; 3.25 gives cycle 1.25 and
  // t 0.75 on the way back.
  float t = cycle <= d ? cycle / d : 2 - cycle / d;
  object().localRotation = from_ + (to_ - from_) * Evaluate(easeType, t);
}

void LocalRotateLoop::StopRotate() { rotating_ = false; }

}  // namespace rift
