// The record of the whole fight as far as the combat objects read it: the round clock, the run state and the
// fight's own mode.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/type.h"
#include "match/game_mode.h"

namespace rift {

class FightRunData : public Component {
 public:
  static void Register(Type<FightRunData>& type);

  static constexpr std::string_view kReady = "Ready";
  static constexpr std::string_view kFighting = "Fighting";
  static constexpr std::string_view kTimeOver = "TimeOver";
  static constexpr std::string_view kEnd = "End";

  GameCurrentMode currentMode;
  // While off, neither the round timer nor the round-clock work of the combat objects advances.
  bool isRenderTime = false;

  const std::string& runState() const { return runState_; }
  void SetRunState(std::string_view state, std::string_view message);
  bool IsFighting() const { return runState_ == kFighting; }

 private:
  std::string runState_;
};

}  // namespace rift
