// Colours of the puppet painter and the fixed inks every look shares.
#pragma once
#include <string_view>

namespace rift::puppet {

struct Colour {
  double r = 0, g = 0, b = 0;
  bool operator==(const Colour&) const = default;
  double Sum() const { return r + g + b; }
};

// "#D9302F" or "D9302F"; returns false for anything else.
bool ParseHex(std::string_view text, Colour& out);
Colour Hex(std::string_view text);  // for constants known to be valid
Colour Mix(Colour a, Colour b, double t);
Colour Multiply(Colour a, Colour b);

namespace ink {
inline const Colour kOutline = Hex("150F24");
inline const Colour kCast = Hex("3A1050");
inline const Colour kGold = Hex("F6C352");
inline const Colour kSteel = Hex("E6EEFA");
inline const Colour kWhite = Hex("FFFFFF");
// Shadow multipliers: cloth, pale cloth, skin; far limbs get a second pass.
inline const Colour kShadow = Hex("A49ACB");
inline const Colour kShadowPale = Hex("B1B2DA");
inline const Colour kShadowSkin = Hex("DFA09F");
inline const Colour kFar = Hex("C8C4EA");
inline const Colour kFarSkin = Hex("E6C4C8");
}  // namespace ink

}  // namespace rift::puppet
