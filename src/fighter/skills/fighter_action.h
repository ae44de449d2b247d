// The ten skill slots of a fighter with their defaults, the idle and walking labels, and the queries the action
// rules, the buttons and the computer player ask of them.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "fighter/skills/fighter_skill.h"

namespace rift {

class FighterAction {
 public:
  static constexpr const char* kIdleLabel = "站立";
  static constexpr const char* kMoveLabel = "移动";

  explicit FighterAction(FighterMain* fighter) { InitAction(fighter); }

  FighterMain* fighter() const { return fighter_.get(); }
  std::string idleLabel = kIdleLabel;
  std::string moveLabel = kMoveLabel;
  bool isAllowMove = false;  // the first return to idle allows walking

  std::unique_ptr<FighterSkill> attack, skill1, skill2, skill3, skill4, assistSkill, assistChar, specialSkill,
      subSkill1, subSkill2;
  // The same slots in the order every walk over all of them takes.
  std::array<FighterSkill*, 10> skills{};

  void InitAction(FighterMain* fighter);
  void ResetIdle() { idleLabel = kIdleLabel; }
  void ResetMove() { moveLabel = kMoveLabel; }
  // Closes every slot but the counter skill and forbids walking.
  void ClearAction();
  void SetAllAction();
  void SetAllSkill();
  void ClearCD();
  FighterSkill* GetSkillByID(const std::string& id) const;
  bool IsCommonSkillInCD() const { return skill1->CD > 0 && skill2->CD > 0; }
  bool IsNormalSkillInCD() const { return skill1->CD > 0 && skill2->CD > 0 && skill3->CD > 0; }
  bool IsNormalSkillCanUse() const { return skill1->isCanUseSkill || skill2->isCanUseSkill || skill3->isCanUseSkill; }
  bool IsAttackSkillInCD() const;
  bool IsInRock() const { return IsNormalSkillInCD() || !IsNormalSkillCanUse(); }
  int GetNextNormalSkillRecoverTime() const;

  // Clocks: the round clock while fighting, the fighter's unpaused frames, every frame, and the physics step.
  void GameTimeUpdate(float dt, bool isNoCD);
  void FighterFrameUpdate(float dt);
  void GameUpdate(float dt);
  void FixedUpdate();

 private:
  Ref<FighterMain> fighter_;
};

}  // namespace rift
