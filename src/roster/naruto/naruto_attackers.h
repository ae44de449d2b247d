// 鸣人's attack objects: the shadow clones and the explosion of the great wind shuriken.
#pragma once
#include "engine/core/sequence.h"
#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class HitModel;

// A clone that runs in with a harmless touch box; armed by its clip, the touch switches it to its rising kick.
class Attacker_Naruto_Fenshen : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Naruto_Fenshen>& type);
  void Start() override;
  void SetHitTarget();
};

// A clone that strikes twice.
class Attacker_Naruto_Fenshen1 : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Naruto_Fenshen1>& type);
  void Start() override;
};

// A clone that drops to the floor: a puff when it appears and another when it lands and goes.
class Attacker_Naruto_FenshenDown : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Naruto_FenshenDown>& type);
  void Start() override;
  void End();

 private:
  bool ended_ = false;
};

// The clone barrage, placed on the opponent: four waves of four clones from alternating sides, then a last blow.
class Attacker_Naruto_Fenshens : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Naruto_Fenshens>& type);
  static constexpr int kWaves = 4;
  static constexpr int kClonesPerWave = 4;

  void Start() override;
  Sequence SetFenShen();
  Sequence FenshenHit();
};

// The wind shuriken's explosion: a grinding storm and its last blast.
class Attacker_Naruto_AoyiLxwBoom : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Naruto_AoyiLxwBoom>& type);
  void Start() override;
};

}  // namespace rift
