// 佐助's attack objects: the fire dragon that loops over and dives, the chidori's crackle, the kirin of lightning
// from the sky, the two lightning spears, and the blast under a foe slammed into the floor.
#pragma once
#include <glm/glm.hpp>

#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class FighterEffectCtrl;

// The fire dragon: it flies a fixed loop, forward and up, back over the top, down behind and then diving ahead,
// carries the foe its jaws caught, and explodes on the floor.
class Attacker_HuoLong : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_HuoLong>& type);
  static constexpr glm::vec2 kStartVelocity{50, 15};

  Ref<FighterAttackerCtrler> Attack_Ctrler;
  bool CatchTarget = false;  // the foe is being carried

  void Start() override;
  void FixedUpdate() override;
  void Shake();

  glm::vec2 velocity() const { return _velocity; }
  bool isBoom() const { return boom; }

 private:
  void FlightStep();
  void CarryStep();
  void Explode();

  float targetRotation = 0;  // the carried foe's rotation before the catch
  glm::vec2 _velocity = kStartVelocity;
  bool boom = false;
};

// The chidori's crackle of lightning, shaking the screen while it sings.
class Attacker_QianNiao : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_QianNiao>& type);
  void Start() override;
  void StartShake();
  void EndShake();
  void Shake();
};

// The kirin: a beast of lightning that falls from the sky, grinding whoever it lands on, then bursts.
class Attacker_Qilin : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Qilin>& type);
  void Start() override;
  void Shake();
  void Shake2();
};

// Lightning spears bursting from the floor; a landed spear keeps 佐助's follow-up open.
class Attacker_LeiQiangDi : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_LeiQiangDi>& type);
  void Start() override;
};

// A long spear of lightning thrust slanting down.
class Attacker_LeiQiangXie : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_LeiQiangXie>& type);
  void Start() override;
};

// The blast under a foe slammed into the floor, bouncing him up again.
class Attacker_TouchFloor : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_TouchFloor>& type);
  void Start() override;
};

}  // namespace rift
