// `rift-lab play SCRIPT`: starts at the start screen and plays a script of clicks, keys, touches and waits.
#pragma once
#include "lab_options.h"

namespace rift::lab {
int RunPlay(const LabOptions& options);
}
