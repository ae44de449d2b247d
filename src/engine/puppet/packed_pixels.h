// A painted frame's pixels kept small until the frame is first drawn. A puppet frame is mostly clear margin and
// flat fill, so runs of one colour are kept once: a fight paints every pose of its fighters ahead, and most of them
// wait, many never shown, as a fraction of their size instead of as a whole texture each.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rift::puppet {

// RGBA pixels, four bytes each, in the same order, as runs of one pixel repeated and stretches copied as they are.
std::vector<uint8_t> PackPixels(const std::vector<uint8_t>& rgba);
// The pixels again; empty when `packed` does not make `pixels` pixels.
std::vector<uint8_t> UnpackPixels(const std::vector<uint8_t>& packed, size_t pixels);

}  // namespace rift::puppet
