// What every fighter's look owes the game: each frame of its clips is a pose it paints, it has an id of its own,
// each of its own poses paints a whole fighter, its face, portrait and cut-in are pictures of it, and in black outline,
// standing and running, no fighter is taken for another.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "fixtures/test_paths.h"
#include "engine/puppet/figure.h"
#include "engine/puppet/look.h"
#include "engine/puppet/painter.h"
#include "engine/puppet/pose.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "roster/role_fixture.h"

namespace rift::puppet {
namespace {

struct RoleLook {
  const char* id;
  size_t ownPoses;              // at least
  double size = 1;              // the scale the fight draws it at
  const char* clips = nullptr;  // the role whose clips it plays, when not its own
};

const RoleLook kRoles[] = {{"Ichigo", 15}, {"Naruto", 15}, {"Sasuke", 20}, {"Luffy", 30}, {"Byakuya", 20}};
// The wave enemies: drawn in the same way, with a face for the fight screen but no portrait or cut-in. The giant's
// blows are shared poses of both his forms.
const RoleLook kEnemies[] = {{"Navy_Minion", 7}, {"Navy_Minion1", 7},    {"Navy_MinionAxe", 9},
                             {"Navy_FatMan", 6}, {"Navy_Giant", 3, 2.4}, {"Navy_Giant-B", 3, 2.4, "Navy_Giant"}};

std::string LookFile(const std::string& role) {
  return std::string(rift::testing::kSourceAssets) + "/Roles/" + role + "/look.yaml";
}

// The clip libraries of a role and of its attack objects, as paths the library loads.
std::vector<std::string> ClipPaths(const std::string& role) {
  std::vector<std::string> paths;
  const std::filesystem::path root = std::filesystem::path(rift::testing::kSourceAssets) / "Roles" / role;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().filename() != "clips.yaml") continue;
    auto relative = std::filesystem::relative(entry.path(), rift::testing::kSourceAssets).replace_extension();
    paths.push_back(relative.generic_string());
  }
  return paths;
}

class RoleLooks : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_GT(library.LoadFolder(std::string(rift::testing::kSourceAssets) + "/Poses"), 10); }
  PoseLibrary library;
};

TEST_F(RoleLooks, EveryFrameOfTheirClipsIsAPoseTheyPaint) {
  std::vector<RoleLook> all(std::begin(kRoles), std::end(kRoles));
  all.insert(all.end(), std::begin(kEnemies), std::end(kEnemies));
  for (const RoleLook& r : all) {
    SCOPED_TRACE(r.id);
    auto look = LoadLookFile(LookFile(r.id));
    ASSERT_TRUE(look);
    const auto paths = ClipPaths(r.clips ? r.clips : r.id);
    EXPECT_FALSE(paths.empty());
    test::ExpectEveryFrameIsAPoseOf(*look, library, paths);
  }
}

// Each look has an id of its own.
TEST_F(RoleLooks, EveryOwnPosePaintsAWholeFighter) {
  std::set<std::string> ids;
  std::vector<RoleLook> all(std::begin(kRoles), std::end(kRoles));
  all.insert(all.end(), std::begin(kEnemies), std::end(kEnemies));
  for (const RoleLook& r : all) {
    SCOPED_TRACE(r.id);
    std::vector<std::string> errors;
    auto look = LoadLookFile(LookFile(r.id), &errors);
    ASSERT_TRUE(look) << (errors.empty() ? "" : errors[0]);
    EXPECT_TRUE(errors.empty()) << errors[0];
    EXPECT_TRUE(ids.insert(look->id).second) << look->id;
    EXPECT_GE(look->poses.size(), r.ownPoses);
    for (const auto& [name, pose] : look->poses) {
      PuppetImage image = Paint(Figure(*look, pose), *look, {.scale = 0.25});
      EXPECT_GT(image.width * image.height, 60 * 20) << name;
      EXPECT_LT(image.width * image.height, 400 * 400) << name;
    }
  }
}

// A run that draws nothing gets empty pictures, but every one of them is there.
TEST_F(RoleLooks, FacePortraitAndCutInArePicturesOfTheLook) {
  for (const RoleLook& r : kRoles) {
    for (const char* picture : {"face", "portrait", "cutin"}) {
      const std::string path = std::string("Art/Roles/") + r.id + "/" + picture;
      auto sprite = Resources::Load<Sprite>(path);
      ASSERT_TRUE(sprite) << path;
      EXPECT_FALSE(sprite->texture) << path;
    }
  }
  for (const RoleLook& r : kEnemies) {
    const std::string path = std::string("Art/Roles/") + r.id + "/face";
    EXPECT_TRUE(Resources::Load<Sprite>(path)) << path;
  }
}

// The black outline of a role in one pose, on a canvas centred on its pivot: what a player reads at a glance.
struct Silhouette {
  static constexpr int kSize = 200;
  std::vector<uint8_t> inside = std::vector<uint8_t>(kSize * kSize, 0);
  int area = 0;
};

Silhouette Outline(const std::string& role, const std::string& poseName, const PoseLibrary& library, double size = 1) {
  Silhouette s;
  auto look = LoadLookFile(LookFile(role));
  const Pose* pose = look ? FindPose(*look, library, poseName) : nullptr;
  if (!pose) return s;
  PuppetImage image = Paint(Figure(*look, *pose), *look, {.scale = 0.25 * size});
  const int px = static_cast<int>(image.pivotX * image.width);
  const int py = static_cast<int>((1 - image.pivotY) * image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const int cx = x - px + Silhouette::kSize / 2, cy = y - py + Silhouette::kSize / 2;
      if (cx < 0 || cy < 0 || cx >= Silhouette::kSize || cy >= Silhouette::kSize) continue;
      if (image.rgba[(y * image.width + x) * 4 + 3] > 128 && !s.inside[cy * Silhouette::kSize + cx]) {
        s.inside[cy * Silhouette::kSize + cx] = 1;
        ++s.area;
      }
    }
  }
  return s;
}

// Of what either outline covers, the share both cover.
double Overlap(const Silhouette& a, const Silhouette& b) {
  int both = 0, either = 0;
  for (size_t i = 0; i < a.inside.size(); ++i) {
    both += a.inside[i] && b.inside[i];
    either += a.inside[i] || b.inside[i];
  }
  return either ? static_cast<double>(both) / either : 1;
}

TEST_F(RoleLooks, InBlackOutlineNoFighterIsTakenForAnother) {
  // The fighters among themselves, and the sailors of one wave among themselves (the giant's two forms share his
  // body and are told apart by their colours and his size).
  const std::vector<RoleLook> groups[] = {{std::begin(kRoles), std::end(kRoles)},
                                          {std::begin(kEnemies), std::end(kEnemies) - 1}};
  for (const auto& group : groups) {
    for (const char* pose : {"idle", "run"}) {
      std::vector<Silhouette> outlines;
      for (const RoleLook& r : group) {
        outlines.push_back(Outline(r.id, pose, library, r.size));
        ASSERT_GT(outlines.back().area, 1000) << r.id << " " << pose;
      }
      for (size_t a = 0; a < outlines.size(); ++a)
        for (size_t b = a + 1; b < outlines.size(); ++b)
          EXPECT_LT(Overlap(outlines[a], outlines[b]), 0.7) << group[a].id << "/" << group[b].id << " " << pose;
    }
  }
}

}  // namespace
}  // namespace rift::puppet
