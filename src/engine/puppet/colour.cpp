/*
 * Reads six-digit hex colours into channels from 0 to 1 and blends them channel by channel, with
 * no clamping.
 */
#include "engine/puppet/colour.h"

namespace rift::puppet {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool ParseHex(std::string_view text, Colour& out) {
  if (!text.empty() && text[0] == '#') text.remove_prefix(1);
  if (text.size() != 6) return false;
  double v[3];
  for (int i = 0; i < 3; ++i) {
    int hi = HexDigit(text[i * 2]), lo = HexDigit(text[i * 2 + 1]);
    if (hi < 0 || lo < 0) return false;
    // "80" gives 8 * 16 + 0 = 128, stored as about 0.502.
    v[i] = (hi * 16 + lo) / 255.0;
  }
  out = {v[0], v[1], v[2]};
  return true;
}

Colour Hex(std::string_view text) {
  Colour c;
  // A failed parse leaves c black, because ParseHex writes its result only after all three pairs
  // have passed.
  ParseHex(text, c);
  return c;
}

Colour Mix(Colour a, Colour b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour Multiply(Colour a, Colour b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }

}  // namespace rift::puppet
