// An attack object: a projectile, summon, clone, effect body, buff carrier or called-in assist that fights on
// behalf of its owner fighter; its boxes act on the owner's account.
#pragma once
#include <memory>

#include "fighter/body/base_fighter.h"

namespace rift {

class AssisterData;
class HitGetQiAttackerCtrler;

class FighterAttacker : public BaseFighter {
 public:
  static void Register(Type<FighterAttacker>& type);

  FighterAttacker();
  ~FighterAttacker() override;

  Ref<FighterMain> Owner;
  Ref<FighterAttacker> OwnedAttacker;  // the attack object that spawned this one, if any
  Ref<AssisterData> assisterData;      // set for a called-in assist

  // This object, or one up the chain of attack objects that spawned it, is an assist.
  bool IsAssister() const;

  HitGetQiAttackerCtrler* hitGetQiCtrler() const { return hitGetQiCtrler_.get(); }
  void Hit(HitVO* hitVO) override;
  // Leaves the match's list of combat objects at once and destroys the object.
  virtual void RemoveSelf();

  void Awake() override;

 private:
  std::unique_ptr<HitGetQiAttackerCtrler> hitGetQiCtrler_;
};

}  // namespace rift
