// The three attack boxes that act: the damaging box that hands a hit to its target, the push box that shoves the
// target every frame of contact, and the pull box that draws the target toward itself.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "fighter/hits/fighter_box_vo.h"

namespace rift {

class HitVO : public FighterAttackBoxVO {
 public:
  static void Register(Type<HitVO>& type);

  int power = 0;
  float FloatPower = 0;  // the random part of the current hit, drawn per hit
  int beHitEffectID = 1;
  float hitX = 0, hitY = 0;
  float hitDamTimeX = 0.5f, hitDamTimeY = 1;
  float hitAirX = 0, hitAirY = 0;
  float screenShakeX = 0, screenShakeY = 0;
  float screenZoomTime = 0.1f, screenZoomScale = 0.025f;
  float hurtTime = 1;
  float pauseTime = 0;
  float stopFrame = 0;
  bool isUpdateNow = true;
  // Armed, the next contact plays this label on the owner instead of dealing damage.
  std::string hitPlayAction;
  bool isHitEnemyIntoFriend = false;  // converts enemy projectiles it touches
  bool diffuse = false;               // targets behind the owner fly the other way

  bool isHitEffective() const;
  bool isCrit() const;
  void AddHitEvent(std::function<void()> call, bool isEffective, bool isOnce);
  void EffectiveHit(BaseFighter* fighter);
  void Crit(BaseFighter* fighter);

  // The final power of the current hit against `target`, before critical hits, shield and damage taken.
  int GetFinPower(const BaseFighter* target) const;
  void DoAction();

  void Awake() override;
  void ClearHit() override;
  void OnCollideOther(Collider* collider) override;
  void HitFighter(FighterMain* target) override;
  void HitAttacker(FighterAttacker* attacker) override;
  void HandleHit() override;

 private:
  static void Fire(std::vector<std::function<void()>>& once, std::vector<std::function<void()>>& loop);
  std::vector<std::function<void()>> hitOnceEvent_, hitLoopEvent_;
  std::vector<std::function<void()>> hitEffectivelyOnceEvent_, hitEffectivelyLoopEvent_;
};

class RepelVO : public FighterAttackBoxVO {
 public:
  static void Register(Type<RepelVO>& type);

  glm::vec2 speed{0};  // push per frame of contact; x times the owner's facing

  void HitFighter(FighterMain* target) override;
};

class AttractVO : public FighterAttackBoxVO {
 public:
  static void Register(Type<AttractVO>& type);

  glm::vec3 speed{0};  // pull per frame and axis; 0 snaps
  bool isAttactX = true, isAttactY = true, isAttactZ = true;
  float ZOffset = 0;
  bool isJustAttractInAir = false;

  glm::vec2 GetBoxCenterPos() const;
  bool IsCanHit(FighterMain* fighter) override;
  using FighterAttackBoxVO::IsCanHit;
  void HitFighter(FighterMain* target) override;
};

}  // namespace rift
