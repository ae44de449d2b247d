/*
 * Stocks, prices, sells and stores the wares of the adventure shop. UpdateGoods fills eight slots,
 * with the equipment quality weighted by the run's stage; Buy and Refresh charge the run's
 * inventory, and Refresh then fills the slots anew. Save splits the slots into a price list and a
 * ware list, which Load joins again by index, so an empty slot is kept as a null in both.
 */
#include "progression/shop/adv_store.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "foundation/save/save_utils.h"
#include "progression/adventure/adventure_data.h"
#include "progression/items/item_database.h"

namespace rift {

namespace {

constexpr const char* kBuyFile = "StoreBuyData.json";
constexpr const char* kSellFile = "StoreSellData.json";

// The equipment weights of qualities 0 to 4 by stage 1 to 8.
constexpr std::array<std::array<float, 5>, 8> kStageWeights = {{
    {1, 0, 0, 0, 0},
    {0.75f, 0.25f, 0, 0, 0},
    {0.5f, 0.45f, 0.05f, 0, 0},
    {0.4f, 0.5f, 0.1f, 0.001f, 0},
    {0.3f, 0.45f, 0.25f, 0.01f, 0},
    {0.2f, 0.3f, 0.45f, 0.03f, 0.001f},
    {0.1f, 0.2f, 0.25f, 0.35f, 0.005f},
    {0.1f, 0.2f, 0.2f, 0.4f, 0.01f},
}};

// A price list or ware list with its empty slots kept in place; none when the file is missing or unusable.
std::optional<std::vector<std::shared_ptr<Item>>> ReadSlots(const char* fileName) {
  auto list = SaveUtils::LoadListFromJson<Item>(fileName, true);
  if (!list) return std::nullopt;
  if (ItemDatabase* database = ItemDatabase::I())
    for (auto& entry : *list)
      if (entry) database->Restore(*entry);
  return list;
}

}  // namespace

AdventureData* AdvStore::Data() { return AdventureData::Current(); }

void AdvStore::UpdateProbability() {
  const AdventureData* run = Data();
  const int stage = run ? run->stage : 0;
  // Without a run or outside stages 1 to 8 all weights are 0, and GetEquipent then falls through
  // to the low quality.
  probability = stage >= 1 && stage <= 8 ? kStageWeights[static_cast<size_t>(stage - 1)] : std::array<float, 5>{};
}

void AdvStore::UpdateGoods() {
  UpdateProbability();
  isNew = true;
  // A lock keeps the wares and also holds back the discount countdown and OnUpdateGoods; the
  // weights and isNew have changed already.
  if (isLock) return;
  ItemDatabase* database = ItemDatabase::I();
  goods.clear();
  for (int i = 0; i < 3; ++i) goods.push_back(GetEquipent());
  ProbabilityGoods(0.7f, GetConsumables(), nullptr);
  for (int i = 0; i < 3; ++i) goods.push_back(SetGoods(database ? database->GetRandomRole() : nullptr));
  ProbabilityGoods(0.7f, GetConsumables(), nullptr);
  // The test sees the value before the decrement: from 2, the third filling ends the discount. The
  // count then runs below 0, so it does not end a later discount unless it is set again.
  if (discountTime-- == 0) discount = 1;
  if (AdventureData* run = Data()) run->OnUpdateGoods();
  Log::Info("刷新商店");
}

std::shared_ptr<AdvGoods> AdvStore::GetEquipent() {
  ItemDatabase* database = ItemDatabase::I();
  if (!database) return nullptr;
  float sum = 0;
  for (float w : probability) sum += w;
  const float r = sum > 0 ? Runtime::Get().random.Range(0.0f, sum) : 0.0f;
  // Each weight on its own, from the rarest down: the rare qualities come out a little likelier than their weights.
  std::shared_ptr<Item> piece;
  // In stage 3 (0.5, 0.45, 0.05) a roll below 0.05 gives the high quality, one from there to 0.45
  // the medium, and the rest the low.
  if (r < probability[4])
    piece = database->GetRandomGodEquipent();
  else if (r < probability[3])
    piece = database->GetRandomPrefectEquipent();
  else if (r < probability[2])
    piece = database->GetRandomHighEquipent();
  else if (r < probability[1])
    piece = database->GetRandomMediumEquipent();
  else
    piece = database->GetRandomLowEquipent();
  return SetGoods(piece);
}

std::shared_ptr<AdvGoods> AdvStore::GetConsumables() {
  ItemDatabase* database = ItemDatabase::I();
  std::shared_ptr<Item> ware = database ? database->GetRandomConsumables() : nullptr;
  // Set before SetGoods, whose price covers the whole stack.
  if (ware) ware->stack = Runtime::Get().random.Range(1, 3);
  return SetGoods(ware);
}

std::shared_ptr<AdvGoods> AdvStore::SetGoods(std::shared_ptr<Item> item) {
  if (!item) return nullptr;
  // A value of -1 marks an item that is not for sale; its slot stays empty.
  if (item->value == -1) {
    Log::Warning("该物品无法售卖");
    return nullptr;
  }
  ItemDatabase* database = ItemDatabase::I();
  // Item 3 is the currency Refresh charges too; its stack is overwritten with the price.
  std::shared_ptr<Item> price = database ? database->GetItem(3, 1) : nullptr;
  if (!price) return nullptr;
  // ⌈value × stack × 1.5⌉ in whole numbers.
  const long long units = static_cast<long long>(item->value) * item->stack * 3;
  price->stack = static_cast<int>(units >= 0 ? (units + 1) / 2 : units / 2);
  return std::make_shared<AdvGoods>(std::move(item), std::move(price), 1);
}

void AdvStore::ProbabilityGoods(float chance, std::shared_ptr<AdvGoods> goods1, std::shared_ptr<AdvGoods> goods2) {
  // The chance belongs to goods2: 0.7 with a null there leaves the slot empty about seven times in
  // ten. Something is pushed either way, so later slots keep their positions.
  goods.push_back(Runtime::Get().random.Value() > chance ? std::move(goods1) : std::move(goods2));
}

int AdvStore::Cost(const AdvGoods& slot) const {
  const int price = slot.buyData ? slot.buyData->stack : 0;
  // The factor as it was meant (0.9f is a little below 0.9), so that 0.9 of 100 asks 90.
  const double factor = std::round(static_cast<double>(discount) * 1e4) / 1e4;
  // The ceiling favours the shop: 0.9 of 5 is 4.5 and costs 5. The tiny subtraction keeps a
  // product just above a whole number from costing one more.
  return static_cast<int>(std::ceil(factor * price - 1e-9));
}

void AdvStore::Save() const {
  std::vector<std::shared_ptr<Item>> prices, wares;
  // Both lists get an entry for every slot, which keeps their indexes matched.
  for (auto& slot : goods) {
    prices.push_back(slot ? slot->buyData : nullptr);
    wares.push_back(slot ? slot->sellData : nullptr);
  }
  SaveUtils::SaveListToJson(&prices, "Item", kBuyFile);
  SaveUtils::SaveListToJson(&wares, "Item", kSellFile);
}

void AdvStore::Load() {
  UpdateProbability();
  auto prices = ReadSlots(kBuyFile);
  auto wares = ReadSlots(kSellFile);
  const size_t saved = goods.size();
  // Lists that are missing or shorter than the slots cannot be matched by index, so the shop is
  // stocked anew instead.
  if (!prices || !wares || prices->size() < saved || wares->size() < saved) {
    UpdateGoods();
    return;
  }
  const size_t count = std::max(saved, std::min(prices->size(), wares->size()));
  goods.resize(count);
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<Item> ware = (*wares)[i], price = (*prices)[i];
    if (i < saved) {
      if (!goods[i]) continue;  // an empty slot stays empty
      // Only the ware and the price are replaced. The slot's limitTime stays, so a sold-out offer
      // does not come back.
      goods[i]->sellData = ware;
      goods[i]->buyData = price;
    } else {
      // Entries beyond the known slots become new offers.
      goods[i] = std::make_shared<AdvGoods>(ware, price, 1);
    }
  }
}

}  // namespace rift

namespace rift {

std::string AdvStore::Buy(int index) {
  AdventureData* run = Data();
  AdvGoods* slot =
      index >= 0 && index < static_cast<int>(goods.size()) ? goods[static_cast<size_t>(index)].get() : nullptr;
  if (!run || !slot || !slot->sellData || !slot->buyData || slot->sellData->id == 0) return "该商品无法购买";
  if (slot->limitTime <= 0) return "该商品已售罄";
  // The discounted price is used both for the test and for the charge below, so the two cannot
  // differ.
  const int cost = Cost(*slot);
  if (run->inventory.GetItemNum(slot->buyData->id) < cost) return slot->buyData->name + "不足";
  // Refused before anything is charged: a full bag would drop the ware.
  if (!run->inventory.IsCanAdd(slot->sellData->id, slot->sellData->stack)) return "背包已满";
  run->inventory.AddItem(slot->sellData->id, slot->sellData->stack);
  // The price is taken as a negative amount of the currency item, after every check has passed; a
  // refusal above changes nothing.
  run->inventory.AddItem(slot->buyData->id, -cost);
  --slot->limitTime;
  return "";
}

std::string AdvStore::Refresh() {
  AdventureData* run = Data();
  if (!run) return "碎银不足";
  // Free refreshes are used up before any currency is asked for.
  if (freeTime > 0) {
    --freeTime;
  } else if (run->inventory.GetItemNum(3) >= refreshPrice) {
    run->inventory.AddItem(3, -refreshPrice);
  } else {
    return "碎银不足";
  }
  // The lock must be lifted first, or UpdateGoods would return early and the refresh would be
  // spent on unchanged wares.
  isLock = false;
  UpdateGoods();
  return "";
}

}  // namespace rift
