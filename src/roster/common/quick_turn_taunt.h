// The taunt of two quick turns, for the fighters whose clips register their turns. A turn that comes within
// 0.2 s of the one before, and leaves the fighter facing the way he faced at that one, makes him taunt: control
// is taken away, his action ends and he plays the taunt from its start. The taunt clip gives control back with
// `SetAllowControl`; a taunt left any other way (a hit, say) gives it back as soon as it is left, so that neither
// the player nor the computer driving him is left without control. Once the round is over control stays with the
// match, which gives it back at the next round's start.
//
// A fighter script owns one, forwards its clip events `SetMovelr` and `SetAllowControl` to it, and ticks it in
// its FighterUpdate, which runs only while the fighter is not paused: the turn window counts his own time.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace rift {

class FighterMain;

namespace roster {

class QuickTurnTaunt {
 public:
  static constexpr float kWindow = 0.2f;  // seconds a registered turn stays open
  static constexpr const char* kTauntLabel = "嘲讽";

  explicit QuickTurnTaunt(std::string label = kTauntLabel) : label_(std::move(label)) {}

  // A turn was registered less than the window ago.
  bool isMovelr() const { return isMovelr_; }
  // The facing at the last registered turn.
  int lastDirect() const { return lastDirect_; }
  // The taunt took control away and has not given it back yet.
  bool holdsControl() const { return holdsControl_; }

  // Registers a turn of `fighter`, or makes him taunt when it is the second in the window in the same facing.
  void SetMovelr(FighterMain& fighter);
  // Gives control back.
  void SetAllowControl(FighterMain& fighter);
  // Runs the turn windows on by `dt` seconds of the fighter's time, and gives control back once the taunt has
  // been left.
  void Update(FighterMain& fighter, float dt);

 private:
  std::string label_;
  bool isMovelr_ = false;
  int lastDirect_ = 1;
  bool holdsControl_ = false;
  std::vector<float> windows_;  // the time left on each open turn's window
};

}  // namespace roster
}  // namespace rift
