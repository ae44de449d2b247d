#include "progression/abilities/ablity.h"

namespace rift {

static const bool ablityRegistered [[maybe_unused]] = RegisterRecordClass<Ablity>("Ablity");

}  // namespace rift
