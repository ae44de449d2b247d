/*
 * Places a two-part limb and builds the outlines drawn around it. SolveTwoBone finds the joints,
 * the Limb constructors derive the directions of both halves, and At turns a position t and a
 * sideways offset into a point, with t from 0 to 1 on the upper half and 1 to 2 on the lower. Tube
 * and Band go through At, so a stretched limb carries its clothes along.
 */
#include "engine/puppet/limb.h"

#include <algorithm>
#include <cmath>

namespace rift::puppet {

// The law of cosines gives the angle at the root, and the sign of bend picks the side of the
// middle joint. The end may miss the target: bones of 60 and 50 reach between 18 and 109.7.
Joints SolveTwoBone(Point root, Point target, double first, double second, double bend) {
  // Never quite straight (a locked joint looks broken) and never folded shut.
  double d = std::max(std::min(std::abs(target - root), first + second - 0.3), std::abs(first - second) + 8);
  Point u = Unit(target - root);
  double c = std::clamp((first * first + d * d - second * second) / (2 * first * d), -1.0, 1.0);
  double q = std::acos(c);
  return {root, root + u * std::polar(1.0, q * bend) * first, root + u * d};
}

// Stretches only the middle. With rest 50 and length 80, the first and last 15 units keep their
// scale and the 20 between them grow to 50.
double StretchedAlong(double u, double rest, double length) {
  constexpr double kKept = 0.3;  // of the rest length, at each end
  if (rest <= 0 || length <= rest) return u * length;
  if (u <= kKept) return u * rest;
  if (u >= 1 - kKept) return length - (1 - u) * rest;
  const double a = kKept * rest, b = length - kKept * rest;
  return a + (b - a) * (u - kKept) / (1 - 2 * kKept);
}

Limb::Limb(Joints j, double scale) : joints(j), widthScale(scale) {
  dirUpper = Unit(j.middle - j.root);
  dirLower = Unit(j.end - j.middle);
}

Limb::Limb(Joints j, double scale, double first, double second) : Limb(j, scale) {
  restUpper = first;
  restLower = second;
}

Point Limb::At(double t, double side) const {
  const Point i(0, 1);
  if (t < 1) {
    double along = StretchedAlong(t, restUpper, std::abs(joints.middle - joints.root));
    return joints.root + dirUpper * along - i * dirUpper * side * widthScale;
  }
  double along = StretchedAlong(t - 1, restLower, std::abs(joints.end - joints.middle));
  return joints.middle + dirLower * along - i * dirLower * side * widthScale;
}

Outline Limb::Tube(const Table& table, bool cap, double end) const {
  const Point i(0, 1);
  double bendAngle = std::abs(std::arg(dirLower / dirUpper));
  double upperLength = std::abs(joints.middle - joints.root);
  bool spansJoint = table.front()[0] < 1 && 1 < table.back()[0];
  std::vector<Knot> sides[2];
  for (int s = 0; s < 2; ++s) {
    double g = s == 0 ? 1 : -1;
    size_t column = s == 0 ? 0 : 1;
    double w = ReadTable(table, 1)[column] * widthScale;
    Point n1 = -i * dirUpper * g, n2 = -i * dirLower * g;
    bool inner = (n1 * std::conj(dirLower)).real() > 0;
    // Inside the bend the outline creases to a point; outside it rounds over the joint.
    double crease = inner && spansJoint ? std::min(w * std::tan(bendAngle / 2), upperLength * 0.5) : 0;
    bool jointDone = !spansJoint;
    auto& out = sides[s];
    for (size_t r = 0; r < table.size(); ++r) {
      double t = table[r][0];
      if (t >= 1 && !jointDone) {
        jointDone = true;
        Point bisector = Unit(n1 + n2);
        if (inner) {
          out.push_back({joints.middle + bisector * std::hypot(w, crease), bendAngle > 0.5});
        } else if (bendAngle > 0.7) {
          out.push_back({joints.middle + n1 * w - dirUpper * 5.0});
          out.push_back({joints.middle + bisector * w * 1.02});
          out.push_back({joints.middle + n2 * w + dirLower * 5.0});
        } else {
          out.push_back({joints.middle + bisector * w});
        }
      }
      bool isEnd = r == 0 || r == table.size() - 1;
      // Rows this close to the joint would fold over the knots just placed there, so they are
      // dropped; a row at exactly 1 only supplies the width.
      if (spansJoint && !isEnd && std::abs(t - 1) * upperLength < crease + 7) continue;
      Point z = At(t, g * table[r][1 + column]);
      out.push_back({z, isEnd && (r != 0 || !cap)});
    }
  }
  auto& a = sides[0];
  auto& b = sides[1];
  Point startDir = table.front()[0] < 1 ? dirUpper : dirLower;
  Point endDir = table.back()[0] >= 1 ? dirLower : dirUpper;
  Outline out(a.begin(), a.end());
  out.push_back({(a.back().p + b.back().p) / 2.0 + endDir * end});
  out.insert(out.end(), b.rbegin(), b.rend());
  // A cap bulges back by 46% of the width, nearly a half circle; an open start dips 3 units
  // inwards.
  double back = cap ? std::abs(a.front().p - b.front().p) * 0.46 : -3;
  out.push_back({(a.front().p + b.front().p) / 2.0 - startDir * back});
  return out;
}

Outline Limb::Band(double t0, double t1, double skew, double w) const {
  return {{At(t0 - skew, w), true},  {At(t0 + 0.05), false}, {At(t0 + skew, -w), true},
          {At(t1 + skew, -w), true}, {At(t1 + 0.05), false}, {At(t1 - skew, w), true}};
}

}  // namespace rift::puppet
