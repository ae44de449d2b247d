// The picture cache's folder stays bounded: entries of pictures that are gone or changed go, and beyond the size
// bound the ones used least recently; a picture reached through links has one entry; an entry reads in bands.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/render/picture_cache.h"

namespace rift::test {
namespace {

namespace fs = std::filesystem;

class PictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::path(::testing::TempDir()) / ("picture-cache-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "art");
    kept = PictureCache::Folder();
    PictureCache::SetFolder((root / "cache").string());
  }
  void TearDown() override {
    PictureCache::SetFolder(kept);
    fs::remove_all(root);
  }

  // A picture file and its entry, written now; returns the entry's path.
  fs::path Picture(const std::string& name, const std::string& content = "png") {
    const std::string file = (root / "art" / name).string();
    std::ofstream(file, std::ios::binary) << content;
    const std::set<fs::path> before = Entries();
    const PictureInfo info{.width = 4, .height = 4};
    EXPECT_TRUE(PictureCache::Write(file, info, std::vector<uint8_t>(4 * 4 * 4, 200)));
    for (const fs::path& entry : Entries())
      if (!before.contains(entry)) return entry;
    ADD_FAILURE() << "no new entry for " << name;
    return {};
  }
  std::set<fs::path> Entries() const {
    std::set<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(root / "cache", ec))
      if (e.path().extension() == ".pic") out.insert(e.path());
    return out;
  }
  static void Age(const fs::path& entry, std::chrono::hours hours) {
    fs::last_write_time(entry, fs::file_time_type::clock::now() - hours);
  }
  std::string File(const std::string& name) const { return (root / "art" / name).string(); }

  fs::path root;
  std::string kept;
};

TEST_F(PictureCacheTest, EntriesOfPicturesGoneOrChangedAndHalfWrittenOnesAreDropped) {
  const fs::path stays = Picture("stays.png");
  const fs::path gone = Picture("gone.png");
  const fs::path changed = Picture("changed.png");
  fs::remove(File("gone.png"));
  std::ofstream(File("changed.png"), std::ios::binary) << "a longer picture";
  // A write aside left by a run that ended during it, and one being written now.
  const fs::path abandoned = stays.string() + ".123.4";
  const fs::path writing = stays.string() + ".567.8";
  std::ofstream(abandoned) << "half";
  std::ofstream(writing) << "half";
  Age(abandoned, std::chrono::hours(2));

  const PictureCache::Tidied tidied = PictureCache::Tidy();
  EXPECT_EQ(tidied.dropped, 3);
  EXPECT_EQ(Entries(), std::set<fs::path>{stays});
  EXPECT_EQ(tidied.keptBytes, fs::file_size(stays));
  EXPECT_FALSE(fs::exists(abandoned));
  EXPECT_TRUE(fs::exists(writing));
  PictureInfo info;
  EXPECT_TRUE(PictureCache::ReadInfo(File("stays.png"), info));
  EXPECT_FALSE(PictureCache::ReadInfo(File("gone.png"), info));
}

TEST_F(PictureCacheTest, BeyondTheBoundTheEntriesUsedLeastRecentlyGo) {
  const fs::path old = Picture("old1.png");
  const fs::path older = Picture("old2.png");
  const fs::path read = Picture("read.png");
  const fs::path fresh = Picture("new1.png");
  Age(old, std::chrono::hours(48));
  Age(older, std::chrono::hours(72));
  Age(read, std::chrono::hours(96));
  // Read in this run: its time is its use, not its write.
  PictureInfo info;
  ASSERT_TRUE(PictureCache::ReadInfo(File("read.png"), info));
  EXPECT_EQ(info.width, 4);

  const uint64_t each = fs::file_size(fresh);
  const PictureCache::Tidied tidied = PictureCache::Tidy(3 * each);
  EXPECT_EQ(tidied.dropped, 1);
  EXPECT_EQ(tidied.keptBytes, 3 * each);
  EXPECT_EQ(Entries(), (std::set<fs::path>{old, read, fresh}));

  EXPECT_EQ(PictureCache::Tidy(each).dropped, 2);
  ASSERT_EQ(Entries().size(), 1u);
  EXPECT_FALSE(Entries().contains(old));
}

TEST_F(PictureCacheTest, APictureReachedThroughLinksSharesTheEntryOfItsFileAndAChangedFileMissesIt) {
  Picture("linked.png");
  fs::create_directory_symlink(root / "art", root / "links");
  const std::string linked = (root / "links" / "linked.png").string();
  PictureInfo info;
  ASSERT_TRUE(PictureCache::ReadInfo(linked, info));
  EXPECT_EQ(info.width, 4);
  std::vector<uint8_t> pixels;
  ASSERT_TRUE(PictureCache::ReadPixels(linked, pixels));
  EXPECT_EQ(pixels, std::vector<uint8_t>(4 * 4 * 4, 200));
  ASSERT_TRUE(PictureCache::Write(linked, info, pixels));
  EXPECT_EQ(Entries().size(), 1u);

  std::ofstream(File("linked.png"), std::ios::binary) << "a longer picture";
  EXPECT_FALSE(PictureCache::ReadInfo(linked, info));
  EXPECT_FALSE(PictureCache::ReadPixels(File("linked.png"), pixels));
}

// Read a band at a time, the entry gives the same rows as read whole, the last band holding what is left; an
// entry cut short fails.
TEST_F(PictureCacheTest, BandsOfAnEntryAreItsRowsInOrder) {
  const std::string file = File("tall.png");
  std::ofstream(file, std::ios::binary) << "png";
  std::vector<uint8_t> rgba(2 * 5 * 4);
  for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i);
  ASSERT_TRUE(PictureCache::Write(file, PictureInfo{.width = 2, .height = 5}, rgba));
  std::vector<uint8_t> joined;
  std::vector<std::pair<int, int>> bands;
  ASSERT_TRUE(PictureCache::ReadBands(file, 2, [&](int top, int rows, uint8_t* data) {
    bands.emplace_back(top, rows);
    joined.insert(joined.end(), data, data + 2 * 4 * rows);
  }));
  EXPECT_EQ(bands, (std::vector<std::pair<int, int>>{{0, 2}, {2, 2}, {4, 1}}));
  EXPECT_EQ(joined, rgba);

  const fs::path entry = *Entries().begin();
  fs::resize_file(entry, fs::file_size(entry) - 4);
  EXPECT_FALSE(PictureCache::ReadBands(file, 2, [](int, int, uint8_t*) {}));
}

}  // namespace
}  // namespace rift::test
