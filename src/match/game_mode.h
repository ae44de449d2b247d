// The kind of fight that runs, read from the one mode number of the global data hub.
#pragma once

namespace rift {

class GameMode {
 public:
  GameMode() = delete;

  // The global number; 0 reads as training (40) and a missing hub as -1, for which every test is false.
  static int GetMode();
  static bool IsNormalMode() { return InRange(10, 29); }
  static bool IsSingleMode() { return InRange(10, 15) || Is(30) || Is(31) || Is(32); }
  static bool IsTeamMode() { return InRange(20, 25) || Is(33); }
  static bool IsTeamRelayMode() { return Is(33); }
  static bool IsVsCPU() { return Is(11) || Is(21) || Is(30) || Is(31) || Is(32) || Is(33); }
  static bool IsVsPeople() { return Is(10) || Is(12) || Is(20) || Is(22); }
  static bool Is1V1() { return InRange(10, 29) || Is(32) || Is(40); }
  static bool IsNetworkMode() { return Is(12) || Is(22); }
  static bool IsAdventureMode() { return Is(30); }
  static bool IsEndlessMode() { return Is(31); }
  static bool IsTrialMode() { return Is(32); }
  static bool IsBossTeamRelayMode() { return Is(33); }
  static bool IsChallengeMode() { return Is(30) || Is(31) || Is(33); }
  static bool IsTraining(int mode) { return mode != 0 ? mode == 40 : GetMode() == 40; }

 private:
  static bool Is(int mode) { return GetMode() == mode; }
  static bool InRange(int lo, int hi) {
    int m = GetMode();
    return lo <= m && m <= hi;
  }
};

// A fight's own mode number; 0 follows the global one.
class GameCurrentMode {
 public:
  explicit GameCurrentMode(int mode = 0) : mode(mode) {}
  int mode;
  bool IsTraining() const { return GameMode::IsTraining(mode); }
};

}  // namespace rift
