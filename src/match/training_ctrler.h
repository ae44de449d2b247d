// The training ground's controller, as far as fights of every mode read it: critical hits happen only while
// `isAllowCrit` is set, and while `isNoCD` is set every skill's cooldown is cleared on each round-clock step.
#pragma once
#include "engine/core/type.h"

namespace rift {

class TrainingCtrler : public Component {
 public:
  static void Register(Type<TrainingCtrler>& type);
  static TrainingCtrler* I();

  bool isAllowCrit = true;
  bool isNoCD = false;

  // The switches as a fight reads them: crits on and cooldowns running when there is no training controller.
  static bool AllowCrit() { return !I() || I()->isAllowCrit; }
  static bool NoCD() { return I() && I()->isNoCD; }
};

}  // namespace rift
