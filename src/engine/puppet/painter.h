// Paints a puppet figure with the game's line and shade rules into a trimmed, premultiplied RGBA picture.
//
// Rules, in order: every part's outer outline in ink first; each part casts onto the ones before it; fill;
// self-shadow by multiply; thin tinted inner lines; a pale rim along the back silhouette. Line pixels grow as
// scale^0.62, so small sprites stay crisp and large portraits do not look like wire.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/puppet/colour.h"
#include "engine/puppet/figure.h"

namespace rift::puppet {

// Puppet units per world unit: a fighter is about 400 units and 5 world units tall.
constexpr double kUnitsPerWorldUnit = 80;
// The fighter's pivot sits 2.3 world units above its feet.
constexpr double kPivotHeight = 2.3 * kUnitsPerWorldUnit;

struct PuppetImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;          // premultiplied, rows from the top
  double pivotX = 0.5, pivotY = 0.5;  // of the picture, 0 to 1, y from the bottom
  double pixelsPerUnit = 100;         // pixels per world unit
  bool empty() const { return width == 0 || height == 0; }
};

// A window round the head for faces, portraits and cut-ins, in puppet units: half its size and where its
// centre sits from the head's centre. A cut-in is a wide, low window across the eyes.
struct Crop {
  double halfWidth = 60, halfHeight = 60;
  double offsetX = 2, offsetY = 0;
};

struct PaintOptions {
  double scale = 1;           // pixels per puppet unit
  bool smear = true;          // draw the strike trail of a smear pose behind the figure
  std::optional<Colour> rim;  // default: the effect colour, paled
  // Only this window round the head, with the pivot at the head's centre; no trail.
  std::optional<Crop> crop;
};

// The whole figure, or the crop's window of it. Safe on any thread: touches nothing but its arguments.
PuppetImage Paint(const Figure& figure, const Look& look, const PaintOptions& options);

}  // namespace rift::puppet
