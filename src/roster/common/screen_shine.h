// The screen's shine, as the roster's moves play it: black rings over the whole screen for a while, then none.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/sequence.h"

namespace rift::roster {

// Rings of the width `range` for `seconds` of game time; the rings then close.
Sequence ScreenShine(glm::vec2 range, float seconds);

}  // namespace rift::roster
