// The adventure run's shop: eight slots of wares priced in silver fragments, re-rolled after every won fight and on
// the player's request, with a lock that keeps the wares through one re-roll, free re-rolls granted by abilities and a
// discount counted in re-rolls. The run record owns it and saves it: the slots' purchase counts with the record, the
// wares and prices in two list files of their own.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/save/json_record.h"
#include "progression/items/item.h"

namespace rift {

class AdventureData;

// One slot: the ware (its stack is the units sold together), the price (an item of id 3 whose stack is the
// undiscounted price) and the purchases left (0: sold out).
class AdvGoods {
 public:
  AdvGoods() = default;
  AdvGoods(std::shared_ptr<Item> sell, std::shared_ptr<Item> buy, int limit)
      : sellData(std::move(sell)), buyData(std::move(buy)), limitTime(limit) {}

  std::shared_ptr<Item> sellData;
  std::shared_ptr<Item> buyData;
  int limitTime = 1;
};

template <>
struct JsonTraits<std::shared_ptr<AdvGoods>> {
  static Json Write(const std::shared_ptr<AdvGoods>& v, JsonWriter) {
    if (!v) return nullptr;
    return Json{{"limitTime", v->limitTime}};
  }
  static void Read(const Json& j, std::shared_ptr<AdvGoods>& v, JsonWriter w) {
    if (j.is_null()) {
      v = nullptr;
      return;
    }
    if (!j.is_object()) throw JsonError("需要对象");
    v = std::make_shared<AdvGoods>();
    if (auto it = j.find("limitTime"); it != j.end()) JsonTraits<int>::Read(*it, v->limitTime, w);
  }
};

class AdvStore {
 public:
  static constexpr int slotCount = 8;
  static constexpr int refreshPrice = 8;

  float discount = 1;
  int discountTime = -1;  // re-rolls left before the discount ends
  int freeTime = 0;
  std::array<float, 5> probability{};  // draw weights of equipment qualities 0 to 4, of the current stage
  bool isNew = false;
  std::vector<std::shared_ptr<AdvGoods>> goods;  // a null entry is an empty slot
  bool isLock = false;

  // Re-rolls the wares (a locked shop keeps them) and counts down the discount.
  void UpdateGoods();
  void UpdateProbability();
  std::shared_ptr<AdvGoods> GetEquipent();
  std::shared_ptr<AdvGoods> GetConsumables();
  // A slot for a ware, priced at 1.5 times its value; none for a null ware or one that cannot be sold.
  std::shared_ptr<AdvGoods> SetGoods(std::shared_ptr<Item> item);
  // Appends `goods1` when a draw from 0 to 1 exceeds `chance`, else `goods2`.
  void ProbabilityGoods(float chance, std::shared_ptr<AdvGoods> goods1, std::shared_ptr<AdvGoods> goods2);
  // What the shop screen asks for a slot: the price with the discount, rounded up.
  int Cost(const AdvGoods& slot) const;
  // Buys slot `index` at its cost into the run's bag: "" when bought, else the tip that says why not. Nothing is
  // charged for a ware that cannot be had (sold out, empty, or no room in the bag).
  std::string Buy(int index);
  // The re-roll button: a free re-roll while any is left, else one for `refreshPrice` silver fragments; either
  // clears the lock. "" when re-rolled, else the tip.
  std::string Refresh();
  void Save() const;
  void Load();

  // The run record.
  static AdventureData* Data();

  static void Describe(RecordSchema<AdvStore>& r) {
    r.Field("discount", &AdvStore::discount)
        .Field("discountTime", &AdvStore::discountTime)
        .Field("freeTime", &AdvStore::freeTime)
        .Field("isNew", &AdvStore::isNew)
        .Field("goods", &AdvStore::goods)
        .Field("isLock", &AdvStore::isLock);
  }
};

}  // namespace rift
