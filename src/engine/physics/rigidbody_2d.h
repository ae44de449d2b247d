// A body that the physics step moves by its velocity: dynamic bodies move, static ones stand. Nothing else acts on
// it (no gravity of its own, no pushing apart); game code sets the velocity every step.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/type.h"

namespace rift {

enum class BodyType { Dynamic, Static };

class Rigidbody2D : public Component {
 public:
  static void Register(Type<Rigidbody2D>& type);

  glm::vec2 velocity{0};
  BodyType bodyType = BodyType::Dynamic;

  // The body's place is its object's world position.
  glm::vec2 position() const;
  bool isStatic() const { return bodyType == BodyType::Static; }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace rift
