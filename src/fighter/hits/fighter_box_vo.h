// The boxes of a combat object: any box (owner and id), the hurt box, and the attack box that gathers the hurt
// boxes it touches during the physics steps and resolves them once late in the frame, so that it meets a target
// at most once a frame. What a contact that passes the rules does is the business of the box classes.
#pragma once
#include <algorithm>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/type.h"

namespace rift {

class BaseFighter;
class BeHitModel;
class BoxCollider;
class Collider;
class FighterAttacker;
class FighterMain;
class HitModel;

class FighterBoxVO : public Component {
 public:
  static void Register(Type<FighterBoxVO>& type);

  Ref<BaseFighter> owner;
  std::string id;

  BoxCollider* Box() const;
  // The fighter on whose account the box acts: the owner itself, or the fighter an attack object fights for.
  FighterMain* ownFighter() const;

  // Boxes only report contacts; they never push.
  void Awake() override;
};

class BeHitVO : public FighterBoxVO {
 public:
  static void Register(Type<BeHitVO>& type);

  std::function<void(FighterMain*)> beHitOnceAction;
  std::function<void(FighterMain*)> beHitLoopAction;

  BeHitModel* Model() const;
  // Offered to character scripts; the hit pipeline does not call it.
  virtual void HandleBeHit(FighterMain* target);
};

// What one attack box remembers about one target since its last ClearHit.
struct HitFighterData {
  Ref<BaseFighter> fighter;
  float ignoreHitTime = 0;  // seconds before the box may hit this target again
  bool isHitEffective() const { return isHitEffective_; }
  bool isCrit() const { return isCrit_; }
  void EffectiveHit() { isHitEffective_ = true; }
  void Crit() { isCrit_ = true; }
  void CountDown(float step) { ignoreHitTime = std::max(ignoreHitTime - step, 0.0f); }
  void ClearHit() {
    ignoreHitTime = 0;
    isHitEffective_ = false;
    isCrit_ = false;
  }

 private:
  bool isHitEffective_ = false;
  bool isCrit_ = false;
};

class FighterAttackBoxVO : public FighterBoxVO {
 public:
  static void Register(Type<FighterAttackBoxVO>& type);

  float hitZRange = 1.6f;
  float hitZAdditiveRange = 0;  // depth bonus of the attack level
  float ignoreHitTime = 0.3f;
  float breakArmor = 1;
  bool isSweep = false;           // also hits a fighter lying on the ground
  bool isJustHitHurting = false;  // acts only on fighters already hurting
  bool isHit = false;
  glm::vec2 originalBoxSize{0};
  std::function<void(FighterMain*)> hitTeammateAction;
  std::function<void(FighterAttacker*)> collideAttackerAction;
  bool isJustHitDesignatedFighters = false;
  std::vector<Ref<BaseFighter>> designatedFighters;

  int attackLevel() const { return attackLevel_; }
  HitModel* Model() const;
  const std::vector<HitFighterData>& hitFighterDatas() const { return hitFighterDatas_; }
  const std::vector<Ref<FighterMain>>& hitFighters() const { return hitFighters_; }

  glm::vec2 GetBoxPos() const;
  // Level and break armour; levels 1 to 4 also set the depth bonus.
  void SetAttackLevel(int level);
  void SetZRange(float num);
  HitFighterData* GetHitFighterData(BaseFighter* fighter, bool isGetOrAdd);
  bool IsContainsFighter(BaseFighter* fighter) const;
  void ResetHitTime(BaseFighter* fighter);
  void ClearHitFightersByTeam(const class TeamVO* team);
  void AddHitTeammateAction(std::function<void(FighterMain*)> call);
  void AddCollideAttackerAction(std::function<void(FighterAttacker*)> call);
  // The fighters this box has hit that are hurting now; with `isEffective` only those marked effective.
  std::vector<FighterMain*> GetHitHurtingFighters(bool isEffective) const;
  bool IsDesignated(const BaseFighter* fighter) const;

  // ---- Contact rules and their results; the box classes override them ----
  virtual void ClearHit();
  virtual void OnCollideHostileFighter(FighterMain* fighter);
  virtual void OnCollideFriendlyFighter(FighterMain* fighter);
  virtual void OnCollideAttacker(FighterAttacker* attacker);
  virtual void OnCollideOther(Collider* collider);
  virtual bool IsCanHit(FighterMain* fighter);
  virtual bool IsCanHit(FighterAttacker* attacker);
  virtual void Hit();
  virtual void HitFighter(FighterMain* fighter);
  virtual void HitAttacker(FighterAttacker* attacker);
  virtual void HandleHit() {}
  // Ends the designated-target mode.
  virtual void Disable();

  // Gathering in the physics steps, the re-hit countdown, and the resolution once a frame.
  void OnTriggerEnter(Collider* other) override { Gather(other); }
  void OnTriggerStay(Collider* other) override { Gather(other); }
  void FixedUpdate() override;
  void LateUpdate() override { Resolve(); }
  void OnDisable() override { Disable(); }

 protected:
  void Gather(Collider* other);
  void Resolve();
  bool DepthReaches(const BaseFighter& target) const;

  int attackLevel_ = 1;
  std::vector<HitFighterData> hitFighterDatas_;
  std::vector<Ref<FighterMain>> hitFighters_;
  std::vector<Ref<BeHitVO>> collisionFighterBeHitVOs_;
  std::vector<Ref<BeHitVO>> collisionAttackerBeHitVOs_;

  friend class HitModel;
};

}  // namespace rift
