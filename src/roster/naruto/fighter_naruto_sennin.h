// 鸣人 in sage form: the toad-oil calm. He fights as himself until his ultimate's clip takes in the chakra of
// nature: for twenty seconds he is in sage mode, the ultimate is ready again at once, his qi is full, his cooldowns
// drop by half and keep falling, and his chain, skills and ultimate switch to their sage versions. While the mode
// lasts a sensing display at the back of the stage shows where the opponent is, and an aura burns round him.
#pragma once
#include <string>

#include "engine/core/sequence.h"
#include "fighter/display/fighter_display.h"

namespace rift {

class Attacker_Naruto_Sennin_Perception;
class Attacker_NrtSenninModoSkill2CloneDash1;
class FighterEffectCtrl;
class FighterSkill;
class ParticleSystem;
class SpriteRenderer;

class Fighter_Naruto_SenninModo : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Naruto_SenninModo>& type);

  // The attack-object list's entries the script spawns itself.
  static constexpr int kSkill1ClonePair[2] = {12, 13};
  static constexpr int kSkill2Clone = 14;
  static constexpr int kPerception = 21;
  // The aura fades in and out over this long, in steps of kAuraStep.
  static constexpr float kAuraFade = 0.7f;
  static constexpr float kAuraStep = 0.05f;
  // The mode's tick: every kTick seconds of game time the mode time falls by kTick and the cooldowns by kTickCD.
  static constexpr float kTick = 0.5f;
  static constexpr float kTickCD = 0.1f;

  // The facing saved just before the fighter turns by its arrow keys; 0 until it first does.
  int lastDirect = 0;
  bool senninModo = false;
  float senninModoTime = 20;
  float senninModoTimeMax = 20;
  // The aura picture (its material carries the dissolve amount) and the aura particles.
  Ref<SpriteRenderer> energyMr;
  Ref<ParticleSystem> energyPs;
  SequenceHandle senninModoCoroutine;
  Ref<Attacker_NrtSenninModoSkill2CloneDash1> clone;
  Ref<Attacker_Naruto_Sennin_Perception> perception;

  void Start() override;
  void OnVisible(bool isVisible) override;
  const AoyiPictureData* OnAoyiPicture(FighterMain* target) override;

  // The facing a clone strike takes: the one saved before the last turn, or his own when he has not turned yet.
  int CloneFacing() const;
  // How far the aura is shown, 0 to 1.
  float AuraShown() const;

  // ---- Clip events ----
  void EnterSenninModo();
  void RemovePerception();
  void SetAySlj();
  void SenninSkill1();
  void SenninSkill2();
  void SetK5();
  void SetAllowAction();
  void DirectController();
  void MoveToFloor();
  void ControlMove();
  void StopZMove();
  void SenninModoSkill1Clone();
  void SenninModoSkill2Clone(int num);

 private:
  void DefineHits();
  Sequence SenninModoSequence();
  Sequence RenderEnergyEffect(bool fadeIn, float time);
  Sequence WaitParticlesGone();
  void SetAuraShown(float shown);
  void PlayNow(const char* label);
  FighterSkill* Skill(int slot) const;

  SequenceHandle auraFade_;
  SequenceHandle particleWatch_;
};

}  // namespace rift
