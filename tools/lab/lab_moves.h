// `rift-lab moves ID [--kind KIND]`: plays the role's move list against a dummy in the training ground with key
// presses only, and reports every damaging record of the role and its attack objects (as first defined) with
// whether it landed, the moves after which control did not come back, and the script events no clip calls.
#pragma once
#include <string>
#include <vector>

#include "lab_options.h"

namespace rift {
class ClipLibrary;
struct TypeInfo;
}  // namespace rift

namespace rift::lab {

// The events that `script` registers itself (not its bases'), as "Class.Event", that no clip of `clips` calls.
std::vector<std::string> UnusedEvents(const TypeInfo& script, const std::vector<const ClipLibrary*>& clips);

int RunMoves(const LabOptions& options);

}  // namespace rift::lab
