// Arms, hands, the weapon and legs of the puppet figure.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/puppet/figure.h"

namespace rift::puppet {

namespace {
const Colour kSkinLine = Hex("7A3B3B");
}  // namespace

// Builds the arm from the inside out: sleeve or bare arm, armour, cuff, wide sleeve, pauldron,
// then the weapon and the hand. The hand has to wait for the weapon, because holding one turns the
// hand's direction, and it is added after the handle it closes round. A grip of 'f' is a fist, 'o'
// an open hand and 'd' an open hand kept in line with the forearm.
void Figure::Arm(const Limb& l, char grip, bool near) {
  const Transform F = l.Space();
  const std::string& sleeves = look_.sleeves;
  const Colour sleeve = look_.Get("sleeve"), trim = look_.Get("trim");
  // The angle between the two halves in radians: 0 for a straight arm, about 1.57 for a right
  // angle. The wide sleeve compares it with 1.2, about 69 degrees.
  const double bend = std::abs(std::arg(l.dirLower / l.dirUpper));

  // Both styles start from the bare arm, since a wide sleeve is added over it further down. Only
  // "bare" gets the extra lines and shade.
  if (sleeves == "bare" || sleeves == "wide") {
    std::vector<Decoration> dec;
    if (sleeves == "bare")
      dec = {Line(ParseKnots(".3,15 .46,3 .38,-9", F), 1.5, kSkinLine),
             Shade(ParseKnots(".3,16! .46,3 .36,-16! .56,-4 .5,8", F)),
             Line(ParseKnots(".55,-1 .75,-3 .93,2", F), 1.3, kSkinLine)};
    Add(l.Tube({{0, 14, 14},
                {.22, 14.5, 15},
                {.45, 12, 12.5},
                {.66, 13.5, 12},
                {1, 9, 9},
                {1.28, 12, 11.5},
                {1.7, 8, 8},
                {2, 7, 7}}),
        look_.Get("arm"), 8 * l.widthScale, dec);
  } else {
    Add(l.Tube({{0, 14, 14}, {.3, 14, 14}, {.7, 12, 12}, {1, 11, 11}, {1.3, 12, 12}, {1.9, 9, 9}}), sleeve, 8,
        {Shade(ParseKnots(".62,-14! .9,5! .8,-14!", F)), Line(ParseKnots(".7,12 .85,4 .9,-5", F), 1.4),
         Line(ParseKnots("1.12,12 1.2,3 1.17,-5", F), 1.3), Fill(l.Band(.38, .5), trim, Decoration::Mode::Patch)});
  }

  // Null on the far arm as well as for a look without armour, so the code below needs only this
  // one test: it also drops the cuff and colours the hand. It points into look_, which must not be
  // replaced while the arm is drawn.
  const ArmourDef* armour = near && look_.armour ? &*look_.armour : nullptr;
  if (armour) {
    // Plates from the shoulder to the wrist over whatever the arm wears, swelling at the elbow and the forearm, a
    // stripe of the trim running down them and bands where they overlap.
    Add(l.Tube({{0, 18, 18},
                {.3, 18.5, 18},
                {.7, 15.5, 15},
                {1, 15, 15},
                {1.12, 19, 18},
                {1.45, 18.5, 17},
                {1.8, 15, 14.5},
                {2.02, 14, 14}}),
        armour->colour, 8 * l.widthScale,
        {Shade(ParseKnots(".2,18! .6,2 .98,16! 1.4,4 1.95,14!", F)),
         Line(ParseKnots(".08,3 .5,2 .95,3", F), 3.6, armour->trim),
         Line(ParseKnots("1.1,3 1.5,2 1.95,3", F), 3.6, armour->trim),
         Fill(l.Band(.92, 1.04), armour->trim, Decoration::Mode::Lined),
         Fill(l.Band(1.58, 1.66, .04), armour->trim, Decoration::Mode::Lined),
         Line(ParseKnots(".1,-12 .5,-10 .9,-11", F), 2.4, armour->shine),
         Line(ParseKnots("1.15,-13 1.5,-12 1.85,-10", F), 2.4, armour->shine)});
    // The great plate over the shoulder, its edge turned out.
    const Point across = Unit(l.dirUpper + down_ * 0.7) * -kI * l.widthScale;
    // The plate's own frame has its origin at the shoulder and its x axis along across, which
    // follows the upper arm only in part. With down_ straight down, a hanging arm leaves the plate
    // upright; an arm raised level turns it by 55 degrees, not 90.
    const Point a = l.joints.root;
    Transform f = [=](Point z) { return a + across * z; };
    Add(ParseKnots("-26,14! -24,-8 -4,-24 18,-14 27,14! 12,26 -10,26", f), armour->colour, 6,
        {Line(ParseKnots("-22,10 0,20 22,10", f), 4, armour->trim),
         Line(ParseKnots("-12,-14 6,-14 16,-2", f), 3, armour->shine)},
        4);
  }

  const Colour cuff = look_.Get("cuff");
  if (armour || look_.bareWrists) {
    // Nothing between the forearm and the hand.
  } else if (sleeves == "coat") {
    // Passing false leaves the tube uncapped, so the cuff begins with two sharp corners and not
    // with a rounded end.
    Add(l.Tube({{1.5, 16, 19}, {1.7, 13, 14}, {1.95, 11, 11}}, false), cuff, 5,
        {Fill(l.Band(1.4, 1.57), trim, Decoration::Mode::Patch),
         Fill(Ellipse(l.At(1.75, -3), 2.3), ink::kGold, Decoration::Mode::Lined)},
        3);
  } else {
    std::vector<Decoration> dec{Fill(l.Band(1.3, 1.45), trim, Decoration::Mode::Lined),
                                Fill(l.Band(1.85, 2.1), trim, Decoration::Mode::Lined),
                                Line(ParseKnots("1.48,5 1.65,5 1.83,4", F), 3, Mix(cuff, ink::kWhite, 0.4))};
    // Each binding starts at q on one edge and ends at q + .06 on the other, so it slants towards
    // the wrist.
    for (double q : {1.56, 1.69}) dec.push_back(Line(Smooth({l.At(q, 14), l.At(q + .05), l.At(q + .06, -14)}), 1.2));
    Add(l.Tube({{1.36, 13, 13.5}, {1.6, 12, 12}, {1.97, 9.5, 9.5}}, false), cuff, 5, dec, 3);
  }

  if (sleeves == "wide") {
    // The wide sleeve hangs open from the elbow, or from the wrist when the arm is straight; its lower corner
    // swings with the wind.
    const bool straight = bend < 1.2;
    // The joint lies at t = 1. Ending at .97 keeps the whole tube on the upper arm; ending at 1.33
    // carries it over the elbow onto the forearm.
    const double e = straight ? 1.33 : .97;
    Table table{{0, 15, 15}, {.4, 17, 17}, {.75, 19, 20}};
    // Tube reads its width at the elbow from the table at t = 1. Without this row it would
    // interpolate between .75 and 1.33 and get about 20.3 and 21.7 where 19 and 21 are wanted.
    if (e > 1) table.push_back({1, 19, 21});
    table.push_back({e, 22, 24});
    Outline o = l.Tube(table, true, e > 1 ? -4 : 4);
    // The way the cloth falls: 90 degrees is straight down, and wind pulls the angle over. With
    // windAngle_ 0 and windStrength_ 1 it becomes 90 - 90 * .6 = 36 degrees.
    const Point g = Polar(Lerp(90, windAngle_, windStrength_ * 0.6));
    // The two corners of the sleeve's mouth, worked out again from the table's last row. The 22
    // and 24 must match that row, or the search below finds no corner and the sleeve doesn't
    // swing.
    const Point c1 = l.At(e, 22), c2 = l.At(e, -24);
    int best = -1;
    for (int i = 0; i < int(o.size()); ++i) {
      if (!o[i].corner || std::min(std::abs(o[i].p - c1), std::abs(o[i].p - c2)) > 0.1) continue;
      // The real part of p * conj(g) is the dot product, so this keeps the mouth corner that lies
      // furthest along the fall.
      if (best < 0 || (o[i].p * std::conj(g)).real() > (o[best].p * std::conj(g)).real()) best = i;
    }
    if (best >= 0) o[best].p += g * (straight ? 16.0 : 0.0);
    // A half width of 70 is far beyond the sleeve's own 22 and 24, so the opening reaches past
    // both edges.
    Outline opening = e > 1 ? l.Band(1.17, 1.9, 0, 70) : Outline{};
    // A band past t = 1 would turn with the forearm. This four-sided patch runs on along the upper
    // arm instead, to 30 units beyond the elbow. The last two points swap sides so that the
    // outline goes round without crossing itself.
    if (e <= 1) {
      Outline a = ParseKnots(".8,50! .8,-50!", F);
      opening = {a[0],
                 a[1],
                 {l.joints.middle + l.dirUpper * Point(30, 50), true},
                 {l.joints.middle + l.dirUpper * Point(30, -50), true}};
    }
    Add(o, sleeve, 10,
        {Fill(opening, look_.Get("sleeveTrim"), Decoration::Mode::Patch),
         Shade(ParseKnots(".2,-6! .6,-3 .97,6! .8,-12", F)), Line(ParseKnots(".3,-5 .65,-2 .95,6", F), 1.5),
         Line(ParseKnots(".6,17 .8,12 .95,11", F), 1.3)});
  }

  if (look_.pauldron && (near || look_.pauldronBoth)) {
    const Colour pk = *look_.pauldron;
    const Point across = Unit(l.dirUpper + down_ * 0.7) * -kI * l.widthScale;
    const Point a = l.joints.root;
    Transform f = [=](Point z) { return a + across * z; };
    Add(ParseKnots("-18,8! 0,10 18,8! 19,24! 0,30 -20,24!", f), pk, 4,
        {Line(ParseKnots("-24,20 0,27 24,20", f), 5, trim)}, 4);
    // The dome goes on after the lower plate at y 8 to 30 and overlaps its upper part.
    Add(ParseKnots("-21,12! -19,-6 -2,-18 16,-9 21,12! 0,19!", f), pk, 6,
        {Line(ParseKnots("-26,7 0,17! 26,7", f), 6, trim),
         Line(ParseKnots("-6,-12 7,-10 14,1", f), 3.5, Mix(pk, ink::kWhite, 0.5)),
         Fill(Ellipse(f(Point(0, 2)), 3.5), trim, Decoration::Mode::Lined)},
        4);
  }

  Point d = l.dirLower;
  char kind = grip;
  if (near && look_.weapon && grip == 'f') {
    // The fist turns across the handle so the blade leaves the hand on the side it points to.
    Point w = Polar(pose_.weapon + look_.weapon->turn);
    // Of the two directions square to the handle, q is the one that leans towards the forearm.
    // With the forearm at 0 degrees and the blade pointing straight up, q is also 0 and the hand
    // stays put; with the blade along the forearm, the hand turns by atan(1.1), about 48 degrees.
    Point q = (w * kI * std::conj(d)).real() > 0 ? w * kI : -w * kI;
    d = Unit(d + q * 1.1);
    // The grip is placed along the turned d, so this has to follow the line above, or the handle
    // would miss the palm.
    Weapon(l.joints.end + d * look_.weapon->gripOffset * look_.build.hands, w);
    kind = 'f';
    smear_.armed = true;
  } else if (!near && look_.offhand && grip == 'f' && !pose_.lying()) {
    // Aimed from the near blade's angle when the look says so; otherwise along the forearm, the turn mirrored for a
    // forearm that points back, so a blade turned up stays up either way.
    const WeaponDef& off = *look_.offhand;
    // With a turn of -30, a forearm at 0 degrees gives a blade at -30 and one at 180 gives 210;
    // both point upwards, since y runs down.
    const double turn = d.real() < 0 ? -off.turn : off.turn;
    Point w = off.weaponTurn ? Polar(pose_.weapon + *off.weaponTurn) : Polar(AngleOf(d) + turn);
    Point q = (w * kI * std::conj(d)).real() > 0 ? w * kI : -w * kI;
    d = Unit(d + q * 1.1);
    // This grip is a point and hides the char parameter of the same name until the block ends.
    const Point grip = l.joints.end + d * look_.offhand->gripOffset * look_.build.hands;
    // Blade is called directly because Weapon would draw look_.weapon and overwrite the near
    // hand's smear fields; the far hand fills its own set below.
    Blade(*look_.offhand, grip, w);
    smear_.farShoulder = l.joints.root;
    smear_.farGrip = grip;
    smear_.farDir = w;
    smear_.farReach = look_.offhand->reach;
    smear_.farArmed = true;
  }
  // This turn cancels the one that open hands get below: a forearm at 0 degrees goes to 38 and
  // back to 0. The second test reads the direction already turned, so they cancel only while d
  // stays on the same side of vertical.
  if (kind == 'd') {
    kind = 'o';
    d *= Polar(d.real() > 0 ? 38 : -25);
  }
  // Hands other than fists bend upwards at the wrist, whichever way the forearm points: 0 degrees
  // becomes -38 and 180 becomes 205.
  if (kind != 'f') d *= Polar(d.real() > 0 ? -38 : 25);
  // An open hand spreads when it reaches, casts or is struck; otherwise its fingers rest together.
  const HandTarget& target = near ? pose_.nearHand : pose_.farHand;
  if (kind == 'o' && target.reach < 80 && pose_.face != 'h' && !pose_.lying()) kind = 'r';
  // The flip keeps the thumb on the upper side when the hand points back. The limit of -0.2 lets a
  // hand hang straight down, or up to about 11 degrees behind that, before it flips.
  Hand(l.joints.end, d, kind, d.real() > -0.2 ? 1 : -1, armour);
}

// Draws the hand with the wrist at the origin and the fingers along dir, which must have length 1
// because it would otherwise scale the hand too. A kind other than 'f' or 'r' gives the open hand.
void Figure::Hand(Point wrist, Point dir, char kind, double flip, const ArmourDef* armour) {
  const double size = look_.build.hands;
  Transform f = [=](Point z) { return wrist + dir * size * Point(z.real(), z.imag() * flip); };
  const Colour glove = look_.Get("glove"), skin = look_.Get("skin");
  // Armour wins over a full glove, and a full glove over skin. A glove that isn't full becomes a
  // patch ending at x = 15, which leaves the fingers bare.
  const Colour base = armour ? armour->colour : look_.fullGlove ? glove : skin;
  std::vector<Decoration> cuff;
  if (armour)
    cuff.push_back(Line(ParseKnots("-4,-2 10,-3 24,-1", f), 2.2, armour->trim));
  else if (!(glove == skin) && !look_.fullGlove)
    cuff.push_back(Fill(ParseKnots("-9,-20! 13,-20! 15,0 12,20! -9,20!", f), glove, Decoration::Mode::Patch));
  if (kind == 'f') {
    std::vector<Decoration> dec = cuff;
    for (double y : {-5.0, 0.5, 6.0})
      dec.push_back(Line(ParseKnots(fmt::format("16,{} 22,{} 29,{}", y, y - .4, y), f), 1.5));
    Add(ParseKnots("-3,-7! 7,-11 19,-12.5 25,-10 27.5,-4 27.5,4 25,10.5 18,12 7,10 -3,7!", f), base, 4, dec, 2);
    Add(ParseKnots("3,-8 9,-14 17,-14.5 21,-9 20,-3! 16,-4 13,-7.5! 7,-4", f), base, 2, {}, 2, .8);
  } else if (kind == 'r') {
    // Fingers together and a little curled, the thumb lying along them.
    std::vector<Decoration> dec = cuff;
    dec.push_back(Line(ParseKnots("17,-3.5 24,-4 31,-2.5", f), 1.2));
    dec.push_back(Line(ParseKnots("16,2.5 23,3 29,4.5", f), 1.2));
    Add(ParseKnots("-3,-7! 6,-10 16,-11 25,-9.5 31,-6 34,-1 33,4 29,8.5 21,10 11,9.5 -3,7!", f), base, 3, dec, 2);
    Add(ParseKnots("3,-8 8,-13.5 15,-15 20,-13 19,-9! 14,-8.5 8,-5!", f), base, 2, {}, 1, .8);
  } else {
    std::vector<Decoration> dec = cuff;
    dec.push_back(Line(ParseKnots("5,-3 11,-2 14,-8", f), 1.2));
    Add(ParseKnots("-3,-6.5! 4,-9 9,-16 18,-23! 18.5,-19 14,-9.5! 22,-9.5 31,-13 41,-13! 40,-9.6 31,-8 23,-4! "
                   "33,-3.6 44,-1! 42.5,2 33,1.4 23,1! 32,3 41,7.5! 39,10 31,7.6 21,5.6! 27,11 32,18! 28.5,18 "
                   "23,14 16,10 6,9 -3,6.5!",
                   f),
        base, 3, dec, 2);
  }
}

// Maps the weapon's own space, x along the blade and the origin at the grip, into puppet space. It
// records nothing, so either hand can use it.
void Figure::Blade(const WeaponDef& w, Point grip, Point dir) {
  Transform f = [=](Point z) { return grip + dir * z; };
  for (const RibbonDef& r : w.ribbons) Ribbon(r, f, 0);
  for (const ShapeDef& s : w.shapes) AddShape(s, f);
}

// The caller must have checked that look_.weapon is set, as it is dereferenced here. Grip,
// direction and reach are kept in smear_ for the near hand.
void Figure::Weapon(Point grip, Point dir) {
  const WeaponDef& w = *look_.weapon;
  Blade(w, grip, dir);
  smear_.grip = grip;
  smear_.weaponDir = dir;
  smear_.reach = w.reach;
}

void Figure::Leg(const Limb& l, double footAngle) {
  const Transform F = l.Space();
  const std::string& style = look_.legs;
  const Colour cloth = look_.Get("legs"), boot = look_.Get("boot"), trim = look_.Get("trim");
  const double feet = look_.build.feet;
  const Point ankle = l.joints.end, turn = Polar(footAngle);
  const bool out = l.kneeOut;
  // A knee turned outward shows the foot from its end: mirrored and shortened.
  Transform f = [=](Point q) {
    // For an outward knee the toe at x = 42 lands at -28.56 and the heel at -13 lands at 13. The
    // knot at 14 goes to -9.52, still beyond the one from 9 at -9, so the change of scale doesn't
    // fold the outline.
    double sx = !out ? 1 : q.real() > 10 ? -0.68 : -1;
    return ankle + turn * Point(q.real() * sx, q.imag()) * feet;
  };
  // Works on the part added last, so it must be called straight after the trousers' Add. Tube's
  // outline starts and closes at the hip, which is why both ends are skipped.
  auto hideHipCap = [this] {
    parts_.back().lineSkipStart = 1;
    parts_.back().lineSkipEnd = 3;
  };
  // Slim trousers are added before the boot, which then overlaps them; the wide and baggy ones
  // come after it and hang over the shaft.
  if (style == "slim") {
    Add(l.Tube({{0, 20, 21}, {.3, 21, 20}, {.7, 16, 14.5}, {1, 12.5, 11.5}, {1.3, 11, 15}, {1.75, 8, 8.5}, {2, 8, 8}}),
        cloth, 10,
        {Line(ParseKnots(".72,-15 .86,-6 .9,4", F), 1.4),
         Line(ParseKnots(".15,10 .45,11 .8,8", F), 4, Mix(cloth, ink::kWhite, 0.2))},
        0);
    hideHipCap();
  }
  Add(ParseKnots("-9,-8! 9,-8! 14,1 28,6 39,10 42,17! 12,17! 6,14! 3,17! -13,17! -13,6", f), boot, 5,
      {Fill(ParseKnots("-20,13! 50,13.5! 50,22! -20,22!", f), look_.Get("sole"), Decoration::Mode::Lined),
       Line(ParseKnots("14,4 25,7 34,10", f), 2.6, Mix(boot, ink::kWhite, 0.4)),
       Line(ParseKnots("12,-1 4,6 2,14", f), 4, trim)},
      0);
  const double top = look_.build.bootTop;
  Table shaft{{top, 15, 16.5}, {1.4, 12.5, 15.5}, {1.75, 9.5, 10}, {2.02, 10, 10.5}};
  // A boot reaching above the knee needs rows on both sides of the joint. Tables must rise in t,
  // so top has to stay below .8 here, and below 1.4 for the short shaft.
  if (top < 1) shaft = {{top, 19.5, 18.5}, {.8, 15.5, 14.5}, {1, 13.5, 12.5}, {1.3, 12, 16}, shaft[2], shaft[3]};
  std::vector<Decoration> dec{Fill(l.Band(top - .2, top + .07, .05), trim, Decoration::Mode::Lined),
                              Line(ParseKnots("1.3,6 1.55,5 1.9,4", F), 3.4, Mix(boot, ink::kWhite, 0.3))};
  if (style != "slim") {
    // Straps that bind loose trousers into the boot.
    const double straps[] = {1.62, 1.74, 1.76, 1.9};
    // Even straps slant towards the ankle and odd ones away from it, so each pair closes up: 1.62
    // and 1.74 on one edge become 1.67 and 1.69 on the other.
    for (int i = 0; i < 4; ++i)
      dec.push_back(Line(Smooth({l.At(straps[i], 14), l.At(straps[i] + .05 * (i % 2 ? -1 : 1), -14)}), 1.4));
  }
  Add(l.Tube(shaft, false), boot, 7, dec, 3);
  if (style == "wide" || style == "baggy") {
    Table t = style == "wide"
                  ? Table{{0, 22, 23},    {.4, 26, 26},   {.75, 26, 25}, {1, 25, 24},
                          {1.25, 27, 28}, {1.45, 23, 26}, {1.58, 12, 13}}
                  : Table{{0, 21, 22}, {.35, 25, 24}, {.7, 23, 22}, {1, 19, 19}, {1.18, 20, 21}, {1.32, 13, 14}};
    // The folds are written relative to the hem, so they end with the cloth at 1.58 for wide and
    // 1.32 for baggy.
    const double e = t.back()[0];
    auto P = [&](const std::string& s) { return ParseKnots(s, F); };
    Add(l.Tube(t), cloth, 13,
        {Shade(P(".1,8! .5,0 .98,9! .7,-10")), Shade(P(fmt::format("1.02,-14! {},-3! {},-12!", e, e))),
         Shade(P(fmt::format("1.08,12! {},7! {},1!", e, e))), Line(P(".15,8 .55,1 .96,9"), 1.7),
         Line(P(".6,-24 .8,-14 .95,-3"), 1.5), Line(P(fmt::format("1.1,12 {},11 {},5", e - .15, e)), 1.5),
         Line(P(fmt::format("1.06,-12 {},-11 {},-4", e - .15, e)), 1.5),
         Line(P(".25,18 .6,19 .95,18"), 4, Mix(cloth, ink::kWhite, 0.17))},
        0);
    hideHipCap();
  }
}

}  // namespace rift::puppet
