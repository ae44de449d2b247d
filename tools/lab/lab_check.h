// `rift-lab check`: every scene and template loads without a content mistake.
#pragma once
#include "lab_options.h"

namespace rift::lab {
int RunCheck(const LabOptions& options);
}
