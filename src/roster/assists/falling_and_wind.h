// Two assists of the elements that act by themselves once called: a whirlwind that draws enemies into its spin and
// lends its caller speed, and a boulder that drops from the sky, rolls on and bursts.
#pragma once
#include "fighter/display/fighter_attacker_display.h"

namespace rift {

// 旋风: a whirlwind that wanders ahead, sucking enemies in and buffeting them; its caller runs faster for a while.
class Attacker_Cyclone : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Cyclone>& type);

  static constexpr float kSpeedUp = 2;
  static constexpr float kSpeedTime = 8;

  void Start() override;
};

// 落石: a boulder that falls from above; where it lands it strikes, shakes the ground, raises dust and scatters
// stones, then rolls on and breaks apart.
class Attacker_StoneDown : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_StoneDown>& type);

  void Start() override;

 private:
  void Land();
};

}  // namespace rift
