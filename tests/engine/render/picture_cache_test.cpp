#include "engine/render/picture_cache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace rift {
namespace {

namespace fs = std::filesystem;

class PictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("rift-picture-cache-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "content");
    previousFolder_ = PictureCache::Folder();
    PictureCache::SetFolder((root_ / "cache").string());
  }
  void TearDown() override {
    PictureCache::SetFolder(previousFolder_);
    fs::remove_all(root_);
  }
  void WriteSource(const std::string& bytes) { std::ofstream(root_ / "content" / "a.png", std::ios::binary) << bytes; }
  size_t Entries() const {
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root_ / "cache")) ++n;
    return n;
  }

  fs::path root_;
  std::string previousFolder_;
};

TEST_F(PictureCacheTest, APictureReachedThroughLinksSharesTheEntryOfItsFileAndAChangedFileMissesIt) {
  WriteSource("first");
  fs::create_directory_symlink(root_ / "content", root_ / "linked");
  const std::string direct = (root_ / "content" / "a.png").string();
  const std::string linked = (root_ / "linked" / "a.png").string();
  const PictureInfo info{.width = 2, .height = 1, .opaque = true};
  const std::vector<uint8_t> pixels{1, 2, 3, 4, 5, 6, 7, 8};

  ASSERT_TRUE(PictureCache::Write(linked, info, pixels));
  PictureInfo read;
  ASSERT_TRUE(PictureCache::ReadInfo(direct, read));
  EXPECT_EQ(read.width, 2);
  EXPECT_TRUE(read.opaque);
  std::vector<uint8_t> readPixels;
  ASSERT_TRUE(PictureCache::ReadPixels(linked, readPixels));
  EXPECT_EQ(readPixels, pixels);
  ASSERT_TRUE(PictureCache::Write(direct, info, pixels));
  EXPECT_EQ(Entries(), 1u);

  WriteSource("second, longer");
  EXPECT_FALSE(PictureCache::ReadInfo(direct, read));
  EXPECT_FALSE(PictureCache::ReadPixels(linked, readPixels));
  fs::remove(root_ / "content" / "a.png");
  EXPECT_FALSE(PictureCache::ReadInfo(linked, read));
}

}  // namespace
}  // namespace rift
