// Every look in every shared pose. With RIFT_PUPPET_SHEET_DIR set, also writes each look's contact sheet
// there, for reviewing the drawing beside the reference art.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "fixtures/test_paths.h"
#include "engine/puppet/figure.h"
#include "engine/puppet/look.h"
#include "engine/puppet/painter.h"
#include "engine/puppet/pose.h"
#include "engine/puppet/puppet_frames.h"
#include "engine/puppet/sheet.h"

namespace rift::puppet {
namespace {

class EveryPose : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryPose, PaintsAWholeFighter) {
  PoseLibrary library;
  ASSERT_GT(library.LoadFolder(std::string(rift::testing::kSourceAssets) + "/Poses"), 10);
  std::vector<std::string> errors;
  auto look = LoadLookFile(std::string(rift::testing::kSourceAssets) + "/" + GetParam() + ".yaml", &errors);
  ASSERT_TRUE(look) << (errors.empty() ? "" : errors[0]);
  for (const std::string& name : library.Names()) {
    Figure figure(*look, *FindPose(*look, library, name));
    PuppetImage image = Paint(figure, *look, {.scale = 0.25});
    // A solver that fails or a part that goes to infinity leaves nothing, or a speck, on the picture.
    EXPECT_GT(image.width * image.height, 60 * 20) << name;
    EXPECT_LT(image.width * image.height, 400 * 400) << name;
  }

  const char* dir = std::getenv("RIFT_PUPPET_SHEET_DIR");
  if (!dir) return;
  std::vector<PoseFrame> cells;
  for (const std::string& name : library.Names()) cells.push_back({.pose = name});
  // A slash at 24 pictures a second from three keys: wind-up, strike with its trail, follow-through.
  while (cells.size() % 8) cells.push_back({.pose = "none"});
  for (double t : {0.0, 0.5}) cells.push_back({.pose = "wind", .blendTo = "slash", .blend = t});
  for (double t : {0.0, 0.34, 0.67})
    cells.push_back({.pose = "slash", .blendTo = "slash_follow", .blend = t, .smear = t == 0});
  for (double t : {0.0, 0.5, 1.0}) cells.push_back({.pose = "slash_follow", .blendTo = "idle", .blend = t});
  std::string file = GetParam();
  std::replace(file.begin(), file.end(), '/', '_');
  auto out = std::filesystem::path(dir) / (file + ".png");
  EXPECT_TRUE(WriteSheet(*look, library, cells, out.string()));
  std::cout << "sheet: " << out.string() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Looks, EveryPose,
                         ::testing::Values("Puppets/lanren", "Puppets/tiezong", "Roles/Ichigo/look",
                                           "Roles/Naruto/look"));

}  // namespace
}  // namespace rift::puppet
