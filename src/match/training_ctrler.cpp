#include "match/training_ctrler.h"

#include "engine/core/runtime.h"

namespace rift {

RIFT_REGISTER(TrainingCtrler, Component);

void TrainingCtrler::Register(Type<TrainingCtrler>& type) {
  type.Field("isAllowCrit", &TrainingCtrler::isAllowCrit).Field("isNoCD", &TrainingCtrler::isNoCD);
}

TrainingCtrler* TrainingCtrler::I() {
  static Ref<TrainingCtrler> cached;
  if (!cached && Runtime::Exists()) cached = Runtime::Get().FindObjectOfType<TrainingCtrler>();
  return cached.get();
}

}  // namespace rift
