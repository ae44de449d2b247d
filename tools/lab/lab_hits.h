// `rift-lab hits OUT.png [--size WxH]`: every hit effect of the list shown on a standing fighter in a real fight,
// each at three moments of its clip, side by side in one picture, and under them a damage, a critical and a heal
// number.
#pragma once
#include "lab_options.h"

namespace rift::lab {

int RunHits(const LabOptions& options);

}  // namespace rift::lab
