/*
 * Turns YAML into a `Look` and picks the colours and poses that a look is drawn with.
 * `LoadLookFile` first merges a file with the looks it extends, and `ReadLook` starts from text
 * alone; both then hand one YAML tree to a `LookReader`. The reader fills a single `Look` section
 * by section, palette first, because later colours are looked up in it. Mistakes are counted while
 * reading goes on with stand-by values, and one mistake is enough for the result to be null.
 * `Look::Get`, `FindPose` and `ResolvePose` then work on a finished look, and `Get` also serves
 * the reader while it is still being filled.
 */
#include "engine/puppet/look.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace rift::puppet {

// Never fails: a name that nothing knows comes back as the outline ink, so a caller that must
// reject bad names has to check them before calling. "ink" itself has no entry of its own here and
// gets its colour the same way.
Colour Look::Get(std::string_view key) const {
  if (auto it = palette.find(key); it != palette.end()) return it->second;
  // Optional entries fall back to the ones every look has.
  static const std::map<std::string, std::string, std::less<>> fallback = {
      {"sleeve", "main"}, {"sleeveTrim", "trim"}, {"arm", "skin"},    {"highlight", "white"}, {"inner", "second"},
      {"trim", "gold"},   {"legs", "second"},     {"belt", "second"}, {"boot", "second"},     {"sole", "ink"},
      {"cuff", "boot"},   {"glove", "cuff"},      {"eye", "effect"},  {"trim2", "trim"},      {"hair", "second"},
  };
  // The palette is asked again at each step of the chain. With no `glove`, `cuff` or `boot` in the
  // palette, "glove" goes to "cuff", "boot" and then "second"; a look that sets only `cuff`
  // colours its gloves with it too. A new row must not lead back to its own key, or this recursion
  // would not end.
  if (auto it = fallback.find(key); it != fallback.end()) return Get(it->second);
  // The shared inks come last, so a palette may define its own "gold", "steel" or "white" and have
  // it used.
  if (key == "gold") return ink::kGold;
  if (key == "steel") return ink::kSteel;
  if (key == "white") return ink::kWhite;
  return ink::kOutline;
}

// The pointer leads into the look's map or to what the library returned, so the look must outlive
// its use. This is an exact name lookup: variants of a redrawn pose are only worked out by
// `ResolvePose`.
const Pose* FindPose(const Look& look, const PoseLibrary& library, std::string_view name) {
  if (auto it = look.poses.find(name); it != look.poses.end()) return &it->second;
  return library.Find(name);
}

namespace {

// `own` moved by what `variant` changes from `base`: numbers by their difference, letters where they differ.
Pose Offset(const Pose& own, const Pose& base, const Pose& variant) {
  // With a lean of 10 in the look's own pose, 4 in the shared base and 6 in the shared variant,
  // the result is 10 + (6 - 4) = 12. A number the variant leaves as in its base therefore stays
  // the look's own.
  auto d = [](double o, double b, double v) { return o + (v - b); };
  auto hand = [&](const HandTarget& o, const HandTarget& b, const HandTarget& v) {
    return HandTarget{d(o.angle, b.angle, v.angle), d(o.reach, b.reach, v.reach), d(o.bend, b.bend, v.bend)};
  };
  auto foot = [&](const FootTarget& o, const FootTarget& b, const FootTarget& v) {
    return FootTarget{d(o.x, b.x, v.x), d(o.y, b.y, v.y), d(o.angle, b.angle, v.angle), d(o.knee, b.knee, v.knee)};
  };
  // Starting from a copy keeps whatever is not assigned below as the look drew it. A numeric pose
  // field that variants should move needs a line of its own here.
  Pose p = own;
  p.rootX = d(own.rootX, base.rootX, variant.rootX);
  p.rootY = d(own.rootY, base.rootY, variant.rootY);
  p.lean = d(own.lean, base.lean, variant.lean);
  p.curve = d(own.curve, base.curve, variant.curve);
  p.twist = d(own.twist, base.twist, variant.twist);
  p.head = d(own.head, base.head, variant.head);
  p.nearHand = hand(own.nearHand, base.nearHand, variant.nearHand);
  p.farHand = hand(own.farHand, base.farHand, variant.farHand);
  p.nearFoot = foot(own.nearFoot, base.nearFoot, variant.nearFoot);
  p.farFoot = foot(own.farFoot, base.farFoot, variant.farFoot);
  p.weapon = d(own.weapon, base.weapon, variant.weapon);
  p.windAngle = d(own.windAngle, base.windAngle, variant.windAngle);
  p.windStrength = d(own.windStrength, base.windStrength, variant.windStrength);
  // Grips, face and smear cannot be added up, so the variant's value replaces the look's own only
  // where the variant departs from the shared base.
  if (variant.nearGrip != base.nearGrip) p.nearGrip = variant.nearGrip;
  if (variant.farGrip != base.farGrip) p.farGrip = variant.farGrip;
  if (variant.face != base.face) p.face = variant.face;
  if (variant.smear != base.smear) p.smear = variant.smear;
  return p;
}

}  // namespace

// Returns a pose by value because the result may be a newly computed one that lies in neither map.
// The shared library must hold the full name, unless the look has it itself; a redrawn base alone
// does not make a variant exist.
std::optional<Pose> ResolvePose(const Look& look, const PoseLibrary& library, std::string_view name) {
  if (auto it = look.poses.find(name); it != look.poses.end()) return it->second;
  const Pose* shared = library.Find(name);
  if (!shared) return std::nullopt;
  // Cuts the name at its dots from the right, so the longest base wins: "run.pass.b" tries
  // "run.pass" and then "run". The `cut > 0` test rejects an empty base and also keeps `cut - 1`
  // from wrapping round.
  for (size_t cut = name.rfind('.'); cut != std::string_view::npos && cut > 0; cut = name.rfind('.', cut - 1)) {
    const std::string_view base = name.substr(0, cut);
    auto own = look.poses.find(base);
    const Pose* sharedBase = library.Find(base);
    // Both versions of the base are needed, since the change is measured from the shared one and
    // applied to the look's. If either is absent, the search goes on to a shorter base.
    if (own != look.poses.end() && sharedBase) return Offset(own->second, *sharedBase, *shared);
  }
  return *shared;
}

namespace {

// A key of a map, or an undefined node when the map itself is missing, so optional sections chain safely.
YAML::Node Child(const YAML::Node& node, const char* key) {
  // The order of the tests matters: a node from a failed lookup throws when asked for its type, so
  // `!node` has to be checked first.
  if (!node || !node.IsMap()) return YAML::Node(YAML::NodeType::Undefined);
  return node[key];
}

// Reads one look file, collecting every mistake with its line.
class LookReader {
 public:
  LookReader(const std::string& file, std::vector<std::string>* errors) : file_(file), errors_(errors) {}

  // Counts the mistake even when the caller passed no list, so a bad look is still refused when
  // nobody collects the messages. YAML marks count lines from 0, hence the + 1.
  void Error(const YAML::Node& at, const std::string& message) {
    ++count_;
    if (errors_) errors_->push_back(fmt::format("{}:{}: {}", file_, at.Mark().line + 1, message));
  }
  int errorCount() const { return count_; }

  // A missing key quietly gives the fallback, while a value that is not a number is an error.
  // Returning the fallback in both cases lets the reader carry on and report further mistakes in
  // one pass.
  double Number(const YAML::Node& node, const char* key, double fallback) {
    if (!node || !node.IsMap()) return fallback;
    YAML::Node v = node[key];
    if (!v) return fallback;
    try {
      return v.as<double>();
    } catch (const YAML::Exception&) {
      Error(v, fmt::format("{}: needs a number", key));
      return fallback;
    }
  }
  bool Flag(const YAML::Node& node, const char* key, bool fallback = false) {
    if (!node || !node.IsMap()) return fallback;
    YAML::Node v = node[key];
    if (!v) return fallback;
    try {
      return v.as<bool>();
    } catch (const YAML::Exception&) {
      Error(v, fmt::format("{}: needs true or false", key));
      return fallback;
    }
  }
  std::string Text(const YAML::Node& node, const char* key, std::string fallback = "") {
    if (!node || !node.IsMap()) return fallback;
    YAML::Node v = node[key];
    if (!v) return fallback;
    if (!v.IsScalar()) {
      Error(v, fmt::format("{}: needs text", key));
      return fallback;
    }
    return v.Scalar();
  }

  // "#RRGGBB", a palette entry or one of the shared inks.
  Colour ColourOf(const YAML::Node& v) {
    if (!v.IsScalar()) {
      Error(v, "needs a colour");
      return ink::kOutline;
    }
    Colour c;
    if (ParseHex(v.Scalar(), c)) return c;
    const std::string& name = v.Scalar();
    // `Get` would turn an unknown name into the outline ink without complaint, so names are
    // checked here first. Optional names such as "sleeve" are accepted only if the palette really
    // holds them; their fallbacks do not count.
    if (look_.Has(name) || name == "gold" || name == "steel" || name == "white" || name == "ink")
      return look_.Get(name);
    Error(v, fmt::format("no colour named {} in the palette", name));
    return ink::kOutline;
  }
  std::optional<Colour> OptionalColour(const YAML::Node& node, const char* key) {
    if (!node || !node.IsMap() || !node[key]) return std::nullopt;
    return ColourOf(node[key]);
  }

  Point PointOf(const YAML::Node& v) {
    Outline o = ParseKnots(v.IsScalar() ? v.Scalar() : "");
    // Any number of points other than one is reported, yet the first is still returned so that
    // reading can continue.
    if (o.size() != 1) Error(v, "needs one point 'x,y'");
    return o.empty() ? Point() : o[0].p;
  }

  Outline OutlineOf(const YAML::Node& node) {
    if (YAML::Node e = Child(node, "ellipse")) {
      // "x,y rx [ry] [degrees]"
      std::istringstream in(e.Scalar());
      std::string centre;
      double rx = 0, ry = -1, deg = 0;
      in >> centre >> rx;
      // A failed read can leave 0 in `ry`, so it is set back to -1, the mark for a radius that was
      // not given. The stream stays failed after that, so the turn is 0 as well: "12,4 20" gives
      // rx 20, ry -1 and no turn. A turn can only follow a written `ry`, as in "12,4 20 10 30".
      if (!(in >> ry)) ry = -1;
      if (!(in >> deg)) deg = 0;
      Outline c = ParseKnots(centre);
      if (c.size() != 1 || rx <= 0) Error(e, "ellipse: write 'x,y radius [radius-y] [turn]'");
      return Ellipse(c.empty() ? Point() : c[0].p, rx, ry, deg);
    }
    // `points` wins over `stroke` when a node has both, and an `ellipse` wins over either.
    YAML::Node p = Child(node, "points") ? Child(node, "points") : Child(node, "stroke");
    if (!p || !p.IsScalar()) {
      Error(node, "a shape needs points or an ellipse");
      return {};
    }
    Outline o = ParseKnots(p.Scalar());
    if (o.size() < 2) Error(p, "a shape needs at least two points");
    return o;
  }

  MarkDef Mark(const YAML::Node& node) {
    MarkDef m;
    m.outline = OutlineOf(node);
    static const std::map<std::string, MarkDef::Kind> kinds = {{"flat", MarkDef::Kind::Flat},
                                                               {"patch", MarkDef::Kind::Patch},
                                                               {"lined", MarkDef::Kind::Lined},
                                                               {"shadow", MarkDef::Kind::Shadow},
                                                               {"stroke", MarkDef::Kind::Stroke}};
    // Writing the outline under `stroke` is enough to make the mark a stroke; an explicit `kind`
    // overrides that. Both defaults are valid kinds, so a failed lookup below means the `kind` key
    // is present and can be pointed at in the error.
    std::string kind = Text(node, "kind", Child(node, "stroke") ? "stroke" : "patch");
    if (auto it = kinds.find(kind); it != kinds.end())
      m.kind = it->second;
    else
      Error(Child(node, "kind"), fmt::format("kind: {} is not flat, patch, lined, shadow or stroke", kind));
    // Only flat, patch and lined marks must name a colour. A stroke falls back to the outline ink,
    // and a shadow may go without.
    if (Child(node, "colour"))
      m.colour = ColourOf(Child(node, "colour"));
    else if (m.kind == MarkDef::Kind::Stroke)
      m.colour = ink::kOutline;
    else if (m.kind != MarkDef::Kind::Shadow)
      Error(node, "a mark needs a colour");
    m.width = Number(node, "width", 1.6);
    m.peak = Number(node, "peak", 0.5);
    return m;
  }

  std::vector<MarkDef> Marks(const YAML::Node& list) {
    std::vector<MarkDef> out;
    if (!list) return out;
    if (!list.IsSequence()) {
      Error(list, "needs a list of marks");
      return out;
    }
    for (const YAML::Node& m : list) out.push_back(Mark(m));
    return out;
  }

  ShapeDef Shape(const YAML::Node& node, const std::string& defaultSpace) {
    ShapeDef s;
    s.space = Text(node, "space", defaultSpace);
    if (s.space != "head" && s.space != "torso" && s.space != "weapon")
      Error(Child(node, "space"), fmt::format("space: {} is not head, torso or weapon", s.space));
    s.outline = OutlineOf(node);
    if (Child(node, "colour"))
      s.colour = ColourOf(Child(node, "colour"));
    else
      Error(node, "a shape needs a colour");
    // `Number` assigns in every case, so these fallbacks are what a look without the key gets.
    // Changing the defaults in `ShapeDef` alone would not alter a look read from YAML; the same
    // goes for the other definitions read this way.
    s.depth = Number(node, "depth", 4);
    s.cast = Number(node, "cast", 2);
    s.line = Number(node, "line", 1);
    s.marks = Marks(Child(node, "marks"));
    return s;
  }

  RibbonDef Ribbon(const YAML::Node& node, const std::string& defaultSpace) {
    RibbonDef r;
    r.space = Text(node, "space", defaultSpace);
    r.layer = Text(node, "layer", "back");
    if (r.layer != "back" && r.layer != "hair" && r.layer != "belt")
      Error(Child(node, "layer"), fmt::format("layer: {} is not back, hair or belt", r.layer));
    if (Child(node, "at")) r.at = PointOf(Child(node, "at"));
    r.angle = Number(node, "angle", 180);
    r.length = Number(node, "length", 100);
    if (YAML::Node w = Child(node, "widths"); w && w.IsSequence()) {
      for (const YAML::Node& row : w) {
        try {
          auto v = row.as<std::vector<double>>();
          // Throwing here sends a row of the wrong length down the same path as one that is not a
          // list of numbers, so both give one message.
          if (v.size() != 2) throw YAML::Exception(row.Mark(), "");
          r.widths.push_back(v);
        } catch (const YAML::Exception&) {
          Error(row, "widths: each row is [t, half width]");
        }
      }
    }
    // Also catches a missing `widths` key or one that is not a list. The two rows put in are only
    // there to keep the ribbon well formed while reading goes on, since the error already rules
    // the look out.
    if (r.widths.size() < 2) {
      Error(node, "a ribbon needs at least two width rows");
      r.widths = {{0, 4}, {1, 4}};
    }
    if (Child(node, "colour"))
      r.colour = ColourOf(Child(node, "colour"));
    else
      Error(node, "a ribbon needs a colour");
    r.phase = Number(node, "phase", 0);
    r.wind = Number(node, "wind", 1);
    r.wave = Number(node, "wave", 30);
    r.tip = OptionalColour(node, "tip");
    r.hair = Flag(node, "hair");
    r.followHead = Flag(node, "followHead");
    return r;
  }

  std::optional<ClothDef> Cloth(const YAML::Node& node) {
    // No key means no such garment. A key that is present but empty still counts as cloth and is
    // reported for its missing colour.
    if (!node) return std::nullopt;
    ClothDef c;
    c.length = Number(node, "length", 100);
    if (Child(node, "colour"))
      c.colour = ColourOf(Child(node, "colour"));
    else
      Error(node, "cloth needs a colour");
    c.trim = OptionalColour(node, "trim");
    c.lining = OptionalColour(node, "lining");
    c.edge = OptionalColour(node, "edge");
    c.hem = Number(node, "hem", 0);
    c.wind = Number(node, "wind", 1);
    // The cast cuts off the fraction: 3.8 folds become 3.
    c.folds = int(Number(node, "folds", 3));
    if (YAML::Node m = Child(node, "clouds")) {
      ClothClouds clouds;
      if (Child(m, "colour"))
        clouds.colour = ColourOf(Child(m, "colour"));
      else
        Error(m, "clouds need a colour");
      clouds.edge = OptionalColour(m, "edge");
      clouds.size = Number(m, "size", 30);
      // Borrows the knot parser to read a list of points and keeps only each knot's position.
      for (const Knot& k : ParseKnots(Child(m, "at") ? Child(m, "at").Scalar() : "")) clouds.at.push_back(k.p);
      if (clouds.at.empty()) Error(m, "clouds need 'at': points 'across,down' of the cloth");
      c.clouds = clouds;
    }
    return c;
  }

  WeaponDef Weapon(const YAML::Node& node) {
    WeaponDef w;
    w.reach = Number(node, "reach", 200);
    w.turn = Number(node, "turn", 0);
    w.gripOffset = Number(node, "gripOffset", 17);
    // Set only when the key is there, because an explicit 0 differs from no value: with one the
    // offhand blade follows the pose's weapon angle, without one it follows the forearm.
    if (Child(node, "weaponTurn")) w.weaponTurn = Number(node, "weaponTurn", 0);
    if (YAML::Node g = Child(node, "grip")) {
      // The wrapped handle: a bar with diagonal bindings every 7 units.
      double from = Number(g, "from", -20), to = Number(g, "to", 18), r = Number(g, "radius", 4.3);
      ShapeDef s;
      s.space = "weapon";
      s.outline = ParseKnots(fmt::format("{},{}! {},{}! {},{}! {},{}!", from, -r, to, -r, to, r, from, r));
      s.colour = Child(g, "colour") ? ColourOf(Child(g, "colour")) : ink::kOutline;
      s.depth = 2;
      s.cast = 0;
      // With the default handle, from -20 to 18, strokes start at -20, -13, -6, 1, 8 and 15. On a
      // longer handle they stop before 30, leaving the rest bare. Each runs from -6 to 6 across,
      // past the default radius of 4.3, and is clipped by the bar.
      for (double x = from; x < std::min(to, 30.0); x += 7)
        s.marks.push_back({.kind = MarkDef::Kind::Stroke,
                           .outline = ParseKnots(fmt::format("{},-6 {},6", x, x + 4)),
                           .colour = ink::kOutline,
                           .width = 1.5});
      w.shapes.push_back(s);
    }
    if (YAML::Node list = Child(node, "shapes"))
      for (const YAML::Node& s : list) w.shapes.push_back(Shape(s, "weapon"));
    if (YAML::Node list = Child(node, "ribbons"))
      for (const YAML::Node& r : list) w.ribbons.push_back(Ribbon(r, "weapon"));
    return w;
  }

  // Sections are fetched by key, so their order in the file is free, but the order here is not:
  // the palette has to be filled before anything calls `ColourOf` or `Get`.
  std::shared_ptr<Look> Read(const YAML::Node& root) {
    look_.name = Text(root, "name");
    look_.role = Text(root, "role");
    // Entries are resolved in turn, so a name must come after the entry it refers to. In YAML a #
    // after a space starts a comment, which is why hex colours have to be quoted in a look file.
    if (YAML::Node p = root["palette"]) {
      // An entry may name an earlier one ("legs: second") or a shared ink ("trim: gold").
      for (auto it = p.begin(); it != p.end(); ++it) {
        Colour c;
        const std::string key = it->first.as<std::string>();
        const std::string value = it->second.IsScalar() ? it->second.Scalar() : "";
        if (ParseHex(value, c))
          look_.palette[key] = c;
        else if (look_.Has(value) || value == "gold" || value == "steel" || value == "white" || value == "ink")
          look_.palette[key] = look_.Get(value);
        else
          Error(it->second, fmt::format("palette {}: needs a colour like #D9302F or an earlier entry", key));
      }
    }
    // Most fallback chains in `Get` end at one of these four, so without them optional parts would
    // turn to outline ink unnoticed. The error points at the palette if there is one and otherwise
    // at the root, since a missing node has no line to give.
    for (const char* key : {"main", "second", "effect", "skin"})
      if (!look_.Has(key)) Error(root["palette"] ? root["palette"] : root, fmt::format("palette: needs {}", key));

    YAML::Node b = root["build"];
    Build& d = look_.build;
    d.chest = Number(b, "chest", 1), d.waist = Number(b, "waist", 1), d.hips = Number(b, "hips", 1);
    d.arms = Number(b, "arms", 1), d.legs = Number(b, "legs", 1), d.hands = Number(b, "hands", 1);
    d.feet = Number(b, "feet", 1), d.head = Number(b, "head", 1), d.armLength = Number(b, "armLength", 1);
    d.torsoLength = Number(b, "torsoLength", 1), d.legLength = Number(b, "legLength", 1);
    d.neck = Number(b, "neck", 13), d.neckWidth = Number(b, "neckWidth", 9.5);
    d.beltHeight = Number(b, "beltHeight", 17), d.bootTop = Number(b, "bootTop", 1.2);
    d.female = Flag(b, "female"), d.jaw = Flag(b, "jaw");

    YAML::Node h = root["hair"];
    look_.bang = Text(h, "bang");
    look_.back = Text(h, "back");
    // The hair outlines are parsed here only to count their points; the look keeps them as text.
    if (ParseKnots(look_.bang).size() < 3) Error(h ? h : root, "hair: needs a bang of at least three points");
    if (ParseKnots(look_.back).size() < 3) Error(h ? h : root, "hair: needs a back of at least three points");

    YAML::Node f = root["face"];
    look_.smirk = Flag(f, "smirk");
    look_.eyeSize = Number(f, "eyeSize", 1);
    look_.eyeTilt = Number(f, "eyeTilt", 0);
    look_.browWeight = Number(f, "browWeight", 1);
    look_.faceMark = OptionalColour(f, "mark");
    look_.mask = OptionalColour(f, "mask");

    YAML::Node g = root["garments"];
    look_.sleeves = Text(g, "sleeves", "tight");
    if (look_.sleeves != "tight" && look_.sleeves != "coat" && look_.sleeves != "wide" && look_.sleeves != "bare")
      Error(Child(g, "sleeves"), fmt::format("sleeves: {} is not tight, coat, wide or bare", look_.sleeves));
    look_.legs = Text(g, "legs", "slim");
    if (look_.legs != "slim" && look_.legs != "wide" && look_.legs != "baggy")
      Error(Child(g, "legs"), fmt::format("legs: {} is not slim, wide or baggy", look_.legs));
    look_.bareTorso = Flag(g, "bareTorso");
    look_.fullGlove = Flag(g, "fullGlove");
    look_.bareWrists = Flag(g, "bareWrists");
    look_.garb = Marks(Child(g, "garb"));
    look_.coat = Cloth(Child(g, "coat"));
    look_.cape = Cloth(Child(g, "cape"));
    look_.skirt = Cloth(Child(g, "skirt"));
    look_.apron = Cloth(Child(g, "apron"));
    // The key alone is enough to give the look a pauldron, in "main" unless it names a colour.
    // Armour below works likewise, taking its shine from the plate colour mixed with white.
    if (YAML::Node pd = Child(g, "pauldron")) {
      look_.pauldron = Child(pd, "colour") ? ColourOf(Child(pd, "colour")) : look_.Get("main");
      look_.pauldronBoth = Flag(pd, "both");
    }
    if (YAML::Node ad = Child(g, "armour")) {
      ArmourDef a;
      a.colour = Child(ad, "colour") ? ColourOf(Child(ad, "colour")) : look_.Get("main");
      a.trim = Child(ad, "trim") ? ColourOf(Child(ad, "trim")) : look_.Get("trim");
      a.shine = Child(ad, "shine") ? ColourOf(Child(ad, "shine")) : Mix(a.colour, ink::kWhite, 0.45);
      look_.armour = a;
    }

    if (YAML::Node list = root["ribbons"])
      for (const YAML::Node& r : list) look_.ribbons.push_back(Ribbon(r, "torso"));
    if (YAML::Node list = root["shapes"]) {
      for (const YAML::Node& s : list) {
        ShapeDef shape = Shape(s, "torso");
        (shape.space == "head" ? look_.headShapes : look_.torsoShapes).push_back(shape);
      }
    }
    if (YAML::Node w = root["weapon"]) look_.weapon = Weapon(w);
    if (YAML::Node w = root["offhand"]) look_.offhand = Weapon(w);
    if (YAML::Node p = root["poses"]) {
      for (auto it = p.begin(); it != p.end(); ++it) {
        std::string name = it->first.as<std::string>(), error;
        Pose pose;
        // `error` stays empty when the value is not text, because `ParsePose` is then not called;
        // the general message takes its place.
        if (!it->second.IsScalar() || !ParsePose(it->second.Scalar(), pose, &error))
          Error(it->second, fmt::format("pose {}: {}", name, error.empty() ? "needs a pose line" : error));
        else
          look_.poses[name] = pose;
      }
    }
    // Nothing half read leaves the reader: the stand-by values used after a mistake are dropped
    // along with the look.
    if (count_) return nullptr;
    return std::make_shared<Look>(look_);
  }

 private:
  std::string file_;
  std::vector<std::string>* errors_;
  int count_ = 0;
  // Filled as reading goes on and consulted by `ColourOf` along the way. It is never reset, nor is
  // the count, so a reader serves for one look only.
  Look look_;
};

}  // namespace

namespace {

// The base's keys with the look's own over them: maps key by key (a key set to ~ drops the base's), anything else
// whole.
YAML::Node Overlay(const YAML::Node& base, const YAML::Node& own) {
  // Lists are replaced whole, not joined: a look that writes `ribbons` loses all of its base's
  // ribbons and must repeat those it wants to keep.
  if (!base.IsMap() || !own.IsMap()) return own;
  // YAML nodes are handles to shared data, so writing into `base` directly would change the
  // caller's tree.
  YAML::Node out = YAML::Clone(base);
  for (auto it = own.begin(); it != own.end(); ++it) {
    const std::string key = it->first.as<std::string>();
    if (it->second.IsNull())
      out.remove(key);
    else
      out[key] = out[key] ? Overlay(out[key], it->second) : it->second;
  }
  return out;
}

// A look file's YAML with the looks it extends laid under it. A base is named by its resource path
// (`extends: Roles/Byakuya/look`) and found in the folder the file lies in or the nearest one above that holds it.
std::optional<YAML::Node> LookNode(const std::filesystem::path& path, std::vector<std::string>* errors, int depth = 0) {
  // Calls itself for the base, which may extend another look in turn, and lays each file over the
  // merged result of those below it. A failure at any depth has already been reported there and
  // simply passes up as nothing.
  std::ifstream in(path);
  if (!in) {
    if (errors) errors->push_back(fmt::format("{}: cannot be read", path.generic_string()));
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  YAML::Node root;
  try {
    root = YAML::Load(text.str());
  } catch (const YAML::Exception& e) {
    if (errors) errors->push_back(fmt::format("{}:{}: {}", path.filename().string(), e.mark.line + 1, e.msg));
    return std::nullopt;
  }
  const YAML::Node extends = root.IsMap() ? root["extends"] : YAML::Node();
  if (!extends) return root;
  const std::string name = extends.IsScalar() ? extends.Scalar() + ".yaml" : "";
  std::filesystem::path base;
  // For "content/Roles/A/look.yaml" extending "Roles/B/look", this tries content/Roles/A, then
  // content/Roles, and finds the file from content. The topmost folder is its own parent, which
  // ends the loop after it has been tried; for a relative path that is the working directory.
  for (std::filesystem::path dir = path.parent_path(); base.empty() && !name.empty(); dir = dir.parent_path()) {
    if (std::filesystem::exists(dir / name)) base = dir / name;
    if (dir == dir.parent_path()) break;
  }
  // The limit also stops looks that extend each other in a circle. Eight bases below the first
  // file are allowed; a further `extends` is refused.
  if (base.empty() || depth >= 8) {
    if (errors)
      errors->push_back(fmt::format("{}:{}: extends: {}", path.filename().string(), extends.Mark().line + 1,
                                    base.empty() ? "no look of that name" : "too many looks deep"));
    return std::nullopt;
  }
  std::optional<YAML::Node> under = LookNode(base, errors, depth + 1);
  if (!under) return std::nullopt;
  root.remove("extends");
  return Overlay(*under, root);
}

// Uses the file name without its extension as the id, which `LoadLookFile` then replaces with one
// built from the whole path.
std::shared_ptr<Look> ReadLookNode(const YAML::Node& root, const std::string& file, std::vector<std::string>* errors) {
  LookReader reader(file, errors);
  auto look = reader.Read(root);
  if (look) look->id = std::filesystem::path(file).stem().string();
  return look;
}

}  // namespace

// Does not follow `extends`: the text has to be a complete look by itself, with its four palette
// colours and hair.
std::shared_ptr<Look> ReadLook(const std::string& text, const std::string& file, std::vector<std::string>* errors) {
  YAML::Node root;
  try {
    root = YAML::Load(text);
  } catch (const YAML::Exception& e) {
    if (errors) errors->push_back(fmt::format("{}:{}: {}", file, e.mark.line + 1, e.msg));
    return nullptr;
  }
  return ReadLookNode(root, file, errors);
}

// The merge comes before any checking, so a look that extends another needs to hold only its
// changes, and a base may itself be incomplete as long as the merged result is whole.
std::shared_ptr<Look> LoadLookFile(const std::string& path, std::vector<std::string>* errors) {
  std::optional<YAML::Node> root = LookNode(path, errors);
  if (!root) return nullptr;
  auto look = ReadLookNode(*root, std::filesystem::path(path).filename().string(), errors);
  // Roles keep their looks under one file name (Roles/<Id>/look.yaml): caches tell them apart by the whole path.
  if (look) look->id = std::filesystem::path(path).replace_extension().generic_string();
  return look;
}

}  // namespace rift::puppet
