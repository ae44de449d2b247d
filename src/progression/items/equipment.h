// A piece of equipment: an item worn in one of the adventure run's three slots. While worn its stats are part of
// the run's carried attributes, and its hooks answer the events of the run's fights (the player's fighter only).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "progression/items/item.h"

namespace rift {

class FighterMain;
class FighterSkill;
class HitVO;
class FighterAttribute;

class Equipment : public Item {
 public:
  Equipment() { stackMax = 1; }

  int second = 0;  // seconds of the current fight
  int hpMax = 0;
  float speed = 0;
  float power = 0;
  float defense = 0;
  float powerMultiplier = 0;
  float defenseMultiplier = 0;
  float critRate = 0;
  float critMultiplier = 0;
  float CDRate = 0;
  float bloodSuckingRate = 0;

  // The stored text followed by the stat lines.
  std::string GetDescription() const override;
  void UpdateData() override { stackMax = 1; }
  // Worn from the bag, or taken off from its slot.
  void OnUse() override;

  virtual void OnStartRound(FighterMain* fighter);
  virtual void OnEndRound(FighterMain* fighter);
  virtual void OnEnterNextStage() {}
  virtual void OnEverySecond(FighterMain* fighter);
  virtual void OnHitFighter(HitVO* hitvo, FighterMain* target);
  virtual void OnBeHit(FighterMain* fighter, HitVO* hitVO);
  virtual void OnKillEnemy(FighterMain* fighter, FighterMain* target);
  virtual void OnUseSkill(FighterMain* fighter, FighterSkill* skill);
  virtual void OnUsedSkill(FighterMain* fighter, FighterSkill* skill);
  virtual void OnUpdateGoods() {}

  // The stat lines: every stat that is not 0, rounded half to even.
  std::string GetValueDescription() const;
  std::string GetQualityDescription() const;
  // Adds (sign 1) or takes away (sign -1) the stats from carried attributes.
  void ApplyTo(FighterAttribute& attribute, int sign) const;

  static void Describe(RecordSchema<Equipment>& r) {
    r.Inherit<Item>()
        .Field("second", &Equipment::second)
        .Field("hpMax", &Equipment::hpMax)
        .Field("speed", &Equipment::speed)
        .Field("power", &Equipment::power)
        .Field("defense", &Equipment::defense)
        .Field("powerMultiplier", &Equipment::powerMultiplier)
        .Field("defenseMultiplier", &Equipment::defenseMultiplier)
        .Field("critRate", &Equipment::critRate)
        .Field("critMultiplier", &Equipment::critMultiplier)
        .Field("CDRate", &Equipment::CDRate)
        .Field("bloodSuckingRate", &Equipment::bloodSuckingRate);
  }

 protected:
  // Grants through the run's bag (into the round's rewards during a fight).
  static void Grant(int id, int num);
};

// The run's equipment slots: moves pieces between the bag and the slots, keeps the carried attributes in step, and
// passes each fight event on to every worn piece in slot order.
class FighterEquipmentCtrler {
 public:
  int equipmentMax = 3;
  std::vector<std::shared_ptr<Equipment>> equipments;  // a null entry is an empty slot

  void Equip(int index);
  void UnEquip(int index);
  // The first free slot; -1 when all `equipmentMax` are taken.
  int GetNullIndex();
  Equipment* GetEquipmentByIndex(int index) const;
  int GetEquipedNum() const;
  Equipment* GetEquipmentById(int id) const;
  int GetEquipmentByQuility(int quality) const;
  bool IsEquiped(int id) const { return GetEquipmentById(id) != nullptr; }
  bool IsEquiped(const std::string& name) const;

  void OnStartRound(FighterMain* fighter);
  void OnEndRound(FighterMain* fighter);
  void OnEnterNextStage();
  void OnEverySecond(FighterMain* fighter);
  void OnHitFighter(HitVO* hitvo, FighterMain* target);
  void OnBeHit(FighterMain* fighter, HitVO* hitVO);
  void OnKillEnemy(FighterMain* fighter, FighterMain* target);
  void OnUseSkill(FighterMain* fighter, FighterSkill* skill);
  void OnUsedSkill(FighterMain* fighter, FighterSkill* skill);
  void OnUpdateGoods();

  // Puts loaded pieces back into the slots their `index` names.
  void PlaceLoaded(std::vector<std::shared_ptr<Equipment>> loaded);

  static void Describe(RecordSchema<FighterEquipmentCtrler>& r) {
    r.Field("equipmentMax", &FighterEquipmentCtrler::equipmentMax);
  }

 private:
  template <typename F>
  void ForEachWorn(F&& call) {
    // A hook may wear or drop pieces; the pieces of this event stay alive until it is done.
    auto worn = equipments;
    for (auto& piece : worn)
      if (piece && piece->stack != 0) call(*piece);
  }
};

}  // namespace rift
