// The mark a blow leaves on the ground: an attack object whose clip lays its trace effect on the floor ahead of
// itself.
#pragma once
#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class Attacker_StoneTrace : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_StoneTrace>& type);

  // Effect 0 of the object's effect list, moved `x` ahead of the object along its facing and laid at depth 0.
  void Effect0(float x);
};

}  // namespace rift
