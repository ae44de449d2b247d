/*
 * Adds a fixed angle each physics step; fmod keeps it within one turn, so float precision holds.
 */
#include "foundation/ui/animation/an_rotate_loop.h"

#include "engine/core/runtime.h"

namespace rift {

void AN_RotateLoop::Register(Type<AN_RotateLoop>& type) { type.Field("speed", &AN_RotateLoop::speed); }
RIFT_REGISTER(AN_RotateLoop, Component);

void AN_RotateLoop::FixedUpdate() {
  object().localRotation = std::fmod(object().localRotation + speed * TimeState::kStep, 360.0f);
}

}  // namespace rift
