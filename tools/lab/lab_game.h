// The real game booted for the lab: off-screen on a virtual clock (or the wall clock with --realtime), in a data
// folder of its own, with the seed of the options.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "frontend/game_host.h"
#include "lab_options.h"

namespace rift::lab {

class LabGame {
 public:
  // Without `drawing` the game runs with no window and no GL at all, as fast as it can.
  explicit LabGame(const LabOptions& options, bool drawing = true);
  ~LabGame();
  // Empty on success, else the reason the game could not start.
  std::string Open();

  GameHost& host() { return *host_; }
  bool realtime() const { return realtime_; }
  // Runs frames for `seconds` of game clock (on the wall clock with --realtime); false once the game has quit.
  bool RunFor(double seconds);
  // Runs frames until `done` holds, at most `timeout` seconds of game clock; false on time-out or quit.
  bool RunUntil(const std::function<bool()>& done, double timeout);
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  // Called after every frame that RunFor and RunUntil run, when set.
  std::function<void()> afterFrame;

 private:
  bool realtime_ = false;
  std::string tempData_;
  std::unique_ptr<GameHost> host_;
};

}  // namespace rift::lab
