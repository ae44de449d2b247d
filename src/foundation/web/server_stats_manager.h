// Fetches the statistics document at a fixed interval for as long as it exists, and only logs it.
#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class ServerStatsManager : public Component {
 public:
  static void Register(Type<ServerStatsManager>& type);

  // Empty: the statistics address of the service list, or else the version file's.
  std::string statsApiUrl;
  float pollInterval = 30;  // seconds of game time: a paused game makes no requests

  void Start() override;

 private:
  Sequence Poll();
};

}  // namespace rift
