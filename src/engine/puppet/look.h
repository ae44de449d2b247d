// A fighter's look as content: build, palette, hair, face, garments, extra shapes and weapon, read from YAML so
// a new hat or blade needs no code. The puppet figure turns a look and a pose into shapes.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/puppet/colour.h"
#include "engine/puppet/geometry.h"
#include "engine/puppet/pose.h"

namespace YAML {
class Node;
}

namespace rift::puppet {

// A decoration clipped inside its shape.
struct MarkDef {
  enum class Kind {
    Flat,    // painted over the shading
    Patch,   // painted under the shading, so it is shaded with the shape
    Lined,   // a patch with a thin ink edge
    Shadow,  // an extra shadow region
    Stroke,  // a pointed brush line along `outline`
  };
  Kind kind = Kind::Patch;
  Outline outline;  // in the owner's space
  Colour colour;
  double width = 1.6;
  double peak = 0.5;
};

// A shape authored in head, torso or weapon space.
struct ShapeDef {
  std::string space = "torso";  // head, torso or weapon
  Outline outline;
  Colour colour;
  double depth = 4;  // how far the self-shadow is pushed
  double cast = 2;   // how far it casts onto what is below
  double line = 1;   // inner line weight
  std::vector<MarkDef> marks;
};

// A strip that trails from a point: scarves, hair tails, braids, sashes, tassels.
struct RibbonDef {
  std::string space = "torso";  // head, torso or weapon
  std::string layer = "back";   // back (behind everything), hair (behind the body), belt (over the belt)
  Point at;
  double angle = 180;  // where it leaves at rest
  double length = 100;
  Table widths;  // rows (t, half width)
  Colour colour;
  double phase = 0, wind = 1, wave = 30;
  std::optional<Colour> tip;
  bool hair = false;        // adds a highlight strand
  bool followHead = false;  // angle turns with the head
};

// A motif printed on cloth: clouds in `colour` with their upper rims in `edge`, each centred at a point of the
// cloth given as (across, down), both from 0 to 1, and `size` units wide.
struct ClothClouds {
  Colour colour;
  std::optional<Colour> edge;
  std::vector<Point> at;
  double size = 30;
};

// Cloth that hangs from two points and bends with the wind.
struct ClothDef {
  double length = 100;
  Colour colour;
  std::optional<Colour> trim;
  std::optional<Colour> lining;  // coats: the inside shows behind the legs
  std::optional<Colour> edge;    // coats: a front edge band
  double hem = 0;                // depth of the hem's scallops
  double wind = 1;
  int folds = 3;
  std::optional<ClothClouds> clouds;
};

struct Build {
  double chest = 1, waist = 1, hips = 1;
  double arms = 1, legs = 1, hands = 1, feet = 1, head = 1;
  double armLength = 1, torsoLength = 1, legLength = 1;
  double neck = 13, neckWidth = 9.5, beltHeight = 17, bootTop = 1.2;
  bool female = false;
  bool jaw = false;  // square jaw and heavy brows
};

// Plate armour over the near arm, shoulder to knuckles: a brawler's armoured fist.
struct ArmourDef {
  Colour colour;  // the plates
  Colour trim;    // the stripe along the arm and the bands between plates
  Colour shine;   // the bright edge of the plates
};

struct WeaponDef {
  std::vector<ShapeDef> shapes;  // in grip space: x along the blade from the hand
  std::vector<RibbonDef> ribbons;
  double reach = 200;  // tip distance from the grip, for trails
  double turn = 0;     // added to the pose's weapon angle
  double gripOffset = 17;
  // For the offhand blade: aimed at the pose's weapon angle turned this far, rather than along the forearm.
  std::optional<double> weaponTurn;
};

struct Look {
  std::string id;  // the file name, for caches
  std::string name, role;
  Build build;
  std::map<std::string, Colour, std::less<>> palette;
  // hair
  std::string bang, back;
  // face
  bool smirk = false;
  double eyeSize = 1;  // iris and lids together
  double eyeTilt = 0;  // degrees; positive lifts the outer corners
  double browWeight = 1;
  std::optional<Colour> faceMark;
  std::optional<Colour> mask;
  // garments
  std::string sleeves = "tight";  // tight, coat, wide, bare
  std::string legs = "slim";      // slim, wide, baggy
  std::vector<MarkDef> garb;      // on the torso
  bool bareTorso = false;
  bool fullGlove = false;
  bool bareWrists = false;  // the forearm runs into the hand with no cuff
  std::optional<ClothDef> coat, cape, skirt, apron;
  std::optional<Colour> pauldron;
  bool pauldronBoth = false;
  std::optional<ArmourDef> armour;  // the near arm only
  std::vector<RibbonDef> ribbons;
  std::vector<ShapeDef> torsoShapes, headShapes;
  std::optional<WeaponDef> weapon;
  // A second blade in the far fist. It has no angle of its own in a pose: it leaves the fist along the forearm,
  // turned by its `turn` (mirrored when the forearm points back), so a pose aims it with the far hand.
  std::optional<WeaponDef> offhand;
  std::map<std::string, Pose, std::less<>> poses;  // the look's own, over the shared library

  // A palette entry, with fallbacks for the optional ones (sleeve falls back to main and so on).
  Colour Get(std::string_view key) const;
  bool Has(std::string_view key) const { return palette.contains(key); }
};

// A look's own pose first, then the shared library's; null when neither has the name.
const Pose* FindPose(const Look& look, const PoseLibrary& library, std::string_view name);

// The pose a look is drawn in. A look that redraws a pose has redrawn its variants too: a shared pose named
// "<base>.<variant>" ("idle.breathe", "run.pass", "run.pass.b") that the look lacks is the nearest base the look
// has, moved by what the variant changes from that base in the shared library. So an in-between of a look's own
// idle and the shared breath never mixes two stances. Nothing when neither has the name.
std::optional<Pose> ResolvePose(const Look& look, const PoseLibrary& library, std::string_view name);

// Reads a look from YAML text; mistakes are reported as "file:line: message" and make it return null.
std::shared_ptr<Look> ReadLook(const std::string& text, const std::string& file, std::vector<std::string>* errors);
// A look file may start from another look (`extends: Roles/Byakuya/look`) and replace what it changes: maps key by
// key, a key set to ~ dropped, anything else whole.
std::shared_ptr<Look> LoadLookFile(const std::string& path, std::vector<std::string>* errors = nullptr);

}  // namespace rift::puppet
