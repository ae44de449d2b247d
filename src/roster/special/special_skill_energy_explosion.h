// The shock wave of a counter move: a ring on the floor that throws opponents away on both sides of it.
#pragma once

#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class SpecialSkill_EnergyExplosion : public FighterAttackerDisplay {
 public:
  static void Register(Type<SpecialSkill_EnergyExplosion>& type);

  static constexpr const char* kBoom = "boom";

  void Start() override;
  // Clip events: the wave settles on the floor when the counter began in the air, then bursts.
  void MoveTouch();
  void Boom();
};

}  // namespace rift
