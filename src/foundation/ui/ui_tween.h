// Colour tweens for interface graphics and sprite renderers, which keep their colour as a plain field.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/tween.h"

namespace rift {

class Graphic;

// Tweens the graphic's alpha to `alpha`; the graphic owns the tween.
Tween FadeGraphic(Graphic* graphic, float alpha, float duration);
// Tweens the whole colour.
Tween ColorGraphic(Graphic* graphic, glm::vec4 color, float duration);

}  // namespace rift
