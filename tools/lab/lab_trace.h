// `rift-lab play --trace-steps FILE`: on a device of a LAN match, one line for every host step, written as that step
// is done here (on the host when it is sent, on a client when it is applied): `step N TEAM X HP ...` for the fighters
// on the field, and `result WINNER TEAM HP ...` when a match is decided ("-" for a draw). The traces of the devices
// of one match show whether they saw the same fight.
#pragma once
#include <cstdio>
#include <string>

#include "lab_game.h"

namespace rift::net {
class NetworkManager;
}

namespace rift::lab {

class StepTrace {
 public:
  ~StepTrace();
  // Empty on success, else why the file cannot be written.
  std::string Open(const std::string& path, LabGame& game);

 private:
  void AfterFrame();
  void AfterStep();

  std::FILE* file_ = nullptr;
  net::NetworkManager* manager_ = nullptr;
  unsigned long long lastStep_ = ~0ull;
  bool decided_ = false;
};

}  // namespace rift::lab
