// Plane geometry for puppet drawing: points, outlines with marked corners, the smooth curves through them and
// the brush shapes built along them.
//
// Points are complex numbers: multiplying by Polar(a) turns a vector by a degrees, which keeps the limb and
// cloth code short. Puppet space has y down and 0 degrees pointing forward.
#pragma once
#include <complex>
#include <functional>
#include <string_view>
#include <vector>

namespace rift::puppet {

using Point = std::complex<double>;
using Transform = std::function<Point(Point)>;

constexpr double kPi = 3.14159265358979323846;
// A quarter turn: multiplying by it turns a vector by 90 degrees.
inline const Point kI(0, 1);

inline Point Polar(double degrees) { return std::polar(1.0, degrees * kPi / 180.0); }
inline double AngleOf(Point v) { return std::arg(v) * 180.0 / kPi; }
inline Point Unit(Point v) {
  double length = std::abs(v);
  return length > 0 ? v / length : v;
}
inline double Lerp(double a, double b, double t) { return a + (b - a) * t; }
inline Point Lerp(Point a, Point b, double t) { return a + (b - a) * t; }
// Turns `a` towards `b` the short way round, in degrees.
inline double ShortTurn(double a, double b) {
  double d = std::fmod(b - a + 180.0, 360.0);
  if (d < 0) d += 360.0;
  return d - 180.0;
}

// One point of an outline; a corner breaks the curve's smoothness there.
struct Knot {
  Point p;
  bool corner = false;
};
using Outline = std::vector<Knot>;

// A cubic segment: start, two handles, end.
struct Bezier {
  Point a, b, c, d;
  Point At(double t) const;
};
using Path = std::vector<Bezier>;

// "x,y x,y! ..." in a part's own space; '!' marks a corner. `to` maps each point into puppet space.
Outline ParseKnots(std::string_view text, const Transform& to = {});
Outline MapKnots(const Outline& outline, const Transform& to);
Outline Corners(const std::vector<Point>& points);
Outline Smooth(const std::vector<Point>& points);

// The curve through an outline: tangents follow the neighbours except at corners (and open ends).
Path SmoothPath(const Outline& outline, bool closed = true);
// Points along the open curve, `perSegment` per knot gap.
std::vector<Point> Sample(const Outline& outline, int perSegment);
// A pointed stroke along the curve: zero at both ends, `width` at the swell, which sits at `peak` of the length.
Outline Brush(const Outline& spine, double width, double peak = 0.5);
// An 8-point ellipse around `centre`, turned by `degrees`.
Outline Ellipse(Point centre, double rx, double ry = -1, double degrees = 0);

// Hair: "x,y,bow x,y,bow ..." alternates valleys and tips; bow curves the edge that leaves each point (hollow
// edges keep spikes from turning into petals). Points far from the scalp lean with `wind`.
Outline Spikes(std::string_view text, const Transform& to, Point wind);

// A table of rows (t, v1, v2...) read at t with linear steps, clamped at both ends.
using Table = std::vector<std::vector<double>>;
std::vector<double> ReadTable(const Table& table, double t);

}  // namespace rift::puppet
