// The adventure run: difficulty, stage and round, the run's money and level, the carried attributes of its fighter,
// the bag, the worn equipment, the abilities gained so far and the run's roster. During a run's fights it passes the
// fight's events on to the worn equipment (the player's side "P1" only).
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "fighter/fighter_attribute.h"
#include "foundation/config/select_fighter_config.h"
#include "foundation/save/json_record.h"
#include "progression/abilities/fighter_ablity_ctrler.h"
#include "progression/items/equipment.h"
#include "progression/items/inventory.h"
#include "progression/shop/adv_store.h"

namespace rift {

class AdventureData {
 public:
  AdventureData();

  int difficulty = -1;  // -1 until the player picks one, then 0 to 3
  int stage = 1;
  int round = 1;
  int silverFragment_GetMax = 0;
  int level = 1;
  int levelMax = 10;
  std::array<int, 10> levelUpRequired{};
  SelectFighterConfig fighterGroup{1};
  FighterAttribute fighterAttribute;
  Inventory inventory;
  FighterEquipmentCtrler equipmentCtrler;
  FighterAblityCtrler ablityCtrler;
  AdvStore store;

  int silverFragment() const { return _silverFragment; }
  // Also raises the largest balance ever held.
  void SetSilverFragment(int value);
  int exp() const { return _exp; }
  void AddExp(int num);
  void LevelUp();

  // The factor by which the difficulty scales the run.
  float GetDifficultyValue() const;
  // Writes the run's own list files and its selection.
  void Save();
  // Reads them back.
  void Load();
  // A new run, saved at once.
  void ResetData();

  // The fight's events; each acts only for a fighter of side "P1".
  void OnStartRound(FighterMain* fighter);
  void OnEndRound(FighterMain* fighter);
  void OnEnterNextStage();
  void OnEverySecond(FighterMain* fighter);
  // Counts the running fight's time of the player's fighter and passes on each whole second.
  void CountFightTime(FighterMain* fighter, float deltaTime);
  void OnHitFighter(HitVO* hitvo, FighterMain* target);
  void OnBeHit(FighterMain* fighter, HitVO* hitVO);
  void OnKillEnemy(FighterMain* fighter, FighterMain* target);
  void OnUseSkill(FighterMain* fighter, FighterSkill* skill);
  void OnUsedSkill(FighterMain* fighter, FighterSkill* skill);
  void OnUpdateGoods();
  // The configuration's run, or null.
  static AdventureData* Current();
  // Whether the fighter plays for the player's side.
  static bool IsPlayerSide(const FighterMain* fighter);

  static void Describe(RecordSchema<AdventureData>& r) {
    r.Field("difficulty", &AdventureData::difficulty)
        .Field("stage", &AdventureData::stage)
        .Field("round", &AdventureData::round)
        .Field("_silverFragment", &AdventureData::_silverFragment)
        .Field("silverFragment_GetMax", &AdventureData::silverFragment_GetMax)
        .Field("level", &AdventureData::level)
        .Field("levelMax", &AdventureData::levelMax)
        .Field("_exp", &AdventureData::_exp)
        .Field("equipmentCtrler", &AdventureData::equipmentCtrler)
        .Field("fighterAttribute", &AdventureData::fighterAttribute)
        .Field("ablityCtrler", &AdventureData::ablityCtrler)
        .Field("store", &AdventureData::store);
  }

 private:
  int _silverFragment = 0;
  int _exp = 0;
  float _fightClock = 0;  // of the current fight, not saved
};

}  // namespace rift
