// The puppet's head: face, eyes, brows, ear, fringe and the look's hats and masks.
#include <algorithm>
#include <cmath>

#include "engine/puppet/figure.h"

namespace rift::puppet {

namespace {
const Colour kMouthLine = Hex("5E2230");
const Colour kEarLine = Hex("8A4040");
}  // namespace

// Adds the face with its mouth and marks as one part, then eyes, mask, ear, fringe, brows and the
// look's own shapes. The brows follow the fringe so that hair doesn't cover them. head_ must
// already be set.
void Figure::Head() {
  const Transform& H = head_;
  const Colour skin = look_.Get("skin"), hair = look_.Get("hair");
  const char face = pose_.face;
  const bool female = look_.build.female, jaw = look_.build.jaw;
  // The image of one unit along x, which holds the head's size and turn in a single complex
  // number. Dividing by it below undoes both.
  const Point scale = H(1) - H(0);
  // Spikes adds the wind before H is applied, so the head's turn is taken out first. With the head
  // turned 30 degrees, a wind at 0 is stored at -30 and H brings it back to 0.
  const Point wind = Polar(windAngle_) * windStrength_ / Unit(scale);
  const Outline bang = Spikes(look_.bang, H, wind * 0.5);

  std::vector<Decoration> dec;
  {
    // The fringe casts onto the forehead.
    Point shift = H(Point(-1, 5.5)) - H(0);
    // bang is already in puppet space, so the offset is a difference of two mapped points and not
    // the bare (-1, 5.5).
    dec.push_back(Shade(MapKnots(bang, [shift](Point z) { return z + shift; })));
  }
  dec.push_back(Shade(ParseKnots("17.2,9! 19.6,17! 15.6,18.6! 17.3,16", H)));  // under the nose
  dec.push_back(Line(ParseKnots("18.4,13.5 19.6,17! 17,18.6", H), 1.1, kEarLine));
  // Ellipse takes its radii and angle as they are, so the head's turn has to be passed in by hand.
  if (female)
    dec.push_back(Fill(Ellipse(H(Point(-2, 16)), 5.5 * look_.build.head, 2.2, AngleOf(scale)),
                       Mix(skin, Hex("FF7088"), 0.3), Decoration::Mode::Flat));
  if (jaw)
    dec.push_back(Fill(ParseKnots("-22,4! -14,6! -9,21 3,28! 8,31! 14,28.5! 20,30! 29,20! 28,44! -22,40!", H), hair,
                       Decoration::Mode::Patch));
  if (look_.faceMark) {
    dec.push_back(Line(ParseKnots("-8,14 -3,17 4,17", H), 2.4, *look_.faceMark));
    dec.push_back(Line(ParseKnots("-8,19 -4,21.3 1,21.6", H), 2, *look_.faceMark));
  }
  if (face == 's') {
    // An open shout: square-bottomed so it never reads as laughter.
    dec.push_back(Fill(ParseKnots("8.5,21.6 14,20.6 18.6,21.4 18.4,28.4! 12,28.8 5,28.6!", H), Hex("4E1020"),
                       Decoration::Mode::Lined));
    dec.push_back(
        Fill(ParseKnots("8.6,21.9! 14,21.1 18.2,21.7! 18.2,23.3! 7.8,23.8!", H), ink::kWhite, Decoration::Mode::Flat));
    dec.push_back(Fill(ParseKnots("7,28.2! 11,26 16,28.2!", H), Hex("E8707C"), Decoration::Mode::Flat));
  } else if (face == 'h') {
    dec.push_back(Fill(ParseKnots("5,25! 11,22 19.5,22! 18,27 12,27", H), ink::kWhite, Decoration::Mode::Lined));
    dec.push_back(Line(ParseKnots("6,25 12,24.4 19,24.4", H), .7));
  } else {
    // y runs down, so the first curve, starting at 22.6 and ending at 24, lifts the corner of the
    // mouth; the second starts low at 25 and looks stern.
    dec.push_back(Line(ParseKnots(look_.smirk || female ? "6,22.6 9,24.2 14,24.6 18,24" : "7,25 12,23.9 18,24.3", H),
                       1.4, kMouthLine));
    dec.push_back(Line(ParseKnots("11,27.4 13.5,27.6 15.5,27.2", H), 1.2, Multiply(skin, ink::kShadowSkin)));
  }
  const char* faceShape = jaw ? "-23,-18 0,-30 23,-20 28.5,-4 27,3 28.5,12 26,25 21,35! 7,37! -14,26! -21,6"
                              : "-23,-18 0,-30 23,-20 28,-6 27,3 27.6,11 23.5,22 15,32.5 11,33.4 -3,28 -14,19 -20,6";
  Add(ParseKnots(faceShape, H), skin, 6, dec, 9);

  Eyes();

  // The mask follows the face so that it covers the mouth, and its upper edge stays at y 9 or
  // lower, below the middle of the eyes at 6.3. The ear is added after it and overlaps its rear
  // edge.
  if (look_.mask) {
    const Colour fx = look_.Get("effect");
    Add(ParseKnots("-21,9! -4,14.5 10,14 18,10.5! 29,14! 26,25 15,36! -3,31 -17,22", H), *look_.mask, 4,
        {Line(ParseKnots("18,11 19.5,22 15,36", H), 1.4), Line(ParseKnots("-6,19 3,23 11,22", H), 2, fx),
         Line(ParseKnots("-3,25 4,28 11,27", H), 2, fx)},
        0);
  }
  Add(ParseKnots("-16,3 -21,-1 -25,3 -24,11 -19,17 -15,14", H), skin, 2,
      {Line(ParseKnots("-19,3 -22,5 -19,12", H), 1.2, kEarLine)}, 0, .8);

  // Fringe: shadow at the temple, an optional streak, a band of shine and a crease under each tip that hangs
  // lower than its neighbours.
  std::vector<Decoration> fringe{Shade(ParseKnots("-40,-22! -18,-30! -20,-18! -14,-22! -15,-8! -10,10! -40,30!", H))};
  if (look_.Has("streak"))
    fringe.push_back(
        Fill(ParseKnots("4,-37! 17,-24 21,-8 17,10! 9,-8! 9,-22", H), look_.Get("streak"), Decoration::Mode::Patch));
  fringe.push_back(Fill(ParseKnots("-22,-20! -12,-27 2,-29 15,-28 27,-21! 24,-18! 22,-22! 19,-16! 16,-23! 12,-22.5! "
                                   "9,-16! 6,-23! 0,-23! -4,-15! -5,-22! -11,-21! -15,-14! -15,-20!",
                                   H),
                        Mix(hair, look_.Get("highlight"), 0.5), Decoration::Mode::Flat));
  const Colour dark = Multiply(hair, Hex("62548A"));
  std::vector<Point> tips;
  // Spikes marks the points given in the look's text as corners and the bowed midpoints between
  // them as smooth, so this recovers the given points in order.
  for (const Knot& k : bang)
    if (k.corner) tips.push_back(k.p);
  auto local = [&](Point z) { return (z - H(0)) / scale; };
  // Writing i + 2 < size keeps the unsigned arithmetic from wrapping when there are fewer than
  // three corners. As y runs down, the test picks a corner above both neighbours: with heights -4,
  // -12 and -6 the middle one gets a crease, running up into the hair to y = -26.
  for (size_t i = 0; i + 2 < tips.size(); ++i) {
    Point a = local(tips[i]), b = local(tips[i + 1]), c = local(tips[i + 2]);
    if (b.imag() < std::min(a.imag(), c.imag()) && b.imag() > -22 && b.imag() < 0)
      fringe.push_back(Line(
          Smooth({tips[i + 1], H(b * 0.97 - Point(0, 6)), H(Point(b.real() * .7 + 1, b.imag() - 14))}), 1.4, dark, .2));
  }
  Add(bang, hair, 0, fringe, 0, .8);
  parts_.back().lineSkipStart = 6;  // the fringe's top stays unlined

  const Colour browColour = Mix(Multiply(hair, Hex("554466")), ink::kOutline, 0.5);
  // Each pair is an eye's centre and its horizontal scale; the negative one mirrors the far brow.
  // A knot at x = 8 lands at 8.66 and at 17.52, so one string puts both inner ends beside the
  // nose. Eyes uses the same pairs, and they must agree or the brows drift off the eyes.
  for (auto [cx, sx] : {std::pair{.5, 1.02}, std::pair{22.0, -.56}}) {
    Transform e = [&, cx, sx](Point z) { return H(Point(cx + z.real() * sx, 6 + z.imag())); };
    const char* brow = female && face == 'n' ? "-10,-10.5 -2,-11.3 8,-7.6"
                       : face == 'h'         ? "-9,-7 0,-8 9,-9"
                                             : "-11,-11.5 -2,-9.8 9.5,-3.8";
    AddFlat(Brush(ParseKnots(brow, e), (female ? 1.6 : jaw ? 4.4 : 2.8) * look_.browWeight, .65), browColour);
  }
  for (const ShapeDef& s : look_.headShapes) AddShape(s, H);
}

// Eyes: heavy upper lash, three-tone iris and one glint; the far eye is 55% wide. Hurt eyes squeeze shut.
void Figure::Eyes() {
  const Transform& H = head_;
  const bool female = look_.build.female, jaw = look_.build.jaw;
  const Colour eye = look_.Get("eye");
  for (auto [cx, sx] : {std::pair{.5, 1.02}, std::pair{22.0, -.56}}) {
    const double h = female ? 1.22 : jaw ? .78 : 1;
    // Size and tilt turn the eye about its own centre before it is squashed onto the face, so the far eye
    // mirrors the near one.
    const Point shape = look_.eyeSize * Polar(-look_.eyeTilt);
    // z is relative to the eye's centre until the last line, so size and tilt don't move the eye.
    // A tilt of 10 takes (8, 0) to about (7.9, -1.4), raising the end by the nose on both sides.
    Transform e = [&, cx, sx, h, shape](Point z) {
      z *= shape;
      return H(Point(cx + z.real() * sx, 6.3 + z.imag() * h));
    };
    if (pose_.face == 'h') {
      AddFlat(Brush(ParseKnots("-8,-3 0,-1 8,2.5! -1,2.6 -7,4", e), 2.6), ink::kOutline);
      continue;
    }
    const bool nearEye = sx > 0;
    // The signs differ because the far eye is mirrored: the irises land at .5 + 1.84 and 22 + .45,
    // both shifted forwards, so the eyes look the same way. The far iris is also widened by 1.3 to
    // make up for part of the squash.
    const double ix = nearEye ? 1.8 : -.8;
    auto iris = [&](double x, double y, double a, double b) {
      return MapKnots(Ellipse(Point(ix + x, y), a * (nearEye ? 1 : 1.3), b), e);
    };
    // The layers build up in order: lid shadow, dark iris, lighter lower half, glow, pupil and
    // glint. The glint's offset changes sign for the far eye so that the light falls from the same
    // side on both.
    AddFlat(ParseKnots("-8.5,-3! -2,-4.4 4,-2.8 8.2,1.6! 4,4.4 -2,4.7 -6.4,2.4", e), ink::kWhite,
            {Fill(ParseKnots("-10,-8! 10,-8! 10,2.6! 3,-.6 -10,-.8!", e), Hex("C4BFE0"), Decoration::Mode::Flat),
             Fill(iris(0, 0, 4.3, 5.6), Multiply(eye, Hex("555577")), Decoration::Mode::Flat),
             Fill(iris(0, 1.9, 3.3, 3.1), eye, Decoration::Mode::Flat),
             Fill(iris(0, 3.4, 2, 1.2), Mix(eye, ink::kWhite, 0.6), Decoration::Mode::Flat),
             Fill(iris(.2, -.3, 1.5, 2.6), ink::kOutline, Decoration::Mode::Flat),
             Fill(iris(-1.8 * (nearEye ? 1 : -1), -1.2, 1.3, 1.2), ink::kWhite, Decoration::Mode::Flat)});
    std::string lash = std::string(female ? "-12.5,-6.4! -8,-5.4" : "-10.8,-4.2!") +
                       " -2,-6.1 4.6,-4 9,2.2! 4,-2.2 -2,-3.6 -7.4,-2.2! -6.6,2.2! -9,-1";
    AddFlat(ParseKnots(lash, e), ink::kOutline);
    AddFlat(Brush(ParseKnots("-6,3 -2,5 4,4.7", e), 1), Hex("6A3040"));
  }
}

}  // namespace rift::puppet
