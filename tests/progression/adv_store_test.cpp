// The adventure shop: prices, the quality of its equipment by stage, the layout of a re-roll, the lock and the
// discount's count, buying and re-rolling from the purse, and what a restart keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "progression/shop/adv_store.h"
#include "progression_fixture.h"

namespace rift {
namespace {

using test::AdventureWorld;

// Passing false leaves the save folder to the caller, as the restart test needs when two shops in
// turn read and write the same one.
struct Shop : AdventureWorld {
  explicit Shop(bool freshFolder = true) : AdventureWorld(freshFolder) {}
  AdvStore& store() { return run().store; }
  // Prices a fresh stack through SetGoods and hands back the slot; a test that buys by index puts
  // it into store.goods itself.
  std::shared_ptr<AdvGoods> Ware(int id, int stack) {
    auto item = items->GetItem(id, stack);
    return store().SetGoods(item);
  }
};

TEST(AdvStore, PricesAreHalfAgainTheValueRoundedUpAndTheScreenTakesTheDiscount) {
  Shop s;
  struct Case {
    // The rounding falls on the whole stack, not on each unit: id 20 is worth 15, so one costs
    // 22.5, rounded up to 23, while two cost exactly 45 and not 46.
    int id, stack, price;
  } cases[] = {{100, 1, 30}, {120, 1, 90}, {140, 1, 150}, {160, 1, 210}, {180, 1, 270}, {20, 1, 23},
               {20, 2, 45},  {21, 1, 53},  {22, 2, 210},  {23, 1, 45},   {24, 2, 150},  {25, 1, 450}};
  for (Case c : cases) {
    auto slot = s.Ware(c.id, c.stack);
    ASSERT_NE(slot, nullptr) << c.id;
    // A price is itself an item stack: id 3 is the silver fragment that the purse counts.
    EXPECT_EQ(slot->buyData->id, 3) << c.id;
    EXPECT_EQ(slot->buyData->stack, c.price) << c.id << " x" << c.stack;
    EXPECT_EQ(slot->limitTime, 1);
  }
  EXPECT_EQ(s.store().SetGoods(nullptr), nullptr);
  auto unsellable = s.items->GetItem(100, 1);
  unsellable->value = -1;
  EXPECT_EQ(s.store().SetGoods(unsellable), nullptr);

  auto rice = s.Ware(20, 2);
  // Cost applies the discount when it is asked, so one slot serves all four cases: 45 at 0.9 is
  // 40.5 and becomes 41, at 0.75 it is 33.75 and becomes 34.
  for (auto [discount, cost] :
       std::initializer_list<std::pair<float, int>>{{1, 45}, {0.5f, 23}, {0.9f, 41}, {0.75f, 34}}) {
    s.store().discount = discount;
    EXPECT_EQ(s.store().Cost(*rice), cost) << discount;
  }
  // The product is a whole number here, so a float error just above 243 would be rounded up to
  // 244.
  s.store().discount = 0.9f;
  EXPECT_EQ(s.store().Cost(*s.Ware(180, 1)), 243);  // 0.9 of 270, not a cent above
}

TEST(AdvStore, EquipmentQualityFollowsTheStageWeightsComparedOneByOne) {
  Shop s;
  struct Case {
    int stage;
    std::array<float, 5> share;  // expected share of qualities 0..4
  } cases[] = {
      {1, {1, 0, 0, 0, 0}}, {2, {0.75f, 0.25f, 0, 0, 0}}, {3, {0.55f, 0.40f, 0.05f, 0, 0}}, {9, {1, 0, 0, 0, 0}}};
  for (const Case& c : cases) {
    s.run().stage = c.stage;
    // The stage was written straight into the run, so the weights have to be brought up to date
    // before the draws.
    s.store().UpdateProbability();
    std::array<int, 5> count{};
    // For a share of 0.55 the standard deviation over 4000 draws is about 0.008, so the tolerance
    // of 0.03 leaves nearly four of them; far fewer draws would fail by chance.
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
      auto slot = s.store().GetEquipent();
      ASSERT_NE(slot, nullptr);
      const int q = slot->sellData->quality;
      // This has to stop the test, because q indexes the count array below.
      ASSERT_TRUE(q >= 0 && q <= 4);
      EXPECT_NE(slot->sellData->id, 127);
      EXPECT_NE(slot->sellData->id, 145);
      ++count[static_cast<size_t>(q)];
    }
    for (size_t q = 0; q < 5; ++q)
      EXPECT_NEAR(static_cast<float>(count[q]) / draws, c.share[q], 0.03f) << "stage " << c.stage << " quality " << q;
  }
}

TEST(AdvStore, AReRollLaysOutEightSlotsAndALockKeepsThemAndTheDiscountCount) {
  Shop s;
  AdvStore& store = s.store();
  s.run().stage = 4;
  std::map<std::string, int> seen;
  for (int roll = 0; roll < 30; ++roll) {
    store.UpdateGoods();
    ASSERT_EQ(store.goods.size(), 8u);
    for (int k : {0, 1, 2}) EXPECT_TRUE(store.goods[k] && store.goods[k]->sellData->equipment()) << k;
    for (int k : {3, 7}) {
      // An empty slot is a null pointer, so it must be tested before its ware is read.
      const Item* ware = store.goods[k] ? store.goods[k]->sellData.get() : nullptr;
      EXPECT_TRUE(!ware || (ware->id >= 20 && ware->id <= 25)) << k;
    }
    for (int k : {4, 5, 6}) {
      const Item* ware = store.goods[k] ? store.goods[k]->sellData.get() : nullptr;
      EXPECT_TRUE(!ware || dynamic_cast<const RoleItem*>(ware)) << k;
    }
    seen[store.goods[3] ? "ware" : "empty"]++;
    for (int k : {0, 1, 2}) seen["piece " + std::to_string(store.goods[k]->sellData->id)]++;
  }
  // The map holds one entry per piece id, so this counts different ids among the 90 pieces drawn,
  // not the draws.
  EXPECT_GT(std::count_if(seen.begin(), seen.end(), [](auto& e) { return e.first.rfind("piece ", 0) == 0; }), 10);
  EXPECT_GT(seen["ware"], 0);  // a consumable three times in ten, else an empty slot
  EXPECT_GT(seen["empty"], seen["ware"]);

  // The discount holds for `discountTime` re-rolls; a locked re-roll changes nothing but the news mark.
  store.discount = 0.5f;
  // The count goes from 2 to 1, stays at 1 through the locked re-roll, and reaches -1 after two
  // more unlocked ones; only that last one puts the discount back to 1.
  store.discountTime = 2;
  store.UpdateGoods();
  EXPECT_EQ(store.discount, 0.5f);
  // This copies the pointers, so the later comparison demands the very same slot objects, not
  // merely equal wares.
  const auto kept = store.goods;
  store.isLock = true;
  store.isNew = false;
  store.UpdateGoods();
  EXPECT_EQ(store.goods, kept);
  EXPECT_EQ(store.discountTime, 1);
  EXPECT_TRUE(store.isNew);
  store.isLock = false;
  store.UpdateGoods();
  EXPECT_EQ(store.discount, 0.5f);
  store.UpdateGoods();
  EXPECT_EQ(store.discount, 1);
  EXPECT_EQ(store.discountTime, -1);
}

TEST(AdvStore, BuyingAndReRollingPayFromThePurseAndRefuseBeforeCharging) {
  Shop s;
  AdvStore& store = s.store();
  // Slot 0 costs 30, slot 1 is empty and slot 2 costs 45, so a purse of 40 can pay for the first
  // alone.
  store.goods = {s.Ware(100, 1), nullptr, s.Ware(20, 2)};
  s.run().SetSilverFragment(40);
  EXPECT_EQ(store.Buy(1), "该商品无法购买");
  EXPECT_EQ(store.Buy(2), "碎银不足");  // 45
  EXPECT_EQ(s.run().silverFragment(), 40);
  EXPECT_EQ(store.Buy(0), "");
  EXPECT_EQ(s.run().silverFragment(), 10);
  EXPECT_EQ(s.bag().GetItemNum(100), 1);
  EXPECT_EQ(store.goods[0]->limitTime, 0);
  // The purse holds 10 against a price of 30, so this answer also shows that sold out is checked
  // before the money.
  EXPECT_EQ(store.Buy(0), "该商品已售罄");

  // A full bag takes no new piece: nothing is charged for it.
  store.goods[0]->limitTime = 1;
  // Enough money for the piece, so that the full bag is the one reason left to refuse.
  s.run().SetSilverFragment(100);
  while (s.bag().items().size() < Inventory::capacity) s.bag().AddItem(104, 1);
  EXPECT_EQ(store.Buy(0), "背包已满");
  EXPECT_EQ(s.run().silverFragment(), 100);
  EXPECT_EQ(store.goods[0]->limitTime, 1);

  // Re-rolls: the free ones first, then 8 fragments each; both clear the lock.
  store.freeTime = 1;
  // Refresh has to lift the lock before it restocks, since UpdateGoods leaves the wares alone
  // while locked.
  store.isLock = true;
  EXPECT_EQ(store.Refresh(), "");
  EXPECT_EQ(store.freeTime, 0);
  EXPECT_FALSE(store.isLock);
  EXPECT_EQ(s.run().silverFragment(), 100);
  EXPECT_EQ(store.Refresh(), "");
  EXPECT_EQ(s.run().silverFragment(), 92);
  // One fragment short of the price of a re-roll.
  s.run().SetSilverFragment(7);
  const auto before = store.goods;
  EXPECT_EQ(store.Refresh(), "碎银不足");
  EXPECT_EQ(store.goods, before);
}

TEST(AdvStore, ARestartKeepsTheWaresPricesSoldOutSlotsAndEmptySlots) {
  // Declared outside the inner block so that the folder outlives the first shop and the second can
  // load from it.
  testing::SaveFolder folder;
  std::vector<std::pair<int, int>> wares;  // id and stack by slot, 0 for an empty one
  {
    Shop first(false);
    AdvStore& store = first.store();
    store.goods = {first.Ware(120, 1), nullptr,           first.Ware(21, 2), first.Ware(100, 1), nullptr, nullptr,
                   first.Ware(22, 1),  first.Ware(140, 1)};
    store.goods[3]->limitTime = 0;
    store.isLock = true;
    // Ids and stacks are noted as plain values because the second shop loads slot objects of its
    // own.
    for (auto& slot : store.goods) wares.emplace_back(slot ? slot->sellData->id : 0, slot ? slot->sellData->stack : 0);
    first.hub->SaveConfig();
  }
  Shop second(false);
  AdvStore& store = second.store();
  ASSERT_EQ(store.goods.size(), 8u);
  for (size_t k = 0; k < wares.size(); ++k) {
    const auto& slot = store.goods[k];
    if (wares[k].first == 0) {
      EXPECT_EQ(slot, nullptr) << k;
      continue;
    }
    ASSERT_NE(slot, nullptr) << k;
    EXPECT_EQ(slot->sellData->id, wares[k].first) << k;
    EXPECT_EQ(slot->sellData->stack, wares[k].second) << k;
    // The expected price is worked out anew from the loaded ware, so a restored price must agree
    // with what SetGoods asks now.
    EXPECT_EQ(slot->buyData->stack, second.store().SetGoods(slot->sellData)->buyData->stack) << k;
  }
  EXPECT_EQ(store.goods[3]->limitTime, 0);
  EXPECT_TRUE(store.isLock);
}

}  // namespace
}  // namespace rift
