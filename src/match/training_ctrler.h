// The training ground's controller, on the fight controller's object and enabled only in training: it refills both
// leaders 5 s after one of them runs out of hp, keeps qi full while the full-qi switch is on, and puts the dummy
// back at its start. Two of its switches are read by fights of every mode: critical hits happen only while
// `isAllowCrit` is set, and while `isNoCD` is set every skill's cooldown is cleared on each round-clock step.
#pragma once
#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class FighterMain;

class TrainingCtrler : public Component {
 public:
  static void Register(Type<TrainingCtrler>& type);
  // The fight scene's controller once it woke, enabled or not. Every fighter asks each frame, so nothing is
  // searched: a scene without one answers at once.
  static TrainingCtrler* I();

  // Seconds a leader stays at 0 hp before the refill, and how long after it no new one starts.
  static constexpr float kRecoverDelay = 5;
  static constexpr float kRecoverRest = 1;

  bool isRecovering = false;  // a refill is pending
  bool isNoCD = false;        // no cooldowns
  bool isFirePower = false;   // qi held at its maximum
  bool isAllowCrit = true;    // critical hits allowed

  // The switches as a fight reads them: crits on and cooldowns running when there is no training controller.
  static bool AllowCrit() { return !I() || I()->isAllowCrit; }
  static bool NoCD() { return I() && I()->isNoCD; }

  Sequence RenderRecover();
  // Every side's leader back to full hp.
  void Recover();
  // Every side's leader to full qi.
  void BaoQi();
  // Every side's leader without cooldowns.
  void ClearCD();
  // The dummy back at its start, on the floor at the arena's centre depth, everything refilled and the damage
  // counter cleared.
  void ResetFighter();

  void Awake() override { instance_ = this; }
  void FixedUpdate() override;

 private:
  static inline Ref<TrainingCtrler> instance_;
  // The leader of the side that "P1" fights.
  static FighterMain* Dummy();
};

}  // namespace rift
