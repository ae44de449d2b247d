// 维吉尔: a swordsman in a long blue coat who fights on a meter of six units rather than on cooldowns alone.
// Skill 1 costs one unit, skill 2 and both sub-skills two; the meter refills slowly by itself and by every hit he
// lands, and running it dry locks the slow refill for a while. The arrow held as a skill starts picks its form,
// an attack pressed in a window his clips open turns the blow into a dimension slash, and two quick turns make
// him taunt.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "fighter/display/fighter_display.h"
#include "roster/common/quick_turn_taunt.h"

namespace rift {

class FighterControl;

class Fighter_Vergil : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Vergil>& type);

  static constexpr int kEnergyMax = 6;
  // The slow refill, in units a frame at 60 frames a second.
  static constexpr float kRefillPerFrame = 0.0015f;
  static constexpr float kFramesPerSecond = 60;
  // A landed blow gives back its power over this.
  static constexpr float kPowerPerUnit = 800;

  Ref<FighterControl> fighterControl;
  bool isCheckAttack = false;      // an attack press is watched for
  bool isCheckAttackTime = false;  // a watched press now fires the stored slashes
  std::vector<std::function<void()>> checkAction;
  bool isEnergyOut = false;  // the meter ran dry and its slow refill is locked
  float energyOutTime = 3;
  float DyEnergyOutTime = 0;

  const roster::QuickTurnTaunt& taunt() const { return taunt_; }

  void Start() override;
  void FighterUpdate() override;
  bool IsCanUseSkill1() override;
  bool IsCanUseSkill2() override;
  bool IsCanUseSubSkill1() override;
  bool IsCanUseSubSkill2() override;
  void OnUsedSkill(FighterSkill* skill, const std::string& currentAction) override;
  void OnHit(HitVO* hitVO, FighterMain* fighter) override;
  void OnHurted(HitVO* hitVO) override;
  void OnEnterIdle() override;

  // ---- The meter ----
  // Spends `v`; an empty meter locks the slow refill.
  void UseEnergy(float v);
  // Adds `v` and ends the lock.
  void AddEnergy(float v);
  // One frame of the meter, `dt` seconds long: the training fill, the watched press, the refill or the lock.
  void UpdateEnergy(float dt);

  // ---- Clip events ----
  void K2Control();
  void K4Control();
  void SetAttackByEnergy(std::string label);
  void SetAttackCheckAction();
  void EnableCheckAttack(int num);
  void EnableCheckAttackTime(int num);
  void UseSkillEnergy();
  void Zhao1DownMove();
  void Skill2DownMove();
  void SetMovelr();
  void SetAllowControl();

 private:
  void DefineRecords();
  bool Held(bool (FighterControl::*key)() const) const;
  void Play(const char* label);

  roster::QuickTurnTaunt taunt_;
};

}  // namespace rift
