/*
 * Turns message values into bytes and back. NetWriter appends to one vector, while NetReader moves
 * pos_ through a block it does not own and keeps pos_ at or below size_, so size_ - pos_ cannot
 * wrap. Lengths travel as variable-length integers and are checked in Count before the content is
 * touched.
 */
#include "engine/net/net_buffer.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace rift::net {

// Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes AC 02.
void NetWriter::U64(uint64_t v) {
  while (v >= 0x80) {
    bytes_.push_back(static_cast<uint8_t>(v | 0x80));
    v >>= 7;
  }
  bytes_.push_back(static_cast<uint8_t>(v));
}

void NetWriter::I64(int64_t v) { U64((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }

void NetWriter::Float(float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, 4);
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void NetWriter::String(std::string_view s) {
  U64(s.size());
  Raw(s.data(), s.size());
}

void NetWriter::Raw(const void* data, size_t size) {
  auto* p = static_cast<const uint8_t*>(data);
  bytes_.insert(bytes_.end(), p, p + size);
}

uint64_t NetReader::U64() {
  uint64_t v = 0;
  for (int shift = 0; shift < 64; shift += 7) {
    if (!ok_ || pos_ >= size_) {
      ok_ = false;
      return 0;
    }
    uint8_t b = data_[pos_++];
    if (shift == 63 && b > 1) break;  // more than 64 bits
    v |= static_cast<uint64_t>(b & 0x7f) << shift;
    if (!(b & 0x80)) return v;
  }
  ok_ = false;
  return 0;
}

// Undoes the zig-zag: an odd value is halved and then has every bit flipped, so 3 becomes 1 and
// then -2.
int64_t NetReader::I64() {
  uint64_t v = U64();
  return static_cast<int64_t>((v >> 1) ^ (~(v & 1) + 1));
}

int NetReader::Int() {
  int64_t v = I64();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) ok_ = false;
  return ok_ ? static_cast<int>(v) : 0;
}

bool NetReader::Bool() {
  if (!ok_ || pos_ >= size_ || data_[pos_] > 1) {
    ok_ = false;
    return false;
  }
  return data_[pos_++] == 1;
}

float NetReader::Float() {
  if (!ok_ || size_ - pos_ < 4) {
    ok_ = false;
    return 0;
  }
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(data_[pos_++]) << (8 * i);
  float v;
  std::memcpy(&v, &bits, 4);
  if (!std::isfinite(v)) {
    ok_ = false;
    return 0;
  }
  return v;
}

std::string NetReader::String() {
  size_t n = Count(1);
  if (!ok_) return {};
  std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
  pos_ += n;
  return s;
}

size_t NetReader::Count(size_t minItemSize) {
  uint64_t n = U64();
  // Dividing avoids the overflow that n * minItemSize could have. With 10 bytes left and items of
  // 4, a count of 3 fails, since 10 / 4 is 2.
  if (!ok_ || minItemSize == 0 || n > (size_ - pos_) / minItemSize) {
    ok_ = false;
    return 0;
  }
  return static_cast<size_t>(n);
}

}  // namespace rift::net
