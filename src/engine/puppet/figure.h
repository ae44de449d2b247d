// A look in a pose, laid out as the ordered list of painted parts: cape, far arm, coat lining, legs, back hair,
// torso, coat, belt, head, weapon, near arm. The painter turns the parts into pixels.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/puppet/geometry.h"
#include "engine/puppet/limb.h"
#include "engine/puppet/look.h"
#include "engine/puppet/pose.h"

namespace rift::puppet {

// Something drawn inside a part, clipped to it.
struct Decoration {
  enum class Mode {
    Flat,    // over the shading
    Patch,   // under the shading
    Lined,   // under the shading, with a thin ink edge
    Shadow,  // more shadow
  };
  Path path;
  Colour colour;
  Mode mode = Mode::Flat;
};

struct Part {
  Path path;
  Colour colour;
  double depth = 7;  // self-shadow shift; 0 for none
  std::vector<Decoration> decorations;
  double cast = 5;  // drop shadow onto earlier parts; 0 for none
  double line = 1;  // inner line weight; 0 for none
  // Inner line only along part of the outline, so hip caps and the fringe's top stay unlined.
  int lineSkipStart = 0, lineSkipEnd = 0;
  bool far = false;      // far limbs are shaded once more
  bool outlined = true;  // takes part in the outer ink outline
  bool skin = false;
};

// The strike trail a smear frame adds, in puppet space.
struct SmearGuide {
  std::string kind;
  Point shoulder, grip, weaponDir;
  double reach = 0;
  Point hip, foot;
  Point farHand, nearHand;
  bool armed = false;
  // The far fist's blade, when the look carries one and the pose closes that fist.
  Point farShoulder, farGrip, farDir;
  double farReach = 0;
  bool farArmed = false;
};

class Figure {
 public:
  Figure(const Look& look, const Pose& pose);

  const std::vector<Part>& parts() const { return parts_; }
  // Centre of the head, for portraits and cut-ins.
  Point headCentre() const { return headCentre_; }
  const SmearGuide& smear() const { return smear_; }
  // Bounds of every part's control points plus a margin, in puppet units: x0, y0, x1, y1.
  void Bounds(double& x0, double& y0, double& x1, double& y1) const;

 private:
  void Build();
  void Add(const Outline& outline, Colour colour, double depth = 7, std::vector<Decoration> decorations = {},
           double cast = 5, double line = 1);
  void AddFlat(const Outline& outline, Colour colour, std::vector<Decoration> decorations = {});
  Decoration Line(const Outline& spine, double width = 1.6, std::optional<Colour> colour = {}, double peak = 0.5) const;
  Decoration Shade(const Outline& outline) const;
  Decoration Fill(const Outline& outline, Colour colour, Decoration::Mode mode) const;
  std::vector<Decoration> Marks(const std::vector<MarkDef>& marks, const Transform& to) const;
  void AddShape(const ShapeDef& shape, const Transform& to);

  struct ClothStyle {
    double hem = 0, wind = 1, phase = 0, wave = 15;
    int folds = 3;
  };
  void Cloth(Point from, Point to, double angleFrom, double angleTo, const ClothDef& def, ClothStyle style,
             std::optional<Colour> trim, std::optional<Colour> edge, Colour colour);
  void Ribbon(const RibbonDef& def, const Transform& space, double turn);
  void Arm(const Limb& limb, char grip, bool near);
  // kind: 'f' fist, 'o' open and spread, 'r' open and at rest.
  // An armoured hand is drawn in the armour's plates.
  void Hand(Point wrist, Point dir, char kind, double flip, const ArmourDef* armour = nullptr);
  void Weapon(Point grip, Point dir);
  void Blade(const WeaponDef& weapon, Point grip, Point dir);
  void Leg(const Limb& limb, double footAngle);
  void Head();
  void Eyes();

  const Look& look_;
  Pose pose_;
  std::vector<Part> parts_;
  bool far_ = false;
  double windAngle_ = 0, windStrength_ = 0, phase_ = 0;
  Transform torso_, head_;
  Point down_, headCentre_, headTurn_;
  Limb nearArm_, farArm_, nearLeg_, farLeg_;
  SmearGuide smear_;
};

}  // namespace rift::puppet
