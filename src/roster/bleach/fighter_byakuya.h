// 白哉: a noble captain who fights with what he summons. The chain is a sword's cuts; skill 1 throws the fire
// blast and then raises the barrier wall, or, while his sword holds a victim, closes the sword's grab; skill 2 is a
// flash-step cut that leaves the sword pinning whoever it passed; the special move is the cherry-blossom ball that
// strikes and then guards him; the ultimate is a storm of blades. His own assist move flashes before the foe,
// strikes once, and shuts the light cage on whoever it threw up. The stronger form shares all of it and differs
// where its role data says so.
#pragma once
#include <string>

#include "fighter/display/fighter_display.h"

namespace rift {

class Attacker_SakuraBall;
class Attacker_SakuraSword;

class Fighter_Byakuya : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Byakuya>& type);

  // Entries of his attack-object list that his events spawn by name.
  static constexpr int kSwordEntry = 0;
  static constexpr int kBallEntry = 3;

  Ref<Attacker_SakuraSword> sword;  // the sword last spawned, until it goes
  Ref<Attacker_SakuraBall> ball;    // the ball last spawned, until it goes

  void Start() override;
  void OnUseSkill(FighterSkill* skill, const std::string& currentAction) override;
  void OnUsedSkill(FighterSkill* skill, const std::string& currentAction) override;

  bool isSuper() const;

  // ---- Clip events ----
  void AddSword();
  void MoveToSword();
  void SetZh1Two();
  void AddZh2CD(float num);
  void Zhao2Move();
  void Zhao2HitVO();
  void SakuraBall();
  void RecallBall();
  void SetFzHit();
  void FzmoveToTarget();
  void FzText();
  void SetCamera();

 private:
  void DefineRecords();
  bool IsDownHeld() const;
};

}  // namespace rift
