// The stats of a fighter that a run carries from fight to fight: put onto the player's fighter when a fight
// starts, read back when a round ends, changed by items, equipment and the run's rules in between.
#pragma once
#include <cstdint>

#include "foundation/save/json_record.h"

namespace rift {

class FighterMain;

class FighterAttribute {
 public:
  static constexpr float kQiMax = 400;

  static void Describe(RecordSchema<FighterAttribute>& r) {
    r.Field("_hp", &FighterAttribute::hp_)
        .Field("_hpMax", &FighterAttribute::hpMax_)
        .Field("speed", &FighterAttribute::speed)
        .Field("_qi", &FighterAttribute::qi_)
        .Field("power", &FighterAttribute::power)
        .Field("defense", &FighterAttribute::defense)
        .Field("powerMultiplier", &FighterAttribute::powerMultiplier)
        .Field("defenseMultiplier", &FighterAttribute::defenseMultiplier)
        .Field("critRate", &FighterAttribute::critRate)
        .Field("critMultiplier", &FighterAttribute::critMultiplier)
        .Field("CDRate", &FighterAttribute::CDRate)
        .Field("bloodSuckingRate", &FighterAttribute::bloodSuckingRate)
        .Property("hp", &FighterAttribute::hp, &FighterAttribute::SetHp)
        .Property("hpMax", &FighterAttribute::hpMax, &FighterAttribute::SetHpMax)
        .Property("qi", &FighterAttribute::qi, &FighterAttribute::SetQi);
  }

  float speed = 0;
  float power = 0;
  float defense = 0;
  float powerMultiplier = 0;
  float defenseMultiplier = 0;
  float critRate = 0;
  float critMultiplier = 0;
  float CDRate = 0;
  float bloodSuckingRate = 0;  // share of the final power healed on a hit

  int32_t hp() const { return hp_; }
  void SetHp(int32_t value);
  int32_t hpMax() const { return hpMax_; }
  // Never raises hp, only lowers it to the new maximum.
  void SetHpMax(int32_t value);
  float qi() const { return qi_; }
  void SetQi(float value);

  void SetFighter(FighterMain& fighter) const;
  void RecordFighter(const FighterMain& fighter, bool isRecordAll = false);
  void ResetAdv();
  void ResetFightDuel();

 private:
  void Reset(int32_t hp, float power);
  int32_t hp_ = 0;
  int32_t hpMax_ = 0;
  float qi_ = 0;
};

}  // namespace rift
