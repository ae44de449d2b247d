// 鸣人's look in each of his own poses and his strikes as they play. With RIFT_PUPPET_SHEET_DIR set, also writes
// the review sheet of his moves there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/puppet/figure.h"
#include "engine/puppet/look.h"
#include "engine/puppet/painter.h"
#include "engine/puppet/pose.h"
#include "engine/puppet/sheet.h"

namespace rift::puppet {
namespace {

TEST(NarutoLook, EveryOwnPosePaintsAWholeFighter) {
  PoseLibrary library;
  ASSERT_GT(library.LoadFolder(std::string(RIFT_SOURCE_ASSETS) + "/Poses"), 10);
  std::vector<std::string> errors;
  auto look = LoadLookFile(std::string(RIFT_SOURCE_ASSETS) + "/Roles/Naruto/look.yaml", &errors);
  ASSERT_TRUE(look) << (errors.empty() ? "" : errors[0]);
  EXPECT_TRUE(errors.empty()) << errors[0];
  ASSERT_GT(look->poses.size(), 15u);
  for (const auto& [name, pose] : look->poses) {
    Figure figure(*look, pose);
    PuppetImage image = Paint(figure, *look, {.scale = 0.25});
    EXPECT_GT(image.width * image.height, 60 * 20) << name;
    EXPECT_LT(image.width * image.height, 400 * 400) << name;
  }

  const char* dir = std::getenv("RIFT_PUPPET_SHEET_DIR");
  if (!dir) return;
  std::vector<PoseFrame> cells;
  for (const auto& entry : look->poses) cells.push_back({.pose = entry.first, .smear = !entry.second.smear.empty()});
  while (cells.size() % 8) cells.push_back({.pose = "none"});
  for (double t : {0.0, 0.5}) cells.push_back({.pose = "jab_ready", .blendTo = "jab", .blend = t});
  for (double t : {0.0, 0.5}) cells.push_back({.pose = "jab", .blendTo = "cross", .blend = t, .smear = t == 0});
  for (double t : {0.0, 0.5}) cells.push_back({.pose = "hook_wind", .blendTo = "hook", .blend = t});
  for (double t : {0.0, 0.5}) cells.push_back({.pose = "hook", .blendTo = "uppercut", .blend = t, .smear = t == 0});
  auto out = std::filesystem::path(dir) / "Naruto_moves.png";
  EXPECT_TRUE(WriteSheet(*look, library, cells, out.string()));
}

}  // namespace
}  // namespace rift::puppet
