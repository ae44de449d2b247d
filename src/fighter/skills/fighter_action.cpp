/*
 * Builds a fighter's ten skill slots and treats them as a group: opening and closing them for the
 * current action, answering questions about their cooldowns and passing each clock on to them. The
 * unique pointers own the slots, while the walks go through the raw pointers in skills, so
 * InitAction must fill both before the other methods run.
 */
#include "fighter/skills/fighter_action.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "fighter/fighter_main.h"

namespace rift {

void FighterAction::InitAction(FighterMain* owner) {
  fighter_ = owner;
  ResetIdle();
  ResetMove();
  auto make = [owner](const char* id, const char* label, float cd, float qi, bool enabled) {
    return std::make_unique<FighterSkill>(owner, id, label, cd, qi, enabled);
  };
  attack = make("attack", "砍1", 0, 0, true);
  skill1 = make("skill1", "招1", 3, 0, true);
  skill2 = make("skill2", "招2", 3, 0, true);
  skill3 = make("skill3", "必杀", 3, 100, true);
  skill4 = make("skill4", "奥义", 3, 400, true);
  assistSkill = make("assistSkill", "蹲下", 3, 0, true);
  assistChar = make("assistChar", "蹲下", 20, 0, true);
  specialSkill = make("specialSkill", "蹲下", 15, 0, true);
  subSkill1 = make("subSkill1", "子技能1", 3, 0, false);
  subSkill2 = make("subSkill2", "子技能2", 3, 0, false);
  // Filled last, since it copies the raw pointers. Another InitAction destroys the old slots, and
  // pointers kept from GetSkillByID die with them.
  skills = {attack.get(),      skill1.get(),     skill2.get(),       skill3.get(),    skill4.get(),
            assistSkill.get(), assistChar.get(), specialSkill.get(), subSkill1.get(), subSkill2.get()};
}

void FighterAction::ClearAction() {
  isAllowMove = false;
  for (FighterSkill* s : skills) {
    s->isCanUseSkill = false;
    s->ResetLabel();
  }
  // Comes after the loop, which closed this slot too.
  specialSkill->isCanUseSkill = true;
}

void FighterAction::SetAllAction() {
  isAllowMove = true;
  for (FighterSkill* s : skills) {
    s->isCanUseSkill = true;
    s->ResetLabel();
  }
}

// Unlike SetAllAction, this leaves attack, specialSkill and walking as they are.
void FighterAction::SetAllSkill() {
  for (FighterSkill* s : {skill1.get(), skill2.get(), skill3.get(), skill4.get(), assistSkill.get(), assistChar.get(),
                          subSkill1.get(), subSkill2.get()}) {
    s->isCanUseSkill = true;
    s->ResetLabel();
  }
}

void FighterAction::ClearCD() {
  for (FighterSkill* s : skills) s->ClearCD();
}

FighterSkill* FighterAction::GetSkillByID(const std::string& id) const {
  for (FighterSkill* s : skills)
    if (s->id == id) return s;
  Log::Warning("未找到ID为 {} 的技能", id);
  return nullptr;
}

bool FighterAction::IsAttackSkillInCD() const {
  // specialSkill does not count; any other slot at 0 makes the answer false.
  return std::all_of(skills.begin(), skills.end(),
                     [this](const FighterSkill* s) { return s == specialSkill.get() || s->CD > 0; });
}

int FighterAction::GetNextNormalSkillRecoverTime() const {
  // Cooldowns of 2.9, 1.7 and 3 give 1. A result of 0 can mean ready or less than one left.
  float least = std::min({skill1->CD, skill2->CD, skill3->CD});
  return static_cast<int>(std::trunc(least));
}

void FighterAction::GameTimeUpdate(float dt, bool isNoCD) {
  for (FighterSkill* s : skills) s->GameTimeUpdate(dt, isNoCD);
}

void FighterAction::FighterFrameUpdate(float dt) {
  for (FighterSkill* s : skills) s->FighterFrameUpdate(dt);
}

void FighterAction::GameUpdate(float dt) {
  for (FighterSkill* s : skills) s->GameUpdate(dt);
}

void FighterAction::FixedUpdate() {
  // The counter skill's and the assist character's charges only feed the buttons' pips.
  FighterMain* owner = fighter();
  if (!owner) return;
  // 250 qi gives 2 charges. SetEnergy reports only a change, so repeating this each step raises no
  // extra events.
  specialSkill->SetEnergy(static_cast<int>(std::floor(owner->qi() / 100)));
  assistChar->SetEnergy(owner->GetCharAssisterNum());
}

}  // namespace rift
