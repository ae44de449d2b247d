/*
 * Supplies the mode number that the GameMode tests compare, reading it afresh at each call.
 */
#include "match/game_mode.h"

#include "foundation/global_data.h"

namespace rift {

int GameMode::GetMode() {
  GlobalData* hub = GlobalData::I();
  if (!hub) return -1;
  return hub->GameMode == 0 ? 40 : hub->GameMode;
}

}  // namespace rift
