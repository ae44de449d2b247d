// `rift-lab duel P1 P2 [--ai A,B] [--assists random] [--shots DIR]`: a whole match between two computer players,
// through the start screen, the selection the select screen would make and the real fight scene.
#pragma once
#include <string>
#include <vector>

#include "lab_options.h"

namespace rift::lab {

struct DuelSetup {
  std::vector<std::string> p1, p2;  // one role, or three for a team match
  int p1Level = 3, p2Level = 3;
  bool randomAssists = false;
  std::string shots;  // a picture a second into this folder; empty for none (and no drawing at all)
};

// Reads the command line; "" or the reason it cannot be a duel.
std::string ParseDuel(const LabOptions& options, DuelSetup& out);

int RunDuel(const LabOptions& options);

}  // namespace rift::lab
