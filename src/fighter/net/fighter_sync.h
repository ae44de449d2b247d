// The synchronised fields of a fighter on the wire: the full state when a device first sees the fighter, and
// change messages of three blocks (sprite, fighter body, fighter), each led by the whole change mask and holding
// that level's changed fields in change-bit order. Ints are variable-length, floats four bytes, bools one byte.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace rift {

class FighterMain;

class FighterSync {
 public:
  FighterSync() = delete;

  static std::vector<uint8_t> WriteFullState(const FighterMain& fighter);
  static std::vector<uint8_t> WriteChanges(const FighterMain& fighter, uint64_t mask);
  // Both return false, changing nothing after the point of failure, for a message that ends early.
  static bool ReadFullState(FighterMain& fighter, std::span<const uint8_t> data);
  static bool ReadChanges(FighterMain& fighter, std::span<const uint8_t> data);

 private:
  class Writer;
  class Reader;
  static void WriteLevel(const FighterMain& f, Writer& io, uint64_t mask, uint64_t levelBits);
  static bool ReadLevel(FighterMain& f, Reader& r, uint64_t mask, uint64_t levelBits);
};

}  // namespace rift
