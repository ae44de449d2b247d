// 阿飞's attack objects: the swirl that swallows and carries the foe, the blast seals, the ultimate's storm and the
// great fireball.
#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "fighter/display/fighter_attacker_display.h"
#include "roster/naruto/attacker_shenwei.h"

namespace rift {

class FighterAttacker;

// The swirl: it follows him from its first step, and whatever it spawns rides on it.
class Attacker_Tobi_Shenwei : public Attacker_Shenwei {
 public:
  static void Register(Type<Attacker_Tobi_Shenwei>& type);

  std::vector<Ref<FighterAttacker>> attackers;

  void OnInitialized() override;
  void Update() override;
  void JustHit() override;
  void OnShenWeiEnd() override;
  void AddAttacker1(int index);

 protected:
  void StartRecords(HitModel& model) override;
};

// A blast seal: four blasts round it, spread wide (type 0) or close (type 1).
class Attacker_Tobi_QiBaoFu : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Tobi_QiBaoFu>& type);
  int type = 0;

  void Start() override;
  void BoomEffect();

 private:
  void DefineHitVO(const std::string& id);
};

// The ultimate's storm, laid on the stage's middle depth; the camera rides with it.
class Attacker_Tobi_Aoyi : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Tobi_Aoyi>& type);
  Ref<Object> cameraTarget;

  void Start() override;
  void OnDestroy() override;
  void SetCamera();

 private:
  bool followed_ = false;
};

// The great fireball: its harmless leading touch turns it into the blast that strikes.
class Attacker_Tobi_FireBall : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Tobi_FireBall>& type);
  void Start() override;
};

}  // namespace rift
