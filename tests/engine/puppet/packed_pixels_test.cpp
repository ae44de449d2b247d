#include "engine/puppet/packed_pixels.h"

#include <gtest/gtest.h>

namespace rift::puppet {
namespace {

// Pixels from a list of (colour index, count) stretches; colour 0 is clear.
std::vector<uint8_t> Stretches(const std::vector<std::pair<int, int>>& stretches) {
  std::vector<uint8_t> out;
  for (auto [colour, count] : stretches)
    for (int i = 0; i < count; ++i)
      out.insert(out.end(), {uint8_t(colour * 37), uint8_t(colour * 11), uint8_t(colour), uint8_t(colour ? 255 : 0)});
  return out;
}

// Every pixel different from the one before it: nothing to fold.
std::vector<std::pair<int, int>> Ramp(int n) {
  std::vector<std::pair<int, int>> out;
  for (int i = 0; i < n; ++i) out.push_back({i % 7 + 1, 1});
  return out;
}

TEST(PackedPixels, UnpackGivesBackThePixels) {
  const std::vector<std::pair<const char*, std::vector<std::pair<int, int>>>> cases = {
      {"nothing", {}},
      {"one pixel", {{3, 1}}},
      {"a pair", {{3, 2}}},
      {"runs across the longest stretch", {{0, 127}, {1, 128}, {2, 129}, {0, 300}}},
      {"lone pixels between runs", {{1, 1}, {2, 5}, {3, 1}, {4, 1}, {2, 2}, {5, 1}}},
      {"a long stretch copied", Ramp(300)},
      {"a run at the very end", {{1, 1}, {2, 1}, {3, 2}}},
  };
  for (const auto& [name, stretches] : cases) {
    SCOPED_TRACE(name);
    const std::vector<uint8_t> rgba = Stretches(stretches);
    const std::vector<uint8_t> packed = PackPixels(rgba);
    EXPECT_EQ(UnpackPixels(packed, rgba.size() / 4), rgba);
  }
}

TEST(PackedPixels, AClearMarginTakesAFewBytesAndBrokenDataNone) {
  const std::vector<uint8_t> rgba = Stretches({{0, 5000}, {2, 40}, {0, 5000}});
  const std::vector<uint8_t> packed = PackPixels(rgba);
  EXPECT_LT(packed.size(), rgba.size() / 50);
  // Too few pixels, too many, or a stretch cut short: nothing rather than a picture out of place.
  EXPECT_TRUE(UnpackPixels(packed, 10039).empty());
  EXPECT_TRUE(UnpackPixels(packed, 10041).empty());
  std::vector<uint8_t> cut = PackPixels(Stretches(Ramp(9)));
  cut.pop_back();
  EXPECT_TRUE(UnpackPixels(cut, 9).empty());
}

}  // namespace
}  // namespace rift::puppet
