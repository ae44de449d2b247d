/*
 * Describes equipment, adds its stats to the run's carried attributes and manages the slots it is
 * worn in. Equip moves a piece from the bag into a slot and applies its stats; UnEquip reverses
 * both. A piece's areaName and index together say where it is, so they change together. Loaded
 * pieces go through PlaceLoaded, which does not apply stats. Fight events reach the pieces through
 * the controller's methods of the same names.
 */
#include "progression/items/equipment.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "fighter/fighter_attribute.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/global_data.h"
#include "progression/adventure/adventure_data.h"
#include "progression/items/item_database.h"

namespace rift {

namespace {

// A whole number with its sign: "+3", "-2", "0"; a value that rounds to 0 keeps the sign it had.
std::string Signed(float value) {
  // With the default rounding mode nearbyint turns 2.5 into 2 and 3.5 into 4; lround then only
  // converts the whole number.
  const long whole = std::lround(std::nearbyint(value));  // rounding half to even
  if (value > 0) return fmt::format("+{}", whole);
  if (value < 0) return whole == 0 ? "-0" : fmt::format("{}", whole);
  return "0";
}

}  // namespace

std::string Equipment::GetDescription() const { return description + GetValueDescription(); }

// A piece with power 3 and critRate 0.05 gets the lines "攻击 +3" and "暴击率 +5%". Without stats only
// the two leading line breaks remain.
std::string Equipment::GetValueDescription() const {
  std::string text = "\n\n";
  auto line = [&](const char* label, float value) {
    if (value != 0) text += label + Signed(value) + "\n";
  };
  // Rates are stored as fractions, so they are multiplied by 100 before rounding.
  auto percent = [&](const char* label, float value) {
    if (value != 0) text += label + Signed(value * 100) + "%\n";
  };
  line("最大生命 ", static_cast<float>(hpMax));
  line("速度 ", speed);
  line("攻击 ", power);
  line("防御 ", defense);
  percent("伤害增幅 ", powerMultiplier);
  percent("伤害减免 ", defenseMultiplier);
  percent("暴击率 ", critRate);
  percent("暴击倍率 ", critMultiplier);
  percent("冷却缩减 ", CDRate);
  percent("生命汲取", bloodSuckingRate);
  return text;
}

// Quality 0 and any value outside 1 to 4 read as ordinary equipment.
std::string Equipment::GetQualityDescription() const {
  switch (quality) {
    case 1:
      return "精致装备";
    case 2:
      return "卓越装备";
    case 3:
      return "完美装备";
    case 4:
      return "神器";
    default:
      return "普通装备";
  }
}

// Equip and UnEquip both go through here with opposite signs, so a stat added to this list is both
// applied and taken back. One left out could still appear in the description without having any
// effect.
void Equipment::ApplyTo(FighterAttribute& attribute, int sign) const {
  const float s = static_cast<float>(sign);
  attribute.SetHpMax(attribute.hpMax() + sign * hpMax);
  attribute.speed += s * speed;
  attribute.power += s * power;
  attribute.defense += s * defense;
  attribute.powerMultiplier += s * powerMultiplier;
  attribute.defenseMultiplier += s * defenseMultiplier;
  attribute.critMultiplier += s * critMultiplier;
  attribute.critRate += s * critRate;
  attribute.CDRate += s * CDRate;
  attribute.bloodSuckingRate += s * bloodSuckingRate;
}

void Equipment::OnUse() {
  AdventureData* run = Data();
  if (!run) return;
  // The area decides what index means: a slot number for a worn piece, a bag position otherwise.
  if (areaName != "equiped")
    run->equipmentCtrler.Equip(index);
  else
    run->equipmentCtrler.UnEquip(index);
}

void Equipment::Grant(int id, int num) {
  if (AdventureData* run = Data()) run->inventory.AddItem(id, num);
}

// The base hooks keep the fight's seconds; an override that needs the count has to call them or
// keep it itself.
void Equipment::OnStartRound(FighterMain*) { second = 0; }
void Equipment::OnEndRound(FighterMain*) {}
void Equipment::OnEverySecond(FighterMain*) { ++second; }
void Equipment::OnHitFighter(HitVO*, FighterMain*) {}
void Equipment::OnBeHit(FighterMain*, HitVO*) {}
void Equipment::OnKillEnemy(FighterMain*, FighterMain*) {}
void Equipment::OnUseSkill(FighterMain*, FighterSkill*) {}
void Equipment::OnUsedSkill(FighterMain*, FighterSkill*) {}

// ---- The slots ----

namespace {

// Null while the hub or its configuration is absent. Equip then does nothing, and UnEquip only
// empties the slot.
AdventureData* RunOf() {
  GlobalData* hub = GlobalData::I();
  return hub && hub->config ? hub->config->adventureData() : nullptr;
}

}  // namespace

// All checks come before the first change, so a refused piece stays in the bag and the attributes
// stay as they were.
void FighterEquipmentCtrler::Equip(int index) {
  AdventureData* run = RunOf();
  if (!run) return;
  std::shared_ptr<Item> entry = run->inventory.GetItemByIndex(index);
  if (Item::IsNull(entry.get())) {
    ShowTip("背包中没有指定物品");
    return;
  }
  auto piece = std::dynamic_pointer_cast<Equipment>(entry);
  if (!piece) {
    ShowTip("该物品不是装备");
    return;
  }
  const int slot = GetNullIndex();
  if (slot < 0) {
    ShowTip("装备栏已满");
    return;
  }
  // The piece must leave the bag while its index is still the bag position, because the slot
  // number overwrites it below. The local pointer keeps the piece alive in between.
  run->inventory.RemoveItemByIndex(piece->index);
  piece->areaName = "equiped";
  piece->index = slot;
  equipments[static_cast<size_t>(slot)] = piece;
  piece->ApplyTo(run->fighterAttribute, 1);
  Log::Info("装备{}", piece->name);
}

void FighterEquipmentCtrler::UnEquip(int index) {
  // This copy of the pointer keeps the piece alive after its slot is emptied, for the attribute
  // change and the log line.
  std::shared_ptr<Equipment> piece =
      index >= 0 && index < static_cast<int>(equipments.size()) ? equipments[static_cast<size_t>(index)] : nullptr;
  if (Item::IsNull(piece.get())) {
    Log::Info("该区域无装备");
    return;
  }
  AdventureData* run = RunOf();
  // The bag is given the item's id and a count of one, not this object.
  if (run) run->inventory.AddItem(piece->id, 1);
  equipments[static_cast<size_t>(index)] = nullptr;
  if (run) piece->ApplyTo(run->fighterAttribute, -1);
  Log::Info("卸下{}", piece->name);
}

// Can grow the list: with one worn piece and a maximum of three it appends an empty entry and
// returns 1. If the caller leaves that entry empty, the next call finds it again.
int FighterEquipmentCtrler::GetNullIndex() {
  for (size_t i = 0; i < equipments.size(); ++i)
    if (Item::IsNull(equipments[i].get())) return static_cast<int>(i);
  if (static_cast<int>(equipments.size()) >= equipmentMax) return -1;
  equipments.push_back(nullptr);
  return static_cast<int>(equipments.size()) - 1;
}

// Null for an index out of range as well as for an empty slot. The slot keeps ownership of the
// piece.
Equipment* FighterEquipmentCtrler::GetEquipmentByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(equipments.size())) return nullptr;
  return equipments[static_cast<size_t>(index)].get();
}

// The list may hold empty entries, so its size is not the number of worn pieces.
int FighterEquipmentCtrler::GetEquipedNum() const {
  int count = 0;
  for (auto& piece : equipments)
    if (!Item::IsNull(piece.get())) ++count;
  return count;
}

// With several pieces of the same id, the one in the lowest slot is returned.
Equipment* FighterEquipmentCtrler::GetEquipmentById(int id) const {
  for (auto& piece : equipments)
    if (!Item::IsNull(piece.get()) && piece->id == id) return piece.get();
  return nullptr;
}

// Counts exact matches only; pieces of higher quality are not included.
int FighterEquipmentCtrler::GetEquipmentByQuility(int quality) const {
  int count = 0;
  for (auto& piece : equipments)
    if (!Item::IsNull(piece.get()) && piece->quality == quality) ++count;
  return count;
}

bool FighterEquipmentCtrler::IsEquiped(const std::string& name) const {
  for (auto& piece : equipments)
    if (!Item::IsNull(piece.get()) && piece->name == name) return true;
  return false;
}

// Replaces whatever was worn. The attributes are left alone, so loading does not count the stats
// twice.
void FighterEquipmentCtrler::PlaceLoaded(std::vector<std::shared_ptr<Equipment>> loaded) {
  equipments.clear();
  ItemDatabase* database = ItemDatabase::I();
  for (auto& piece : loaded) {
    if (!piece) continue;
    if (database) database->Restore(*piece);
    if (Item::IsNull(piece.get())) continue;
    // An index outside the slots moves to the nearest one: with three slots, 7 becomes 2 and -1
    // becomes 0.
    const int slot = std::clamp(piece->index, 0, equipmentMax - 1);
    // Growing the list fills skipped slots with null, so a lone piece of index 2 leaves slots 0
    // and 1 empty.
    if (static_cast<int>(equipments.size()) <= slot) equipments.resize(static_cast<size_t>(slot) + 1);
    if (equipments[static_cast<size_t>(slot)]) continue;  // two pieces claiming one slot: the first keeps it
    piece->index = slot;
    piece->areaName = "equiped";
    equipments[static_cast<size_t>(slot)] = piece;
  }
}

// This and the methods below go through a copy of the slots. A piece put on by a hook first hears
// the next event; one taken off still hears the current one unless its stack is 0.
void FighterEquipmentCtrler::OnStartRound(FighterMain* fighter) {
  ForEachWorn([&](Equipment& p) { p.OnStartRound(fighter); });
}
void FighterEquipmentCtrler::OnEndRound(FighterMain* fighter) {
  ForEachWorn([&](Equipment& p) { p.OnEndRound(fighter); });
}
void FighterEquipmentCtrler::OnEnterNextStage() {
  ForEachWorn([&](Equipment& p) { p.OnEnterNextStage(); });
}
void FighterEquipmentCtrler::OnEverySecond(FighterMain* fighter) {
  ForEachWorn([&](Equipment& p) { p.OnEverySecond(fighter); });
}
void FighterEquipmentCtrler::OnHitFighter(HitVO* hitvo, FighterMain* target) {
  ForEachWorn([&](Equipment& p) { p.OnHitFighter(hitvo, target); });
}
void FighterEquipmentCtrler::OnBeHit(FighterMain* fighter, HitVO* hitVO) {
  ForEachWorn([&](Equipment& p) { p.OnBeHit(fighter, hitVO); });
}
void FighterEquipmentCtrler::OnKillEnemy(FighterMain* fighter, FighterMain* target) {
  ForEachWorn([&](Equipment& p) { p.OnKillEnemy(fighter, target); });
}
void FighterEquipmentCtrler::OnUseSkill(FighterMain* fighter, FighterSkill* skill) {
  ForEachWorn([&](Equipment& p) { p.OnUseSkill(fighter, skill); });
}
void FighterEquipmentCtrler::OnUsedSkill(FighterMain* fighter, FighterSkill* skill) {
  ForEachWorn([&](Equipment& p) { p.OnUsedSkill(fighter, skill); });
}
void FighterEquipmentCtrler::OnUpdateGoods() {
  ForEachWorn([&](Equipment& p) { p.OnUpdateGoods(); });
}

// Registers the base class itself as a kind during static initialisation.
static const bool equipmentRegistered [[maybe_unused]] = ItemKinds::Add<Equipment>("Equipment");

}  // namespace rift
