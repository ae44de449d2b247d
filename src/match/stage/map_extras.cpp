/*
 * Moves a set of objects vertically in an endless wrap, and fades a wall's material through its
 * dissolve value each time the wall is enabled.
 */
#include "match/stage/map_extras.h"

#include "engine/core/tween.h"
#include "engine/render/material.h"

namespace rift {

RIFT_REGISTER(Map_InnerWorld, Component);
RIFT_REGISTER(Map_ToadStomachWall, Component);

namespace {
constexpr const char* kDissolve = "_DissolveAmount";
}

void Map_InnerWorld::Register(Type<Map_InnerWorld>& type) {
  type.Field("moveObjects", &Map_InnerWorld::moveObjects).Field("speeds", &Map_InnerWorld::speeds);
}

void Map_InnerWorld::Update() {
  // Stops at the shorter list, so an object without a speed stays still.
  for (size_t i = 0; i < moveObjects.size() && i < speeds.size(); ++i) {
    Object* o = moveObjects[i].get();
    if (!o) continue;
    glm::vec3 p = o->WorldPosition();
    p.y += speeds[i];
    // The overshoot is dropped: 25.9 with a speed of 0.2 reaches 26.1 and restarts at -15. Both
    // restart points lie inside the limits.
    if (p.y >= 26)
      p.y = -15;
    else if (p.y <= -16)
      p.y = 25;
    o->SetWorldPosition(p);
  }
}

void Map_ToadStomachWall::Register(Type<Map_ToadStomachWall>& type) {
  type.Field("material", &Map_ToadStomachWall::material).Field("material_delay", &Map_ToadStomachWall::material_delay);
}

void Map_ToadStomachWall::Awake() {
  if (material) material->SetFloat(kDissolve, 0);
}

void Map_ToadStomachWall::OnEnable() {
  if (!material) return;
  // The tween's callback holds its own shared pointer, so the material stays alive while the
  // callback does.
  std::shared_ptr<Material> target = material;
  Tween::Value(this, 1.0f, target->GetFloat(kDissolve), 1.0f, [target](float v) { target->SetFloat(kDissolve, v); });
}

}  // namespace rift
