// The small behaviours two arenas add of their own: objects that scroll up or down through a space and wrap
// round, and a wall whose material dissolves in whenever it is shown.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/type.h"

namespace rift {

class Material;

class Map_InnerWorld : public Component {
 public:
  static void Register(Type<Map_InnerWorld>& type);

  // Each object moves by its speed in y every frame (not scaled by time): past 26 it comes back in at -15,
  // past -16 at 25.
  std::vector<Ref<Object>> moveObjects;
  std::vector<float> speeds;

  void Update() override;
};

class Map_ToadStomachWall : public Component {
 public:
  static void Register(Type<Map_ToadStomachWall>& type);

  // Carries the float "_DissolveAmount": set to 0 when the arena is made, and brought from 1 back to its value
  // over a second whenever the arena is shown.
  std::shared_ptr<Material> material;
  std::shared_ptr<Material> material_delay;

  void Awake() override;
  void OnEnable() override;
};

}  // namespace rift
