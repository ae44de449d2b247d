// 鸣人 in his four-tailed cloak: a beast of boiling red chakra on all fours. He grows stronger as he fights: his
// energy (0 to 3, from 1) fills from the damage he deals and takes, and each whole point reached swaps his tier
// buff (critical hits, speed, the pace of his claws, the strength of his aura) and gives him 5 s of power state,
// in which his chain skips ahead, he runs faster and red after-images trail him. Claws that land on whoever his
// third blow struck, a grabbing fifth blow, a giant claw he steers and looses by letting the key go, a counter
// stance, tailed-beast balls and an ultimate ball. His stronger form (role data isSuper) has half again the tier
// buffs and carries armour and a caption through its power state.
#pragma once
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "fighter/display/fighter_display.h"

namespace rift {

class Attacker_Naruto_FourTails_BigClaw;
class FighterAudioCtrl;
class FighterEffectCtrl;
class ParticleSystem;

class Fighter_Naruto_FourTails : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Naruto_FourTails>& type);

  static constexpr int kEnergyMax = 3;
  static constexpr float kPowerPerEnergyDealt = 7500;
  static constexpr float kPowerPerEnergyTaken = 5000;
  static constexpr float kPowerSpeed = 5;
  static constexpr int kPowerArmor = 2;

  Ref<Attacker_Naruto_FourTails_BigClaw> bigClaw;  // the giant claw of the current second skill
  int lastEnergy = 0;
  bool isPower = false;
  float everyPowerLoopTime = 5;
  std::vector<Ref<ParticleSystem>> particles;  // the aura, set on the template
  // Each aura entry's base emission rate, taken at the start, one per entry of `particles` (0 for an empty one) so
  // that a rate always meets the system it was read from.
  std::vector<float> particleNum;
  bool isSkill1Two = false;
  float zh2Time = 0;

  int powerTime() const { return _powerTime; }
  // Stores the remaining power periods; starts the power state when it is off and periods remain.
  void SetPowerTime(int value);
  bool powerRunning() const { return powerCoroutine.running(); }
  // The tier buff in force: its tier (0 none) and the factor it was applied with, which is what comes off again.
  int appliedTier() const { return appliedTier_; }
  float appliedFactor() const { return appliedFactor_; }

  void Start() override;
  void OnHit(HitVO* hitVO, FighterMain* fighter) override;
  bool OnBeHit(HitVO* hitVO) override;
  void OnUseSkill(FighterSkill* skill, const std::string& currentAction) override;
  void OnVisible(bool isVisible) override;

  // Adds energy; a whole point reached or passed swaps the tier buff once and adds a power period. The power
  // assist calls it by name.
  void AddEnergy(float num);
  // +1 applies the buff of the tier the energy is in; -1 takes off the buff in force, whatever the energy is now.
  void AddEnergyBuff(int rate);

  // ---- Clip events ----
  void SetK3Hit();
  void Addk4Claw();
  void K4Power();
  void PowerAllowAction();
  void K5Move();
  void K50Hit();
  void K5Hit();
  void K5Effect();
  void Skill1Move();
  void Skill1Air();
  // Skill1Air's two steps, which only it runs: the second stage for 4 s, and a power period at full energy.
  void Skill1Two();
  void Zh1Power();
  void SetZh2HurtAction(const std::string& action);
  void SetZh2Time(float time);
  void Zh2Loop(float time);
  void Zh2Hurt();
  void SetMapFade(float time);

  int _powerTime = 0;

 private:
  struct Tier {
    float critMultiplier, critRate, speed, zh1Speed, zh10Speed, aura;
  };
  static Tier TierValues(int tier);
  static int TierOf(float energy);
  bool IsSuper() const;
  void DefineHits();
  void GrabAttract(const char* box, bool playHit);
  void SetAura(float rate);
  void SetAnimatorFloat(const char* name, float value) const;
  Sequence PowerLoop();

  int appliedTier_ = 0;
  float appliedFactor_ = 0;
  SequenceHandle powerCoroutine;
};

}  // namespace rift
