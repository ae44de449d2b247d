// `rift-lab moves ID [--kind KIND] [--with FIGHTER]`: plays the role's move list against a dummy in the training
// ground with key presses only, and reports every damaging record of the role and its attack objects (as first
// defined) with whether it landed, the moves after which control did not come back, and the script events no clip
// calls. An assist is brought by a fighter (--with, else the catalogue's first other one) who calls it with its key;
// without a move list of its own it is called once from five units away, and only its own records and events
// count. What the move list marks as reached elsewhere is printed with the test that reaches it and does not fail.
#pragma once
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "lab_moves_list.h"
#include "lab_options.h"

namespace rift {
class ClipLibrary;
class FighterMain;
struct TypeInfo;
}  // namespace rift

namespace rift::lab {

// The events that `script` registers itself (not its bases'), as "Class.Event", that no clip of `clips` calls.
std::vector<std::string> UnusedEvents(const TypeInfo& script, const std::vector<const ClipLibrary*>& clips);

// What a run of the move list comes to once the list's marks are applied: a record or event marked as reached
// elsewhere fails neither way and is shown with its test; a mark that names nothing of the role, a record that
// landed or an event that a clip calls, is wrong and fails.
struct MovesVerdict {
  nlohmann::ordered_json records;  // each {"script", "id", ..., "landed"}, with "reachedElsewhere": test when marked
  nlohmann::ordered_json unusedEvents;                  // the unmarked ones: each fails
  nlohmann::ordered_json unusedEventsReachedElsewhere;  // [{"event", "reachedElsewhere"}]
  nlohmann::ordered_json wrongMarks;                    // what is wrong with each, as text
  bool passed = true;  // every unmarked record landed, no unmarked event is unused, no mark is wrong
};
// `records` as the run found them, `unused` the events no clip calls, `events` every event of the scripts.
MovesVerdict JudgeMoves(const std::vector<ReachedElsewhere>& marks, nlohmann::ordered_json records,
                        const std::vector<std::string>& unused, const std::set<std::string>& events);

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
