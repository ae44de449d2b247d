// The receivers on a drawn character or attack object that its clips' events call by name: each translates an
// event into an operation of the fighter core. A string of several values is split at ","; its parts replace the
// defaults from the first on, and an empty string does nothing.
#pragma once
#include <string>

#include "engine/core/type.h"

namespace rift {

class FighterAttackerCtrler;
class FighterCtrler;

class FighterAnimationEvent : public Component {
 public:
  static void Register(Type<FighterAnimationEvent>& type);
  Ref<FighterCtrler> fighterCtrler;

  void SetDirectControl();
  void SetDirect();
  void SetDirectToTarget();
  void EnableBoxVO(std::string id);
  void DisableBoxVO(std::string id);
  void Move(std::string xyz);
  void MovePercent(std::string xyz);
  void Damping(std::string xyz);
  void DampingPercent(std::string xyz);
  void StopMove();
  void MoveOnce(std::string xyz);
  void SetAllowAllAction();
  void SetAttackAllowAction();
  void SetAllowMove();
  void SetAllowAssist();
  void SetAttack(std::string label);
  void SetSkill1(std::string label);
  void SetSkill2(std::string label);
  void SetBisha(std::string label);
  void SetBishaSuper(std::string label);
  void SetHurtAction(std::string label);
  void EndAct();
  void AddAttacker(int index);
  void GoToAndPlay(std::string label);
  void GoFrame(std::string label);
  void Fall(std::string fallAndTouch);
  void ClearTouch();
  void Idle();
  void SetApplyG(int enable);
  void EndShowAction(std::string label);
  // The ultimate's cut-in picture `index`; outside the list a random one.
  void AoyiPicture(int index);
};

class FighterExtraAnimationEvent : public Component {
 public:
  static void Register(Type<FighterExtraAnimationEvent>& type);
  Ref<FighterCtrler> fighterCtrler;

  void MoveX(float num);
  void MoveY(float num);
  void MovePercentX(float num);
  void MovePercentY(float num);
  void DampX(float num);
  void DampY(float num);
  void DampPercentX(float num);
  void DampPercentY(float num);
  void SetSubSkill1(std::string label);
  void SetSubSkill2(std::string label);
};

class AttackerAnimationEvent : public Component {
 public:
  static void Register(Type<AttackerAnimationEvent>& type);
  Ref<FighterAttackerCtrler> attackerCtrler;

  void SetDirect();
  void SetDirectToTarget();
  void EnableBoxVO(std::string id);
  void DisableBoxVO(std::string id);
  void MoveX(float num);
  void MoveY(float num);
  void MovePercentX(float num);
  void MovePercentY(float num);
  void DampX(float num);
  void DampY(float num);
  void DampPercentX(float num);
  void DampPercentY(float num);
  void Move(std::string xyz);
  void MovePercent(std::string xyz);
  void Damping(std::string xyz);
  void DampingPercent(std::string xyz);
  void StopMove();
  void MoveOnce(std::string xyz);
  void AddAttacker(int index);
  void GoToAndPlay(std::string label);
  void Fall(std::string fallAndTouch);
  void SetTargetGrab(std::string timeAndType);
  void EndTargetGrab();
  void RemoveSelf();
};

}  // namespace rift
