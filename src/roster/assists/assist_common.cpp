/*
 * Answers questions about a fighter, its side and its assist body, and builds hit records, for the
 * assist scripts. The look-ups walk a chain of pointers, testing the links on the way, and give
 * null, 0, false or an empty string when one is absent, so a caller checks the result and not the
 * steps. Numbers that must outlive a body sit in the team's customDictionary, which TeamNumber,
 * SetTeamNumber and SideNumber share, so a key means the same number to the three of them.
 * HoldFirstCatch and GuardScope act beyond the call: one leaves a handler on a hit record, the
 * other holds a change on a fighter until it is destroyed.
 */
#include "roster/assists/assist_common.h"

#include <string>

#include "engine/core/log.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/display/fighter_attacker_display.h"
#include "fighter/display/fighter_display.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_action.h"
#include "fighter/skills/fighter_skill.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "match/effects/effect_ctrl.h"
#include "match/hud/fighter_ui_ctrler.h"
#include "match/hud/skill_ui.h"
#include "match/team_vo.h"

namespace rift::assists {

// The arguments go by position and the numeric ones convert silently, so two swapped columns still
// compile. Row("k1", 500, 2, 24, kLevel, true, 0.3f, 10, 20, 1, kGround, 1.6f, 1) gives power 500,
// hitX 10, hitY 20, reach 1.6 and hurt time 1.
HitVODef Row(const char* id, int power, int level, int effect, int breakArmor, bool sweep, float ignore, float hitX,
             float hitY, float dampY, float airY, float reach, float hurt) {
  HitVODef d;
  d.id = id;
  d.power = power;
  d.attackLevel = level;
  d.beHitEffectID = effect;
  d.breakArmor = breakArmor;
  d.isSweep = sweep;
  d.ignoreHitTime = ignore;
  d.hitX = hitX;
  d.hitY = hitY;
  d.hitDamTimeY = dampY;
  d.hitAirY = airY;
  d.hitZRange = reach;
  d.hurtTime = hurt;
  return d;
}

float TeamNumber(const TeamVO* team, std::string_view key) {
  if (!team) return 0;
  // find, not operator[]: reading an unknown key must not add it to the dictionary.
  auto it = team->customDictionary.find(std::string(key));
  return it == team->customDictionary.end() ? 0 : it->second;
}

// Without a team the number is dropped, and a later TeamNumber on that null team reads 0.
void SetTeamNumber(TeamVO* team, std::string_view key, float value) {
  if (team) team->customDictionary[std::string(key)] = value;
}

HitModel* ModelOf(const FighterAttackerDisplay& script) {
  return script.Attacker_Data ? script.Attacker_Data->hitModel.get() : nullptr;
}

FighterMain* OwnerOf(const FighterAttackerDisplay& script) {
  return script.Attacker_Data ? script.Attacker_Data->Owner.get() : nullptr;
}

// Does nothing when the model has no record `hitId` yet, so define the record before calling this.
void HoldFirstCatch(FighterAttackerDisplay& script, const std::string& hitId, const std::string& pullId,
                    float grabTime) {
  HitModel* model = ModelOf(script);
  HitVO* hit = model ? model->GetHitVO(hitId) : nullptr;
  if (!hit) return;
  Ref<FighterAttackerDisplay> self(&script);
  // The handler runs long after this call has returned, so it copies the two ids and the time
  // instead of keeping the caller's references.
  hit->AddHitEvent(
      [self, hitId, pullId, grabTime] {
        // The body may have gone between the set-up and the hit.
        if (!self || !self->Attacker_Ctrler) return;
        self->Attacker_Ctrler->EnableBoxVO(pullId);
        if (HitModel* m = ModelOf(*self))
          m->JustHitFightersAction(
              hitId, [grabTime](FighterMain* f) { f->SetGrab(grabTime, 2, 10, 1.25f, true); }, true);
        self->Attacker_Ctrler->DisableBoxVO(hitId);
      },
      true, false);
}

// False stands alike for no fighter, no assist data and another character; true means the move has
// already been started.
bool PlaySelfPair(const FighterAssisterDisplay& script, FighterMain* fighter, const std::string& label) {
  AssisterData* data = script.GetAssisterData();
  if (!fighter || !data || !data->IsSameAsFighterID(fighter->GetFighterData())) return false;
  fighter->GoToAndPlay(label, 0, true);
  return true;
}

// Takes 0.5 off the multiplier instead of setting it, so changes made by others meanwhile survive:
// 1 becomes 0.5, another effect takes 0.2 and leaves 0.3, and the end of the guard gives 0.8. Two
// guards at once add up, 1 to 0.
GuardScope::GuardScope(Ref<FighterMain> fighter) : fighter_(std::move(fighter)) {
  if (!fighter_) return;
  fighter_->AddArmor(4);
  fighter_->SetDefenseMultiplier(fighter_->defenseMultiplier() - 0.5f);
}

// Must mirror the constructor's amounts, or each guard would leave the fighter a little stronger
// or weaker. A fighter already gone is skipped.
GuardScope::~GuardScope() {
  if (!fighter_) return;
  fighter_->RemoveArmor(4);
  fighter_->SetDefenseMultiplier(fighter_->defenseMultiplier() + 0.5f);
}

FighterSkill* AssistSlot(FighterMain* fighter) {
  FighterMainCtrler* ctrl = fighter ? fighter->Main_Ctrler() : nullptr;
  return ctrl ? ctrl->Action.assistSkill.get() : nullptr;
}

std::string IdOf(const FighterMain* fighter) {
  FighterData* data = fighter ? fighter->GetFighterData() : nullptr;
  return data ? data->id : std::string();
}

// Goes by the registered class name, so a character can be asked for without including its header.
bool ScriptIs(const FighterMain* fighter, std::string_view className) {
  FighterDisplay* script = fighter ? fighter->GetFighterDisplay() : nullptr;
  const TypeInfo* wanted = TypeRegistry::Get().Find(className);
  return script && wanted && script->type().IsA(*wanted);
}

bool CallScript(FighterMain* fighter, std::string_view event, float arg) {
  FighterDisplay* script = fighter ? fighter->GetFighterDisplay() : nullptr;
  return script && CallEvent(*script, event, EventArg{arg});
}

bool CallScript(FighterMain* fighter, std::string_view event) {
  FighterDisplay* script = fighter ? fighter->GetFighterDisplay() : nullptr;
  return script && CallEvent(*script, event);
}

// Hands out a writable reference, adding the key at 0 when it is new. Without a side it refers to
// one shared scratch float: a += 3 there reaches no team, and the next call without a side sets it
// back to 0.
float& SideNumber(FighterMain* fighter, const std::string& key) {
  static float none = 0;
  TeamVO* side = fighter ? fighter->team.get() : nullptr;
  if (!side) {
    none = 0;
    return none;
  }
  return side->customDictionary[key];
}

// The panel is found by the side's name, so fighters of one side get the same button.
SkillUICtrler* AssistButton(const FighterMain* fighter) {
  FighterUICtrler* hud = FighterUICtrler::I();
  TeamVO* side = fighter ? fighter->team.get() : nullptr;
  FighterUIGroup* group = hud && side ? hud->GetUIGroup(side->Name) : nullptr;
  SkillPackCtrler* pack = group ? group->skillPack() : nullptr;
  return pack ? pack->GetSkillUIByType(static_cast<int>(SkillType::assistSkill)) : nullptr;
}

// Sets the image, the fill and the spinner together, so pass the full state; ShowAssistSpinner
// leaves the progress as it was.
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

// Null without the effect service or a fighter, so test the result before using it.
FighterAttacker* ApplyBuff(int index, FighterMain* fighter, float power, float duration) {
  EffectCtrl* effects = EffectCtrl::I();
  return effects && fighter ? effects->ApplyBuff(index, fighter, power, duration) : nullptr;
}

}  // namespace rift::assists
