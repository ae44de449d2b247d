// The press feel of a button: it shrinks while held and springs back on release, and can pulse along a curve
// (the select screen pulses the chosen box).
#pragma once
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/tween.h"
#include "engine/core/type.h"
#include "engine/render/particle_system.h"
#include "engine/ui/events/event_handlers.h"

namespace rift {

class AN_Button final : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  static void Register(Type<AN_Button>& type);
  void Awake() override;
  void Update() override;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

  void ResetScale();
  void DoScaleDownAnimation();
  void DoScaleUpAnimation();
  // One pulse: the curve read from 1 down to 0 and back, over twice `animDuration`.
  void ScaleAnimation();
  // A press and a release in one.
  Sequence DoScaleAnimation();
  Sequence DelaySetSclaing(bool isEnable, float time);

  // (1, 1, 1) in world-scale mode, else the scale recorded at the press.
  glm::vec3 originalScale() const { return _isWorldScaleMode ? glm::vec3(1) : _originalScale; }
  void SetOriginalScale(glm::vec3 scale) { _originalScale = scale; }
  bool worldScaleMode() const { return _isWorldScaleMode; }

  Ref<Object> targetTransform;
  Curve scaleCurve{{{0, 1}, {1, 1.1f}}};
  float animDuration = 0.2f;
  float doScale = 0.9f;
  float doDuration = 0.1f;
  bool isScaling = false;
  bool _isWorldScaleMode = true;
  glm::vec3 _originalScale{1};

 private:
  Object* Target() const;
  SequenceHandle release_;
  Tween press_;
  bool pulsing_ = false;
  float pulseElapsed_ = 0;
};

}  // namespace rift
