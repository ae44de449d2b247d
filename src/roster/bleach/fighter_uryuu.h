// 雨龙: an archer whose every blow is an arrow of spirit light. His own script only holds the probe of his flash
// step, which puts him onto whoever it touches, and the small steer he has while stepping; his arrows and the rain
// of light are attack objects of their own.
#pragma once
#include "fighter/display/fighter_display.h"

namespace rift {

class Fighter_Uryuu : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Uryuu>& type);

  void Start() override;

  // ---- Clip events ----
  // For 0.1 s his own arrow keys steer him: 1 unit a second along the stage, 0.9 of his speed in depth.
  void SmallMove();

 private:
  // At once onto the opposing leader, and still there: its x and depth, 4 units below its height (the floor
  // keeps him on it).
  void LandOnFoe();
};

}  // namespace rift
