/*
 * Holds a fighter's stats between fights and copies them both ways: SetFighter writes them onto a
 * live fighter and RecordFighter reads them back. The setters keep hp within 0 and hpMax and qi
 * within 0 and kQiMax, while the two presets fill the fields through Reset, which assigns them
 * directly.
 */
#include "fighter/fighter_attribute.h"

#include <algorithm>

#include "fighter/fighter_main.h"

namespace rift {

// The inner max keeps the upper bound from dropping below 0, which std::clamp does not allow.
void FighterAttribute::SetHp(int32_t value) { hp_ = std::clamp(value, 0, std::max(hpMax_, 0)); }

void FighterAttribute::SetHpMax(int32_t value) {
  hpMax_ = std::max(value, 0);
  hp_ = std::min(hp_, hpMax_);
}

void FighterAttribute::SetQi(float value) { qi_ = std::clamp(value, 0.0f, kQiMax); }

void FighterAttribute::SetFighter(FighterMain& fighter) const {
  fighter.SetHp(hp_);
  fighter.SetHpMax(hpMax_);
  fighter.SetSpeed(speed);
  // Qi goes over as a difference: with 200 stored and 50 on the fighter, this adds 150.
  fighter.AddQi(qi_ - fighter.qi());
  fighter.power = power;
  fighter.defense = defense;
  fighter.SetPowerMultiplier(powerMultiplier);
  fighter.SetDefenseMultiplier(defenseMultiplier);
  fighter.SetCritRate(critRate);
  fighter.SetCritMultiplier(critMultiplier);
  fighter.CDRate = CDRate;
  fighter.bloodSuckingRate = bloodSuckingRate;
}

void FighterAttribute::RecordFighter(const FighterMain& fighter, bool isRecordAll) {
  SetHp(fighter.hp());
  SetQi(fighter.qi());
  if (isRecordAll) {
    SetHpMax(fighter.hpMax());
    speed = fighter.speed();
    powerMultiplier = fighter.powerMultiplier();
    defenseMultiplier = fighter.defenseMultiplier();
    critRate = fighter.critRate();
    critMultiplier = fighter.critMultiplier();
    CDRate = fighter.CDRate;
    bloodSuckingRate = fighter.bloodSuckingRate;
  }
}

void FighterAttribute::Reset(int32_t hp, float attackPower) {
  hpMax_ = hp;
  hp_ = hp;
  speed = 15;
  qi_ = 200;
  power = attackPower;
  defense = 0;
  powerMultiplier = 1;
  defenseMultiplier = 1;
  critRate = 0.1f;
  critMultiplier = 1.5f;
  CDRate = 1;
  bloodSuckingRate = 0;
}

void FighterAttribute::ResetAdv() { Reset(5000, 50); }

void FighterAttribute::ResetFightDuel() { Reset(15000, 100); }

}  // namespace rift
