/*
 * Copies the alpha of the trail image into the Text on the same object at each physics step,
 * leaving the label's other colour channels alone.
 */
#include "foundation/ui/animation/text_trail_fade.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace rift {

void TextTrailFade::Register(Type<TextTrailFade>& type) { type.Field("trailImage", &TextTrailFade::trailImage); }
RIFT_REGISTER(TextTrailFade, Component);

void TextTrailFade::FixedUpdate() {
  Image* image = trailImage.get();
  if (!image) return;
  if (Text* label = object().GetComponent<Text>()) label->color.a = image->color.a;
}

}  // namespace rift
