#include "match/fight_run_data.h"

#include "engine/core/log.h"

namespace rift {

RIFT_REGISTER(FightRunData, Component);

void FightRunData::Register(Type<FightRunData>& type) { type.Field("isRenderTime", &FightRunData::isRenderTime); }

void FightRunData::SetRunState(std::string_view state, std::string_view message) {
  runState_ = state;
  Log::Info("{}: {}", message, state);
}

}  // namespace rift
