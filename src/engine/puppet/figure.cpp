/*
 * Lays out a posed figure as filled outlines, from the back to the front. The constructor runs
 * Build, which first fixes the wind, the torso and head transforms and the limb joints, because
 * the drawing methods read them, and then appends the parts in painting order. Shapes are given in
 * torso or head space and mapped to puppet space, where y grows downwards, the floor lies near 0
 * and an angle of 90 degrees points straight down. Cloth and ribbons are not stored shapes: they
 * are traced step by step from their attachment under rest angle, wind and ripple.
 */
#include "engine/puppet/figure.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace rift::puppet {

Figure::Figure(const Look& look, const Pose& pose) : look_(look), pose_(pose) { Build(); }

void Figure::Add(const Outline& outline, Colour colour, double depth, std::vector<Decoration> decorations, double cast,
                 double line) {
  Part part;
  part.path = SmoothPath(outline);
  part.colour = colour;
  part.depth = depth;
  part.decorations = std::move(decorations);
  part.cast = cast;
  part.line = line;
  part.far = far_;
  // Skin is recognised by exact colour equality, not by body part: a bare torso painted with the
  // look's skin colour counts, and so would a garment of the very same colour.
  part.skin = colour == look_.Get("skin");
  parts_.push_back(std::move(part));
}

void Figure::AddFlat(const Outline& outline, Colour colour, std::vector<Decoration> decorations) {
  Add(outline, colour, 0, std::move(decorations), 0, 0);
  // Relies on Add having just appended the part at the back of the list.
  parts_.back().outlined = false;
}

// The spine is not stroked by the painter: Brush turns it into an outline of the given width,
// which is then filled like other decorations. Without a colour it gets the outline ink.
Decoration Figure::Line(const Outline& spine, double width, std::optional<Colour> colour, double peak) const {
  return {SmoothPath(Brush(spine, width, peak)), colour.value_or(ink::kOutline), Decoration::Mode::Flat};
}

Decoration Figure::Shade(const Outline& outline) const { return {SmoothPath(outline), {}, Decoration::Mode::Shadow}; }

Decoration Figure::Fill(const Outline& outline, Colour colour, Decoration::Mode mode) const {
  return {SmoothPath(outline), colour, mode};
}

std::vector<Decoration> Figure::Marks(const std::vector<MarkDef>& marks, const Transform& to) const {
  std::vector<Decoration> out;
  for (const MarkDef& m : marks) {
    // The knots are mapped before smoothing, so marks bend with a curved torso. A stroke's width
    // is passed on unmapped and therefore stays in puppet units.
    Outline o = MapKnots(m.outline, to);
    switch (m.kind) {
      case MarkDef::Kind::Flat:
        out.push_back(Fill(o, m.colour, Decoration::Mode::Flat));
        break;
      case MarkDef::Kind::Patch:
        out.push_back(Fill(o, m.colour, Decoration::Mode::Patch));
        break;
      case MarkDef::Kind::Lined:
        out.push_back(Fill(o, m.colour, Decoration::Mode::Lined));
        break;
      case MarkDef::Kind::Shadow:
        out.push_back(Shade(o));
        break;
      case MarkDef::Kind::Stroke:
        out.push_back(Line(o, m.width, m.colour, m.peak));
        break;
    }
  }
  return out;
}

void Figure::AddShape(const ShapeDef& shape, const Transform& to) {
  // Outline and marks go through the same transform, which keeps the marks in place on the shape.
  Add(MapKnots(shape.outline, to), shape.colour, shape.depth, Marks(shape.marks, to), shape.cast, shape.line);
}

void Figure::Bounds(double& x0, double& y0, double& x1, double& y1) const {
  // The box starts inside out so that the first point sets all four sides; with no parts it stays
  // inside out. No curve is evaluated, since a Bezier curve lies within the hull of its control
  // points.
  x0 = y0 = 1e9;
  x1 = y1 = -1e9;
  for (const Part& part : parts_) {
    for (const Bezier& b : part.path) {
      for (Point z : {b.a, b.b, b.c}) {
        x0 = std::min(x0, z.real()), y0 = std::min(y0, z.imag());
        x1 = std::max(x1, z.real()), y1 = std::max(y1, z.imag());
      }
    }
  }
  x0 -= 8, y0 -= 8, x1 += 8, y1 += 8;
}

// Cloth hangs from the edge `from`-`to`, leaving at angles running from `angleFrom` to `angleTo`, and bends from
// there towards the wind with a travelling ripple. On the floor it slides instead of sinking in.
void Figure::Cloth(Point from, Point to, double angleFrom, double angleTo, const ClothDef& def, ClothStyle style,
                   std::optional<Colour> trim, std::optional<Colour> edge, Colour colour) {
  double wind = windAngle_;
  // The cap keeps a trace of the hanging angle even in the strongest wind.
  double strength = std::min(0.95, windStrength_ * style.wind);
  double wave = style.wave;
  if (pose_.lying()) {
    // A lying figure ignores the real wind: both sides leave at 12 degrees, almost level, and a
    // fixed strong pull with a small ripple spreads the cloth along the ground.
    wind = 28, strength = 0.95, wave = 4;
    angleFrom = angleTo = 12;
  }
  const double length = def.length;
  const double phase = style.phase + phase_;
  // Q turns cloth coordinates into a point: u runs along the attached edge, v from that edge (0)
  // to the hem (1). It walks ten equal steps from the edge and starts afresh for each v. For v =
  // 0.5 the steps are 0.05 of the length, sampled at t = 0.025 up to 0.475, so points with the
  // same u follow nearly one curve.
  auto Q = [&](double u, double v) {
    Point z = Lerp(from, to, u);
    double a = Lerp(angleFrom, angleTo, u);
    // The wind direction keeps 60 percent of the sides' spread, or the cloth would collapse into
    // parallel lines. A spread of 38 degrees leaves 11.4 to either side of the wind.
    double w = wind + (angleTo - angleFrom) * (u - 0.5) * 0.6;
    w = a + ShortTurn(a, w);
    for (int i = 0; i < 10; ++i) {
      double t = (i + 0.5) / 10 * v;
      // The wind takes hold gradually: a third of the way down 0.5 to the power 0.7, about 0.62 of
      // the strength, applies, and from two thirds on all of it.
      double bend = Lerp(a, w, strength * std::pow(std::min(1.0, t * 1.5), 0.7));
      // The factor t makes the ripple vanish at the attached edge and grow towards the hem.
      double ripple = wave * t * (0.5 + strength) * std::sin(t * 6.5 + u * 2.2 + phase);
      z += Polar(bend + ripple) * (length * v / 10);
    }
    // Depth below the floor line becomes a sideways slide at half the amount: (40, 5) ends up at
    // (36, -3).
    if (z.imag() > -3) z = Point(z.real() - (z.imag() + 3) * 0.5, -3);
    return z;
  };
  const double rows[] = {0.2, 0.4, 0.6, 0.8};
  // Two hem steps per fold, so odd steps can form the notches. The count must be at least 1, since
  // n is a divisor below.
  const int n = style.folds * 2;
  const double hem = style.hem;
  // The outline goes down the side at `from`, across the hem and back up the side at `to`.
  Outline o{{from, true}};
  for (double v : rows) o.push_back({Q(0, v)});
  for (int i = 0; i <= n; ++i) {
    double u = double(i) / n;
    if (hem > 0 || i == 0 || i == n) {
      // Odd steps are lifted by `hem`, and the sine makes the teeth uneven: with a hem of 0.2,
      // step 1 lies at 0.8 + 0.035 = 0.835.
      double v = 1 - (i % 2 ? hem : 0) + (hem > 0 ? 0.04 * std::sin(i * 2.1) : 0);
      o.push_back({Q(u, v), true});
    } else {
      // Without a hem the inner steps only sway between 0.945 and 0.995, while both corners stay
      // at 1.
      o.push_back({Q(u, 0.97 + 0.025 * (i % 2 ? -1 : 1))});
    }
  }
  for (int r = 3; r >= 0; --r) o.push_back({Q(1, rows[r])});
  o.push_back({to, true});

  std::vector<Decoration> dec;
  if (trim) {
    // Subtracting the hem keeps the band above the notches. It overshoots the sides and the bottom
    // on purpose: decorations are clipped to their part, so no gap shows at the border.
    double v0 = 0.87 - hem;
    Outline band{{Q(-0.1, v0), true}};
    for (int i = 1; i < n; ++i) band.push_back({Q(double(i) / n, v0 + 0.02 * (i % 2 ? -1 : 1))});
    band.push_back({Q(1.1, v0), true});
    band.push_back({Q(1.2, 1.2), true});
    band.push_back({Q(0.5, 1.25)});
    band.push_back({Q(-0.2, 1.2), true});
    dec.push_back(Fill(band, *trim, Decoration::Mode::Patch));
    std::vector<Point> stitch;
    for (int i = 0; i <= n; ++i) stitch.push_back(Q(double(i) / n * 1.4 - 0.2, v0 - 0.04 + 0.02 * (i % 2 ? -1 : 1)));
    dec.push_back(Line(Smooth(stitch), 2.2, *trim));
  }
  if (edge) {
    // The edge strip follows the side at `from`, about an eighth of the width; its outer part
    // beyond u = 0 is clipped away.
    Outline e{{Q(-0.2, 0), true}};
    for (double v : rows) e.push_back({Q(-0.2, v)});
    e.push_back({Q(-0.2, 1.1), true});
    e.push_back({Q(0.13, 1.1), true});
    for (int r = 3; r >= 0; --r) e.push_back({Q(0.13, rows[r])});
    e.push_back({Q(0.13, 0), true});
    dec.push_back(Fill(e, *edge, Decoration::Mode::Patch));
  }
  // Folds: a pointed shadow wedge and a brush line each, alternating in depth so they never form a comb.
  for (int i = 0; i < style.folds; ++i) {
    // With three folds u is 0.15, 0.48 and 0.82, and the tops start at 0.1, 0.27 and 0.1.
    double u = (i + 0.45) / style.folds, w = 0.36 / style.folds, v = 0.1 + 0.17 * (i % 2);
    dec.push_back(Shade({{Q(u, v), true},
                         {Q(u, 0.5)},
                         {Q(u, 0.78)},
                         {Q(u, 1.1), true},
                         {Q(u + w * 1.2, 1.1), true},
                         {Q(u + w * 0.85, 0.78)},
                         {Q(u + w * 0.45, 0.5)}}));
    dec.push_back(Line(Smooth({Q(u, v + 0.2), Q(u, 0.62), Q(u, 0.8), Q(u, 1)}), 1.4, Multiply(colour, Hex("554466"))));
  }
  if (def.clouds) {
    // Each cloud lies along the cloth where it is printed: its width across the cloth, its top towards the hem's
    // opposite edge, so it turns and stretches as the cloth swings.
    static const Point kPuffs[] = {{-14, 5}, {-15, -1}, {-9, -6}, {-3, -5}, {2, -9},
                                   {9, -7},  {14, -2},  {13, 5},  {5, 7},   {-5, 7}};
    static const Point kRim[] = {{-13, 3}, {-12, -2}, {-8, -4}, {-3, -3}, {2, -6}, {8, -5}, {12, -1}};
    const ClothClouds& clouds = *def.clouds;
    // The puff shape is 29 units wide, so `size` is roughly the width of the printed cloud.
    const double scale = clouds.size / 30;
    for (Point at : clouds.at) {
      // The local direction comes from two points 0.05 above and below, held within 0 to 1 so that
      // a cloud near the hem still measures on the cloth.
      const Point centre = Q(at.real(), at.imag());
      const Point down =
          Unit(Q(at.real(), std::min(1.0, at.imag() + 0.05)) - Q(at.real(), std::max(0.0, at.imag() - 0.05)));
      const Point across = down * -kI;
      auto place = [&](Point q) { return centre + (across * q.real() + down * q.imag()) * scale; };
      Outline puff;
      for (Point q : kPuffs) puff.push_back({place(q)});
      dec.push_back(Fill(puff, clouds.colour, Decoration::Mode::Lined));
      if (clouds.edge) {
        Outline rim;
        for (Point q : kRim) rim.push_back({place(q)});
        dec.push_back(Line(rim, 3 * scale, *clouds.edge));
      }
    }
  }
  Add(o, colour, 5, dec);
}

// A strip that leaves `def.at` at its rest angle, droops under gravity, then bends towards the wind.
void Figure::Ribbon(const RibbonDef& def, const Transform& space, double turn) {
  double angle = def.angle + turn;
  double strength = std::min(0.97, windStrength_ * def.wind);
  double length = def.length;
  // On the ground a ribbon that would point forwards or down is laid almost level, out of the wind
  // and shortened to 0.7 of its length.
  if (pose_.lying() && angle < 115) angle = 5, strength = 0, length *= 0.7;
  // A wind from behind and below lifts long pieces over the back instead of through the body.
  double towards = (windAngle_ < 0 && angle > 105) ? 250 : windAngle_;
  double wind = angle + ShortTurn(angle, towards);
  Point z = space(def.at);
  constexpr int N = 12;
  std::vector<Point> centre, side;
  for (int i = 0; i <= N; ++i) {
    double t = double(i) / N;
    // Gravity turns the strip towards 90 degrees and has done so fully at t = 0.56.
    double rest = angle + ShortTurn(angle, 90) * std::min(1.0, t * 1.8);
    // The first third eases out of the attachment angle. Starting at 150 without wind or ripple, t
    // = 0.25 gives a rest of 123 and a bend of 129.75.
    double bend = Lerp(angle, Lerp(rest, wind, strength), std::min(1.0, t * 3));
    Point d = Polar(bend + def.wave * (0.25 + t * 0.8) * std::sin(t * 7.5 + def.phase + phase_));
    // Once it reaches the floor the strip runs on to the left along it.
    if (z.imag() > -6) z = Point(z.real(), -6), d = -1;
    centre.push_back(z);
    // The side vector is perpendicular to the step and is added on one side and subtracted on the
    // other, so the table holds half widths.
    side.push_back(d * kI * ReadTable(def.widths, t)[0]);
    z += d * (length / N);
  }
  Point e = centre.back();
  Outline o{{centre[0] + side[0], true}};
  for (int i = 1; i < N; ++i) o.push_back({centre[i] + side[i]});
  // A last width below 1 closes in a point. Otherwise the end is forked: a notch is cut back
  // towards the previous centre, and one corner reaches 9 units further than the other.
  if (def.widths.back()[1] < 1) {
    o.push_back({e, true});
  } else {
    o.push_back({centre[N] + side[N] + Unit(e - centre[N - 1]) * 9.0, true});
    o.push_back({Lerp(e, centre[N - 1], 0.6), true});
    o.push_back({centre[N] - side[N], true});
  }
  for (int i = N - 1; i >= 1; --i) o.push_back({centre[i] - side[i]});
  o.push_back({centre[0] - side[0], true});

  std::vector<Decoration> dec;
  if (def.tip) {
    Outline tip;
    // The tip covers the last quarter, from t = 0.75. Doubled sides carry it past the strip's
    // border, where it is clipped.
    for (int i = 9; i <= N; ++i) tip.push_back({centre[i] + side[i] * 2.0, true});
    tip.push_back({e + (e - centre[N - 1]) * 2.0, true});
    for (int i = N; i >= 9; --i) tip.push_back({centre[i] - side[i] * 2.0, true});
    tip.push_back({centre[10], true});
    dec.push_back(Fill(tip, *def.tip, Decoration::Mode::Patch));
  }
  std::vector<Point> shade, crease, strand;
  for (int i = 3, k = 0; i < 10; i += 2, ++k) shade.push_back(centre[i] + side[i] * 0.3 * std::sin(double(k)));
  for (int i = 1; i < 8; i += 2) crease.push_back(centre[i] - side[i] * 0.3);
  for (int i = 1; i < 5; ++i) strand.push_back(centre[i] + side[i] * 0.4);
  // Reads the second row of the width table, so a ribbon needs at least two rows.
  dec.push_back(Shade(Brush(Smooth(shade), def.widths[1][1] * 0.7)));
  dec.push_back(Line(Smooth(crease), 1.2, Multiply(def.colour, Hex("665577"))));
  if (def.hair) dec.push_back(Line(Smooth(strand), 4, Mix(def.colour, ink::kWhite, 0.45)));
  Add(o, def.colour, 4, dec, 3);
}

void Figure::Build() {
  // The qualifier is needed because inside the class plain Build names this method.
  const puppet::Build& b = look_.build;
  const Pose& p = pose_;
  windAngle_ = p.windAngle;
  windStrength_ = p.windStrength;
  // The ripple's phase comes from the pose alone, so it shifts from pose to pose while the same
  // pose gives the same drawing.
  phase_ = p.lean * 0.13 + p.weapon * 0.02;
  const double legLength = b.legLength;
  const Point root(p.rootX, p.rootY * legLength);
  const double torsoLength = 106 * b.torsoLength;

  // Torso space: y up the spine (0 at the hips, -108 at the neck), x across the chest. The spine bends with
  // `curve`, the chest turns with `twist`, and the width follows hips, waist and chest.
  const Table bodyWidth = {{0, b.hips}, {0.3, b.waist}, {0.7, b.chest}};
  // Captures by value, pose included, so the stored transform stays valid after Build returns.
  torso_ = [=](Point z) {
    double t = -z.imag() / 108, x = z.real();
    // Twist slides the middle of the chest and leaves the outline at x = 36 or -36 in place: at
    // full height a twist of 1 moves x = 0 by 13 and x = 18 by 9.75. It fades to nothing at the
    // hips.
    x += p.twist * 13 * std::max(0.0, 1 - (x / 36) * (x / 36)) * std::max(0.0, std::min(t * 1.5, 1.0));
    double w = ReadTable(bodyWidth, t)[0];
    // At t = 1 the curve drops out of the first term, so bending the spine bows it between hips
    // and neck without moving the neck off the lean line. The cross axis turns by half the curve
    // either way.
    return root + Polar(p.lean + p.curve * (t - 1) * 0.5) * -kI * (t * torsoLength) +
           Polar(p.lean + p.curve * (t - 0.5)) * (x * w);
  };
  const Transform& T = torso_;
  down_ = Polar(p.lean + 90);

  const double al = b.armLength;
  auto arm = [&](Point shoulder, const HandTarget& h) {
    // Reach is a percentage of the arm: 63 + 59 = 122, so 100 is a straight arm. At 150 the target
    // lies 183 away and the bones are solved as 94.5 and 88.5, each times the arm length.
    Point target = shoulder + Polar(h.angle) * (h.reach * 1.22 * al);
    // A reach past the whole arm stretches both bones alike; the limb keeps its joints at their drawn size.
    const double first = 63 * al, second = 59 * al, stretch = std::max(1.0, h.reach / 100);
    return Limb(SolveTwoBone(shoulder, target, first * stretch, second * stretch, h.bend), b.arms, first, second);
  };
  // Twist moves the shoulders in opposite directions: a twist of 1 brings the near one from -28 to
  // 8 and the far one from 25 to -1.
  nearArm_ = arm(T(Point(-28 + p.twist * 36, -91)), p.nearHand);
  farArm_ = arm(T(Point(25 - p.twist * 26, -92)), p.farHand);

  auto leg = [&](Point hip, const FootTarget& f) {
    // The ankle lifts far enough that a turned foot keeps its toes above the floor.
    double y = std::min(f.y * legLength - 17 * b.feet, -(Polar(f.angle) * Point(42, 17)).imag() * b.feet);
    // The sign of `knee` picks the side it bends to, its size how far: 0.5 leaves the knee halfway
    // to the straight line from hip to ankle, 0 puts it on that line.
    Joints j = SolveTwoBone(hip, Point(f.x * legLength, y), 100 * legLength, 100 * legLength, f.knee > 0 ? 1 : -1);
    // A knee that turns outward is pushed off the straight line and foreshortened, so rear legs do not knock.
    j.middle = Lerp((j.root + j.end) / 2.0, j.middle, std::abs(f.knee));
    Limb l(j, b.legs);
    l.kneeOut = f.knee > 0;
    return l;
  };
  nearLeg_ = leg(T(Point(-11, 2)), p.nearFoot);
  farLeg_ = leg(T(Point(9, 2)), p.farFoot);

  const Point neck = T(Point(3, -108));
  headTurn_ = Polar(p.head);
  // The neck points halfway between the lean of the body and the turn of the head, which softens
  // the joint: lean 20 and head 0 give 10.
  headCentre_ = neck + Polar(Lerp(p.lean, p.head, 0.5)) * -kI * b.neck + headTurn_ * Point(3, -23) * b.head;
  // Local copies keep `this` out of the lambda, so a copied Figure does not depend on the first
  // one.
  const Point hc = headCentre_, hr = headTurn_;
  const double hd = b.head;
  head_ = [=](Point z) { return hc + hr * z * hd; };
  const Transform& H = head_;

  // Which way the skirts hang: between the thighs, or down the body when lying or leaping.
  double a1 = AngleOf(nearLeg_.dirUpper * -kI) + 90, a2 = AngleOf(farLeg_.dirUpper * -kI) + 90;
  // Smaller angles point further forward, so from here a1 is the front thigh and a2 the rear one,
  // whichever leg they belong to.
  if (a1 > a2) std::swap(a1, a2);
  if (p.nearFoot.y <= -200) a1 = 60, a2 = 100;
  // Upright, skirts follow half the lean, 20 giving 100; from 50 degrees on they follow all of it,
  // 60 giving 150.
  const double dn = std::abs(p.lean) < 50 ? p.lean * 0.5 + 90 : p.lean + 90;

  // A space other than "head" counts as torso space.
  auto spaceOf = [&](const std::string& space) -> Transform { return space == "head" ? H : T; };
  for (const RibbonDef& r : look_.ribbons)
    if (r.layer == "back") Ribbon(r, spaceOf(r.space), r.followHead ? p.head : 0);
  if (look_.cape)
    Cloth(T(Point(22, -100)), T(Point(-32, -102)), dn - 4, dn + 34, *look_.cape,
          {.hem = look_.cape->hem, .wind = look_.cape->wind, .phase = 1, .folds = look_.cape->folds}, look_.cape->trim,
          {}, look_.cape->colour);
  for (const RibbonDef& r : look_.ribbons)
    if (r.layer == "hair") Ribbon(r, spaceOf(r.space), r.followHead ? p.head : 0);

  // Add copies this flag into each part, so it must be cleared again before the next near part.
  far_ = true;
  Arm(farArm_, p.farGrip, false);
  far_ = false;
  // The coat is laid down twice: this lining goes behind the legs, the outer panel follows after
  // the torso. Without a lining colour the coat's own is darkened.
  if (look_.coat)
    Cloth(T(Point(22, -28)), T(Point(-20, -28)), std::max(a1, dn - 32) + 4, std::max(a2, dn) + 16, *look_.coat,
          {.wind = 0.9, .phase = 2}, {}, {}, look_.coat->lining.value_or(Multiply(look_.coat->colour, ink::kShadow)));
  far_ = true;
  Leg(farLeg_, p.farFoot.angle);
  far_ = false;
  // The hip piece lies over the far leg and under the near one, and casts no shadow.
  Add(ParseKnots("-23,-32! 22,-32! 28,-4 18,16 0,22 -20,16 -29,-4", T), look_.Get("legs"), 6, {}, 0);
  Leg(nearLeg_, p.nearFoot.angle);

  // Back hair: spikes bend with the wind the further they are from the scalp.
  {
    std::vector<Decoration> dec{Shade(ParseKnots("-90,-30! -40,-22! -18,-30! 0,0! 40,0! 40,60! -90,60!", H))};
    Colour dark = Multiply(look_.Get("hair"), Hex("62548A"));
    for (double a : {170, 200, 232, 262})
      dec.push_back(Line(Smooth({H(Polar(a) * 30.0), H(Polar(a - 7) * 41.0), H(Polar(a - 17) * 52.0)}), 1.4, dark));
    // Dividing by the unit head turn rotates the wind into head space, because the spikes are
    // given H, which turns them back. With the head at 30 degrees, a wind at 0 becomes -30.
    Point wind = Polar(windAngle_) * windStrength_ / headTurn_;
    Add(Spikes(look_.back, H, wind), look_.Get("hair"), 6, dec, 0);
  }
  const double nw = b.neckWidth;
  // The lower two knots belong to the torso and the upper two to the head, so the neck stretches
  // between them when either moves.
  Add({{T(Point(2 - nw * 1.15, -98)), true},
       {H(Point(-5 - nw, 10)), true},
       {H(Point(nw - 3, 18)), true},
       {T(Point(3 + nw * 1.05, -98)), true}},
      look_.Get("skin"), 9, {}, 0);

  // Torso and its garb.
  {
    std::string shoulders = b.female ? "38,-64 38,-76 29,-92" : "33,-68 34,-84 30,-99";
    Outline body = ParseKnots("-11,-112! -26,-105 -36,-96 -34,-72 -25,-46 -22,-30 -25,-16! 24,-16! 21,-32 25,-48 " +
                                  shoulders + " 22,-105 13,-111! 4,-104",
                              T);
    std::vector<Decoration> dec = Marks(look_.garb, T);
    dec.push_back(Shade(ParseKnots("-30,-66! -12,-44! -26,-50!", T)));
    dec.push_back(Line(ParseKnots("-27,-56 -18,-44 -9,-39", T), 1.3));
    Add(body, look_.bareTorso ? look_.Get("skin") : look_.Get("main"), 14, dec, 4);
  }
  // The skirt must cover both thighs: thighs at 80 and 100 with dn at 90 give a fan from 66 to
  // 122.
  if (look_.skirt)
    Cloth(T(Point(23, -28)), T(Point(-23, -28)), std::min(a1, dn) - 14, std::max(a2, dn) + 22, *look_.skirt,
          {.wind = 0.35, .wave = 5, .folds = 4}, look_.skirt->trim, {}, look_.skirt->colour);
  // The outer coat starts near the middle and hangs to the rear, leaving the front open. Its edge
  // strip runs along that opening, the side at `from`.
  if (look_.coat)
    Cloth(T(Point(-1, -28)), T(Point(-25, -30)), std::max(a2, dn) - 4, std::max(a2, dn) + 32, *look_.coat,
          {.hem = look_.coat->hem, .wind = look_.coat->wind, .folds = look_.coat->folds}, look_.coat->trim,
          look_.coat->edge, look_.coat->colour);
  // The apron hangs between the thighs: angles of 80 and 100 give 80 to 92.
  if (look_.apron)
    Cloth(T(Point(19, -24)), T(Point(-5, -24)), (a1 + a2) / 2 - 10, (a1 + a2) / 2 + 2, *look_.apron,
          {.wind = 0.45, .phase = 1, .wave = 9, .folds = 1}, look_.apron->trim, {}, look_.apron->colour);

  const double bh = b.beltHeight;
  // The belt's lower rim is fixed and its height grows upwards: a height of 10 puts the top
  // corners at -32 and the middle at -29.
  Add(ParseKnots(fmt::format("-25,{}! 2,{} 24,{}! 26,-21! 3,-16 -27,-21!", -22 - bh, -19 - bh, -22 - bh), T),
      look_.Get("belt"), 4,
      {Line(ParseKnots(fmt::format("-26,{} 0,{} 24,{}", -22 - bh * 0.6, -18 - bh * 0.5, -22 - bh * 0.3), T), 1.3)}, 4);
  for (const RibbonDef& r : look_.ribbons)
    if (r.layer == "belt") Ribbon(r, spaceOf(r.space), r.followHead ? p.head : 0);
  Point buckle = T(Point(8, -18 - bh / 2));
  Add(Ellipse(buckle, 7.5, 6.5, p.lean), ink::kGold, 2.5,
      {Fill(Ellipse(buckle, 3), look_.Get("effect"), Decoration::Mode::Lined)}, 2);
  for (const ShapeDef& s : look_.torsoShapes) AddShape(s, T);

  // A raised near arm goes behind the head; a lowered one in front of everything.
  bool raised = std::sin(p.nearHand.angle * kPi / 180) < -0.55;
  // The sine is negative above the horizontal and the limit lies near 33 degrees: -45 gives -0.71
  // and counts as raised, -30 gives -0.5 and does not.
  if (raised) Arm(nearArm_, p.nearGrip, true);
  Head();
  if (!raised) Arm(nearArm_, p.nearGrip, true);
  // For a lying figure the weapon is placed at a fixed point, almost level, after the other parts.
  if (p.lying() && look_.weapon) Weapon(Point(0, 22), Polar(2));

  // Set field by field rather than replaced, so that values which drawing the arms or weapon may
  // have stored are kept.
  smear_.kind = p.smear;
  smear_.shoulder = nearArm_.joints.root;
  smear_.nearHand = nearArm_.joints.end;
  smear_.farHand = farArm_.joints.end;
  smear_.hip = nearLeg_.joints.root;
  smear_.foot = nearLeg_.joints.end;
}

}  // namespace rift::puppet
