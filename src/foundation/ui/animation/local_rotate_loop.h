// A swing about the view axis for ever: between the starting angle less half the offset and the starting angle
// plus the offset, eased, starting `initPhase` of the way into a swing.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "engine/core/type.h"

namespace rift {

class LocalRotateLoop final : public Component {
 public:
  static void Register(Type<LocalRotateLoop>& type);
  void Awake() override;
  void OnDisable() override;
  void Update() override;

  void StartRotate();
  void StopRotate();

  float initEulerAngles = 0;
  float initPhase = 0;
  glm::vec3 anglesOffset{0, 0, 30};  // only z turns a 2D object
  float rotateDuration = 1;
  Ease easeType = Ease::Linear;

 private:
  void Apply();
  // The swing runs by hand rather than as a tween, so that it can start part of the way into a swing.
  bool rotating_ = false;
  float elapsed_ = 0;
  float from_ = 0;
  float to_ = 0;
};

}  // namespace rift
