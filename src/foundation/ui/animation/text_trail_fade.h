// Keeps the label on its object exactly as transparent as another image, so that a caption fades with its panel.
#pragma once
#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class Image;

class TextTrailFade final : public Component {
 public:
  static void Register(Type<TextTrailFade>& type);
  void FixedUpdate() override;

  Ref<Image> trailImage;
};

}  // namespace rift
