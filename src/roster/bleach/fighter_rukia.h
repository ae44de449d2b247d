// 露琪亚: a small, quick swordswoman of ice. Her chain ends in a step after the thrown foe (or a free dash the way
// she holds); skill 1 is a lunge, a dash cut up after the foe and, when it lands, a blow from the air that freezes
// him at her point before she slams him down; skill 2 runs a line of ice along the floor; the special move raises
// an ice column that freezes and holds; the ultimate pours frost over the stage ahead. She overrides no hook: all
// of it is her records and the events her clips call.
#pragma once

#include "fighter/display/fighter_display.h"

namespace rift {

class Fighter_Rukia : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Rukia>& type);

  // The entry of her effect list that skill 1's dash cut spawns, and the voices it draws from.
  static constexpr int kSkill10Effect = 7;

  void Start() override;

  // ---- Clip events ----
  void K4Event();
  void Skill10Move();
  void Skill10Effect();
  void Skill10Hit();
  void Skill11Move();

 private:
  void DefineRecords();
};

}  // namespace rift
