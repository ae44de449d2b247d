// 索隆's attack objects: the flying slash of his second skill's follow-up, the burst of all three blades that ends
// his ultimate, and the burst that ends his special move, which executes a weakened foe while he is low himself.
#pragma once
#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class FighterMain;

// The flying slash: cuts as it flies, its last cut lifts, and its push carries the foe along on the way.
class Attacker_Zoro_36Feng : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Zoro_36Feng>&) {}
  void Start() override;
};

// The ultimate's burst, made by his script where the cut went through.
class Attacker_Zoro_3SwordHitBoom : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Zoro_3SwordHitBoom>&) {}
  void Start() override;
};

// The special move's burst: set on the foe as it starts.
class Attacker_Zoro_SwordHitBoom : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Zoro_SwordHitBoom>&) {}

  static constexpr int kPower = 1200;
  static constexpr int kExecutionPower = 3500;

  void Start() override;

  // Whether a burst of `owner` against `foe` executes: the owner under half his life, the foe at a fifth or less.
  static bool IsExecution(const FighterMain* owner, const FighterMain* foe);
};

}  // namespace rift
