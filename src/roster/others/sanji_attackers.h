// 山治's attack objects.
#pragma once
#include "fighter/display/fighter_attacker_display.h"

namespace rift {

// A burning wheel kicked off his leg: its kick grabs the foe floating and tilted over, and flings him away when
// the grab ends.
class Attacker_Sanji_holo : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Sanji_holo>& type);

  static constexpr float kTilt = 80;
  static constexpr float kGrabTime = 2;

  void Start() override;
};

}  // namespace rift
