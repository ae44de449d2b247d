#include "foundation/ui/animation/an_fade_loop.h"

#include "engine/ui/graphics/image.h"

namespace rift {

void AN_FadeLoop::Register(Type<AN_FadeLoop>& type) {
  type.Field("isFade", &AN_FadeLoop::isFade).Field("speed", &AN_FadeLoop::speed);
}
RIFT_REGISTER(AN_FadeLoop, Component);

void AN_FadeLoop::Awake() { image = object().GetComponent<Image>(); }

void AN_FadeLoop::FixedUpdate() {
  Image* shown = image.get();
  if (!shown) return;
  float alpha = shown->color.a;
  if (alpha <= 0)
    isFade = false;
  else if (alpha >= 1)
    isFade = true;
  // A step's change, not scaled by the step length: the pulse is counted in steps.
  shown->color.a = std::clamp(alpha + (isFade ? -speed : speed), 0.0f, 1.0f);
}

}  // namespace rift
