// The assist characters that come on as a fighter or a creature and strike in melee range ahead of their caller.
// Their clips drive the moves; the scripts define the hit records and add what a clip cannot say alone.
#pragma once
#include "fighter/display/fighter_attacker_display.h"

namespace rift {

// 耄耋, the hissing cat: two swipes of its claws.
class Assister_Maodie : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_Maodie>& type);
  void Start() override;
};

}  // namespace rift
