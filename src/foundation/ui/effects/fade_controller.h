// Makes a sprite's material fade amount sweep 0 to 1 and back for ever, 2.5 s each way.
#pragma once
#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class FadeController final : public Component {
 public:
  static void Register(Type<FadeController>& type);
  void Awake() override;
  void Update() override;

  float cutAmount = 0;
  bool isDown = false;

 private:
  static constexpr float kSpeed = 0.4f;  // amount a second
};

}  // namespace rift
