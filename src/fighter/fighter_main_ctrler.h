// The action rules of one fighter: which action a pressed key may start, what starting it does (action state,
// armour, animation, open slots, hooks, cooldown and qi), the return to idle, walking and facing, the counter
// skill, and the hits the fighter takes.
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "fighter/skills/fighter_action.h"

namespace rift {

class FighterCtrler;
class FighterDisplay;
class FighterMain;
class HitVO;
class Object;
class Template;

class FighterMainCtrler {
 public:
  FighterMainCtrler(FighterMain* main, FighterCtrler* fighterCtrler);

  FighterMain* main() const { return main_.get(); }
  FighterCtrler* fighterCtrler() const;
  FighterAction Action;
  bool isReverseControl = false;
  bool isInterruptAction = false;  // the current action opened its cancel window
  std::function<void()> idleAction;
  std::function<void(HitVO*)> beHitAction, hurtAction, blockAction;
  std::function<void(FighterSkill*)> useSkillAction, usedSkillAction;
  std::string hurtPlayAction;  // the next damaging hit plays this instead of hurting

  // ---- Key operations: test readiness, then pass the action through the broadcast gate ----
  void AttackControl();
  void Skill1Control();
  void Skill2Control();
  void Skill3Control();
  void Skill4Control();
  void SubSkill1Control();
  void SubSkill2Control();
  void DoSpecialSkill();
  // Called every physics step while the key is held; a long press is passed to the assist's script first.
  void AssistSkillControl(bool isLongPressing = false);
  void AssistCharControl();
  std::function<void()> GetTypeToControl(const std::string& type);

  // ---- Their local bodies, run on every device ----
  void LocAttackControl();
  void LocSkill1Control() { LocSkillControl(*Action.skill1, 11, 2); }
  void LocSkill2Control() { LocSkillControl(*Action.skill2, 12, 2); }
  void LocSkill3Control() { LocSkillControl(*Action.skill3, 13, 3); }
  void LocSkill4Control() { LocSkillControl(*Action.skill4, 14, 5); }
  void LocSubSkill1Control() { LocSkillControl(*Action.subSkill1, 15, 2); }
  void LocSubSkill2Control() { LocSkillControl(*Action.subSkill2, 16, 2); }
  void LocDoSpecialSkill();
  void LocAssistSkillControl() { LocAssistCall(*Action.assistSkill, 18, false); }
  void LocAssistCharControl() { LocAssistCall(*Action.assistChar, 19, true); }
  bool OnUseAssister(const Template* templ);
  void OnLongPressAssistSkill(const Template* templ);
  void DoSkillAssister();
  void DoCharAssister();

  // ---- Idle, walking, facing, motion ----
  void Idle();
  void EndAct();
  void MoveControl(glm::vec2 inputKey);
  void SetDirectControl();
  void SetDirectToTarget(const Object* target = nullptr);
  void Move(float speedX, float speedY, float speedZ);
  void MovePercent(float speedX, float speedY, float speedZ);
  void Damping(float speedX, float speedY, float speedZ);
  void DampingPercent(float speedX, float speedY, float speedZ);
  void StopMove();
  void MoveToTarget(std::optional<float> offsetX, std::optional<float> offsetY, std::optional<float> offsetZ,
                    bool isEffectDirect);
  void GoFrame(const std::string& label);
  void GoToAndPlay(const std::string& label);
  void SetHitTarget(const std::string& hitid, const std::string& action);
  void SetHurtAction(const std::string& action) { hurtPlayAction = action; }
  // Raises the base armour to `num`, or sets it outright inside a cancel window.
  void SetArmor(int num, bool isSetHighThis);
  void AddHp(int num);
  void AddShield(int num);
  void AddQi(float num);
  void HealHp(int num);
  void WorldSkillControl();
  void OnUseSkill(FighterSkill* skill);
  void OnUsedSkill(FighterSkill* skill);
  FighterDisplay* GetFighterDisplay() const;
  void EnableDeadLock();
  void DisableDeadLock();
  void RenderDeadLock(int cd);

  // ---- Taking hits ----
  void BeHit(HitVO* hitvo);
  bool OnBeHit(HitVO* hitvo);
  void DoHurt(HitVO* hitvo);
  bool IsAirBeHit(const HitVO* hitvo) const;
  void DoHitVelocity(HitVO* hitvo);
  void RenderShowFace();

 private:
  void LocSkillControl(FighterSkill& slot, int state, int armor);
  void LocAssistCall(FighterSkill& slot, int state, bool isCharacter);
  void KeyAction(FighterSkill& slot, const char* call, void (FighterMainCtrler::*local)());

  Ref<FighterMain> main_;
  Ref<FighterCtrler> fighterCtrler_;
  int deadLockCompleteListener_ = 0;
  int deadLockRecoverListener_ = 0;
};

}  // namespace rift
