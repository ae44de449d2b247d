// The component on the root of an attack-object template: where and how the object starts (offset, gravity,
// map bounds, pauses, depth body, side changes, shadow, layer), the sub-templates it can spawn, and the small
// operations its clips' events and its script call on it.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/type.h"

namespace rift {

class AssisterData;
class FighterAudioCtrl;
class FighterEffectCtrl;
class FighterAttacker;
class FighterAttackerDisplay;
class FighterAttackerMainCtrler;
class FighterAIRect;
class Template;

class FighterAttackerCtrler : public Component {
 public:
  static void Register(Type<FighterAttackerCtrler>& type);

  Ref<FighterAttacker> Attacker_Data;
  Ref<FighterEffectCtrl> Effect_Ctrl;
  Ref<FighterAudioCtrl> Audio_Ctrl;
  std::vector<std::shared_ptr<Template>> AttackerObjectList;
  Ref<Object> fighterTransform;  // sprite, animator, script and receivers; the template root when unset
  glm::vec3 initPos{0};          // spawn offset; x times the facing
  bool isApplyG = true;
  bool isAllowCrossMap = false;
  bool isAffectedByPause = true;
  bool isEnableZRigidbodyBox = false;
  bool isAllowSwitchTeam = true;
  std::string shadowID;
  float shadowScale = 0;  // 0 means 1
  int layerOffset = 1;

  FighterAttackerMainCtrler* Main_Ctrler() const;
  AssisterData* GetAssisterData() const;
  void SetAssisterData(AssisterData* data);
  // The computer player's trigger box carried by an assist template: "AIRect/Range" under this object.
  FighterAIRect* GetAIRect() const;

  void Initialize(FighterAttackerMainCtrler* mainCtrler);
  Object* GetFighterTransform() const;
  FighterAttackerDisplay* GetFighterAttackerDisplay() const;
  Template* GetAttackerObjectByList(int num) const;
  // Spawns template `num` of the list as a sub-attack object of this one.
  FighterAttacker* AddAttacker(int num);
  void AddAttackerEvent(int num) { AddAttacker(num); }

  // ---- The object's vocabulary ----
  void SetDirect();
  void SetDirectToTarget();
  void EnableBoxVO(const std::string& id);
  void DisableBoxVO(const std::string& id);
  void MoveX(float num);
  void MoveY(float num);
  void MovePercentX(float num);
  void MovePercentY(float num);
  void DampX(float num);
  void DampY(float num);
  void DampPercentX(float num);
  void DampPercentY(float num);
  void Move(float x, float y, float z);
  void MovePercent(float x, float y, float z);
  void Damping(float x, float y, float z);
  void DampingPercent(float x, float y, float z);
  void StopMove();
  void MoveOnce(float dx, float dy, float dz);
  void GoToAndPlay(const std::string& label);
  void Fall(const std::string& fallAction, const std::string& touchAction);
  void SetTargetGrab(float time, int type);
  void EndTargetGrab();
  void RemoveSelf();
  void SetApplyG(bool enable);

 private:
  Ref<AssisterData> assisterData_;
};

// The attack object's own rules: where it starts, which way it faces, how it moves and what a hit on it does.
class FighterAttackerMainCtrler {
 public:
  FighterAttackerMainCtrler(FighterAttacker* main, FighterAttackerCtrler* attackerCtrler);

  FighterAttacker* main() const;
  FighterAttackerCtrler* attackerCtrler() const;

  void Initialize();
  FighterAttackerDisplay* GetFighterAttackerDisplay() const;
  void InitPos(float x, float y, float z);
  void SetDirectToTarget();
  void Move(float x, float y, float z);
  void MovePercent(float x, float y, float z);
  void Damping(float x, float y, float z);
  void DampingPercent(float x, float y, float z);
  void SetHitTarget(const std::string& hitid, const std::string& action);
  // At once onto the opposing leader plus the given offsets (x times the leader's facing when asked); a missing
  // offset keeps the object's own coordinate, and without a leader nothing moves.
  void MoveToTarget(std::optional<float> x, std::optional<float> y, std::optional<float> z, bool isEffectTargetDirect);
  void BeHit(class HitVO* hitvo);

 private:
  Ref<FighterAttacker> main_;
  Ref<FighterAttackerCtrler> attackerCtrler_;
};

}  // namespace rift
