/*
 * Animates a fixed pool of images: Start makes them, and Update ages, moves and tints them,
 * sending each expired one back through Respawn. No object is created after Start, so a later
 * change to count has no effect.
 */
#include "frontend/ember_field.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/render/render_fields.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "foundation/ui/ui_utils.h"

namespace rift {

void EmberField::Register(Type<EmberField>& type) {
  type.Field("sprite", &EmberField::sprite)
      .Field("count", &EmberField::count)
      .Field("area", &EmberField::area)
      .Field("sizeRange", &EmberField::sizeRange)
      .Field("riseSpeed", &EmberField::riseSpeed)
      .Field("lifeRange", &EmberField::lifeRange)
      .Field("color", &EmberField::color);
}
RIFT_REGISTER(EmberField, Component);

void EmberField::Start() {
  embers_.resize(std::max(0, count));
  for (Ember& ember : embers_) {
    RectTransform* rect = UIUtils::CreatRectObject("Ember", &object());
    auto* image = rect->object().AddComponent<Image>();
    image->sprite = sprite;
    image->raycastTarget = false;
    ember.image = image;
    // The first embers are spread over the whole field and over their lives, so nothing starts in step.
    Respawn(ember, true);
  }
}

void EmberField::Respawn(Ember& ember, bool anywhere) {
  Random& random = Runtime::Get().random;
  ember.size = random.Range(sizeRange.x, sizeRange.y);
  // Larger embers rise faster: at the top size the factor is 1, at half of it 0.6 + 0.5 * 0.4 =
  // 0.8. sizeRange.y must not be zero.
  ember.speed = random.Range(riseSpeed.x, riseSpeed.y) * (0.6f + ember.size / sizeRange.y * 0.4f);
  ember.life = random.Range(lifeRange.x, lifeRange.y);
  ember.age = anywhere ? random.Range(0.0f, ember.life) : 0.0f;
  ember.sway = random.Range(0.0f, 6.2832f);
  const float bottom = -area.y / 2;
  // A reused ember starts in the lowest 30% of the field: with a height of 1300, between -650 and
  // -260.
  ember.position = {random.Range(-area.x / 2, area.x / 2),
                    anywhere ? random.Range(bottom, area.y / 2) : random.Range(bottom, bottom + area.y * 0.3f)};
}

void EmberField::Update() {
  const float dt = Runtime::Get().time.deltaTime;
  for (Ember& ember : embers_) {
    Image* image = ember.image.get();
    if (!image) continue;
    ember.age += dt;
    // Done before t is taken, so t stays below 1. The envelope is near zero at both ends of a
    // life, which hides the jump back to the bottom.
    if (ember.age >= ember.life) Respawn(ember, false);
    ember.position.y += ember.speed * dt;
    const float t = ember.age / ember.life;
    // Fades in, glows, fades out, with a quick flicker on top.
    const float envelope = std::sin(3.14159f * t);
    // Swings between 0.5 and 1.
    const float flicker = 0.75f + 0.25f * std::sin(ember.age * 9 + ember.sway * 3);
    image->color = {color.r, color.g, color.b, color.a * envelope * flicker};
    auto* rect = image->object().GetComponent<RectTransform>();
    // The sway is added only to what is drawn; position.x stays the ember's own column, so the
    // offset never exceeds 24 units.
    rect->anchoredPosition = {ember.position.x + 24 * std::sin(ember.age * 1.3f + ember.sway), ember.position.y};
    rect->sizeDelta = glm::vec2(ember.size * (0.7f + 0.3f * envelope));
  }
}

}  // namespace rift
