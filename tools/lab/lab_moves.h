// `rift-lab moves ID [--kind KIND] [--with FIGHTER]`: plays the role's move list against a dummy in the training
// ground with key presses only, and reports every damaging record of the role and its attack objects (as first
// defined) with whether it landed, the moves after which control did not come back, and the script events no clip
// calls. An assist is brought by a fighter (--with, else the catalogue's first other one) who calls it with its key;
// without a move list of its own it is called once from five units away, and only its own records and events
// count.
#pragma once
#include <string>
#include <vector>

#include "lab_options.h"

namespace rift {
class ClipLibrary;
class FighterMain;
struct TypeInfo;
}  // namespace rift

namespace rift::lab {

// The events that `script` registers itself (not its bases'), as "Class.Event", that no clip of `clips` calls.
std::vector<std::string> UnusedEvents(const TypeInfo& script, const std::vector<const ClipLibrary*>& clips);

// The leader of side "P1" or "P2" in the running fight; null outside one.
FighterMain* Leader(const char* side);
// A key slot of a fighter's own key map goes down or up where the devices' keys come in.
void Press(FighterMain* fighter, const std::string& slot, bool down);
// The kind of the role `id`: the one --kind asks for, else the first catalogue list that holds it. Needs the
// catalogue loaded.
std::string KindOf(const LabOptions& options, const std::string& id);
// Who calls an assist: --with, else the catalogue's first fighter that is not the assist's own character.
std::string CarrierOf(const LabOptions& options, const std::string& assist);

int RunMoves(const LabOptions& options);

}  // namespace rift::lab
