/*
 * Leads from a fighter to its assist slot, character id, script, side numbers and HUD button, and
 * passes captions and buffs to their services, for code in rift::assist. The functions have
 * namesakes with the same bodies in rift::assists, so importing both namespaces whole makes a
 * plain call ambiguous. The numbers behind SideNumber live in the team's customDictionary, where
 * both namespaces see the same keys.
 */
#include "roster/assists/assist_kit.h"

#include "engine/core/log.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/display/fighter_display.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/skills/fighter_action.h"
#include "fighter/skills/fighter_skill.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "match/effects/effect_ctrl.h"
#include "match/hud/fighter_ui_ctrler.h"
#include "match/hud/skill_ui.h"
#include "match/team_vo.h"

namespace rift::assist {

// Null also when the fighter has no controller or the slot is empty.
FighterSkill* AssistSlot(FighterMain* fighter) {
  FighterMainCtrler* ctrl = fighter ? fighter->Main_Ctrler() : nullptr;
  return ctrl ? ctrl->Action.assistSkill.get() : nullptr;
}

std::string IdOf(const FighterMain* fighter) {
  FighterData* data = fighter ? fighter->GetFighterData() : nullptr;
  return data ? data->id : std::string();
}

// The test runs from the script up to its bases: naming a base matches a derived script, naming a
// derived class does not match a base script.
bool ScriptIs(const FighterMain* fighter, std::string_view className) {
  FighterDisplay* script = fighter ? fighter->GetFighterDisplay() : nullptr;
  const TypeInfo* wanted = TypeRegistry::Get().Find(className);
  return script && wanted && script->type().IsA(*wanted);
}

bool CallScript(FighterMain* fighter, std::string_view event, float arg) {
  FighterDisplay* script = fighter ? fighter->GetFighterDisplay() : nullptr;
  return script && CallEvent(*script, event, EventArg{arg});
}

// False when there is no script to call, otherwise whatever CallEvent reports.
bool CallScript(FighterMain* fighter, std::string_view event) {
  FighterDisplay* script = fighter ? fighter->GetFighterDisplay() : nullptr;
  return script && CallEvent(*script, event);
}

// The scratch float for a missing side is separate from the one in rift::assists.
float& SideNumber(FighterMain* fighter, const std::string& key) {
  static float none = 0;
  TeamVO* side = fighter ? fighter->team.get() : nullptr;
  if (!side) {
    // Cleared on each such call, so a value written through an earlier reference is not read back
    // as a side's number.
    none = 0;
    return none;
  }
  return side->customDictionary[key];
}

SkillUICtrler* AssistButton(const FighterMain* fighter) {
  FighterUICtrler* hud = FighterUICtrler::I();
  TeamVO* side = fighter ? fighter->team.get() : nullptr;
  FighterUIGroup* group = hud && side ? hud->GetUIGroup(side->Name) : nullptr;
  SkillPackCtrler* pack = group ? group->skillPack() : nullptr;
  return pack ? pack->GetSkillUIByType(static_cast<int>(SkillType::assistSkill)) : nullptr;
}

// Without a button the three settings are dropped, not kept for later.
void ShowAssistProgress(const FighterMain* fighter, bool showProgress, float fill, bool showSpinner) {
  SkillUICtrler* button = AssistButton(fighter);
  if (!button) return;
  button->EnableAssistProcess(showProgress);
  button->SetAssistProcess(fill);
  button->EnableRole(showSpinner);
}

void ShowAssistSpinner(const FighterMain* fighter, bool showSpinner) {
  if (SkillUICtrler* button = AssistButton(fighter)) button->EnableRole(showSpinner);
}

void Caption(const std::string& text) {
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->ScreenText(text, 1, 0.25f, 0.25f);
}

FighterAttacker* ApplyBuff(int index, FighterMain* fighter, float power, float duration) {
  EffectCtrl* effects = EffectCtrl::I();
  return effects && fighter ? effects->ApplyBuff(index, fighter, power, duration) : nullptr;
}

}  // namespace rift::assist
