// The three ninjas of the sound village who come at the player in waves: a quick one, a big one and one who
// throws a claw on a chain. Each is a small script: it sets its walking speed and its hit records when it starts;
// the waves scale them and hand them to the computer, and their clips play the rest.
#pragma once
#include "fighter/display/fighter_attacker_display.h"
#include "fighter/display/fighter_display.h"

namespace rift {

// The quick one: a four-blow chain of punches and kicks that ends by throwing the foe up.
class Fighter_SoundNinja : public FighterDisplay {
 public:
  static void Register(Type<Fighter_SoundNinja>&) {}
  static constexpr float kSpeed = 14;
  void Start() override;
};

// The big one: the quick one's two kicks and rising blow, slower, and for his skill a heavy blow that shakes the view.
class Fighter_SoundNinja_Big : public FighterDisplay {
 public:
  static void Register(Type<Fighter_SoundNinja_Big>&) {}
  static constexpr float kSpeed = 10;
  void Start() override;
};

// The one who keeps his distance: a light jab, the quick one's three blows, and a claw thrown on a chain.
class Fighter_SoundNinja_Remote : public FighterDisplay {
 public:
  static void Register(Type<Fighter_SoundNinja_Remote>&) {}
  static constexpr float kSpeed = 12;
  void Start() override;
};

// The thrown claw: it rakes whoever it meets on the way out and drags him back towards its thrower on the way in.
class Attacker_SoundNinja_Remote_Zhuazi : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_SoundNinja_Remote_Zhuazi>&) {}
  void Start() override;
};

}  // namespace rift
