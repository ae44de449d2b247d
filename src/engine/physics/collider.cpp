/*
 * Ties colliders to the physics world: enabling the component adds it, while disabling it or
 * turning off its own switch removes it and ends its contacts. A box works out its world bounds
 * afresh from the object's transform on each call.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <limits>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"

namespace rift {

RIFT_REGISTER(Collider, Component);
RIFT_REGISTER(BoxCollider, Collider);

void Collider::Register(Type<Collider>& type) {
  type.Field("offset", &Collider::offset)
      .Field("isTrigger", &Collider::isTrigger)
      .Field("enabled", &Collider::colliderEnabled_);
}

void BoxCollider::Register(Type<BoxCollider>& type) { type.Field("size", &BoxCollider::size); }

void Collider::SetColliderEnabled(bool enabled) {
  if (enabled == colliderEnabled_) return;
  colliderEnabled_ = enabled;
  // The flag is already off here, so exit callbacks run by Remove see the new state. Serial 0
  // means never registered, hence no contacts to end.
  if (!enabled && serial_ != 0 && Runtime::Exists()) PhysicsWorld::Get().Remove(this);
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(this); }

void Collider::OnDisable() {
  if (Runtime::Exists()) PhysicsWorld::Get().Remove(this);
}

Bounds2 BoxCollider::WorldBounds() const {
  glm::mat4 world = object().WorldMatrix();
  glm::vec2 half = size * 0.5f;
  // Starts inside out, so the first corner sets both ends. A 2 by 1 box turned 90 degrees comes
  // out 1 by 2.
  Bounds2 box{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
  for (glm::vec2 corner : {glm::vec2(-half.x, -half.y), glm::vec2(half.x, -half.y), glm::vec2(-half.x, half.y),
                           glm::vec2(half.x, half.y)}) {
    glm::vec2 p = glm::vec2(world * glm::vec4(offset + corner, 0, 1));
    box.min = glm::min(box.min, p);
    box.max = glm::max(box.max, p);
  }
  return box;
}

}  // namespace rift
