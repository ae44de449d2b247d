// 佐助's look in each of his own poses, and every frame of his clips a pose it can paint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/puppet/figure.h"
#include "engine/puppet/look.h"
#include "engine/puppet/painter.h"
#include "engine/puppet/pose.h"
#include "engine/puppet/puppet_frames.h"

namespace rift::puppet {
namespace {

std::shared_ptr<Look> SasukeLook(std::vector<std::string>* errors = nullptr) {
  return LoadLookFile(std::string(RIFT_SOURCE_ASSETS) + "/Roles/Sasuke/look.yaml", errors);
}

TEST(SasukeLook, EveryFrameOfHisClipsIsAPoseOfHisLook) {
  PoseLibrary library;
  ASSERT_GT(library.LoadFolder(std::string(RIFT_SOURCE_ASSETS) + "/Poses"), 10);
  auto look = SasukeLook();
  ASSERT_TRUE(look);
  auto clips = ClipLibrary::Load("Roles/Sasuke/clips");
  ASSERT_TRUE(clips);
  for (const auto& clip : clips->clips()) {
    for (const AnimationFrame& f : clip->frames) {
      if (f.IsPicture()) continue;
      PoseFrame want;
      ASSERT_TRUE(ParseFrame(f.sprite, f.tags, want)) << clip->label << " " << f.sprite;
      EXPECT_NE(FindPose(*look, library, want.pose), nullptr) << clip->label << " " << want.pose;
      if (!want.blendTo.empty()) {
        EXPECT_NE(FindPose(*look, library, want.blendTo), nullptr) << clip->label << " " << want.blendTo;
      }
    }
  }
}

TEST(SasukeLook, EveryOwnPosePaintsAWholeFighter) {
  std::vector<std::string> errors;
  auto look = SasukeLook(&errors);
  ASSERT_TRUE(look) << (errors.empty() ? "" : errors[0]);
  EXPECT_TRUE(errors.empty()) << errors[0];
  ASSERT_GT(look->poses.size(), 20u);
  for (const auto& [name, pose] : look->poses) {
    Figure figure(*look, pose);
    PuppetImage image = Paint(figure, *look, {.scale = 0.25});
    EXPECT_GT(image.width * image.height, 60 * 20) << name;
    EXPECT_LT(image.width * image.height, 400 * 400) << name;
  }
}

}  // namespace
}  // namespace rift::puppet
