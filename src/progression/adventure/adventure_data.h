// The adventure run: difficulty, stage and round, the run's money and level, the carried attributes of its fighter,
// the bag, the worn equipment, the abilities gained so far and the run's roster. During a run's fights it passes the
// fight's events on to the worn equipment (the player's side "P1" only). A run has five rounds in its first stage
// and nine in every later one; it is completed on entering stage 6 (easy) or stage 8 (the harder ones), and a lost
// fight starts a fresh run at once.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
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

  static constexpr const char* kStarters[] = {"Naruto", "Luffy", "Ichigo"};

  int difficulty = -1;           // -1 until the player picks one, then 0 to 3
  int difficulty_Completed = 0;  // the highest difficulty of a completed run
  bool isCompleted = false;      // the last stage is reached; the hub closes the run
  int stage = 0;                 // 1 and up in a started run
  int round = 0;
  int silverFragment_GetMax = 0;
  int level = 1;
  int levelMax = 10;
  std::array<int, 10> levelUpRequired{};
  SelectFighterConfig fighterConfig{3};  // entry 0 of each list goes into the next fight
  FighterAttribute fighterAttribute;
  Inventory inventory;
  FighterEquipmentCtrler equipmentCtrler;
  FighterAblityCtrler ablityCtrler;
  AdvStore store;
  // Set by the hub while it shows, so that a level-up refreshes it.
  std::function<void()> onLevelUp;

  int silverFragment() const { return _silverFragment; }
  // Also raises the largest balance ever held.
  void SetSilverFragment(int value);
  int exp() const { return _exp; }
  // Experience toward the next level, as a share of what the level needs; 1 at the top level.
  float levelUp_Percent() const;
  void AddExp(int num);
  void LevelUp();

  // Stores the difficulty and saves the configuration.
  void SetDifficulty(int num);
  std::string GetDifficultyName() const { return GetDifficultyName(difficulty); }
  // "简单", "普通", "困难", "地狱" for 0 to 3; "普通" for anything else.
  static std::string GetDifficultyName(int num);
  // The factor by which the difficulty scales the run.
  float GetDifficultyValue() const;
  // "stage-round", as 2-7.
  std::string GetProgress() const;
  // After a won fight: the next round, the next stage past the stage's last round, then the configuration saved.
  void EnterNextRound();
  void OnEnterNextStage();
  // Closes a completed run: records its difficulty and starts a fresh run.
  void Complete();
  // Writes the run's own list files and its selection.
  void Save();
  // Reads them back.
  void Load();
  // A new run, saved at once.
  void ResetData();

  // The fight's events; each acts only for a fighter of side "P1".
  void OnStartRound(FighterMain* fighter);
  // A won fight: the worn pieces' own hook, then the rest: 2 experience (1 or 2 more and 2000 hp on the easy
  // road, else 1000 hp).
  void OnEndRound(FighterMain* fighter);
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
        .Field("difficulty_Completed", &AdventureData::difficulty_Completed)
        .Field("isCompleted", &AdventureData::isCompleted)
        .Field("stage", &AdventureData::stage)
        .Field("round", &AdventureData::round)
        .Count("_silverFragment", &AdventureData::_silverFragment)
        .Count("silverFragment_GetMax", &AdventureData::silverFragment_GetMax)
        .Field("level", &AdventureData::level)
        .Field("levelMax", &AdventureData::levelMax)
        .Count("_exp", &AdventureData::_exp)
        .Field("store", &AdventureData::store)
        .Field("equipmentCtrler", &AdventureData::equipmentCtrler)
        .Field("ablityCtrler", &AdventureData::ablityCtrler)
        .Field("fighterAttribute", &AdventureData::fighterAttribute);
  }

 private:
  int _silverFragment = 0;
  int _exp = 0;
  float _fightClock = 0;  // of the current fight, not saved
};

}  // namespace rift
