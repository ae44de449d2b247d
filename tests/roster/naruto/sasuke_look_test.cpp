// 佐助's look in each of his own poses, and every frame of his clips a pose it can paint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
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

// Checks his look in three ways: the pose names in his clips must resolve, his own poses must
// paint at a plausible size, and his outline must differ from the other fighters'. The first check
// parses each clip frame and looks its poses up in his look together with the shared library. The
// last one paints through Outline, which reduces the image to a Silhouette, and Overlap scores two
// of those. Each test loads its own look and library, so no state passes between them.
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
      // A frame in the middle of a blend names a second pose, which must resolve as well; an empty
      // name means there is no blend.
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
  // The message is evaluated only when the check fails, so errors[0] is not read from an empty
  // list.
  EXPECT_TRUE(errors.empty()) << errors[0];
  ASSERT_GT(look->poses.size(), 20u);
  for (const auto& [name, pose] : look->poses) {
    Figure figure(*look, pose);
    PuppetImage image = Paint(figure, *look, {.scale = 0.25});
    // The limits apply to the area of the image, not to each side: 30 by 50 gives 1500 pixels and
    // passes the lower limit of 1200.
    EXPECT_GT(image.width * image.height, 60 * 20) << name;
    EXPECT_LT(image.width * image.height, 400 * 400) << name;
  }
}

// The black outline of a role in one pose, on a canvas centred on its pivot: what a player reads at a glance.
struct Silhouette {
  static constexpr int kSize = 200;
  std::vector<uint8_t> inside = std::vector<uint8_t>(kSize * kSize, 0);
  int area = 0;
};

// A missing look or pose gives back an empty silhouette with area 0, which the caller's area check
// turns into a failure.
Silhouette Outline(const std::string& role, const std::string& poseName, const PoseLibrary& library) {
  Silhouette s;
  auto look = LoadLookFile(std::string(RIFT_SOURCE_ASSETS) + "/Roles/" + role + "/look.yaml");
  const Pose* pose = look ? FindPose(*look, library, poseName) : nullptr;
  if (!pose) return s;
  Figure figure(*look, *pose);
  PuppetImage image = Paint(figure, *look, {.scale = 0.25});
  // The pivot is a fraction of the image with its height measured from the bottom, while rows
  // count from the top: pivotY 0.25 in an image 80 high is row 60.
  int px = static_cast<int>(image.pivotX * image.width), py = static_cast<int>((1 - image.pivotY) * image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // The pivot pixel lands on cell (100, 100), which lines up outlines from images of different
      // sizes; what falls off the canvas is dropped.
      int cx = x - px + Silhouette::kSize / 2, cy = y - py + Silhouette::kSize / 2;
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
  // Two outlines of 3000 cells sharing 2000 cover 4000 together and score 0.5. Two empty ones
  // score 1, which also avoids dividing by zero.
  return either ? static_cast<double>(both) / either : 1;
}

// In black outline, standing and running, he is not taken for either of the others. With RIFT_PUPPET_SHEET_DIR
// set, the outlines are written there side by side as a picture.
TEST(SasukeLook, HisOutlineIsToldApartFromTheOtherFighters) {
  PoseLibrary library;
  ASSERT_GT(library.LoadFolder(std::string(RIFT_SOURCE_ASSETS) + "/Poses"), 10);
  const std::vector<std::string> roles{"Sasuke", "Naruto", "Ichigo"};
  std::vector<Silhouette> row;
  for (const char* pose : {"idle", "run"}) {
    std::vector<Silhouette> outlines;
    for (const auto& role : roles) {
      outlines.push_back(Outline(role, pose, library));
      // An empty outline would overlap a drawn one by 0 and pass the limit below, so each must
      // first cover a real area.
      ASSERT_GT(outlines.back().area, 1000) << role << " " << pose;
      row.push_back(outlines.back());
    }
    for (size_t other = 1; other < roles.size(); ++other) {
      EXPECT_LT(Overlap(outlines[0], outlines[other]), 0.7) << roles[other] << " " << pose;
    }
  }
  const char* dir = std::getenv("RIFT_PUPPET_SHEET_DIR");
  if (!dir) return;
  const int n = static_cast<int>(row.size()), size = Silhouette::kSize;
  std::ofstream out(std::string(dir) + "/silhouettes.pgm", std::ios::binary);
  out << "P5 " << n * size << " " << size << " 255\n";
  // Rows are the outer loop because a scanline of the picture crosses all the outlines: two poses
  // of three roles make it 1200 by 200.
  for (int y = 0; y < size; ++y)
    for (int i = 0; i < n; ++i)
      for (int x = 0; x < size; ++x) out.put(static_cast<char>(row[i].inside[y * size + x] ? 0 : 255));
}

}  // namespace
}  // namespace rift::puppet
