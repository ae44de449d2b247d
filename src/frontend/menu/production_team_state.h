// The credits screen: what the game is made with. It ends the loading screen when it wakes; its back button (or
// Escape) returns to the main menu.
#pragma once
#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class ProductionTeamState final : public Component {
 public:
  static void Register(Type<ProductionTeamState>& type);

  void Awake() override;
  void Update() override;
  void Exit();
};

}  // namespace rift
