// 泰虎's blast: the spirit of his armoured fist thrown out as one heavy shot that bursts on whoever it meets.
#pragma once
#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class Attacker_Lancang : public FighterAttackerDisplay {
 public:
  void Start() override;
};

}  // namespace rift
