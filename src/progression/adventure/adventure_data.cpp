/*
 * Keeps one adventure run going: counts rounds and stages, turns experience into levels, and
 * passes fight events on, first to the worn equipment and then to the abilities. OnEndRound hands
 * out what follows a won fight, while EnterNextRound moves the counters and saves the
 * configuration. Entering the final stage sets isCompleted, and Complete then records the
 * difficulty and starts over through ResetData. The requirement table is all zeros until Load
 * fills it, and with zeros AddExp gathers experience without raising the level.
 */
#include "progression/adventure/adventure_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/hit_vo.h"
#include "foundation/config/game_config.h"
#include "foundation/global_data.h"
#include "foundation/save/save_utils.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "match/team_vo.h"
#include "progression/items/item_database.h"
#include "progression/records/achievement_data_group.h"

namespace rift {

// The bag points back to its run, so the pointer must be set again whenever the inventory is
// replaced, as ResetData does.
AdventureData::AdventureData() { inventory.owner = this; }

namespace {

// Null while there is no hub or no configuration; callers then skip the achievement step and still
// change the run.
AchievementDataGroup* Achievements() {
  GlobalData* hub = GlobalData::I();
  return hub && hub->config ? &hub->config->achievementDataGroup : nullptr;
}

void SaveConfiguration() {
  if (GlobalData* hub = GlobalData::I()) hub->SaveConfig();
}

}  // namespace

// The record only rises, so the reset to 0 in ResetData leaves it alone. Both values are stored
// before the achievements are told.
void AdventureData::SetSilverFragment(int value) {
  _silverFragment = value;
  silverFragment_GetMax = std::max(silverFragment_GetMax, value);
  if (AchievementDataGroup* achievements = Achievements()) achievements->OnUpdateData();
}

// At level 3 with 6 experience the loaded requirement is 12, so the result is 0.5. Levels outside
// 1 to 9, and a requirement of 0, count as full.
float AdventureData::levelUp_Percent() const {
  if (level < 1 || level > 9) return 1;
  const int need = levelUpRequired[static_cast<size_t>(level - 1)];
  return need > 0 ? static_cast<float>(_exp) / static_cast<float>(need) : 1;
}

// One grant can raise several levels. From level 1 with 0 experience, 13 points pay 4 and then 8,
// which leaves level 3 with 1 point toward the next 12.
void AdventureData::AddExp(int num) {
  _exp += num;
  // At the top level the level stays, but every full requirement is still taken.
  while (level >= 1 && level <= 10) {
    // A requirement of 0 has to end the loop: it would take nothing away, and at the top level the
    // loop would never finish.
    const int need = levelUpRequired[static_cast<size_t>(level - 1)];
    if (need <= 0 || _exp < need) break;
    // Taken before LevelUp, so that the onLevelUp callback already sees the remaining experience.
    _exp -= need;
    LevelUp();
  }
}

void AdventureData::LevelUp() {
  if (level >= levelMax) return;
  ++level;
  // Integer division gives -1 at level 2, 0 at levels 3 to 5, 1 at 6 to 8, and 2 at 9 and 10.
  const int tier = level / 3 - 1;
  Log::Info("升级至{}级，技能档次{}", level, tier);
  // 5 % more damage dealt and 5 % less taken for every level.
  fighterAttribute.powerMultiplier += 0.05f;
  fighterAttribute.defenseMultiplier -= 0.05f;
  ablityCtrler.AddGetAblityTime(tier);
  // Called last, when the level and attributes are final; calling an empty std::function would
  // throw.
  if (onLevelUp) onLevelUp();
}

void AdventureData::SetDifficulty(int num) {
  difficulty = num;
  SaveConfiguration();
}

std::string AdventureData::GetDifficultyName(int num) {
  switch (num) {
    case 0:
      return "简单";
    case 2:
      return "困难";
    case 3:
      return "地狱";
    default:
      return "普通";
  }
}

std::string AdventureData::GetProgress() const { return fmt::format("{}-{}", stage, round); }

// From 1-5 the round becomes 6, past the five of stage 1, so the run moves to 2-1; from 2-9 it
// moves to 3-1.
void AdventureData::EnterNextRound() {
  ++round;
  const int roundsInStage = stage == 1 ? 5 : 9;
  if (round > roundsInStage) {
    ++stage;
    round = 1;
    // The stage and round are already the new ones here, and the configuration is saved only after
    // the stage hooks have made their changes.
    OnEnterNextStage();
  }
  SaveConfiguration();
}

void AdventureData::OnEnterNextStage() {
  ablityCtrler.OnEnterNextStage();
  equipmentCtrler.OnEnterNextStage();
  // A difficulty still at -1 uses the easy limit of stage 6.
  if (stage >= (difficulty <= 0 ? 6 : 8)) isCompleted = true;
  if (AchievementDataGroup* achievements = Achievements()) achievements->OnAdvEnterNextStage(stage);
}

void AdventureData::Complete() {
  // ResetData does not touch this flag, so it has to be cleared here.
  isCompleted = false;
  // Must come before ResetData, which puts the difficulty back to -1. The achievements receive the
  // highest difficulty completed so far, which may be above that of this run.
  difficulty_Completed = std::max(difficulty_Completed, difficulty);
  if (AchievementDataGroup* achievements = Achievements()) achievements->OnCompletedAdv(difficulty_Completed);
  ResetData();
}

// An unset difficulty of -1 falls to the default and scales like difficulty 1.
float AdventureData::GetDifficultyValue() const {
  switch (difficulty) {
    case 0:
      return 0.5f;
    case 1:
      return 1.0f;
    case 2:
      return 1.75f;
    case 3:
      return 2.5f;
    default:
      return 1.0f;
  }
}

// Stage, level, experience and the carried attributes are not written here; Describe lists them
// for the configuration record.
void AdventureData::Save() {
  SaveUtils::SaveListToJson(&inventory.items(), "Item", "Inventory.json");
  SaveUtils::SaveListToJson(&equipmentCtrler.equipments, "Equipment", "Equipments.json");
  ablityCtrler.SaveAblities("Adv_Ablities.json");
  store.Save();
  GameConfig::SaveFighterConfig(&fighterConfig, "AdvFighterGroup.json");
}

void AdventureData::Load() {
  // Describe does not list this table, so each load fills it again. Entry 0 is the price of going
  // from level 1 to level 2.
  levelUpRequired = {4, 8, 12, 20, 32, 48, 72, 90, 108, 144};
  inventory.owner = this;
  // The worn stats are already in the saved carried attributes: the pieces come back without adding them again.
  auto bag = SaveUtils::LoadItemsFromJson("Inventory.json").value_or(std::vector<std::shared_ptr<Item>>{});
  if (ItemDatabase* database = ItemDatabase::I())
    for (auto& entry : bag)
      if (entry) database->Restore(*entry);
  inventory.SetItems(std::move(bag));
  equipmentCtrler.PlaceLoaded(SaveUtils::LoadEquipmentsFromJson("Equipments.json"));
  ablityCtrler.LoadAblities("Adv_Ablities.json");
  store.Load();
  // A shop loaded with too few goods is stocked again.
  if (store.goods.size() < AdvStore::slotCount) store.UpdateGoods();
  GameConfig::LoadFighterConfig(fighterConfig, "AdvFighterGroup.json");
  // A run without a fighter or one that never started begins afresh.
  if (fighterConfig.IsEmpty() || stage == 0) ResetData();
}

// Keeps difficulty_Completed, the silver record and the requirement table, which outlive a single
// run.
void AdventureData::ResetData() {
  difficulty = -1;
  stage = 1;
  round = 1;
  SetSilverFragment(0);
  fighterConfig = SelectFighterConfig{};
  fighterConfig.AddData(kStarters[Runtime::Get().random.Range(0, 3)], "", "");
  equipmentCtrler = FighterEquipmentCtrler{};
  fighterAttribute = FighterAttribute{};
  fighterAttribute.ResetAdv();
  _exp = 0;
  level = 1;
  levelMax = 10;
  ablityCtrler = FighterAblityCtrler{};
  store = AdvStore{};
  store.UpdateGoods();
  inventory = Inventory{};
  // The fresh Inventory has no link to this run, so it is restored before the first item goes in.
  inventory.owner = this;
  inventory.AddItem(20, 2);
  Save();
}

AdventureData* AdventureData::Current() {
  GlobalData* hub = GlobalData::I();
  return hub && hub->config ? hub->config->adventureData() : nullptr;
}

bool AdventureData::IsPlayerSide(const FighterMain* fighter) {
  return fighter && fighter->team && fighter->team->Name == "P1";
}

void AdventureData::OnStartRound(FighterMain* fighter) {
  if (!IsPlayerSide(fighter)) return;
  // Drops the fraction of a second left over from the previous fight.
  _fightClock = 0;
  equipmentCtrler.OnStartRound(fighter);
  ablityCtrler.OnStartRound(fighter);
}

void AdventureData::CountFightTime(FighterMain* fighter, float deltaTime) {
  if (!IsPlayerSide(fighter)) return;
  _fightClock += deltaTime;
  // A long frame can cover several seconds: 0.75 on the clock plus 1.5 gives two calls and leaves
  // 0.25 for the next frame.
  while (_fightClock >= 1) {
    _fightClock -= 1;
    OnEverySecond(fighter);
  }
}

// The hooks of equipment and abilities run before the rewards, so the heal below starts from the
// hp they leave.
void AdventureData::OnEndRound(FighterMain* fighter) {
  if (!IsPlayerSide(fighter)) return;
  equipmentCtrler.OnEndRound(fighter);
  ablityCtrler.OnEndRound(fighter);
  // The rest between two fights: experience and some hp back, more of both on the easy road.
  inventory.AddItem(5, 2);
  int heal = 1000;
  if (difficulty == 0) {
    const int lucky = Runtime::Get().random.Range(1, 3);
    inventory.AddItem(5, lucky);
    if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->CreatTip(fmt::format("幸运女神追随着你，额外获得{}经验值", lucky));
    heal = 2000;
  }
  // The fight has ended, when hits and heals no longer count: the rest goes onto the fighter directly, so that
  // the match records it into the carried attributes with the fighter's hp.
  fighter->SetHp(std::min(fighter->hp() + heal, fighter->hpMax()));
  // The second round of a stage offers an ability; the easy road offers no low one before stage 3.
  if (round == 2) {
    int tier = Runtime::Get().random.Range(0, 3);
    // On the easy road in stages 1 and 2 a rolled 0 becomes 1, so tier 1 comes up for two of the
    // three rolls.
    if (difficulty == 0 && stage < 3 && tier == 0) tier = 1;
    ablityCtrler.AddGetAblityTime(tier);
  }
  // After the fourth round the shop sells cheaper for a stock or two.
  if (round == 4) {
    if (difficulty >= 2) {
      store.discount = 0.75f;
      store.discountTime = 1;
    } else if (difficulty == 1) {
      store.discount = 0.5f;
      store.discountTime = 2;
    } else {
      store.discount = 0.5f;
      store.discountTime = 1;
    }
  }
}

void AdventureData::OnEverySecond(FighterMain* fighter) {
  if (!IsPlayerSide(fighter)) return;
  equipmentCtrler.OnEverySecond(fighter);
  ablityCtrler.OnEverySecond(fighter);
}

void AdventureData::OnHitFighter(HitVO* hitvo, FighterMain* target) {
  // The side is that of the hit's owner, not of the target, so hits dealt by other sides are
  // ignored.
  if (!(hitvo && IsPlayerSide(hitvo->ownFighter()))) return;
  equipmentCtrler.OnHitFighter(hitvo, target);
  ablityCtrler.OnHitFighter(hitvo, target);
}

void AdventureData::OnBeHit(FighterMain* fighter, HitVO* hitVO) {
  if (!IsPlayerSide(fighter)) return;
  equipmentCtrler.OnBeHit(fighter, hitVO);
  ablityCtrler.OnBeHit(fighter, hitVO);
}

void AdventureData::OnKillEnemy(FighterMain* fighter, FighterMain* target) {
  if (!IsPlayerSide(fighter)) return;
  equipmentCtrler.OnKillEnemy(fighter, target);
  ablityCtrler.OnKillEnemy(fighter, target);
}

void AdventureData::OnUseSkill(FighterMain* fighter, FighterSkill* skill) {
  if (!IsPlayerSide(fighter)) return;
  equipmentCtrler.OnUseSkill(fighter, skill);
  ablityCtrler.OnUseSkill(fighter, skill);
}

void AdventureData::OnUsedSkill(FighterMain* fighter, FighterSkill* skill) {
  if (!IsPlayerSide(fighter)) return;
  equipmentCtrler.OnUsedSkill(fighter, skill);
  ablityCtrler.OnUsedSkill(fighter, skill);
}

// Restocking belongs to no fighter, so there is no side to check.
void AdventureData::OnUpdateGoods() {
  equipmentCtrler.OnUpdateGoods();
  ablityCtrler.OnUpdateGoods();
}

}  // namespace rift
