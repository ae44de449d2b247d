/*
 * Awake gathers the components to fade once, so ones added later keep their alpha. Update first
 * counts out the delay in game time, then lowers each alpha every frame.
 */
#include "foundation/ui/animation/an_fade_out.h"

#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphics/image.h"

namespace rift {

void AN_FadeOut::Register(Type<AN_FadeOut>& type) {
  type.Field("startOutTime", &AN_FadeOut::startOutTime).Field("finishTime", &AN_FadeOut::finishTime);
}
RIFT_REGISTER(AN_FadeOut, Component);

void AN_FadeOut::Awake() {
  for (auto& c : object().components())
    if (dynamic_cast<Image*>(c.get()) || dynamic_cast<SpriteRenderer*>(c.get())) faded_.emplace_back(c.get());
}

void AN_FadeOut::Update() {
  const float dt = Runtime::Get().time.deltaTime;
  if (LoopTime < startOutTime) {
    LoopTime += dt;
    return;
  }
  for (auto& ref : faded_) {
    Component* c = ref.get();
    if (!c) continue;
    glm::vec4* color = nullptr;
    if (auto* image = dynamic_cast<Image*>(c))
      color = &image->color;
    else if (auto* sprite = dynamic_cast<SpriteRenderer*>(c))
      color = &sprite->color;
    if (!color) continue;
    // The rate is the same whatever the starting alpha: with `finishTime` 2, an image that starts
    // at 0.5 is gone after 1 second.
    float alpha = color->a - dt / std::max(finishTime, 1e-4f);
    if (alpha <= 0) {
      // The gathered components share this one object, so nothing is left to fade after it.
      Runtime::Get().Destroy(&c->object());
      return;
    }
    color->a = alpha;
  }
}

}  // namespace rift
