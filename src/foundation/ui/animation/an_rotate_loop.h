// Turns its object about the view axis for ever, `speed` degrees a second of physics time.
#pragma once
#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class AN_RotateLoop final : public Component {
 public:
  static void Register(Type<AN_RotateLoop>& type);
  void FixedUpdate() override;

  float speed = 90;
};

}  // namespace rift
