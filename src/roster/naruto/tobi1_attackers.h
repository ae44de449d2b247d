// 带土·战争面具's attack objects: his Kamui that follows him and carries whoever it swallowed, the fire of skill 1
// and its great charged form, the chain's thrown blade, the fan's two-blow blast, the combo's spiral and the
// ultimate, which stops the round clock and rolls the camera; and the small component that turns the chain's
// blade effect to his facing.
#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "fighter/display/fighter_attacker_display.h"
#include "roster/naruto/attacker_shenwei.h"

namespace rift {

class FighterAttacker;
class FighterCtrler;
class HitModel;
class FightRunData;

// His Kamui: it follows him from the moment it is made; a swallow makes it his current Kamui and shows the grab's
// time on his attack and skill-1 buttons, which empty again when it lets its victims out.
class Attacker_Tobi1_Shenwei : public Attacker_Shenwei {
 public:
  static void Register(Type<Attacker_Tobi1_Shenwei>& type);

  std::vector<Ref<FighterAttacker>> attackers;  // the sub-objects it spawned, carried on it

  void OnInitialized() override;
  void JustHit() override;
  void OnShenWeiEnd() override;
  void FixedUpdate() override;
  void AddAttacker1(int index);

 protected:
  void StartRecords(HitModel& model) override;

 private:
  void SetRings(float time, bool clear) const;
};

// Skill 1's fire: it runs along the floor, and slows to a stop on its first landed blow.
class Attacker_TobiSkill1Fire : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_TobiSkill1Fire>& type);
  bool isHit = false;
  void OnInitialized() override;
  void Start() override;
};

// The great fire of a fire charge.
class Attacker_TobiSkill1SuperFire : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_TobiSkill1SuperFire>& type);
  void OnInitialized() override;
  void Start() override;
};

// The chain's thrown blade, shaking the screen on every blow that lands.
class Attacker_TobiAttack4SLJ : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_TobiAttack4SLJ>& type);
  void Start() override;
};

// The fan's blast of the special move: a grinding gust, then the burst.
class Attacker_TobiSuperAttackQbf : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_TobiSuperAttackQbf>& type);
  void Start() override;
};

// The combo's spiral: it draws the foe in, grinds and bursts, splitting the picture's colours as it does.
class Attacker_TobiComboXF : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_TobiComboXF>& type);
  void Start() override;
  void RGBOffset();
};

// The ultimate: it stops the round clock, rolls the fight camera and holds it on its own point. Gone before its
// clip ran the clock again, it runs the clock itself and gives the camera back.
class Attacker_TobiAoyi : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_TobiAoyi>& type);
  Ref<Object> focusTarget;
  Ref<FightRunData> runData;

  bool stoppedClock() const { return stoppedClock_; }

  void Start() override;
  void OnDestroy() override;
  void TimeCtrl(int a);
  void SetCameraRotation(int a);
  void SetCamera();

 private:
  bool stoppedClock_ = false;
  bool movedCamera_ = false;
};

// Turns the chain's blade effect to the facing of its fighter each time it is switched on.
class TobiAttack4EffectDir : public Component {
 public:
  static void Register(Type<TobiAttack4EffectDir>& type);
  Ref<FighterCtrler> fighterCtrler;
  void OnEnable() override;
};

}  // namespace rift
