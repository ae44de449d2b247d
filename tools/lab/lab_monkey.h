// `rift-lab monkey`: a seeded run of random clicks, keys, drags and fingers across the screens of the real game,
// checked for crashes and for screens that cannot be left. docs/lab.md says how it decides that.
#pragma once
#include "lab_options.h"

namespace rift::lab {

int RunMonkey(const LabOptions& options);

}  // namespace rift::lab
