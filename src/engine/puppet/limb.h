// A two-bone limb (upper and lower arm, thigh and shin) and the outlines drawn around it.
//
// Limb space: x runs 0 to 1 along the first bone and 1 to 2 along the second; y is the distance to the side.
//
// A limb may be stretched past its own bone lengths (a rubber arm thrown across the stage). Then only the middle
// of each bone grows: the part near each joint keeps its own length, so elbows, wrists, cuffs and bands stay the
// size they are drawn at and the limb reads as longer, not as a picture pulled wide.
#pragma once
#include "engine/puppet/geometry.h"

namespace rift::puppet {

struct Joints {
  Point root, middle, end;
};

// Places the middle joint so both bones reach from `root` towards `target`; `bend` picks the side and may be
// fractional while a pose blends from one side to the other.
Joints SolveTwoBone(Point root, Point target, double first, double second, double bend);

// How far along a bone of rest length `rest`, drawn `length` long, the point at `u` (0 to 1) of it lies: where
// the bone is stretched, the part within a third of its rest length of either joint keeps its length and the
// middle takes up the rest.
double StretchedAlong(double u, double rest, double length);

class Limb {
 public:
  Limb() = default;
  Limb(Joints joints, double widthScale);
  // A limb whose bones are drawn `first` and `second` long at rest; longer joints stretch their middles.
  Limb(Joints joints, double widthScale, double first, double second);

  Point At(double t, double side = 0) const;
  Point operator()(Point limbSpace) const { return At(limbSpace.real(), limbSpace.imag()); }
  Transform Space() const {
    return [this](Point z) { return At(z.real(), z.imag()); };
  }

  // ONE outline round the whole limb from a width table (t, front, back): round outside the joint and creased
  // inside it. `cap` rounds the start; `end` pushes the far tip out.
  Outline Tube(const Table& widths, bool cap = true, double end = 3) const;
  // A band across the limb from t0 to t1, `skew` slanting it: cuffs, bindings.
  Outline Band(double t0, double t1, double skew = 0, double width = 40) const;

  Joints joints;
  Point dirUpper, dirLower;  // unit directions of the two bones
  double widthScale = 1;
  double restUpper = 0, restLower = 0;  // bone lengths at rest; 0 draws the bone as long as it is
  bool kneeOut = false;                 // legs: the knee turns outward, which flips and foreshortens the foot
};

}  // namespace rift::puppet
