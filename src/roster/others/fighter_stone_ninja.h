// 岩隐刀忍: a stocky ninja of the stone village with a short blade. His knife slashes and flies; his stone
// techniques (spikes out of the floor, a wall of rock, boulders dropped from above) are his clips' attack objects,
// which only draw: every blow is a box of his own. The script fills his records when it starts and does nothing
// else; it adds no field and overrides no hook.
#pragma once
#include "fighter/display/fighter_display.h"

namespace rift {

class Fighter_Knife_StoneNinja : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Knife_StoneNinja>& type);

  void Start() override;

 private:
  void DefineRecords();
};

}  // namespace rift
