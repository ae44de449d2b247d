/*
 * Packs RGBA pixels into byte stretches and unpacks them. PackPixels walks the picture greedily,
 * writing a repeat wherever two or more neighbours match and a literal copy up to the next such
 * pair. UnpackPixels reverses it and checks each stretch against both buffers before touching
 * them.
 */
#include "engine/puppet/packed_pixels.h"

#include <algorithm>
#include <cstring>

namespace rift::puppet {

namespace {

// One byte opens a stretch of 1 to 128 pixels: with its high bit set, one pixel repeated; clear, the pixels as
// they are.
constexpr size_t kLongest = 128;
constexpr uint8_t kRun = 0x80;

bool Same(const uint8_t* a, const uint8_t* b) { return std::memcmp(a, b, 4) == 0; }

}  // namespace

std::vector<uint8_t> PackPixels(const std::vector<uint8_t>& rgba) {
  const size_t n = rgba.size() / 4;
  const uint8_t* px = rgba.data();
  std::vector<uint8_t> out;
  out.reserve(rgba.size() / 8);
  size_t i = 0;
  while (i < n) {
    size_t run = 1;
    while (i + run < n && run < kLongest && Same(px + (i + run) * 4, px + i * 4)) ++run;
    if (run >= 2) {
      // The low seven bits hold the length less one, so three equal pixels open with 0x82 and take
      // five bytes in place of twelve.
      out.push_back(static_cast<uint8_t>(kRun | (run - 1)));
      out.insert(out.end(), px + i * 4, px + i * 4 + 4);
      i += run;
      continue;
    }
    // Copied up to where two equal pixels begin a run.
    size_t copied = 1;
    // The pixel at i is known to differ from its neighbour, so counting starts at one. For A B C C
    // it stops at two: A B is copied and C C becomes a run.
    while (i + copied < n && copied < kLongest &&
           !(i + copied + 1 < n && Same(px + (i + copied) * 4, px + (i + copied + 1) * 4)))
      ++copied;
    out.push_back(static_cast<uint8_t>(copied - 1));
    out.insert(out.end(), px + i * 4, px + (i + copied) * 4);
    i += copied;
  }
  out.shrink_to_fit();
  return out;
}

std::vector<uint8_t> UnpackPixels(const std::vector<uint8_t>& packed, size_t pixels) {
  std::vector<uint8_t> out(pixels * 4);
  size_t at = 0, i = 0;
  while (i < packed.size()) {
    const uint8_t head = packed[i++];
    const size_t count = (head & ~kRun) + 1;
    const size_t bytes = head & kRun ? 4 : count * 4;
    if (at + count > pixels || i + bytes > packed.size()) return {};
    uint8_t* dst = out.data() + at * 4;
    if (head & kRun) {
      for (size_t k = 0; k < count; ++k) std::memcpy(dst + k * 4, &packed[i], 4);
    } else {
      std::memcpy(dst, &packed[i], bytes);
    }
    i += bytes;
    at += count;
  }
  // Too few pixels is a failure as well, so a short picture never comes back.
  if (at != pixels) return {};
  return out;
}

}  // namespace rift::puppet
