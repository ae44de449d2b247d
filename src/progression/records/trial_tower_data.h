// The trial tower run: a climb of single duels against the computer, one layer per duel. The difficulty fixes the
// number of layers, the lost layers the run survives and the share of lost hp healed after a won layer. The
// player's fighter carries its attributes from layer to layer; every fifth layer the tower's opponents are
// blessed anew with a number of tower abilities that grows with the layer.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "fighter/fighter_attribute.h"
#include "foundation/config/select_fighter_config.h"
#include "foundation/save/json_record.h"
#include "progression/abilities/fighter_ablity_ctrler.h"

namespace rift {

class FighterMain;

class TrialTowerData {
 public:
  TrialTowerData() = default;

  int layerMax = 0;
  int reachLayerMax = 0;
  int difficulty = -1;  // -1 until the player picks one, then 0 to 3
  int difficulty_Completed = 0;
  int failedTime = 0;
  int failedTimeMax = 5;
  float recoverHpByAttValue = 0.5f;
  int ablityNum = 1;
  int removeFailedTimeProgress = 0;
  // One-shot news for the hub, which clears each as it shows it.
  bool isRefrashAblity = false;
  bool isReborn = false;
  bool isLose = false;
  bool isWin = false;
  // The opponent's blessings; only the pending picks are written with the record, the blessings go to a file.
  FighterAblityCtrler targetAblityCtrler;
  // A record read without them carries hp 0, which starts a new run.
  FighterAttribute fighterAttribute;
  // Every role the run may bring, by kind; entry 0 of each list is the one in use. Rebuilt on loading.
  SelectFighterConfig fighterDatabase{3};
  // What the next layer's duel brings: place 0 of each list.
  SelectFighterConfig selectFighter{3};

  int layer() const { return _layer; }
  // Anything below 2 is layer 1.
  void SetLayer(int value) { _layer = value < 2 ? 1 : value; }

  // Stores the difficulty, takes its layers, lives and healing (for 0 to 3), and saves the configuration.
  void SetDifficulty(int num);
  std::string GetDifficultyName() const { return GetDifficultyName(difficulty); }
  static std::string GetDifficultyName(int num);
  // The computer's level for the tower's opponent.
  int OpponentAILevel() const { return difficulty < 3 ? difficulty + 2 : 5; }

  // A new run: difficulty unset, layer 1, the duel's carried attributes, no blessings.
  void ResetData();
  // Writes the blessings and the selection to their own files; the record itself is the configuration's.
  void Save();
  // Completes a record just read: the blessings and the selection from their files, the role lists rebuilt.
  void Load();
  // The role picker's confirmation: entry 0 of each role list becomes the selection.
  void ConfirmSelectConfig();

  // The start of a layer's duel, with the opponent.
  void OnStartRound(FighterMain* fighter);
  // The end of a won layer, with the player's fighter.
  void OnEndRound(FighterMain* fighter);
  void EnterNextRound();
  // A lost (or drawn) layer.
  void Fail();
  void Complete();
  void RefrashAblity();

  // The configuration's tower, or null.
  static TrialTowerData* Current();

  static void Describe(RecordSchema<TrialTowerData>& r) {
    r.Field("_layer", &TrialTowerData::_layer)
        .Field("layerMax", &TrialTowerData::layerMax)
        .Count("reachLayerMax", &TrialTowerData::reachLayerMax)
        .Field("difficulty", &TrialTowerData::difficulty)
        .Field("difficulty_Completed", &TrialTowerData::difficulty_Completed)
        .Count("failedTime", &TrialTowerData::failedTime)
        .Count("failedTimeMax", &TrialTowerData::failedTimeMax)
        .Field("recoverHpByAttValue", &TrialTowerData::recoverHpByAttValue)
        .Field("ablityNum", &TrialTowerData::ablityNum)
        .Count("removeFailedTimeProgress", &TrialTowerData::removeFailedTimeProgress)
        .Field("isRefrashAblity", &TrialTowerData::isRefrashAblity)
        .Field("isReborn", &TrialTowerData::isReborn)
        .Field("isLose", &TrialTowerData::isLose)
        .Field("isWin", &TrialTowerData::isWin)
        .Field("targetAblityCtrler", &TrialTowerData::targetAblityCtrler)
        .Field("fighterAttribute", &TrialTowerData::fighterAttribute);
  }

 private:
  // One blessing for the re-roll: from the low list, or from any of the three.
  static std::shared_ptr<Ablity> DrawBlessing(bool lowOnly);
  void SaveConfiguration();
  int _layer = 0;
};

}  // namespace rift
