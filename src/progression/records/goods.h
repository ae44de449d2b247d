// One offer of the main menu's shop: an item for a price in one of the three currencies. Made by the shop each
// time it opens; never saved.
#pragma once
#include <memory>
#include <string>

namespace rift {

class Item;

struct Goods {
  enum BuyType { Copper = 0, Silver = 1, Coin = 2 };

  Goods() = default;
  Goods(std::shared_ptr<Item> sellData, int buyType, int buyCount)
      : sellData(std::move(sellData)), buyType(buyType), buyCount(buyCount) {}

  std::shared_ptr<Item> sellData;
  int buyType = Coin;
  int buyCount = 0;

  // The player's balance in the offer's currency; 0 for an unknown currency.
  int GetCurrency() const;
  // Takes `num` from that balance without a check; an unknown currency changes nothing.
  void RemoveCurrency(int num) const;
  std::string GetCurrencyName() const;
};

}  // namespace rift
