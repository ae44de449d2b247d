/*
 * Turns the compact knot strings of looks and figures into outlines, and outlines into cubic
 * curves. ParseKnots and Spikes read text and map it into puppet space; SmoothPath gives an
 * outline its curve, Sample walks that curve as an open line, and Brush thickens the samples into
 * a pointed stroke. The functions share no state. ReadTable stands apart and interpolates the
 * width tables.
 */
#include "engine/puppet/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace rift::puppet {

Point Bezier::At(double t) const {
  double u = 1 - t;
  return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

// "3,4!" gives a corner at (3, 4), and a token without a comma gets y = 0. Extra spaces are
// skipped, and an empty `to` leaves the points as written.
Outline ParseKnots(std::string_view text, const Transform& to) {
  Outline out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    size_t end = text.find(' ', i);
    if (end == std::string_view::npos) end = text.size();
    if (end > i) {
      std::string token(text.substr(i, end - i));
      Knot knot;
      if (token.back() == '!') {
        knot.corner = true;
        token.pop_back();
      }
      // strtod with the C locale of the process: content never goes through the user's locale
      char* rest = nullptr;
      double x = std::strtod(token.c_str(), &rest);
      double y = (rest && *rest == ',') ? std::strtod(rest + 1, nullptr) : 0.0;
      knot.p = to ? to(Point(x, y)) : Point(x, y);
      out.push_back(knot);
    }
    i = end;
  }
  return out;
}

// Unlike in ParseKnots, `to` must hold a function here: calling an empty std::function throws.
Outline MapKnots(const Outline& outline, const Transform& to) {
  Outline out = outline;
  for (Knot& k : out) k.p = to(k.p);
  return out;
}

Outline Corners(const std::vector<Point>& points) {
  Outline out;
  for (Point p : points) out.push_back({p, true});
  return out;
}

Outline Smooth(const std::vector<Point>& points) {
  Outline out;
  for (Point p : points) out.push_back({p, false});
  return out;
}

Path SmoothPath(const Outline& p, bool closed) {
  const size_t n = p.size();
  Path out;
  if (n < 2) return out;
  std::vector<Point> tangent(n);
  for (size_t i = 0; i < n; ++i) {
    bool openEnd = !closed && (i == 0 || i == n - 1);
    // A tangent left at zero puts the handle on the knot itself, which is what makes a corner
    // sharp and an open end plain.
    if (p[i].corner || openEnd) continue;
    Point next = p[(i + 1) % n].p, prev = p[(i + n - 1) % n].p;
    tangent[i] = Unit(Unit(next - p[i].p) + Unit(p[i].p - prev));
  }
  size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    size_t j = (i + 1) % n;
    double reach = std::abs(p[j].p - p[i].p) * 0.36;
    out.push_back({p[i].p, p[i].p + tangent[i] * reach, p[j].p - tangent[j] * reach, p[j].p});
  }
  return out;
}

std::vector<Point> Sample(const Outline& outline, int perSegment) {
  std::vector<Point> out;
  for (const Bezier& b : SmoothPath(outline, false))
    for (int i = 0; i < perSegment; ++i) out.push_back(b.At(double(i) / perSegment));
  if (!outline.empty()) out.push_back(outline.back().p);
  return out;
}

Outline Brush(const Outline& spine, double width, double peak) {
  // Two knots give 5 samples and three give 7, enough to shape the swell.
  std::vector<Point> q = Sample(spine, spine.size() > 2 ? 3 : 4);
  const size_t n = q.size();
  Outline out;
  if (n < 3) return out;
  // Chosen so that peak to the power gamma is 0.5, where the sine is highest. A peak of .65 gives
  // about 1.61. The peak must lie strictly between 0 and 1.
  double gamma = std::log(0.5) / std::log(peak);
  std::vector<Point> left, right;
  for (size_t i = 1; i + 1 < n; ++i) {
    double swell = std::pow(std::sin(kPi * std::pow(double(i) / (n - 1), gamma)), 0.75);
    Point side = Unit(q[i + 1] - q[i - 1]) * Point(0, 1) * (width / 2 * swell);
    left.push_back(q[i] + side);
    right.push_back(q[i] - side);
  }
  out.push_back({q.front(), true});
  for (Point z : left) out.push_back({z});
  out.push_back({q.back(), true});
  for (auto it = right.rbegin(); it != right.rend(); ++it) out.push_back({*it});
  return out;
}

Outline Ellipse(Point centre, double rx, double ry, double degrees) {
  if (ry < 0) ry = rx;
  Outline out;
  Point turn = Polar(degrees);
  for (int i = 0; i < 8; ++i) {
    double a = i * kPi / 4;
    out.push_back({centre + turn * Point(rx * std::cos(a), ry * std::sin(a))});
  }
  return out;
}

Outline Spikes(std::string_view text, const Transform& to, Point wind) {
  std::vector<Point> z;
  std::vector<double> bow;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    size_t end = std::min(text.find(' ', i), text.size());
    if (end > i) {
      std::string token(text.substr(i, end - i));
      double v[3] = {0, 0, 0};
      char* at = token.data();
      for (int k = 0; k < 3 && *at; ++k) {
        v[k] = std::strtod(at, &at);
        if (*at == ',') ++at;
      }
      Point p(v[0], v[1]);
      // Only the distance beyond 36 from the origin counts: a point 56 away moves by (56 - 36) *
      // .3 = 6 times the wind, while the roots stay still.
      z.push_back(p + wind * std::max(0.0, std::abs(p) - 36) * 0.3);
      bow.push_back(v[2]);
    }
    i = end;
  }
  Outline out;
  for (size_t k = 0; k < z.size(); ++k) {
    Point a = z[k], b = z[(k + 1) % z.size()];
    out.push_back({to(a), true});
    // The midpoint moves square to the edge by bow percent of its length: a bow of 10 on an edge
    // of 20 shifts it by 2.
    out.push_back({to((a + b) / 2.0 - kI * (b - a) * bow[k] / 100.0)});
  }
  return out;
}

// Needs at least one row, with t rising. The result leaves t out, so its index 0 is the table's
// column 1.
std::vector<double> ReadTable(const Table& table, double t) {
  auto tail = [](const std::vector<double>& row) { return std::vector<double>(row.begin() + 1, row.end()); };
  if (t <= table.front()[0]) return tail(table.front());
  for (size_t i = 0; i + 1 < table.size(); ++i) {
    const auto& a = table[i];
    const auto& b = table[i + 1];
    if (t <= b[0]) {
      double u = (t - a[0]) / (b[0] - a[0]);
      std::vector<double> out;
      for (size_t k = 1; k < a.size(); ++k) out.push_back(Lerp(a[k], b[k], u));
      return out;
    }
  }
  return tail(table.back());
}

}  // namespace rift::puppet
