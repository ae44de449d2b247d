// Renders the demo look in every library pose and writes a contact sheet for review.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/puppet/look.h"
#include "engine/puppet/pose.h"
#include "engine/puppet/puppet_frames.h"
#include "engine/puppet/sheet.h"

namespace rift::puppet {
namespace {

class PuppetSheet : public ::testing::TestWithParam<const char*> {};

TEST_P(PuppetSheet, WritesEveryLibraryPose) {
  PoseLibrary library;
  ASSERT_GT(library.LoadFolder(std::string(RIFT_SOURCE_ASSETS) + "/Poses"), 10);
  std::vector<std::string> errors;
  auto look = LoadLookFile(std::string(RIFT_SOURCE_ASSETS) + "/Puppets/" + GetParam() + ".yaml", &errors);
  ASSERT_TRUE(look) << (errors.empty() ? "" : errors[0]);
  auto out = std::filesystem::temp_directory_path() / (std::string("rift-puppet-") + GetParam() + ".png");
  std::vector<FrameSpec> cells;
  for (const std::string& name : library.Names()) cells.push_back({.pose = name});
  // A slash at 24 pictures a second from three keys: wind-up, strike with its trail, follow-through.
  while (cells.size() % 8) cells.push_back({.pose = "none"});
  for (double t : {0.0, 0.5}) cells.push_back({.pose = "wind", .blendTo = "slash", .blend = t});
  for (double t : {0.0, 0.34, 0.67})
    cells.push_back({.pose = "slash", .blendTo = "slash_follow", .blend = t, .smear = t == 0});
  for (double t : {0.0, 0.5, 1.0}) cells.push_back({.pose = "slash_follow", .blendTo = "idle", .blend = t});
  ASSERT_TRUE(WriteSheet(*look, library, cells, out.string()));
  EXPECT_GT(std::filesystem::file_size(out), 10000u);
  std::cout << "sheet: " << out.string() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Looks, PuppetSheet, ::testing::Values("lanren", "tiezong"));

}  // namespace
}  // namespace rift::puppet
