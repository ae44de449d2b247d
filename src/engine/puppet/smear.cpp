/*
 * Turns a strike pose's guide into a list of filled, stroked or glowing shapes. BuildSmear picks a
 * branch by the guide's kind and whether a weapon is held, then derives a centre, radii and sweep
 * from the joints. Crescent stacks CrescentBand outlines along that sweep, wide dark ones before
 * the narrow light ones they would otherwise cover. Angles are in degrees.
 */
#include "engine/puppet/smear.h"

#include <cmath>

namespace rift::puppet {

namespace {

// One crescent band between radius r and r - thickness along an elliptic arc; thickness swells towards the
// leading end, which gives the trail its speed.
Path CrescentBand(Point centre, double rx, double ry, double a0, double a1, double r, double thickness, double b0,
                  double b1, double turn) {
  std::vector<Point> outer, inner;
  const Point rot = Polar(turn);
  constexpr int N = 48;
  for (int i = 0; i <= N; ++i) {
    double u = double(i) / N;
    Point e = Polar(Lerp(Lerp(a0, a1, b0), Lerp(a0, a1, b1), u));
    // The power 2.2 moves the widest point to about u = .73. The last width is set to 0 outright,
    // because sin(pi) can round to just below zero and a negative base raised to .9 is NaN.
    double w = i < N ? thickness * std::pow(std::sin(kPi * std::pow(u, 2.2)), 0.9) : 0;
    auto at = [&](double q) { return centre + rot * Point(e.real() * rx * q, e.imag() * ry * q); };
    outer.push_back(at(r));
    inner.push_back(at(r - w));
  }
  Path path;
  std::vector<Point> ring(outer);
  // Out along the outer edge and back along the inner one makes a single closed ring; control
  // points at thirds keep its cubics straight.
  ring.insert(ring.end(), inner.rbegin(), inner.rend());
  for (size_t i = 0; i < ring.size(); ++i) {
    Point a = ring[i], b = ring[(i + 1) % ring.size()];
    path.push_back({a, Lerp(a, b, 1.0 / 3), Lerp(a, b, 2.0 / 3), b});
  }
  return path;
}

void Crescent(std::vector<SmearShape>& out, Point o, double rx, double ry, double a0, double a1, double th, Colour k) {
  struct Band {
    double r, t, b0, b1;
    Colour colour;
    double alpha;
  };
  const Band bands[] = {
      {1.02, th * 1.3, 0, 1, Multiply(Multiply(k, k), Hex("E0C8E0")), .55},
      {1.01, th * .88, .03, 1, k, .95},
      {1, th * .52, .1, 1, Mix(k, Hex("FFF8D8"), .6), 1},
      {1, th * .26, .16, 1, ink::kWhite, 1},
      {1.08, .018, .1, .75, k, 1},
      {1 - th * 1.1, .025, .2, .82, k, .9},
      {1 - th * 1.3, .012, .3, .7, ink::kWhite, .6},
  };
  for (const Band& b : bands)
    out.push_back(
        {.path = CrescentBand(o, rx, ry, a0, a1, b.r, b.t, b.b0, b.b1, 0), .colour = b.colour, .alpha = b.alpha});
}

}  // namespace

std::vector<SmearShape> BuildSmear(const SmearGuide& g, Colour k) {
  std::vector<SmearShape> out;
  // A cut's crescent swings up to the blade from behind it, round the shoulder of the arm that holds it.
  auto cut = [&](Point shoulder, Point grip, Point dir, double reach) {
    Point v = grip + dir * reach - shoulder;
    double r = std::abs(v), ry = r * .72;
    // Scales the ellipse so that it passes through the blade's tip. For v = (0, 100) the radii
    // start as 100 and 72, q is 1.389, and the final radii 138.9 and 100 put angle 90 exactly on
    // the tip.
    Point squashed(v.real() / r, v.imag() / ry);
    double a = AngleOf(squashed), q = std::abs(squashed);
    Crescent(out, shoulder, r * q, ry * q, a - 150, a + 4, .34, k);
  };
  if (g.kind == "slash" && g.armed) {
    cut(g.shoulder, g.grip, g.weaponDir, g.reach);
  } else if (g.kind == "farslash" && g.farArmed) {
    // Without a far weapon this kind matches no later branch either, and the list stays empty.
    cut(g.farShoulder, g.farGrip, g.farDir, g.farReach);
  } else if (g.kind == "kick" || (g.kind == "slash" && !g.armed)) {
    Point v = g.foot - g.hip;
    double r = std::abs(v) + 48;
    // The sweep runs downwards in angle, so the thick leading end lies 12 degrees past the foot.
    Crescent(out, g.hip, r, r, AngleOf(v) + 95, AngleOf(v) - 12, .24, k);
  } else if (g.kind == "thrust") {
    Point e = g.armed ? g.grip + g.weaponDir * g.reach : g.nearHand + 86.0;
    const double streaks[][3] = {{0, 300, 40}, {-30, 190, 7}, {32, 220, 8}, {-48, 120, 4}};
    for (const auto& s : streaks) {
      // Streaks further off the axis end further back: offset 0 ends 28 ahead of e, offset -48
      // ends 44 behind it.
      Point b = e + Point(28 - std::abs(s[0]) * 1.5, s[0]);
      out.push_back({.path = SmoothPath(Brush(Smooth({b - s[1], b}), s[2], .75)), .colour = k, .alpha = .8});
      out.push_back({.path = SmoothPath(Brush(Smooth({b - s[1] * .8, b}), s[2] * .45, .75)), .colour = ink::kWhite});
    }
    Crescent(out, e - 30.0, 44, 104, -130, 130, .5, k);
    Crescent(out, e - 95.0, 30, 72, -130, 130, .36, k);
  } else if (g.kind == "cast") {
    Point z = g.farHand + Point(52, -12);
    out.push_back({.colour = k, .alpha = .9, .glow = 80, .centre = z});
    for (auto [r, w] : {std::pair{66.0, 3.0}, std::pair{54.0, 1.5}})
      out.push_back(
          {.path = SmoothPath(Ellipse(z + 12.0, r * .36, r)), .colour = Mix(k, ink::kWhite, .5), .stroke = w});
    Outline star;
    // Radii alternate between 40 and 8 every 45 degrees, which gives four long tips on the axes.
    for (int i = 0; i < 8; ++i) star.push_back({z + 12.0 + Polar(i * 45) * (i % 2 ? 8.0 : 40.0), true});
    out.push_back({.path = SmoothPath(star), .colour = ink::kWhite});
  }
  return out;
}

}  // namespace rift::puppet
