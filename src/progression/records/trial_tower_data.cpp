/*
 * Runs the trial climb from one reset to the next. OnEndRound heals the fighter and re-rolls the
 * opponent's abilities, EnterNextRound moves up and may finish the run through Complete, and Fail
 * counts a defeat; Complete and the last allowed Fail both lead to ResetData. The state is split:
 * the record goes with the configuration, while Save and Load keep the abilities and the selection
 * in two files of their own.
 */
#include "progression/records/trial_tower_data.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "fighter/fighter_main.h"
#include "foundation/config/game_config.h"
#include "foundation/global_data.h"
#include "foundation/roles/fighter_package.h"
#include "foundation/save/save_utils.h"
#include "foundation/utils.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "match/team_vo.h"
#include "progression/abilities/ablity_database.h"

namespace rift {

namespace {

struct Difficulty {
  const char* name;
  int layerMax;
  int failedTimeMax;
  float recoverHp;
};
constexpr Difficulty kDifficulties[] = {
    {"简单", 30, 5, 1.0f}, {"普通", 50, 3, 0.75f}, {"困难", 75, 2, 0.5f}, {"地狱", 100, 1, 0.3f}};

constexpr const char* kStartFighters[] = {"Naruto", "Luffy", "Ichigo"};

}  // namespace

TrialTowerData* TrialTowerData::Current() {
  GlobalData* hub = GlobalData::I();
  return hub && hub->config ? hub->config->trialTowerData() : nullptr;
}

void TrialTowerData::SaveConfiguration() {
  if (GlobalData* hub = GlobalData::I()) hub->SaveConfig();
}

std::string TrialTowerData::GetDifficultyName(int num) {
  // The 4 is the length of the table. An unpicked difficulty of -1 gets the name of index 1.
  return num >= 0 && num < 4 ? kDifficulties[num].name : "普通";
}

void TrialTowerData::SetDifficulty(int num) {
  difficulty = num;
  // A number outside the table is still stored and saved, but the limits stay as they were.
  if (num >= 0 && num < 4) {
    layerMax = kDifficulties[num].layerMax;
    failedTimeMax = kDifficulties[num].failedTimeMax;
    recoverHpByAttValue = kDifficulties[num].recoverHp;
  }
  SaveConfiguration();
}

// Leaves isWin and isLose alone, so the flag set just before the call is still there for the hub
// to show.
void TrialTowerData::ResetData() {
  // Has to be taken before the layer goes back to 1, or the best layer reached would be lost.
  reachLayerMax = std::max(reachLayerMax, _layer);
  ablityNum = 0;
  failedTime = 0;
  _layer = 1;
  layerMax = 100;
  difficulty = -1;
  targetAblityCtrler = FighterAblityCtrler{};
  fighterAttribute = FighterAttribute{};
  fighterAttribute.ResetFightDuel();
  if (selectFighter.IsEmpty()) {
    selectFighter = SelectFighterConfig{1};
    selectFighter.fighters[0] = kStartFighters[Runtime::Get().random.Range(0, 3)];
  }
  // Save comes first because Load reads both files back; the other way round the old run's
  // abilities would return.
  Save();
  Load();
}

void TrialTowerData::Save() {
  targetAblityCtrler.SaveAblities("Trial_TargetAblities.json");
  GameConfig::SaveFighterConfig(&selectFighter, "TrialFighterGroup.json");
}

void TrialTowerData::Load() {
  // ResetData ends by calling Load again, so ResetFightDuel must leave an hp other than 0 or the
  // two would call each other without end.
  if (fighterAttribute.hp() == 0) {
    ResetData();  // saves and loads again
    return;
  }
  targetAblityCtrler.LoadAblities("Trial_TargetAblities.json");
  GameConfig::LoadFighterConfig(selectFighter, "TrialFighterGroup.json");
  // A missing or unreadable file leaves an empty selection of three places.
  if (selectFighter.fighters.empty()) selectFighter = SelectFighterConfig{3};
  FighterPackage* package = FighterPackage::I();
  if (!package) return;
  // Set while the run is harder than the hardest completed one: completed 0 with difficulty 2 sets
  // it, an unpicked -1 does not.
  const bool removeSuper = difficulty_Completed < difficulty;
  struct Kind {
    const char* type;
    std::vector<std::string> SelectFighterConfig::*list;
  } kinds[] = {{"Fighter", &SelectFighterConfig::fighters},
               {"AssSkill", &SelectFighterConfig::skillAssisters},
               {"AssChar", &SelectFighterConfig::charAssisters}};
  for (const Kind& kind : kinds) {
    std::vector<std::string>& owned = fighterDatabase.*kind.list;
    owned = package->GetDisplayListToString(kind.type, true, removeSuper);
    const std::vector<std::string>& chosen = selectFighter.*kind.list;
    // Puts the saved choice back in front, since entry 0 is what ConfirmSelectConfig copies.
    if (!chosen.empty() && !chosen.front().empty()) Utils::SetListElementToFrist(owned, chosen.front());
  }
}

void TrialTowerData::ConfirmSelectConfig() {
  // A kind without any unlocked role leaves its place as it was.
  auto copy = [](const std::vector<std::string>& from, std::vector<std::string>& to) {
    if (from.empty()) return;
    if (to.empty()) to.resize(1);
    to[0] = from[0];
  };
  copy(fighterDatabase.fighters, selectFighter.fighters);
  copy(fighterDatabase.skillAssisters, selectFighter.skillAssisters);
  copy(fighterDatabase.charAssisters, selectFighter.charAssisters);
}

void TrialTowerData::OnStartRound(FighterMain* fighter) {
  Log::Info("赋予能力");
  targetAblityCtrler.OnStartRound(fighter);
}

void TrialTowerData::OnEndRound(FighterMain* fighter) {
  // Uses the layer just won, as EnterNextRound has not moved it yet.
  if (_layer > 0 && _layer % 5 == 0) RefrashAblity();
  if (fighter) fighterAttribute.RecordFighter(*fighter, false);
  // Gives back the share r of the lost hp.
  const float r = recoverHpByAttValue;
  // With hp 4000 of 10000 and r 0.75 this gives 1000 + 7500 = 8500; fractions are cut off.
  const float healed =
      (1 - r) * static_cast<float>(fighterAttribute.hp()) + r * static_cast<float>(fighterAttribute.hpMax());
  fighterAttribute.SetHp(static_cast<int32_t>(std::trunc(healed)));
  const GameCtrl* game = GameCtrl::I();
  const FightRunData* run = game ? game->runData.get() : nullptr;
  const TeamVO* winner = run ? run->currentRoundWinnerTeam() : nullptr;
  // Counts wins in a row only while the run has a defeat on record.
  if (winner && winner->Name == "P1" && failedTime > 0)
    ++removeFailedTimeProgress;
  else
    removeFailedTimeProgress = 0;
}

void TrialTowerData::EnterNextRound() {
  SetLayer(std::max(_layer + 1, 1));
  // Tested after the step up: with layerMax 30, leaving layer 29 completes the run.
  if (_layer >= layerMax) Complete();
  SaveConfiguration();
}

void TrialTowerData::Fail() {
  ++failedTime;
  // A limit of 5 survives five defeats; the sixth ends the run.
  if (failedTime > failedTimeMax) {
    isLose = true;
    ResetData();
    return;
  }
  isReborn = true;
  // SetLayer stops the fall at layer 1, so layer 7 becomes 4 and layer 2 becomes 1.
  if (difficulty == 2) SetLayer(_layer - 3);
  if (difficulty == 3) SetLayer(_layer - 5);
  fighterAttribute.SetHp(fighterAttribute.hp() + 5000);
  fighterAttribute.SetQi(fighterAttribute.qi() + 200);
  SaveConfiguration();
}

void TrialTowerData::Complete() {
  isWin = true;
  // Must precede ResetData, which sets the difficulty to -1.
  difficulty_Completed = std::max(difficulty_Completed, difficulty);
  if (GlobalData* hub = GlobalData::I(); hub && hub->config)
    hub->config->achievementDataGroup.OnCompletedTrial(difficulty_Completed);
  ResetData();
}

std::shared_ptr<Ablity> TrialTowerData::DrawBlessing(bool lowOnly) {
  AblityDatabase* catalogue = AblityDatabase::I();
  if (!catalogue) return nullptr;
  const auto drawn = lowOnly ? catalogue->GetRandomLowTrialAblity() : catalogue->GetRandomTrialAblity();
  // The opponent keeps a blessing of its own, so counters never reach the catalogue.
  return drawn ? drawn->Copy() : nullptr;
}

void TrialTowerData::RefrashAblity() {
  isRefrashAblity = true;
  targetAblityCtrler.ablities.clear();
  ablityNum = _layer / 10;
  for (int i = 1; i <= ablityNum; ++i) {
    // Only the last ability may be held to the low list. Layer 25 gives two, the second one low;
    // layer 50 gives five, none held to it; layer 5 gives none at all.
    const bool lowOnly = i == ablityNum && ablityNum % 10 <= 4;
    targetAblityCtrler.AddAblity(DrawBlessing(lowOnly));
  }
}

}  // namespace rift
