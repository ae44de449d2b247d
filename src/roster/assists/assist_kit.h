// What the support, restraint and charged assists share besides the common assist helpers: their side's numbers
// as a running total, the assist button on the owner's HUD, and the checks against a character that only a later
// fighter brings.
#pragma once
#include <string>
#include <string_view>

#include "fighter/display/fighter_attacker_display.h"
#include "fighter/hits/hit_model.h"
#include "roster/assists/assist_common.h"

namespace rift {

class FighterSkill;
class SkillUICtrler;

namespace assist {

// The shared rows of hit tables and look-ups on a body.
using assists::kGround;
using assists::kLevel;
using assists::ModelOf;
using assists::OwnerOf;
using assists::Row;

// The owner's skill-assist slot; none without an owner.
FighterSkill* AssistSlot(FighterMain* fighter);
// The fighter's character id; empty without one.
std::string IdOf(const FighterMain* fighter);
// Whether the fighter's character script is of the named class or derives from it. A class the game does not
// have yet is never matched.
bool ScriptIs(const FighterMain* fighter, std::string_view className);
// Calls an event of the fighter's character script by name, for characters that bring their own answers.
bool CallScript(FighterMain* fighter, std::string_view event, float arg);
bool CallScript(FighterMain* fighter, std::string_view event);

// A number the fighter's side keeps for the whole match; a key nobody wrote yet reads 0.
float& SideNumber(FighterMain* fighter, const std::string& key);

// The skill-assist button of the fighter's HUD panel; none when the fight shows no such button.
SkillUICtrler* AssistButton(const FighterMain* fighter);
// Shows the progress image with its fill and the spinner on that button; nothing without one.
void ShowAssistProgress(const FighterMain* fighter, bool showProgress, float fill, bool showSpinner);
void ShowAssistSpinner(const FighterMain* fighter, bool showSpinner);

// The caption in the middle of the screen.
void Caption(const std::string& text);
// A buff of the effect service's list on `fighter`.
FighterAttacker* ApplyBuff(int index, FighterMain* fighter, float power, float duration);

}  // namespace assist
}  // namespace rift
