// The frame-rate label: a smoothed frame time shown as "FPS: N", visible only when the settings ask for it.
#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class Text;

class FpsShow final : public Component {
 public:
  static void Register(Type<FpsShow>& type);

  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  // Shown exactly when `isEnable` and the saved setting both allow it.
  void SetVisible(bool isEnable);
  // "FPS: " and the rate rounded half to even.
  static std::string Format(float deltaTime);

  Ref<Text> label;
  float deltaTime = 1.0f / 60;

 private:
  // A weight of 0.1 a frame: steady within a second, yet it still follows a real drop.
  static constexpr float kSmoothing = 0.1f;
};

}  // namespace rift
