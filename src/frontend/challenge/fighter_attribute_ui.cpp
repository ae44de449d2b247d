/*
 * Formats one FighterAttribute into display strings and writes them out in a single pass. Nothing
 * here keeps the attribute or watches it, so UpdateUI has to be called again after a change.
 */
#include "frontend/challenge/fighter_attribute_ui.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ui/graphics/text.h"
#include "fighter/fighter_attribute.h"

namespace rift {

RIFT_REGISTER(FighterAttributeUI, Component);

void FighterAttributeUI::Register(Type<FighterAttributeUI>& type) {
  type.Field("hpText", &FighterAttributeUI::hpText)
      .Field("hpMaxText", &FighterAttributeUI::hpMaxText)
      .Field("speedText", &FighterAttributeUI::speedText)
      .Field("qiText", &FighterAttributeUI::qiText)
      .Field("powerText", &FighterAttributeUI::powerText)
      .Field("defenseText", &FighterAttributeUI::defenseText)
      .Field("powerMultiplierText", &FighterAttributeUI::powerMultiplierText)
      .Field("defenseMultiplierText", &FighterAttributeUI::defenseMultiplierText)
      .Field("critRateText", &FighterAttributeUI::critRateText)
      .Field("critMultiplierText", &FighterAttributeUI::critMultiplierText)
      .Field("CDRateText", &FighterAttributeUI::CDRateText);
}

namespace {

// nearbyint rounds halves to the even neighbour in the default rounding mode.
long RoundEven(float value) { return std::lround(std::nearbyint(value)); }

void Write(const Ref<Text>& text, const std::string& value) {
  if (Text* shown = text.get()) shown->text = value;
}

}  // namespace

std::string FighterAttributeUI::Percent(float share) { return fmt::format("{}%", RoundEven(share * 100)); }

void FighterAttributeUI::UpdateUI(const FighterAttribute& attribute) {
  Write(hpText, std::to_string(attribute.hp()));
  Write(hpMaxText, std::to_string(attribute.hpMax()));
  // Speed, power and defense are printed unrounded, while qi goes through RoundEven: 2.5 shows 2
  // and 3.5 shows 4.
  Write(speedText, fmt::format("{}", attribute.speed));
  Write(qiText, std::to_string(RoundEven(attribute.qi())));
  Write(powerText, fmt::format("{}", attribute.power));
  Write(defenseText, fmt::format("{}", attribute.defense));
  // Multipliers read as the bonus over 1, the cooldown rate as the cooldown it saves.
  Write(powerMultiplierText, Percent(attribute.powerMultiplier - 1));
  // 1.25 shows 25%, 1 shows 0%, and a multiplier under 1 shows a negative share: 0.75 gives -25%.
  Write(defenseMultiplierText, Percent(attribute.defenseMultiplier - 1));
  Write(critRateText, Percent(attribute.critRate));
  // Shown whole, without taking off 1: a crit multiplier of 1.5 reads 150%, where a power
  // multiplier of 1.5 reads 50%.
  Write(critMultiplierText, Percent(attribute.critMultiplier));
  // A rate of 0.75 reads 25%, and a rate of 1 reads 0%.
  Write(CDRateText, Percent(1 - attribute.CDRate));
}

}  // namespace rift
