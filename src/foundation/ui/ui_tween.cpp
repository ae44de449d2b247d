/*
 * Builds tweens that start from the graphic's current colour and write through a Ref, so a step
 * after the graphic is gone does nothing. The graphic passed in must not be null.
 */
#include "foundation/ui/ui_tween.h"

#include "engine/ui/core/graphic.h"

namespace rift {

Tween FadeGraphic(Graphic* graphic, float alpha, float duration) {
  Ref<Graphic> target(graphic);
  return Tween::Value(graphic, graphic->color.a, alpha, duration, [target](float a) {
    if (Graphic* g = target.get()) g->color.a = a;
  });
}

Tween ColorGraphic(Graphic* graphic, glm::vec4 color, float duration) {
  Ref<Graphic> target(graphic);
  return Tween::Value(graphic, graphic->color, color, duration, [target](glm::vec4 c) {
    if (Graphic* g = target.get()) g->color = c;
  });
}

}  // namespace rift
