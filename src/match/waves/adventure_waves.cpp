/*
 * Builds the content of an adventure round and fits its enemies to the run.
 * RoundWaveData::ForRound picks a round class, whose constructor lists the waves and draws the
 * rewards at once, before the fight starts. WaveCtrl then calls Initial on a wave when it becomes
 * current and OnAddFighter for every enemy it makes. Those read stage, round and difficulty from
 * the current run at that moment, so one wave class can serve several rounds with different
 * strengths.
 */
#include "match/waves/adventure_waves.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "control/input/fighter_control.h"
#include "engine/core/runtime.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/skills/fighter_skill.h"
#include "foundation/roles/fighter_package.h"
#include "match/fighter_run_group.h"
#include "match/game_ctrl.h"
#include "match/team_vo.h"
#include "match/waves/wave_ctrl.h"
#include "progression/adventure/adventure_data.h"
#include "progression/items/item_database.h"

namespace rift {

namespace {

// The engine's Range leaves out its upper bound, hence the + 1: Draw(0, 2) gives 0, 1 or 2.
int Draw(int min, int maxIncluded) { return Runtime::Get().random.Range(min, maxIncluded + 1); }

// The computer plays an adventure enemy: `aiType` 0 duelist, 1 monster; no power moves, assists or counter skill.
void SetAdventureControl(FighterMain* fighter, int aiType) {
  if (FighterControl* control = fighter->GetFighterControl()) control->SetMonsterControl(aiType);
}

}  // namespace

// ---- The waves ----

int Wave_Adventure::Stage() {
  const AdventureData* run = AdventureData::Current();
  return run ? run->stage : 1;
}

int Wave_Adventure::Round() {
  const AdventureData* run = AdventureData::Current();
  return run ? run->round : 1;
}

int Wave_Adventure::Difficulty() {
  const AdventureData* run = AdventureData::Current();
  return run ? run->difficulty : 0;
}

// Multiplies the hp max the fighter has now, so a second call would shrink it again, and drops the
// fraction: 1055 at 0.1 becomes 105. The power is replaced, not multiplied. The fighter must not
// be null; the callers check that first.
void Wave_Adventure::Scale(FighterMain* fighter, float hpFactor, float power, bool faceLeft) {
  fighter->SetHpMax(static_cast<int>(std::trunc(static_cast<float>(fighter->hpMax()) * hpFactor)));
  fighter->power = power;
  if (faceLeft) fighter->FaceTo(-1);
}

// The shared part of every adventure enemy, which the subclasses run before their own scaling. The
// added-fighter callback runs even for null; the tint needs difficulty 3 and the standing
// protection 2 or more.
void Wave_Adventure::OnAddFighter(FighterMain* fighter) {
  Wave::OnAddFighter(fighter);
  if (!fighter) return;
  const int difficulty = Difficulty();
  if (difficulty == 3) fighter->SetMainColor({1, 0, 1, 1});
  fighter->isProtectInStand = difficulty > 1;
}

// On difficulty 3 each death adds 0.05 to the multiplier of the other fighters now in P2, so one
// at 1 stands at 1.1 after two deaths. The bonus is added, not compounded, and an enemy that comes
// in later gets nothing for earlier deaths.
void Wave_Adventure::OnDeath(FighterMain* fighter) {
  Wave::OnDeath(fighter);
  if (Difficulty() != 3 || !_waveCtrl) return;
  GameCtrl* game = _waveCtrl->Game();
  TeamVO* enemies = game ? game->GetTeam("P2") : nullptr;
  if (!enemies) return;
  for (FighterMain* ally : enemies->GetFighterMains())
    if (ally && ally != fighter) ally->SetPowerMultiplier(ally->powerMultiplier() + 0.05f);
}

void Wave_AdventureS1R1::Initial(WaveCtrl* ctrl) {
  Wave::Initial(ctrl);
  targetID = {"SoundNinja"};
  count = 2;
  repeatTime = 0;
  spawnInterval = 1;
}

void Wave_AdventureS1R1::OnAddFighter(FighterMain* fighter) {
  Wave_Adventure::OnAddFighter(fighter);
  if (!fighter) return;
  // In round 1 the power is 3 * 1 + 30 = 33. The same formula in the next waves gives 36 in round
  // 2 and 45 in round 5.
  Scale(fighter, 0.1f, 3.0f * Round() + 30, false);
  SetAdventureControl(fighter, 1);
}

void Wave_AdventureS1R2::Initial(WaveCtrl* ctrl) {
  Wave::Initial(ctrl);
  targetID = {"SoundNinja"};
  count = 3;
  repeatTime = 0;
  spawnInterval = 1;
}

void Wave_AdventureS1R2::OnAddFighter(FighterMain* fighter) {
  Wave_Adventure::OnAddFighter(fighter);
  if (!fighter) return;
  Scale(fighter, 0.15f, 3.0f * Round() + 30, true);
  SetAdventureControl(fighter, 1);
}

void Wave_AdventureS1R3::Initial(WaveCtrl* ctrl) {
  Wave::Initial(ctrl);
  targetID = {"SoundNinja"};
  count = 2;
  // One extra run after the first, so four enemies in all.
  repeatTime = 1;
  spawnInterval = 1;
}

void Wave_AdventureS1R3::OnAddFighter(FighterMain* fighter) {
  Wave_Adventure::OnAddFighter(fighter);
  if (!fighter) return;
  Scale(fighter, 0.2f, 3.0f * Round() + 30, true);
  SetAdventureControl(fighter, 1);
}

void Wave_AdventureS1R4::Initial(WaveCtrl* ctrl) {
  Wave::Initial(ctrl);
  // Each spawn draws from both ids anew, so the number of big ones among the six enemies varies.
  targetID = {"SoundNinja", "SoundNinja_Big"};
  count = 3;
  repeatTime = 1;
  spawnInterval = 1;
}

void Wave_AdventureS1R4::OnAddFighter(FighterMain* fighter) {
  Wave_Adventure::OnAddFighter(fighter);
  if (!fighter) return;
  Scale(fighter, 0.2f, 3.0f * Round() + 30, true);
  SetAdventureControl(fighter, 1);
}

void Wave_AdventureS1R5::Initial(WaveCtrl* ctrl) {
  Wave::Initial(ctrl);
  targetID = {"Naruto", "Sasuke", "Ichigo"};
  count = 1;
  repeatTime = 0;
  spawnInterval = 1;
}

void Wave_AdventureS1R5::OnAddFighter(FighterMain* fighter) {
  Wave_Adventure::OnAddFighter(fighter);
  if (!fighter) return;
  Scale(fighter, 0.25f, 3.0f * Round() + 30, true);
  // Type 0, the duelist, where the ninja waves use 1.
  SetAdventureControl(fighter, 0);
}

void Wave_AdventureMonster::Initial(WaveCtrl* ctrl) {
  Wave::Initial(ctrl);
  const int round = Round(), difficulty = Difficulty();
  switch (Draw(0, 2)) {
    case 0:
      targetID = {"SoundNinja", "SoundNinja_Big", "SoundNinja_Remote"};
      break;
    case 1:
      targetID = {"Wolf", "Bear"};
      break;
    default:
      // The repeated ids are weights: out of seven entries each minion kind has three chances and
      // the fat man one. With both additions below there are nine entries, and the axe man and the
      // giant have one chance each.
      targetID = {"Navy_Minion",  "Navy_Minion",  "Navy_Minion", "Navy_Minion1",
                  "Navy_Minion1", "Navy_Minion1", "Navy_FatMan"};
      if (difficulty >= 1) targetID.push_back("Navy_MinionAxe");
      if (difficulty >= 2) targetID.push_back("Navy_Giant");
  }
  // Round 1 gives exactly one enemy, round 5 two to five. The draw happens once, so all runs of
  // this wave have the same size.
  count = Draw(std::max(round - 3, 1), std::max(round, 1));
  // These are extra runs after the first: stage 2 plays three.
  repeatTime = Stage();
  spawnInterval = 1;
}

void Wave_AdventureMonster::OnAddFighter(FighterMain* fighter) {
  Wave_Adventure::OnAddFighter(fighter);
  if (!fighter) return;
  const int stage = Stage(), round = Round();
  // Stage 2, round 3 gives 0.3 of the hp max and a power of 5 * 3 + 30 * 2 = 75.
  Scale(fighter, 0.15f * static_cast<float>(stage), 5.0f * round + 30.0f * stage, true);
  SetAdventureControl(fighter, 1);
  fighter->CDRate = 1 - 0.05f * static_cast<float>(stage);
}

void Wave_AdventureFighter::Initial(WaveCtrl* ctrl) {
  Wave::Initial(ctrl);
  // Without a package the list stays empty, and GetRandomTarget then returns null.
  if (FighterPackage* pack = FighterPackage::I()) targetID = pack->GetDisplayListToString("Fighter", false, false);
  count = 1;
  // From stage 8 on a second fighter follows the first.
  repeatTime = Stage() > 7 ? 1 : 0;
  spawnInterval = 1;
}

void Wave_AdventureFighter::OnAddFighter(FighterMain* fighter) {
  Wave_Adventure::OnAddFighter(fighter);
  if (!fighter) return;
  // The clamp keeps the AI level below within 2 to 5 and the delay within 0.8 down to 0.2,
  // whatever difficulty the run holds.
  const int stage = Stage(), round = Round(), difficulty = std::clamp(Difficulty(), 0, 3);
  Scale(fighter, 0.25f * static_cast<float>(stage), 50.0f * stage + 10.0f * round, true);
  SetAdventureControl(fighter, 0);
  fighter->CDRate = 1 - 0.05f * static_cast<float>(stage);
  // These settings come after SetAdventureControl so that they have the last word over what it
  // sets.
  if (FighterControl* control = fighter->GetFighterControl()) {
    control->SetAILevel(difficulty + 2);
    control->delayTime = static_cast<float>(4 - difficulty) * 0.2f;
  }
  if (difficulty == 3)
    if (FighterPackage* pack = FighterPackage::I())
      fighter->SetSkillAssister(SharedTemplate(pack->GetRandomFighterPrefab("AssSkill", false, false)));
  // Below stage 3 the special skill stays as SetAdventureControl left it.
  if (stage < 3) return;
  if (FighterControl* control = fighter->GetFighterControl()) control->isDisableSpecialSkill = false;
  FighterMainCtrler* ctrler = fighter->Main_Ctrler();
  if (FighterSkill* special = ctrler ? ctrler->Action.specialSkill.get() : nullptr) {
    // The cooldown shrinks with the stage: 60, 45 and 30 for stages 3 to 5, 15 for 6 to 8 and 10
    // for 9. From stage 10 on the skill keeps its own value.
    if (stage == 3)
      special->CDMax = 60;
    else if (stage == 4)
      special->CDMax = 45;
    else if (stage == 5)
      special->CDMax = 30;
    else if (stage <= 8)
      special->CDMax = 15;
    else if (stage == 9)
      special->CDMax = 10;
  }
}

// ---- The rounds ----

AdventureData* RoundWaveData::Data() { return AdventureData::Current(); }
ItemDatabase* RoundWaveData::Database() { return ItemDatabase::I(); }

void RoundWaveData::Reward(std::shared_ptr<Item> item) {
  if (item) rewards.push_back(std::move(item));
}

void RoundWaveData::RewardSilver(int min, int max) {
  // The upper bound passed on is exclusive, so 10 to 14 goes in as 10 and 15.
  if (ItemDatabase* items = Database()) Reward(items->GetItemDataRandom(3, min, max + 1));
}

// Every call builds a new object and draws its rewards again, so the caller must keep the result
// for the whole round. Stage 2 round 1 matches no key and gets the general round.
std::unique_ptr<RoundWaveData> RoundWaveData::ForRound(int stage, int round) {
  const std::string key = fmt::format("{}-{}", stage, round);
  if (key == "1-1") return std::make_unique<RoundWaveDataS1R1>();
  if (key == "1-2") return std::make_unique<RoundWaveDataS1R2>();
  if (key == "1-3") return std::make_unique<RoundWaveDataS1R3>();
  if (key == "1-4") return std::make_unique<RoundWaveDataS1R4>();
  if (key == "1-5") return std::make_unique<RoundWaveDataS1R5>();
  if (key == "2-2") return std::make_unique<RoundWaveDataS2R2>();
  return std::make_unique<RoundWaveDataFighter>(stage, round);
}

RoundWaveDataS1R1::RoundWaveDataS1R1() {
  waves = {std::make_shared<Wave_AdventureS1R1>()};
  RewardSilver(10, 14);
}

RoundWaveDataS1R2::RoundWaveDataS1R2() {
  waves = {std::make_shared<Wave_AdventureS1R2>()};
  if (ItemDatabase* items = Database()) Reward(items->GetRandomLowEquipent());
}

RoundWaveDataS1R3::RoundWaveDataS1R3() {
  // Shares its wave class with round 2; the power still rises from 36 to 39 because it is computed
  // from the run's round.
  waves = {std::make_shared<Wave_AdventureS1R2>()};
  RewardSilver(20, 29);
}

RoundWaveDataS1R4::RoundWaveDataS1R4() {
  waves = {std::make_shared<Wave_AdventureS1R4>()};
  if (ItemDatabase* items = Database()) Reward(items->GetRandomLowEquipent());
}

RoundWaveDataS1R5::RoundWaveDataS1R5() {
  // The list order is the order of play: the second wave starts once the first has finished all
  // its runs.
  waves = {std::make_shared<Wave_AdventureS1R4>(), std::make_shared<Wave_AdventureS1R5>()};
  RewardSilver(10, 19);
  if (ItemDatabase* items = Database()) {
    Reward(items->GetRandomLowEquipent());
    Reward(items->GetRandomLowEquipent());
    Reward(items->GetRandomAssSkill());
  }
}

RoundWaveDataS2R2::RoundWaveDataS2R2() {
  waves = {std::make_shared<Wave_AdventureS1R4>()};
  RewardSilver(10, 19);
  if (ItemDatabase* items = Database()) {
    Reward(items->GetRandomLowEquipent());
    Reward(items->GetRandomAssChar());
  }
}

RoundWaveDataFighter::RoundWaveDataFighter(int stage, int round) {
  // The waves are set before the database check, so the round can be fought even when there are no
  // rewards to draw.
  waves = {std::make_shared<Wave_AdventureMonster>(), std::make_shared<Wave_AdventureFighter>()};
  ItemDatabase* items = Database();
  if (!items) return;
  // One reward out of ten equal chances: 0 to 3 give one item each, and the six left over give
  // silver, 40 to 59 of it in stage 2. Medium equipment needs a 0 and round 3 or later.
  const int r = Draw(0, 9);
  if (r == 0)
    Reward(round < 3 ? items->GetRandomLowEquipent() : items->GetRandomMediumEquipent());
  else if (r == 1)
    Reward(items->GetRandomLowEquipent());
  else if (r == 2)
    Reward(items->GetRandomAssChar());
  else if (r == 3)
    Reward(items->GetRandomAssSkill());
  else
    RewardSilver(10 * stage + 20, 10 * stage + 39);
}

}  // namespace rift
