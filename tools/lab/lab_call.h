// `rift-lab call ID [--with FIGHTER] [--after SECONDS]`: a single match between two players' fighters in which the
// first side's fighter brings the assist ID and calls it with its key; SECONDS after the assist came on (0.5 by
// default) the second side's leader falls, so the round ends while the assist is still on the field. Reports both
// leaders' stats, control and the music's volume before the call and once the next round fights, and exits 0 when
// they are the same.
#pragma once
#include "lab_options.h"

namespace rift::lab {

int RunCall(const LabOptions& options);

}  // namespace rift::lab
