// Every picture of 一护's own clips is a pose his look can paint; with RIFT_PUPPET_SHEET_DIR set, his clips are
// also written there as a contact sheet, one clip a row, for looking at beside the reference art.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/test_paths.h"
#include "engine/anim/animation_clip.h"
#include "engine/puppet/figure.h"
#include "engine/puppet/look.h"
#include "engine/puppet/painter.h"
#include "engine/puppet/puppet_frames.h"
#include "engine/puppet/sheet.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"

namespace rift::puppet {
namespace {

TEST(IchigoLook, EveryFrameOfHisClipsPaintsAWholeFighter) {
  PoseLibrary library;
  ASSERT_GT(library.LoadFolder(std::string(rift::testing::kSourceAssets) + "/Poses"), 10);
  std::vector<std::string> errors;
  auto look = LoadLookFile(std::string(rift::testing::kSourceAssets) + "/Roles/Ichigo/look.yaml", &errors);
  ASSERT_TRUE(look) << (errors.empty() ? "" : errors[0]);
  auto clips = ClipLibrary::Load("Roles/Ichigo/clips");
  ASSERT_TRUE(clips);

  const int columns = 12;
  std::vector<PoseFrame> cells;
  for (const auto& clip : clips->clips()) {
    if (clip->file.find("Ichigo") == std::string::npos) continue;  // his own states, not the inherited ones
    size_t row = cells.size();
    for (const AnimationFrame& f : clip->frames) {
      PoseFrame want;
      ASSERT_TRUE(ParseFrame(f.sprite, f.tags, want)) << clip->label << " " << f.sprite;
      ASSERT_NE(FindPose(*look, library, want.pose), nullptr) << clip->label << " " << want.pose;
      if (!want.blendTo.empty()) {
        ASSERT_NE(FindPose(*look, library, want.blendTo), nullptr) << clip->label;
      }
      cells.push_back(want);
    }
    cells.resize(row + (cells.size() - row + columns - 1) / columns * columns, {.pose = "none"});
  }
  for (const PoseFrame& want : cells) {
    if (want.pose == "none") continue;
    Pose pose = *FindPose(*look, library, want.pose);
    if (!want.blendTo.empty()) pose = Blend(pose, *FindPose(*look, library, want.blendTo), want.blend);
    PuppetImage image = Paint(Figure(*look, pose), *look, {.scale = 0.25});
    EXPECT_GT(image.width * image.height, 60 * 20) << want.pose;
  }

  const char* dir = std::getenv("RIFT_PUPPET_SHEET_DIR");
  if (!dir) return;
  auto out = std::filesystem::path(dir) / "Ichigo_clips.png";
  EXPECT_TRUE(WriteSheet(*look, library, cells, out.string(), {.scale = 0.4, .columns = columns}));
  std::cout << "sheet: " << out.string() << "\n";
}

}  // namespace
}  // namespace rift::puppet
