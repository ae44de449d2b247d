// 一护: a swordsman with a cleaver of a blade whose crescent waves fly from the swing. His script defines his hit
// records, meets his hollow double with another entrance and another cut-in, answers hits during his guard
// with a flash, guards teammates that stand in his defence box, opens the follow-ups of his two skills for a
// few seconds, and repeats the loops of his guard and his second skill.
#pragma once
#include <glm/glm.hpp>

#include "fighter/display/fighter_display.h"

namespace rift {

class FighterEffecter;

class Fighter_Ichigo : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Ichigo>& type);
  // The roster id of the double whose meeting changes the entrance and the cut-in.
  static constexpr const char* kRivalId = "Ichigo_xb";

  float loopTime = 0;     // loops of the guard move left
  bool isShield = false;  // hits show the shield flash while set
  int zh20LoopTime = 0;   // repetitions of the skill-2 loop left

  void Start() override;

  // ---- Hooks ----
  void OnAppearAction() override;
  bool OnBeHit(HitVO* hitVO) override;
  // Against his double, the first of his special cut-ins.
  const AoyiPictureData* OnAoyiPicture(FighterMain* fighter) override;

  // ---- Clip events ----
  void SetShield(int enable);
  void ResetTime();
  void Loop();
  void SetZh20Time(int num);
  void Zh20Move(float num);
  void Zh20Loop();
  void SetSkill1Hit();
  void SetSkill1Two();
  void SetSkill2Two();
  void K3Effect();
  void K4Effect();
  void XiaoBoEffect();
  void Aoyi1Effect();
  void SetAppearFocus();
  void Test();

  // Armour 4 and half the damage taken for half a second of this fighter's own time.
  Sequence GuardAlly(Ref<FighterMain> ally);

 private:
  void DefineRecords();
  FighterEffecter* AddEffect(int index);
  FighterEffecter* PlaceEffect(int index, glm::vec3 position, glm::vec2 scale, float rotation = 0);
  bool IsFacingRival() const;
};

}  // namespace rift
