/*
 * Turns pose lines into Pose values and back, mixes two poses, and keeps a library of named ones.
 * ParsePose splits a line at its bars and reads each group through ReadNumbers, which checks the
 * count before Hand or Foot picks numbers by position. PoseLibrary::LoadFolder feeds each entry of
 * its YAML files to Add, which stores a pose only once it has parsed.
 */
#include "engine/puppet/pose.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "engine/core/log.h"

namespace rift::puppet {

namespace {

// Keeps empty pieces, so "a||b" gives three and an empty text gives one; the group count in
// ParsePose relies on this. The pieces are views into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char by) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (true) {
    size_t end = text.find(by, start);
    out.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> out;
  for (std::string_view w : Split(text, ' '))
    if (!w.empty()) out.push_back(w);
  return out;
}

// Numbers like ".5" and "-.4" are common in pose lines; from_chars wants the leading zero.
bool ReadNumber(std::string_view word, double& out) {
  std::string text(word);
  if (text.starts_with(".")) text.insert(0, "0");
  if (text.starts_with("-.")) text.insert(1, "0");
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole word must be used up, so "12x" is refused rather than read as 12.
  return ec == std::errc() && end == text.data() + text.size();
}

// Both limits are inclusive. `out` is cleared first, so one vector can serve group after group,
// but after a failure it may hold the numbers read so far.
bool ReadNumbers(std::string_view group, size_t least, size_t most, std::vector<double>& out, std::string& error,
                 const char* what) {
  out.clear();
  for (std::string_view w : Words(group)) {
    double v;
    if (!ReadNumber(w, v)) {
      error = fmt::format("{}: '{}' is not a number", what, w);
      return false;
    }
    out.push_back(v);
  }
  if (out.size() < least || out.size() > most) {
    error = fmt::format("{}: needs {} to {} numbers, has {}", what, least, most, out.size());
    return false;
  }
  return true;
}

// The caller must have checked the length, since the first numbers are read unchecked. A missing
// bend becomes 1 and a missing knee -1, the values FormatPose leaves out.
HandTarget Hand(const std::vector<double>& v) { return {v[0], v[1], v.size() > 2 ? v[2] : 1.0}; }
FootTarget Foot(const std::vector<double>& v) { return {v[0], v[1], v[2], v.size() > 3 ? v[3] : -1.0}; }

// Six significant digits: 123.4567 is written as 123.457, so a finely tuned number can shift
// slightly on a round trip.
std::string Num(double v) { return fmt::format("{:g}", v); }

HandTarget BlendHand(const HandTarget& a, const HandTarget& b, double t) {
  return {a.angle + (b.angle - a.angle) * t, a.reach + (b.reach - a.reach) * t, a.bend + (b.bend - a.bend) * t};
}
FootTarget BlendFoot(const FootTarget& a, const FootTarget& b, double t) {
  auto l = [t](double x, double y) { return x + (y - x) * t; };
  return {l(a.x, b.x), l(a.y, b.y), l(a.angle, b.angle), l(a.knee, b.knee)};
}

}  // namespace

bool ParsePose(std::string_view line, Pose& out, std::string* errorOut) {
  std::string error;
  auto fail = [&](std::string message) {
    if (errorOut) *errorOut = std::move(message);
    return false;
  };
  std::vector<std::string_view> groups = Split(line, '|');
  if (groups.size() != 8) return fail(fmt::format("a pose has 8 groups split by '|', this one has {}", groups.size()));
  Pose p;
  std::vector<double> v;
  if (!ReadNumbers(groups[0], 6, 6, v, error, "body")) return fail(error);
  p.rootX = v[0], p.rootY = v[1], p.lean = v[2], p.curve = v[3], p.twist = v[4], p.head = v[5];
  if (!ReadNumbers(groups[1], 2, 3, v, error, "near hand")) return fail(error);
  p.nearHand = Hand(v);
  if (!ReadNumbers(groups[2], 2, 3, v, error, "far hand")) return fail(error);
  p.farHand = Hand(v);
  if (!ReadNumbers(groups[3], 3, 4, v, error, "near foot")) return fail(error);
  p.nearFoot = Foot(v);
  if (!ReadNumbers(groups[4], 3, 4, v, error, "far foot")) return fail(error);
  p.farFoot = Foot(v);
  if (!ReadNumbers(groups[5], 1, 1, v, error, "weapon")) return fail(error);
  p.weapon = v[0];
  std::vector<std::string_view> look = Words(groups[6]);
  // These lengths are settled before any letter is looked at, because the checks below index
  // straight into the words.
  if (look.size() < 2 || look.size() > 3 || look[0].size() != 2 || look[1].size() != 1)
    return fail("hands and face: write two hand letters, a face letter and maybe a smear, like 'fo s slash'");
  auto handOk = [](char c) { return c == 'f' || c == 'o' || c == 'd'; };
  if (!handOk(look[0][0]) || !handOk(look[0][1])) return fail(fmt::format("hands: '{}' is not f, o or d", look[0]));
  if (look[1] != "n" && look[1] != "s" && look[1] != "h")
    return fail(fmt::format("face: '{}' is not n, s or h", look[1]));
  p.nearGrip = look[0][0], p.farGrip = look[0][1], p.face = look[1][0];
  // The trail's kind is taken as written, not checked against a list.
  if (look.size() > 2) p.smear = std::string(look[2]);
  if (!ReadNumbers(groups[7], 2, 2, v, error, "wind")) return fail(error);
  p.windAngle = v[0], p.windStrength = v[1];
  // Written only once every group has passed, so a failed line leaves the caller's pose untouched.
  out = p;
  return true;
}

std::string FormatPose(const Pose& p) {
  auto hand = [](const HandTarget& h) {
    // The default bend is dropped, so angle 90, reach 80, bend 1 becomes "90 80".
    return fmt::format("{} {}{}", Num(h.angle), Num(h.reach), h.bend == 1 ? "" : " " + Num(h.bend));
  };
  auto foot = [](const FootTarget& f) {
    return fmt::format("{} {} {}{}", Num(f.x), Num(f.y), Num(f.angle), f.knee == -1 ? "" : " " + Num(f.knee));
  };
  return fmt::format("{} {} {} {} {} {}|{}|{}|{}|{}|{}|{}{} {}{}|{} {}", Num(p.rootX), Num(p.rootY), Num(p.lean),
                     Num(p.curve), Num(p.twist), Num(p.head), hand(p.nearHand), hand(p.farHand), foot(p.nearFoot),
                     foot(p.farFoot), Num(p.weapon), p.nearGrip, p.farGrip, p.face,
                     p.smear.empty() ? "" : " " + p.smear, Num(p.windAngle), Num(p.windStrength));
}

Pose Blend(const Pose& a, const Pose& b, double t) {
  // At or beyond either end the pose comes back whole, its smear included.
  if (t <= 0) return a;
  if (t >= 1) return b;
  auto l = [t](double x, double y) { return x + (y - x) * t; };
  // The copy settles what cannot be mixed, grips and face; exactly 0.5 already takes them from b.
  // Every number is then overwritten: an angle going from 100 to 240 is 135 at t = 0.25.
  Pose p = t < 0.5 ? a : b;
  // A trail belongs to the strike frame itself; the pictures either side of it carry none.
  p.smear.clear();
  p.rootX = l(a.rootX, b.rootX), p.rootY = l(a.rootY, b.rootY);
  p.lean = l(a.lean, b.lean), p.curve = l(a.curve, b.curve), p.twist = l(a.twist, b.twist), p.head = l(a.head, b.head);
  p.nearHand = BlendHand(a.nearHand, b.nearHand, t);
  p.farHand = BlendHand(a.farHand, b.farHand, t);
  p.nearFoot = BlendFoot(a.nearFoot, b.nearFoot, t);
  p.farFoot = BlendFoot(a.farFoot, b.farFoot, t);
  p.weapon = l(a.weapon, b.weapon);
  p.windAngle = l(a.windAngle, b.windAngle), p.windStrength = l(a.windStrength, b.windStrength);
  return p;
}

int PoseLibrary::LoadFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> files;
  // With an error code, a folder that cannot be opened gives an empty loop, and so a count of 0,
  // instead of an exception.
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.path().extension() == ".yaml") files.push_back(entry.path());
  // Directory order is not fixed. Sorting makes the order of Names repeatable, and also which pose
  // wins when two files share a name: the later file's.
  std::sort(files.begin(), files.end());
  int count = 0;
  for (const fs::path& file : files) {
    YAML::Node root;
    try {
      root = YAML::LoadFile(file.string());
    } catch (const YAML::Exception& e) {
      // YAML marks count lines from zero.
      Log::Error("{}:{}: {}", file.filename().string(), e.mark.line + 1, e.msg);
      continue;
    }
    for (auto it = root.begin(); it != root.end(); ++it) {
      std::string name = it->first.as<std::string>();
      std::string error;
      // An entry that is not a scalar never reaches Add, so `error` stays empty and the log falls
      // back to its own wording. One bad entry does not stop the rest of the file.
      if (!it->second.IsScalar() || !Add(name, it->second.Scalar(), &error)) {
        Log::Error("{}:{}: 姿势 {}: {}", file.filename().string(), it->second.Mark().line + 1, name,
                   error.empty() ? "needs a pose line" : error);
        continue;
      }
      // Counts entries read, so a name given twice counts twice though the library holds it once.
      ++count;
    }
  }
  return count;
}

bool PoseLibrary::Add(const std::string& name, std::string_view line, std::string* error) {
  Pose pose;
  if (!ParsePose(line, pose, error)) return false;
  // Must come before the assignment, which would itself create the key. A replaced pose keeps its
  // first place in the order.
  if (!poses_.contains(name)) order_.push_back(name);
  poses_[name] = pose;
  return true;
}

const Pose* PoseLibrary::Find(std::string_view name) const {
  auto it = poses_.find(name);
  // Points into the map itself: adding other poses leaves the pointer valid, while adding the same
  // name again changes the pose it points to.
  return it == poses_.end() ? nullptr : &it->second;
}

std::vector<std::string> PoseLibrary::Names() const { return order_; }

}  // namespace rift::puppet
