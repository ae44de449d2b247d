/*
 * Runs one skill slot from readiness through use to recovery. IsReady checks the slot; Use pays qi
 * and charges and settles the cooldown without checking again, so callers ask first. The clock
 * methods then count down cooldown, recharge, limited time and ring. SetLimitedTimeSkill lays a
 * temporary label over the base one until a use or the time-out calls EndLimitedTimeSkill.
 * Listeners learn of changes through the events, so cooldown and charges should be changed through
 * SetCD, AddCD and SetEnergy.
 */
#include "fighter/skills/fighter_skill.h"

#include <cmath>

#include "engine/core/log.h"
#include "fighter/display/fighter_display.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "foundation/roles/base_role_data.h"

namespace rift {

// The names must equal the ids FighterAction::InitAction gives its slots, or GetSkillByID finds
// nothing for them.
std::string_view SkillTypeName(SkillType type) {
  switch (type) {
    case SkillType::skill1:
      return "skill1";
    case SkillType::skill2:
      return "skill2";
    case SkillType::skill3:
      return "skill3";
    case SkillType::skill4:
      return "skill4";
    case SkillType::assistSkill:
      return "assistSkill";
    case SkillType::assistChar:
      return "assistChar";
    case SkillType::specialSkill:
      return "specialSkill";
    case SkillType::attack:
      return "attack";
    case SkillType::subSkill1:
      return "subSkill1";
    case SkillType::subSkill2:
      return "subSkill2";
  }
  return "";
}

FighterSkill::FighterSkill(FighterMain* fighter, std::string id, std::string label, float cd, float usedQi,
                           bool enabled)
    : id(std::move(id)),
      BaseLabel(label),
      label(label),
      defaultUsedQi(usedQi),
      usedQi(usedQi),
      CDMax(cd),
      fighter_(fighter) {
  enableStack_[0] = enabled;
  SetMainIcon(BaseIcon);
}

// ---- Enable stack ----

bool FighterSkill::isEnable() const {
  for (bool e : enableStack_)
    if (!e) return false;
  return true;
}

void FighterSkill::SetEnable(bool enable) {
  enableStack_[0] = enable;
  OnChangeEnable.Invoke(isEnable());
}

// Entries stack: after two AddEnable(false) it takes two RemoveEnable(false) before the slot can
// be enabled again.
void FighterSkill::AddEnable(bool enable) {
  enableStack_.push_back(enable);
  OnChangeEnable.Invoke(isEnable());
}

void FighterSkill::RemoveEnable(bool enable) {
  // Starts at 1 because entry 0 is the base switch, which belongs to SetEnable. One matching entry
  // goes per call.
  for (size_t i = 1; i < enableStack_.size(); ++i)
    if (enableStack_[i] == enable) {
      enableStack_.erase(enableStack_.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  OnChangeEnable.Invoke(isEnable());
}

// ---- Icons and labels ----

void FighterSkill::Initial(float cd, std::shared_ptr<Sprite> ico) {
  CDMax = cd;
  BaseIcon = ico;
  SetMainIcon(std::move(ico));
}

void FighterSkill::SetMainIcon(std::shared_ptr<Sprite> icon) {
  mainIcon_ = std::move(icon);
  OnChangeMainIcon.Invoke(mainIcon_);
}

void FighterSkill::SetSegmentIcon(std::shared_ptr<Sprite> icon) {
  segmentIcon_ = std::move(icon);
  OnChangeSegmentIcon.Invoke(segmentIcon_);
}

void FighterSkill::SetLabel(const std::string& action, int icoIndex) {
  label = action;
  if (icoIndex >= 0) SetSegmentSkillICO(icoIndex);
  // Comes after the icon, so a return to the base label also clears a segment icon set just above.
  if (action == "default" || action.empty()) ResetLabel();
  isCanUseSkill = true;
}

void FighterSkill::ResetLabel() {
  SetSegmentIcon(nullptr);
  // While a limited-time variant runs, its label stands in for the base label.
  label = isTimeLimited ? limitedLabel : BaseLabel;
}

std::shared_ptr<Sprite> FighterSkill::GetAdditonalIcon(int index) const {
  FighterMain* owner = fighter();
  const FighterData* data = owner ? owner->GetFighterData() : nullptr;
  if (!data) {
    Log::Warning("FighterData为Null");
    return nullptr;
  }
  if (index < 0 || index >= static_cast<int>(data->AdditonalIcons.size())) {
    Log::Warning("超出技能图标索引");
    return nullptr;
  }
  return data->AdditonalIcons[static_cast<size_t>(index)];
}

// ---- Cooldown and charges ----

void FighterSkill::SetCD(float time) {
  if (time == -1) time = CDMax;
  FighterMain* owner = fighter();
  bool wasCooling = CD > 0;
  CD = std::max(time * (owner ? owner->CDRate : 1.0f), 0.0f);
  // Fires only when a running cooldown ends here, not when 0 is set on a ready slot.
  if (wasCooling && CD == 0) OnCDComplete.Invoke();
}

void FighterSkill::AddCD(float time) {
  lastCD = CD;
  CD = std::max(CD + time, 0.0f);
  // From 2.1 by -0.2 the whole part drops from 2 to 1 and listeners get 1; from 0.1 it stays 0 and
  // just the completion below fires. The owner's cooldown rate is not applied to this change.
  if (std::floor(lastCD) != std::floor(CD)) OnCDRecover.Invoke(static_cast<int>(std::floor(CD)));
  if (lastCD > 0 && CD == 0) OnCDComplete.Invoke();
}

void FighterSkill::ClearCD() {
  SetCD(0);
  if (isUseRequireEnergy) SetEnergy(energyMax);
}

void FighterSkill::EnableEnergy(bool isEnable, int energy, int max, float time) {
  isUseRequireEnergy = isEnable;
  if (!isEnable) return;
  energyMax = max;
  SetEnergyTime(time);
  SetEnergy(energy);
  energyProgress = 0;
}

void FighterSkill::SetEnergy(int value) {
  // There is no upper limit here: energyMax stops the recharge in GameTimeUpdate, not this setter.
  value = std::max(value, 0);
  if (value == energy_) return;
  energy_ = value;
  OnChangeEnergy.Invoke(energy_);
}

void FighterSkill::SetEnergyTime(float value) {
  if (value == energyTime) return;
  energyTime = value;
  OnChangeEnergyTime.Invoke(energyTime);
}

// ---- Use and variants ----

void FighterSkill::Use() {
  ++useNumber;
  lastUseTime = 0;
  if (IsUseQi())
    if (FighterMain* owner = fighter()) owner->AddQi(-usedQi);
  if (isUseRequireEnergy) SetEnergy(energy_ - 1);
  if (isTimeLimited) {
    if (isLimitedUseResetCD) SetCD(-1);
  } else if (!(isSegmentSkill && !isSegmentSkillUseResetCD && CD > 0)) {
    // The first segment of a segment skill starts the cooldown; later segments leave it running.
    SetCD(-1);
  }
  // Must come last: it clears isTimeLimited and replaces the label, which the cooldown choice and
  // the qi test above still read.
  if (isTimeLimited) EndLimitedTimeSkill();
}

void FighterSkill::SetLimitedTimeSkill(float limitTime, const std::string& lab, int icoIndex, bool isTimeOverResetCD,
                                       bool isUseResetCD, bool isUseByCD) {
  limitedTime = limitedTimeMax = limitTime;
  isTimeLimited = true;
  isLimitedTimeOverResetCD = isTimeOverResetCD;
  isLimitedUseResetCD = isUseResetCD;
  isUseAffectByCD = isUseByCD;
  limitedLabel = lab;
  // ResetLabel reads isTimeLimited and limitedLabel, so both are set before it.
  ResetLabel();
  if (icoIndex >= 0) SetMainIcon(GetAdditonalIcon(icoIndex));
}

void FighterSkill::EndLimitedTimeSkill() {
  isTimeLimited = false;
  limitedLabel.clear();
  ResetLabel();
  SetMainIcon(BaseIcon);
  // The callback is taken out before it runs, so it can start a new variant with a callback of its
  // own and not have that wiped.
  if (auto end = std::exchange(OnEndLimitSkill, nullptr)) end();
}

void FighterSkill::SetRingTime(float time, int updateType) {
  ringDuration = time;
  ringValue = 1;
  ringUpdateType = updateType;
}

void FighterSkill::ClearRing() {
  ringValue = 0;
  ringDuration = 1;
  OnEndRingValue.Invoke();
  OnEndRingValue.Clear();
}

void FighterSkill::TickRing(int clock, float dt) {
  if (ringUpdateType != clock) return;
  // A ring of duration 2 loses 0.25 for a dt of 0.5. The clamp lets the test below compare with
  // exactly 0.
  if (ringValue > 0) ringValue = std::max(ringValue - dt / ringDuration, 0.0f);
  if (ringValue == 0 && ringDuration > 0) {
    // A duration of 0 marks the end as reported, so later ticks stay silent. It is set before the
    // listeners run, so a ring they start keeps its duration.
    ringDuration = 0;
    OnEndRingValue.Invoke();
    OnEndRingValue.Clear();
  }
}

// ---- Readiness ----

bool FighterSkill::IsReady() const {
  if (!isEnable() || label.empty() || !isCanUseSkill) return false;
  // Later segments of a segment skill skip every other test.
  if (isSegmentSkill && label != BaseLabel) return true;
  return IsCanReady();
}

bool FighterSkill::IsCanReady() const {
  // A limited-time variant ignores the cooldown unless it was set up with isUseByCD.
  if (CD > 0 && !(isTimeLimited && !isUseAffectByCD)) return false;
  FighterMain* owner = fighter();
  if (IsUseQi() && owner && owner->qi() < usedQi) return false;
  if (isUseRequireEnergy && energy_ <= 0) return false;
  return GetCustomReady();
}

bool FighterSkill::GetCustomReady() const {
  FighterMain* owner = fighter();
  FighterDisplay* script = owner ? owner->GetFighterDisplay() : nullptr;
  // Without an owner or a display there is no veto, and ids not listed below have none either.
  if (!script) return true;
  if (id == "skill1") return script->IsCanUseSkill1();
  if (id == "skill2") return script->IsCanUseSkill2();
  if (id == "skill3") return script->IsCanUseSkill3();
  if (id == "skill4") return script->IsCanUseSkill4();
  if (id == "subSkill1") return script->IsCanUseSubSkill1();
  if (id == "subSkill2") return script->IsCanUseSubSkill2();
  return true;
}

// ---- Clocks ----

void FighterSkill::GameTimeUpdate(float dt, bool isNoCD) {
  AddCD(-dt);
  lastUseTime += dt;
  if (energyTime != 0) {
    if (energy_ >= energyMax) {
      energyProgress = 0;
    } else {
      // With energyTime 4 and dt 0.5 a charge takes eight ticks. Progress past 1 is dropped, so a
      // tick adds at most one charge.
      energyProgress += dt / energyTime;
    }
    if (energyProgress >= 1) {
      SetEnergy(energy_ + 1);
      energyProgress = 0;
    }
  }
  if (isNoCD) {
    SetCD(0);
    if (isUseRequireEnergy) SetEnergy(energyMax);
  }
  TickRing(kRoundClock, dt);
}

void FighterSkill::FighterFrameUpdate(float dt) {
  limitedTime = std::max(limitedTime - dt, 0.0f);
  if (isTimeLimited && limitedTime == 0) {
    EndLimitedTimeSkill();
    // Reached only by a variant that ran out; one that was used has already cleared isTimeLimited
    // and followed isLimitedUseResetCD in Use.
    if (isLimitedTimeOverResetCD) SetCD(-1);
  }
  TickRing(kFighterFrame, dt);
}

}  // namespace rift
