// 桐人: a swordsman with a black sword in one hand and a pale one in the other. His chain is four quick cuts,
// his skills gather light on the blade before they strike, and his ultimate is a flurry of both swords.
// The script fills his hit records and stops the ultimate's rush where it meets the foe; his clips, boxes and
// effects do the rest.
#pragma once
#include "fighter/display/fighter_display.h"

namespace rift {

class Fighter_Kirito : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Kirito>& type);

  void Start() override;
};

}  // namespace rift
