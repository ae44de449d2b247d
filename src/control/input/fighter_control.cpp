#include "control/input/fighter_control.h"

namespace rift {

RIFT_REGISTER(FighterControl, Component);

void FighterControl::Register(Type<FighterControl>& type) {
  type.Field("isPlayer", &FighterControl::isPlayer).Field("isAllowControl", &FighterControl::isAllowControl);
}

}  // namespace rift
