// 鸣人's look in each of his own poses. With RIFT_PUPPET_SHEET_DIR set, also writes the review sheet of his
// clips there, one row a clip.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <yaml-cpp/yaml.h>

#include "engine/anim/animation_clip.h"
#include "engine/puppet/figure.h"
#include "engine/puppet/look.h"
#include "engine/puppet/painter.h"
#include "engine/puppet/pose.h"
#include "engine/puppet/puppet_frames.h"
#include "engine/puppet/sheet.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"

namespace rift::puppet {
namespace {

// Every picture of his clips and of his clones' clips names a pose his look can paint, so none shows a stand-in.
TEST(NarutoLook, EveryFrameOfHisClipsIsAPoseOfHisLook) {
  PoseLibrary library;
  ASSERT_GT(library.LoadFolder(std::string(RIFT_SOURCE_ASSETS) + "/Poses"), 10);
  auto look = LoadLookFile(std::string(RIFT_SOURCE_ASSETS) + "/Roles/Naruto/look.yaml");
  ASSERT_TRUE(look);
  for (const char* path : {"Roles/Naruto/clips", "Roles/Naruto/Attackers/clips", "Roles/Naruto/Attackers/Fenshen/clips",
                           "Roles/Naruto/Attackers/FenshenDown/clips"}) {
    auto clips = ClipLibrary::Load(path);
    ASSERT_TRUE(clips) << path;
    for (const auto& clip : clips->clips()) {
      for (const AnimationFrame& f : clip->frames) {
        if (f.IsPicture()) continue;
        PoseFrame want;
        ASSERT_TRUE(ParseFrame(f.sprite, f.tags, want)) << clip->label << " " << f.sprite;
        EXPECT_NE(FindPose(*look, library, want.pose), nullptr) << clip->label << " " << want.pose;
        if (!want.blendTo.empty()) {
          EXPECT_NE(FindPose(*look, library, want.blendTo), nullptr) << clip->label;
        }
      }
    }
  }
}

// Every role's look is a file named look.yaml; the painted pictures of two roles in the same pose must not be
// taken for one another.
TEST(NarutoLook, HisLookIsToldApartFromAnotherRolesLook) {
  auto naruto = LoadLookFile(std::string(RIFT_SOURCE_ASSETS) + "/Roles/Naruto/look.yaml");
  auto ichigo = LoadLookFile(std::string(RIFT_SOURCE_ASSETS) + "/Roles/Ichigo/look.yaml");
  ASSERT_TRUE(naruto && ichigo);
  EXPECT_NE(naruto->id, ichigo->id);
}

// His face, portrait and cut-in are pictures of the same look; a run that draws nothing gets empty ones.
TEST(NarutoLook, HisFacePortraitAndCutInComeFromHisLook) {
  for (const char* path : {"Art/Roles/Naruto/face", "Art/Roles/Naruto/portrait", "Art/Roles/Naruto/cutin"}) {
    auto sprite = Resources::Load<Sprite>(path);
    ASSERT_TRUE(sprite) << path;
    EXPECT_FALSE(sprite->texture) << path;
  }
}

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
  // One row per clip of his own, every drawn frame of it in order.
  constexpr int kColumns = 14;
  std::vector<PoseFrame> cells;
  YAML::Node clips = YAML::LoadFile(std::string(RIFT_SOURCE_ASSETS) + "/Roles/Naruto/clips.yaml");
  for (const auto& state : clips) {
    if (!state.second.IsMap()) continue;
    size_t rowStart = cells.size();
    for (const auto& frame : state.second["frames"]) {
      std::istringstream words(frame.as<std::string>());
      std::string pose, duration, tag;
      words >> pose >> duration;
      std::vector<std::string> tags;
      while (words >> tag) tags.push_back(tag);
      PoseFrame cell;
      if (ParseFrame(pose, tags, cell) && cells.size() - rowStart < kColumns) cells.push_back(cell);
    }
    while (cells.size() % kColumns) cells.push_back({.pose = "none"});
  }
  auto out = std::filesystem::path(dir) / "Naruto_moves.png";
  EXPECT_TRUE(WriteSheet(*look, library, cells, out.string(), {.scale = 0.4, .columns = kColumns}));
}

}  // namespace
}  // namespace rift::puppet
