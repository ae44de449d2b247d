// A two-bone limb (upper and lower arm, thigh and shin) and the outlines drawn around it.
//
// Limb space: x runs 0 to 1 along the first bone and 1 to 2 along the second; y is the distance to the side.
#pragma once
#include "engine/puppet/geometry.h"

namespace rift::puppet {

struct Joints {
  Point root, middle, end;
};

// Places the middle joint so both bones reach from `root` towards `target`; `bend` picks the side and may be
// fractional while a pose blends from one side to the other.
Joints SolveTwoBone(Point root, Point target, double first, double second, double bend);

class Limb {
 public:
  Limb() = default;
  Limb(Joints joints, double widthScale);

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
  bool kneeOut = false;  // legs: the knee turns outward, which flips and foreshortens the foot
};

}  // namespace rift::puppet
