/*
 * Reads, charges and names the currency of a shop offer, working straight on the balances in the
 * live configuration and leaving the saving to others.
 */
#include "progression/records/goods.h"

#include "foundation/global_data.h"

namespace rift {
namespace {

// Null without a hub, a configuration or a known currency; callers then see a balance of 0 or
// charge nothing.
int32_t* Balance(int buyType) {
  GlobalData* hub = GlobalData::I();
  GameConfig* config = hub ? hub->config.get() : nullptr;
  if (!config) return nullptr;
  switch (buyType) {
    case Goods::Copper:
      return &config->copper;
    case Goods::Silver:
      return &config->silver;
    case Goods::Coin:
      return &config->coin;
    default:
      return nullptr;
  }
}

}  // namespace

int Goods::GetCurrency() const {
  const int32_t* balance = Balance(buyType);
  return balance ? *balance : 0;
}

void Goods::RemoveCurrency(int num) const {
  if (int32_t* balance = Balance(buyType)) *balance -= num;
}

std::string Goods::GetCurrencyName() const {
  switch (buyType) {
    case Copper:
      return "铜币";
    case Silver:
      return "银币";
    case Coin:
      return "金币";
    default:
      return "未知货币";
  }
}

}  // namespace rift
