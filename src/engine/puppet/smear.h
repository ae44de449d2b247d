// The strike trail of a smear frame: nested flat crescents and streaks, dark to white, laid behind the figure
// so one sprite carries the whole strike.
#pragma once
#include <vector>

#include "engine/puppet/colour.h"
#include "engine/puppet/figure.h"

namespace rift::puppet {

struct SmearShape {
  Path path;
  Colour colour;
  double alpha = 1;
  double glow = 0;  // > 0: a soft radial glow of this radius around `centre` instead of a filled path
  Point centre;
  double stroke = 0;  // > 0: the path is stroked this wide, not filled
};

// Empty when the pose has no smear or names a kind this renderer does not draw.
std::vector<SmearShape> BuildSmear(const SmearGuide& guide, Colour effect);

}  // namespace rift::puppet
