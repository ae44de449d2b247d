// The flash of a counter move: a cinematic beat of 0.3 s with one of three sounds.
#pragma once

#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class SpecialSkill_Seeing : public FighterAttackerDisplay {
 public:
  static void Register(Type<SpecialSkill_Seeing>& type);

  static constexpr float kLength = 0.3f;

  void Start() override;
  // Ends the cinematic and removes the object.
  void Destroy();
};

}  // namespace rift
