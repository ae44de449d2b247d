#include "progression/adventure/adventure_data.h"

#include "engine/core/log.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/fighter_main.h"
#include "foundation/config/game_config.h"
#include "foundation/global_data.h"
#include "foundation/save/save_utils.h"
#include "match/team_vo.h"
#include "progression/items/item_database.h"

namespace rift {

AdventureData::AdventureData() { inventory.owner = this; }

void AdventureData::SetSilverFragment(int value) {
  _silverFragment = value;
  silverFragment_GetMax = std::max(silverFragment_GetMax, value);
}

void AdventureData::AddExp(int num) {
  _exp += num;
  while (level <= levelMax) {
    const int need = levelUpRequired[static_cast<size_t>(std::clamp(level, 1, 10) - 1)];
    if (need <= 0 || _exp < need) break;
    _exp -= need;
    LevelUp();
  }
}

void AdventureData::LevelUp() {
  if (level >= levelMax) return;
  ++level;
  Log::Info("升级至{}级，技能档次{}", level, level / 3 - 1);
  fighterAttribute.powerMultiplier += 0.05f;
  fighterAttribute.defenseMultiplier -= 0.05f;
}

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

void AdventureData::Save() {
  SaveUtils::SaveListToJson(&inventory.items(), "Item", "Inventory.json");
  SaveUtils::SaveListToJson(&equipmentCtrler.equipments, "Equipment", "Equipments.json");
  ablityCtrler.SaveAblities("Adv_Ablities.json");
  store.Save();
  GameConfig::SaveFighterConfig(&fighterGroup, "AdvFighterGroup.json");
}

void AdventureData::Load() {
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
  if (store.goods.size() < AdvStore::slotCount) store.UpdateGoods();
  GameConfig::LoadFighterConfig(fighterGroup, "AdvFighterGroup.json");
}

void AdventureData::ResetData() {
  difficulty = -1;
  stage = 1;
  round = 1;
  SetSilverFragment(0);
  equipmentCtrler = FighterEquipmentCtrler{};
  fighterAttribute = FighterAttribute{};
  fighterAttribute.ResetAdv();
  _exp = 0;
  level = 1;
  levelMax = 10;
  ablityCtrler = FighterAblityCtrler{};
  store = AdvStore{};
  inventory = Inventory{};
  inventory.owner = this;
  inventory.AddItem(20, 2);
  store.UpdateGoods();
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
  _fightClock = 0;
  equipmentCtrler.OnStartRound(fighter);
  ablityCtrler.OnStartRound(fighter);
}

void AdventureData::CountFightTime(FighterMain* fighter, float deltaTime) {
  if (!IsPlayerSide(fighter)) return;
  _fightClock += deltaTime;
  while (_fightClock >= 1) {
    _fightClock -= 1;
    OnEverySecond(fighter);
  }
}

void AdventureData::OnEndRound(FighterMain* fighter) {
  if (!IsPlayerSide(fighter)) return;
  equipmentCtrler.OnEndRound(fighter);
  ablityCtrler.OnEndRound(fighter);
}

void AdventureData::OnEnterNextStage() {
  ablityCtrler.OnEnterNextStage();
  equipmentCtrler.OnEnterNextStage();
}

void AdventureData::OnEverySecond(FighterMain* fighter) {
  if (!IsPlayerSide(fighter)) return;
  equipmentCtrler.OnEverySecond(fighter);
  ablityCtrler.OnEverySecond(fighter);
}

void AdventureData::OnHitFighter(HitVO* hitvo, FighterMain* target) {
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

void AdventureData::OnUpdateGoods() {
  equipmentCtrler.OnUpdateGoods();
  ablityCtrler.OnUpdateGoods();
}

}  // namespace rift
