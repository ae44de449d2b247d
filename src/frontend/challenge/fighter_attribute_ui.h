// The attributes a fighter carries from fight to fight in a challenge run (the tower's climb, the adventure): hp,
// qi, power and the rates, each in its own text. A text the screen leaves unset is simply not written.
#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class FighterAttribute;
class Text;

class FighterAttributeUI : public Component {
 public:
  static void Register(Type<FighterAttributeUI>& type);

  void UpdateUI(const FighterAttribute& attribute);

  // A share as a whole percentage, halves to the even neighbour: 0.125 gives "12%".
  static std::string Percent(float share);

  Ref<Text> hpText;
  Ref<Text> hpMaxText;
  Ref<Text> speedText;
  Ref<Text> qiText;
  Ref<Text> powerText;
  Ref<Text> defenseText;
  Ref<Text> powerMultiplierText;
  Ref<Text> defenseMultiplierText;
  Ref<Text> critRateText;
  Ref<Text> critMultiplierText;
  Ref<Text> CDRateText;
};

}  // namespace rift
