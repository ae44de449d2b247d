// One skill slot of a fighter: what its next use plays, whether it may be used now (enable stack, open flag,
// cooldown, qi cost, charges, the character's own veto), the temporary variants (segment skill, limited-time
// replacement) and what its button shows (icons, ring timer, charges).
#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "fighter/fighter_event.h"
#include "fighter/skills/skill_type.h"

namespace rift {

class FighterMain;
class Sprite;

class FighterSkill {
 public:
  // The clocks a ring can count on.
  enum RingClock { kFighterFrame = 0, kRoundClock = 1, kEveryFrame = 2 };

  FighterSkill(FighterMain* fighter, std::string id, std::string label, float cd, float usedQi, bool enabled);

  FighterMain* fighter() const { return fighter_.get(); }
  const std::string id;
  std::string BaseLabel;
  std::string label;  // empty: not ready until a label is set again
  float CD = 0;
  const float defaultUsedQi;
  float usedQi;
  bool isUseRequireEnergy = false;
  int useNumber = 0;
  float lastUseTime = 0;
  int energyMax = 0;
  float energyTime = 0;
  float energyProgress = 0;
  float ringValue = 0;
  float ringDuration = 0;
  int ringUpdateType = kFighterFrame;
  std::set<std::string> notUsedQiLabels;
  float CDMax;
  bool isCanUseSkill = true;  // open for the current action
  bool isSegmentSkill = false;
  bool isSegmentSkillUseResetCD = false;
  std::shared_ptr<Sprite> BaseIcon;
  float limitedTime = 0;
  float limitedTimeMax = 0;
  bool isTimeLimited = false;
  std::string limitedLabel;
  bool isLimitedTimeOverResetCD = false;
  bool isLimitedUseResetCD = false;
  bool isUseAffectByCD = false;
  float lastCD = 0;

  FighterEvent<bool> OnChangeEnable;
  FighterEvent<int> OnChangeEnergy;
  FighterEvent<float> OnChangeEnergyTime;
  FighterEvent<> OnEndRingValue;
  FighterEvent<> OnCDComplete;
  FighterEvent<int> OnCDRecover;
  FighterEvent<std::shared_ptr<Sprite>> OnChangeMainIcon;
  FighterEvent<std::shared_ptr<Sprite>> OnChangeSegmentIcon;
  std::function<void()> OnEndLimitSkill;

  // ---- Enable stack ----
  bool isEnable() const;
  void SetEnable(bool enable);
  void AddEnable(bool enable);
  void RemoveEnable(bool enable);

  // ---- Icons and labels ----
  void Initial(float cd, std::shared_ptr<Sprite> ico);
  const std::shared_ptr<Sprite>& mainIcon() const { return mainIcon_; }
  void SetMainIcon(std::shared_ptr<Sprite> icon);
  const std::shared_ptr<Sprite>& segmentIcon() const { return segmentIcon_; }
  void SetSegmentIcon(std::shared_ptr<Sprite> icon);
  void ResetICO() { SetMainIcon(BaseIcon); }
  // The next label, which also opens the slot; "default" or "" returns to the base label.
  void SetLabel(const std::string& action, int icoIndex = -1);
  void ResetLabel();
  void SetSegmentSkillICO(int index) { SetSegmentIcon(GetAdditonalIcon(index)); }
  std::shared_ptr<Sprite> GetAdditonalIcon(int index) const;

  // ---- Cooldown and charges ----
  // -1 stands for the full cooldown; the owner's cooldown rate applies.
  void SetCD(float time);
  void AddCD(float time);
  void ClearCD();
  void EnableEnergy(bool isEnable, int energy, int energyMax, float energyTime);
  int energy() const { return energy_; }
  void SetEnergy(int value);
  void SetEnergyTime(float value);

  // ---- Qi ----
  void ResetUsedQi() { usedQi = defaultUsedQi; }
  void AddNotUsedQiLabels(const std::string& l) { notUsedQiLabels.insert(l); }
  void ClearNotUsedQiLabels() { notUsedQiLabels.clear(); }
  bool IsUseQi() const { return !notUsedQiLabels.contains(label); }

  // ---- Use and variants ----
  void Use();
  void SetSegmentSkill(bool enable, bool isUseResetCD) {
    isSegmentSkill = enable;
    isSegmentSkillUseResetCD = isUseResetCD;
  }
  void SetLimitedTimeSkill(float limitTime, const std::string& lab, int icoIndex, bool isTimeOverResetCD,
                           bool isUseResetCD, bool isUseByCD);
  void EndLimitedTimeSkill();
  void SetRingTime(float time, int updateType);
  void ClearRing();

  // ---- Readiness ----
  bool IsReady() const;
  bool IsCanReady() const;
  bool GetCustomReady() const;
  bool IsSubSkill() const { return id == "subSkill1" || id == "subSkill2"; }

  // ---- Clocks ----
  // The round clock, while fighting.
  void GameTimeUpdate(float dt, bool isNoCD);
  // Frames in which the owner is neither paused nor in hit-stop.
  void FighterFrameUpdate(float dt);
  // Every frame, also while the owner is paused.
  void GameUpdate(float dt) { TickRing(kEveryFrame, dt); }

 private:
  void TickRing(int clock, float dt);
  Ref<FighterMain> fighter_;
  std::vector<bool> enableStack_{true};
  int energy_ = 0;
  std::shared_ptr<Sprite> mainIcon_;
  std::shared_ptr<Sprite> segmentIcon_;
};

}  // namespace rift
