// The big summoned bodies: the toad chief with his short sword and his water, the panda that drops on its
// caller's foe, the flying stone-master and his wall, the great toad that swallows the arena, and the body copy
// that pays back part of every blow its caller takes.
#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class FighterMain;
class ParticleSystem;

// 文太, the toad chief: he sits with his pipe until an enemy comes within reach of his blade, then cuts, pushing
// his catch forward and down.
class Assister_GamaBunta : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_GamaBunta>& type);
  void Start() override;

  // ---- Clip events ----
  // Bodies called after this one start without a ground shadow; this one keeps its own.
  void CloseShadow();
};

// 文太's short sword, thrown: it pins the first enemy it runs through and holds it facing the blade.
class Attacker_GamaBuntaWeapon : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_GamaBuntaWeapon>& type);
  void Start() override;
};

// A ball of water 文太 spits; its flight is its clip.
class Attacker_GamaBuntaWaterBullet : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_GamaBuntaWaterBullet>& type);
  void Start() override;
};

// 熊猫, the panda: its shadow comes first, then the panda lands on it with a stomp that throws everyone up.
class Assister_Panda : public FighterAttackerDisplay {
 public:
  static void Register(Type<Assister_Panda>& type);
  void Start() override;
};

// 大野木, the flying stone-master: he floats in, raises a wall of rock ahead of his caller and drifts off.
// Now and then he brings his sweet potato along.
class Assister_Ohnoki : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_Ohnoki>& type);
  static constexpr float kPotatoChance = 0.25f;

  Ref<Object> potatoTrans;  // optional; shown on one call in four

  void Start() override;
};

// The rock wall: it bursts up under whoever stands there, then stands as a wall nobody passes until it crumbles.
class Attacker_Ohnoki_StoneWall : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Ohnoki_StoneWall>& type);
  static constexpr float kWallWidth = 8;
  static constexpr float kWallDepth = 4;

  void Start() override;

  // ---- Clip events ----
  void SetObstacle();
  void SetNormalSprite();
};

// The great toad: it swallows the arena, and while it stays every opponent loses hit points every two seconds
// and moves a little slower.
class Assister_BigToad : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_BigToad>& type);
  static constexpr const char* kKey = "Assister_BigToadBuff";
  static constexpr const char* kMapId = "ToadStomachWall";
  static constexpr float kDrainEvery = 2;
  static constexpr int kDrainHp = 100;
  static constexpr float kSlowTime = 5;
  static constexpr float kSlow = 1;

  std::vector<Ref<FighterMain>> buffFighters;  // slowed in the running cycle
  float removeHpTime = 0;
  SequenceHandle buffCoroutine;

  void OnStartRound(FighterMain* fighter) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Gives back the speed this cycle took.
  void EndBuff();
  // Slow, wait, give back; over and over while the toad stays.
  void RenderBuff();
  void RemoveSpeed();

 private:
  Sequence SlowCycle();
};

// The body copy: it lies over its caller and, while the caller can be hit, turns 40 % of each blow it takes back
// on the enemy leader.
class Assister_RenTiShuFan : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_RenTiShuFan>& type);
  static constexpr float kReturn = 0.4f;

  float time = 8;              // seconds of its glow
  Ref<ParticleSystem> ckl;     // the chakra flames along it
  Ref<ParticleSystem> energy;  // the sparks that rise off it

  void Start() override;
  void Update() override;
  void BeHit(HitVO* hitVO) override;
};

}  // namespace rift
