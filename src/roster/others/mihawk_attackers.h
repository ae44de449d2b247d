// 鹰眼's attack objects: the sword wave his cuts throw (four weights, set by each template's type), and his
// ultimate's great wave, which catches and holds its victim for its flurry, and the stone it brings down.
#pragma once
#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class Attacker_Mihawk_Jianqi : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Mihawk_Jianqi>& type);

  // The weight of the wave: 0 the great one, 1 the light one that also pushes down, 2 and 3 between. Another value
  // leaves the wave without its blow.
  int type = 0;

  void Start() override;
};

class Attacker_Mihawk_AoyiBo : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Mihawk_AoyiBo>& type);
  void Start() override;
};

class Attacker_Mihawk_AoyiStone : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Mihawk_AoyiStone>& type);
  void Start() override;
};

}  // namespace rift
