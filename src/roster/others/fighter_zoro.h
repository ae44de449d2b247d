// 索隆: a swordsman of three blades, one in each fist and one between his teeth. His first skill is a dashing
// cross cut with a second, heavier charge open for a moment after it; his second a rising whirlwind whose follow-up
// throws a flying slash; his special move a lunge that grabs whoever it meets and cuts through them, ending in a
// burst that executes a weakened foe while he is low himself; his ultimate cuts through and buries the foe under a
// burst of all three blades. The script fills his records, opens the follow-up windows and grabs through hit
// listeners, and answers his clips' events; it overrides no hook.
#pragma once
#include <string>

#include "fighter/display/fighter_display.h"

namespace rift {

class FighterAttacker;

class Fighter_Zoro : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Zoro>& type);

  // The line his special move's grab throws at the cook.
  static constexpr const char* kRivalId = "Sanji";
  static constexpr const char* kRivalLine = "白痴厨子！";
  // The attack object the ultimate's burst is, in his list.
  static constexpr int kAoyiBoom = 7;

  void Start() override;

  // ---- Clip events ----
  void Skill1Effect();
  void Skill1Two();
  void AddSkill2CD();
  void Zhao2Event();
  void Skill2Two();
  void SetSkillAction();
  void BishaGray();
  void AoyiCamera();
  // Returns the burst it made, for the tests; none when there is no one to make it.
  FighterAttacker* AddAoyiBoom();

  // The role id of a fighter's character data; empty when it has none.
  static const std::string& RoleIdOf(const FighterMain* fighter);
  // Places `object` at once where `target` stands: its x, height and depth.
  static void PlaceOn(FighterAttacker* object, const FighterMain* target);

 private:
  void DefineRecords();
};

}  // namespace rift
