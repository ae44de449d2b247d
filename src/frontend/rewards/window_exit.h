// How the rewards' windows close: the window gives up Escape at once and leaves by its transition, or, without one,
// is removed.
#pragma once
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "foundation/ui/animation/transitional_ui.h"
#include "foundation/ui/widgets/escape_layer.h"

namespace rift {

inline void ExitWindow(Object& window, TransitionalUI* transition) {
  EscapeLayer::Release(window);
  if (transition)
    transition->Exit();
  else
    Runtime::Get().Destroy(&window);
}

}  // namespace rift
