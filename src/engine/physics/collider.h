// Colliders: boxes that report when they start, keep and stop overlapping others, once every physics step.
// Nothing pushes bodies apart; solid and trigger boxes both only report.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/type.h"

namespace rift {

// An axis-aligned box in world units.
struct Bounds2 {
  glm::vec2 min{0};
  glm::vec2 max{0};
  bool Overlaps(const Bounds2& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  glm::vec2 center() const { return (min + max) * 0.5f; }
  glm::vec2 size() const { return max - min; }
};

class Collider : public Component {
 public:
  static void Register(Type<Collider>& type);

  glm::vec2 offset{0};  // in the object's local space, so a mirrored parent flips it
  bool isTrigger = false;

  // The collider's own switch, beside the component's enabled flag and the object's active flag.
  // Switching it off while touching reports the exits at once.
  bool colliderEnabled() const { return colliderEnabled_; }
  void SetColliderEnabled(bool enabled);
  // Takes part in contacts: switched on, enabled and on an active object.
  bool Touchable() const { return colliderEnabled_ && isActiveAndEnabled(); }

  virtual Bounds2 WorldBounds() const = 0;
  unsigned long serial() const { return serial_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  bool colliderEnabled_ = true;
  unsigned long serial_ = 0;  // order of first registration: contacts are reported in this order
};

class BoxCollider : public Collider {
 public:
  static void Register(Type<BoxCollider>& type);

  glm::vec2 size{1, 1};

  // The box through the object's world transform; a rotated box gives the box around it.
  Bounds2 WorldBounds() const override;
};

}  // namespace rift
