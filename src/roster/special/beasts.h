// The beasts that come at the player in waves: a wolf, low and fast, and a bear, slow and hard to stagger. Each is
// a small script: it sets its running speed, its armour and its hit records when it starts; the waves scale them
// and hand them to the computer, and their clips play the rest.
#pragma once
#include "fighter/display/fighter_display.h"

namespace rift {

// A grey wolf: a lunging bite that carries the foe along, a raking claw and a pounce that throws him up.
class Fighter_Wolf : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Wolf>&) {}
  static constexpr float kSpeed = 20;
  void Start() override;
};

// A brown bear: two paw swipes, a mauling bite that throws the foe up, and a charge that shakes the view. Light
// blows do not stagger it.
class Fighter_Bear : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Bear>&) {}
  static constexpr float kSpeed = 11;
  static constexpr int kExtraArmor = 2;
  void Start() override;
};

}  // namespace rift
