// An attack object: a projectile, summon, clone, effect body, buff carrier or called-in assist that fights on
// behalf of its owner fighter; its boxes act on the owner's account.
#pragma once
#include <memory>

#include "fighter/body/base_fighter.h"

namespace rift {

class AssisterData;
class FighterAIRect;
class FighterAttackerCtrler;
class FighterAttackerMainCtrler;
class HitGetQiAttackerCtrler;

class FighterAttacker : public BaseFighter {
 public:
  static void Register(Type<FighterAttacker>& type);

  FighterAttacker();
  ~FighterAttacker() override;

  Ref<FighterMain> Owner;
  Ref<FighterAttacker> OwnedAttacker;  // the attack object that spawned this one, if any

  // Set-up inside its shell: the template instantiated, its controller and rules, qi links, boxes.
  void Initialize(const Object& templ, TeamVO* side);
  FighterAttackerMainCtrler* Main_Ctrler() const;
  FighterAttackerCtrler* GetCtrler() const;
  AssisterData* GetAssisterData() const;
  // This object, or one up the chain of attack objects that spawned it, is an assist.
  bool IsAssister() const;
  bool IsSameAsOwnerID() const;
  glm::vec3 spawnPoint() const { return spawnPoint_; }
  HitGetQiAttackerCtrler* hitGetQiCtrler() const { return hitGetQiCtrler_.get(); }

  // Lets the owner steer this object with the arrow keys for `time` seconds: x at `speedX`, depth at `speedZ`
  // units a second. StopControlingMove ends it early; it ends with the object too.
  void ControlingMove(float speedX, float speedZ, float time);

  void GameTimeUpdate() override;
  void RenderBox(Collider* other) override;
  void Hit(HitVO* hitVO) override;
  // Leaves the match's list of combat objects at once and destroys the object.
  virtual void RemoveSelf();

 private:
  std::unique_ptr<FighterAttackerMainCtrler> mainCtrler_;
  std::unique_ptr<HitGetQiAttackerCtrler> hitGetQiCtrler_;
  glm::vec3 spawnPoint_{0};
};

// An assist character called into the fight.
class FighterAssister : public FighterAttacker {
 public:
  static void Register(Type<FighterAssister>& type);

  // The trigger box of the assist's template ("AIRect/Range" under its controller's object).
  FighterAIRect* GetAIRect() const;
};

}  // namespace rift
