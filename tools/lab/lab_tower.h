// `rift-lab tower [--difficulty N] [--ai A] [--strength K] [--fighter ID]`: a whole trial-tower climb with the
// computer at the player's controls, through the tower's own hub, fight and result screens, until the climb ends
// by its victory or by running out of lives.
#pragma once

#include "lab_options.h"

namespace rift::lab {

int RunTower(const LabOptions& options);

}  // namespace rift::lab
