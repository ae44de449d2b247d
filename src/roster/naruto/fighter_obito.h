// 带土 in his war outfit: skill 2 makes him intangible for as long as his energy lasts, and an attack that touches
// him in its first quarter second is a perfect dodge ("神威！") that powers his skills up. His two sub-skills spend
// the energy on grabs whose victims his Kamui objects take over; one of his moves takes the fight into the Kamui
// space, and being hurt there lets skill 3 throw him out of it.
#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "fighter/display/fighter_display.h"

namespace rift {

class Attacker_Obito_rz_Shenwei;
class Attacker_Obito_rz_WoodHit;
class FighterEffecter;
class FighterSkill;
class SpriteRenderer;

class Fighter_Obito_rz : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Obito_rz>& type);

  static constexpr int kShenweiEntry = 6;  // the Kamui grab
  static constexpr int kDodgeEntry = 8;    // the counter of a perfect dodge
  static constexpr int kExitEntry = 17;    // the way out of the Kamui space
  static constexpr float kDodgeWindow = 0.25f;
  static constexpr float kDrainStep = 0.065f;  // energy taken every 0.05 s of his own time
  static constexpr float kDrainWait = 0.05f;
  static constexpr const char* kShenweiMap = "ShenWei";

  Ref<Attacker_Obito_rz_WoodHit> woodHit;
  Ref<Attacker_Obito_rz_Shenwei> shenwei;
  Ref<SpriteRenderer> xvhuaEffect;
  float shineTime = 1;
  int k4Direct = 0;
  bool isCheckPrefact = false;
  bool isPower = false;

  bool isPrefact() const { return _isPrefact; }
  void SetPrefact(bool value);
  bool isAllowBeHit() const { return _isAllowBeHit; }
  void SetAllowBeHitFlag(bool value) { _isAllowBeHit = value; }
  bool isInShenweiMap() const { return _isInShenweiMap; }
  bool isIntangibilityRunning() const { return xvhua_.running(); }

  void Start() override;
  void OnDestroy() override;

  // ---- Hooks ----
  void FighterUpdate() override;
  bool OnAboutToCollide(FighterAttackBoxVO* boxVO, FighterMain* fighter) override;
  bool OnBeCollide(FighterAttackBoxVO* boxVO) override;
  bool OnBeHit(HitVO* hitVO) override;
  void OnUseSkill(FighterSkill* skill, const std::string& currentAction) override;
  void OnUsedSkill(FighterSkill* skill, const std::string& currentAction) override;
  void OnEnterIdle() override;

  // ---- Queries ----
  bool IsAllowUseHurtBisha() const;
  bool IsAllowUsePowerSkill() const;
  bool IsEnergyAttacking() const;

  // ---- Clip events ----
  void StartCheckPrefeat();
  void EndCheckPrefeat();
  void SetAllowBehit(int num);
  void ClearEnergy();
  void CheckEnergyToEnableSubSkill();
  void SetBishaSQi(int num);
  void StartShenwei(float offsetY);
  void LoopShenwei();
  void EndShenwei(float offsetY);
  void ShenWeiAoyi();
  void EnterShenweiMap();
  void ShiftExitShenweiMap();
  void ShenweiGrab(std::string id);
  void EndHitGrab(std::string id);
  void JustHitSubSkill2();
  void SetShenweiPowerEffect(float offsetY);
  void SetSkillPowerIco();
  void SetSkillPowerLabel(std::string label);
  void SetPrefectHitEffect();
  void SetSkill1Two();
  void AddZh2CD();
  void SetSkill1Move();
  void SetBishaMove();
  void SubSkill2Move();
  void RecordK4Direct();
  void SetK4Direct();
  void K4Move();
  void SubSkillEffect();
  void SubSkillHitEffect();
  void ShenWeiTip();

  // The energy maximum for where he is: 4 inside the Kamui space, 3 outside.
  void UpdateEnergyMax();
  // Leaves the Kamui space when skill 3 is pressed while hurt inside it.
  void ExitShenweiMap();
  // A live Kamui grab object that follows him.
  bool IsShenweiFollowing() const;

 private:
  void DefineRecords();
  void StartIntangibility();
  Sequence Intangibility();
  Sequence DodgeWindow();
  void PerfectDodge();
  void ScreenShine(float rangeX, float rangeY, float seconds);
  FighterSkill* Slot(int n) const;
  void EnableSubSkills(bool enable);
  void RefreshEnergyBar(bool layout);
  FighterEffecter* PowerEffect(float offsetY);

  bool _isPrefact = false;
  bool _isAllowBeHit = true;
  bool _isInShenweiMap = false;
  bool ghosted_ = false;  // his body drawn grey and half there while intangible
  SequenceHandle xvhua_;
};

}  // namespace rift
