// Renders the demo look in every library pose and writes a contact sheet for review.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/puppet/look.h"
#include "engine/puppet/pose.h"
#include "engine/puppet/sheet.h"

namespace rift::puppet {
namespace {

TEST(PuppetSheet, WritesEveryLibraryPose) {
  PoseLibrary library;
  ASSERT_GT(library.LoadFolder(std::string(RIFT_SOURCE_ASSETS) + "/Poses"), 10);
  std::vector<std::string> errors;
  auto look = LoadLookFile(std::string(RIFT_SOURCE_ASSETS) + "/Puppets/lanren.yaml", &errors);
  ASSERT_TRUE(look) << (errors.empty() ? "" : errors[0]);
  auto out = std::filesystem::temp_directory_path() / "rift-puppet-sheet.png";
  ASSERT_TRUE(WriteSheet(*look, library, library.Names(), out.string()));
  EXPECT_GT(std::filesystem::file_size(out), 10000u);
  std::cout << "sheet: " << out.string() << "\n";
}

}  // namespace
}  // namespace rift::puppet
