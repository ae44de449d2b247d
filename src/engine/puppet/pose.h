// A puppet pose: where the body, hands and feet are, what the face does and how the wind blows. Poses are
// written as one line of numbers so a key pose fits in a clip file:
//
//   root x y, lean, spine curve, twist, head | near hand angle, reach% [bend] | far hand | near foot x y angle [knee]
//   | far foot | weapon angle | hands, face, [smear] | wind angle, strength
//
// Degrees; 0 is forward and y points down. Hands are f (fist), o (open) or d (down: lying, weapon laid flat).
// Faces are n (neutral), s (shout) and h (hurt). A reach past 100% stretches the arm along its bones.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rift::puppet {

struct HandTarget {
  double angle = 90;  // from the shoulder
  double reach = 80;  // percent of the arm's length; past 100 the arm stretches to reach it
  double bend = 1;    // which way the elbow folds: 1 down-out, -1 the other way
  bool operator==(const HandTarget&) const = default;
};

struct FootTarget {
  double x = 0, y = 0;  // from the root, in puppet units; y is clamped to the floor
  double angle = 0;     // of the foot; the ankle lifts so the toes stay above the floor
  double knee = -1;     // signed bend: positive turns the knee outward, its size pushes the knee off the line
  bool operator==(const FootTarget&) const = default;
};

struct Pose {
  double rootX = 0, rootY = -180;
  double lean = 0, curve = 0, twist = 0, head = 0;
  HandTarget nearHand, farHand;
  FootTarget nearFoot, farFoot;
  double weapon = 0;
  char nearGrip = 'f', farGrip = 'f';
  char face = 'n';
  std::string smear;  // "" or the kind of strike trail: slash, kick, thrust, cast
  double windAngle = 180, windStrength = 0.5;

  bool lying() const { return nearGrip == 'd'; }
  bool operator==(const Pose&) const = default;
};

// Reads a pose line; on a mistake returns false and says what was wrong in `error`.
bool ParsePose(std::string_view line, Pose& out, std::string* error = nullptr);
std::string FormatPose(const Pose& pose);

// The in-between at `t` from a to b. Numbers move in a straight line (an author who wants a hand to swing the
// other way round writes 240 instead of -120); hands and face switch at the half, and an in-between has no
// smear of its own (a frame tagged "smear" asks for one).
Pose Blend(const Pose& a, const Pose& b, double t);

// Named poses: the shared library every look starts from.
class PoseLibrary {
 public:
  // Reads every .yaml file in `folder`: a map of pose name to pose line. Mistakes are logged with file and name.
  // Returns the number of poses read.
  int LoadFolder(const std::string& folder);
  // Adds or replaces one pose; false when the line does not parse.
  bool Add(const std::string& name, std::string_view line, std::string* error = nullptr);
  const Pose* Find(std::string_view name) const;
  std::vector<std::string> Names() const;  // in the order they were added

 private:
  std::map<std::string, Pose, std::less<>> poses_;
  std::vector<std::string> order_;
};

}  // namespace rift::puppet
