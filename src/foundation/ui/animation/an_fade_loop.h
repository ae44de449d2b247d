// Makes the image on its object pulse: fade out to 0 and back in to 1, `speed` of alpha per physics step.
#pragma once
#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class Image;

class AN_FadeLoop final : public Component {
 public:
  static void Register(Type<AN_FadeLoop>& type);
  void Awake() override;
  void FixedUpdate() override;

  bool isFade = false;  // fading out
  float speed = 0.02f;
  Ref<Image> image;
};

}  // namespace rift
