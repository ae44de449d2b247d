// The escape of a counter move: a short cinematic in which the fighter shoots up out of the fight, may steer a
// little, and drops back from above into a crouch.
#pragma once

#include "engine/core/sequence.h"
#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class SpecialSkill_Flee : public FighterAttackerDisplay {
 public:
  static void Register(Type<SpecialSkill_Flee>& type);

  static constexpr float kUpSpeed = 200;
  static constexpr float kDropHeight = 15;
  static constexpr float kDropSpeed = -100;
  static constexpr float kSteerX = 75, kSteerZ = 25, kSteerTime = 0.1f;

  void OnInitialized() override;

 private:
  // Waits count the object's own unpaused time; its template is not affected by pauses, since the cinematic
  // it starts pauses everybody else.
  Sequence Render();
};

}  // namespace rift
