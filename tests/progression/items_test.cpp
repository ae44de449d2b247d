// The item catalogue, the bag, the consumables and what the bag and slots keep across a save.
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "progression/items/equipment.h"
#include "progression_fixture.h"

namespace rift {
namespace {

using test::AdventureWorld;

// Follows items from the catalogue into the bag, through use or sale, and across a save. The
// catalogue hands out copies of its rows by id, by name or by random draw. The bag stacks them,
// turns some ids into counters or roles instead of entries, and renumbers what remains when an
// entry goes. Uses act on the run's carried attributes or the configuration and take their units
// from the entry that was used. The last test saves one world and loads the files in a second.
TEST(ItemCatalogue, BlocksIdsValuesAndKindTests) {
  AdventureWorld w;
  ItemDatabase& db = *w.items;
  ASSERT_TRUE(db.IsLoaded());
  EXPECT_EQ(db.items.size(), 6u);
  EXPECT_EQ(db.consumables.size(), 6u);
  EXPECT_EQ(db.equipents.size(), 33u);
  struct Case {
    int id;
    const char* name;
    int quality, value;
  } cases[] = {{0, "铜币", 0, 5},          {1, "银币", 0, 5},           {4, "神器碎片", 3, 5},
               {20, "饭团", 0, 15},        {25, "一捆金币", 2, 300},    {100, "苦无", 0, 20},
               {127, "忍者战斗服", 1, 60}, {140, "宇智波团扇", 2, 100}, {145, "阎魔项链", 3, 140},
               {164, "鲆鲽", 3, 140},      {186, "斩首大刀", 4, 180}};
  for (auto c : cases) {
    std::shared_ptr<Item> item = db.GetItem(c.id, 3);
    ASSERT_NE(item, nullptr) << c.id;
    EXPECT_EQ(item->name, c.name) << c.id;
    EXPECT_EQ(item->quality, c.quality) << c.id;
    EXPECT_EQ(item->value, c.value) << c.id;
    // The catalogue gives the stack it was asked for, even for piece 100, whose stackMax is 1.
    // Splitting into full stacks is left to the bag.
    EXPECT_EQ(item->stack, 3) << c.id;
  }
  EXPECT_EQ(db.GetItem(107, 1), nullptr);
  EXPECT_EQ(db.GetItemByName("没有的东西", 1), nullptr);
  // Copies are of the kind and independent of the row.
  std::shared_ptr<Item> copy = db.GetItem(184, 1);
  copy->stack = 0;
  copy->equipment()->power = 1;
  EXPECT_EQ(db.GetItemQuote(184)->equipment()->power, 220);
  // A copy made through the base class would lose its kind and with it the piece's own effects, so
  // the runtime types are compared.
  EXPECT_EQ(typeid(*copy), typeid(*db.GetItemQuote(184)));

  // This looks only at the id, from 100 to 149. So 149 passes although the catalogue has no such
  // row, while the pieces numbered 160 and above fall outside.
  for (int id : {100, 127, 145, 149}) EXPECT_TRUE(ItemDatabase::IsEquipent(id)) << id;
  for (int id : {99, 150, 160, 186}) EXPECT_FALSE(ItemDatabase::IsEquipent(id)) << id;
}

TEST(ItemCatalogue, EveryRowOfTheShippedCatalogueHasAPictureOfItsOwn) {
  testing::SaveFolder folder;
  Runtime rt;
  testing::FixtureCatalogue catalogue{rt};
  auto global = Resources::Load<Template>("Prefabs/0_Initialize/GlobalData");
  ASSERT_NE(global, nullptr);
  global->Instantiate(nullptr);
  auto* db = rt.FindObjectOfType<ItemDatabase>();
  ASSERT_NE(db, nullptr);
  db->LoadItemData();
  // Keyed by the picture's address, so two rows sharing one would shrink the set below 6 + 6 + 33
  // = 45.
  std::set<const void*> pictures;
  for (auto* list : {&db->items, &db->consumables, &db->equipents})
    for (auto& row : *list) {
      EXPECT_NE(row->icon, nullptr) << row->id << " " << row->name;
      pictures.insert(row->icon.get());
    }
  EXPECT_EQ(pictures.size(), 45u);
  EXPECT_EQ(db->qualityColors.size(), 5u);
}

TEST(ItemCatalogue, RandomDrawsKeepToTheirRanges) {
  AdventureWorld w;
  ItemDatabase& db = *w.items;
  std::set<int> medium, high, consumable;
  // The sets are compared whole, so the draws must reach every listed id as well as stay inside
  // the range. Pieces 127 and 145 exist but are in neither draw.
  for (int i = 0; i < 300; ++i) {
    medium.insert(db.GetRandomMediumEquipent()->id);
    high.insert(db.GetRandomHighEquipent()->id);
    consumable.insert(db.GetRandomConsumables()->id);
  }
  EXPECT_EQ(medium, (std::set<int>{120, 121, 122, 123, 124, 125, 126}));
  EXPECT_EQ(high, (std::set<int>{140, 141, 142, 143, 144}));
  EXPECT_EQ(consumable, (std::set<int>{20, 21, 22, 23, 24}));  // no bundle of coins before stage 4
  w.run().stage = 4;
  bool bundle = false;
  for (int i = 0; i < 200 && !bundle; ++i) bundle = db.GetRandomConsumables()->id == 25;
  EXPECT_TRUE(bundle);
}

TEST(ItemCatalogue, RoleRowsSkipSuperVariantsAndDrawsSkipLockedRoles) {
  AdventureWorld w;
  ItemDatabase& db = *w.items;
  // Displayable fighters Naruto, Ichigo, Sasuke (super) and Luffy (locked): Sasuke's place is a hole.
  auto naruto = db.GetRole("Fighter", "Naruto");
  auto luffy = db.GetRole("Fighter", "Luffy");
  ASSERT_NE(naruto, nullptr);
  ASSERT_NE(luffy, nullptr);
  EXPECT_EQ(naruto->id, 300);
  EXPECT_EQ(luffy->id, 303);
  // A role's id is 300 plus its place among the displayable fighters. Sasuke's place still counts,
  // so 302 is empty and Luffy keeps 303 instead of moving up.
  EXPECT_EQ(db.GetItem(302, 1), nullptr);
  EXPECT_EQ(naruto->GetDescription(), "人物:" + naruto->name);
  EXPECT_EQ(db.GetRole("Fighter", "Sasuke"), nullptr);
  std::set<std::string> drawn;
  for (int i = 0; i < 100; ++i)
    if (auto role = db.GetRandomFighter()) drawn.insert(static_cast<RoleItem&>(*role).roleID);
  // Luffy has a row and an id but is locked, so the draw must never return him.
  EXPECT_EQ(drawn, (std::set<std::string>{"Naruto", "Ichigo"}));
  // With every candidate locked the draw gives nothing instead of drawing for ever.
  for (auto& entry : w.catalogue.package->Fighter) entry->GetComponent<BaseRoleData>()->isDefaultUnlock = false;
  EXPECT_EQ(db.GetRandomFighter(), nullptr);
}

TEST(Bag, StacksOverflowIntoNewEntriesAndAFullBagTakesNoNewKind) {
  AdventureWorld w;
  Inventory& bag = w.bag();
  bag.SetItems({});
  // An entry holds 64: of the next 10, four fill this one up and six start a second.
  bag.AddItem(20, 60);
  bag.AddItem(20, 10);
  ASSERT_EQ(bag.items().size(), 2u);
  EXPECT_EQ(bag.items()[0]->stack, 64);
  EXPECT_EQ(bag.items()[1]->stack, 6);
  // 6 + 58 is exactly 64, which must not leave an empty third entry behind.
  bag.AddItem(20, 58);  // exactly fills the second stack
  ASSERT_EQ(bag.items().size(), 2u);
  EXPECT_EQ(bag.items()[1]->stack, 64);
  EXPECT_EQ(bag.GetItemNum(20), 128);

  // Shared entries are renumbered in place.
  std::shared_ptr<Item> second = bag.items()[1];
  bag.RemoveItemByIndex(0);
  EXPECT_EQ(second->index, 0);

  for (int i = 0; i < 19; ++i) bag.AddItem(100, 1);
  ASSERT_EQ(bag.items().size(), 20u);
  EXPECT_FALSE(bag.IsCanAdd(21, 1));
  EXPECT_FALSE(bag.IsCanAdd(101, 1));
  // Ids that are counters bypass the bag, so even a full one accepts them.
  EXPECT_TRUE(bag.IsCanAdd(3, 500));  // money is no entry
  bag.AddItem(21, 1);
  EXPECT_EQ(bag.items().size(), 20u);
  EXPECT_EQ(bag.GetItemNum(21), 0);
  EXPECT_EQ(bag.GetEquipentNum(), 19);
  for (auto& entry : bag.items()) EXPECT_EQ(entry->areaName, "bag");
}

TEST(Bag, CountersRolesRewardsAndSales) {
  AdventureWorld w;
  Inventory& bag = w.bag();
  GameConfig& config = *w.hub->config;
  const int coins = config.coin;
  bag.AddItem(2, 40);
  EXPECT_EQ(config.coin, coins + 40);
  bag.AddItem(3, 25);
  EXPECT_EQ(bag.GetItemNum(3), 25);
  EXPECT_EQ(w.run().silverFragment(), 25);
  bag.AddItem(5, 20);  // 4 then 8 taken: level 3 with 8 left
  EXPECT_EQ(w.run().level, 3);
  EXPECT_EQ(w.run().exp(), 8);
  EXPECT_EQ(bag.GetItemNum(5), 0);

  const size_t listed = w.run().fighterConfig.fighters.size();
  // Granting the same role twice lists it twice; duplicates are not merged.
  bag.AddItem(300, 1);
  bag.AddItem(300, 1);
  ASSERT_EQ(w.run().fighterConfig.fighters.size(), listed + 2);
  EXPECT_EQ(w.run().fighterConfig.fighters.back(), "Naruto");
  bag.AddItem(302, 1);  // a hole of the block names no role
  EXPECT_EQ(w.run().fighterConfig.fighters.size(), listed + 2);

  // During a wave fight grants wait in the round's rewards.
  std::vector<std::shared_ptr<Item>> rewards;
  // The receiver is static and this lambda refers to a local vector, so it has to be cleared below
  // before the test ends. While it is set, silver fragments wait there too instead of reaching the
  // run's counter.
  Inventory::SetRoundRewards([&](std::shared_ptr<Item> item) { rewards.push_back(std::move(item)); });
  const size_t entries = bag.items().size();
  bag.AddItem(22, 2);
  bag.AddItem(3, 7);
  Inventory::SetRoundRewards(nullptr);
  EXPECT_EQ(bag.items().size(), entries);
  EXPECT_EQ(w.run().silverFragment(), 25);
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0]->id, 22);
  EXPECT_EQ(rewards[0]->stack, 2);

  bag.AddItem(120, 1);
  Item* piece = bag.GetItemById(120);
  ASSERT_NE(piece, nullptr);
  // The sale removes the entry, so the raw pointer must not be used afterwards. The price of 60
  // goes to silver: 25 + 60 = 85.
  bag.SellItem(*piece, true);
  EXPECT_EQ(w.run().silverFragment(), 85);
  EXPECT_EQ(bag.GetItemById(120), nullptr);
}

TEST(Consumables, UsesActOnTheCarriedAttributesAndTakeOneUnit) {
  struct Case {
    int id, stack;
    int hp, qi;  // carried before
    int hpAfter, qiAfter, stackAfter;
  } cases[] = {
      {21, 1, 4000, 200, 5000, 200, 0},  // a potion stops at the carried maximum; the last unit goes
      {20, 2, 1000, 200, 2000, 200, 1}, {22, 1, 500, 200, 4500, 200, 0},
      {23, 1, 5000, 350, 5000, 400, 0},  // qi stops at 400
      {24, 3, 5000, 0, 5000, 200, 2},
  };
  for (auto c : cases) {
    AdventureWorld w;
    Inventory& bag = w.bag();
    bag.SetItems({});
    FighterAttribute& carried = w.run().fighterAttribute;
    carried.SetHp(c.hp);
    carried.SetQi(static_cast<float>(c.qi));
    bag.AddItem(c.id, c.stack);
    // Holding a shared pointer keeps the item alive while its own OnUse removes the last unit, and
    // with it the entry, from the bag.
    std::shared_ptr<Item> used = bag.GetItemByIndex(0);
    used->OnUse();
    EXPECT_EQ(carried.hp(), c.hpAfter) << c.id;
    EXPECT_EQ(carried.qi(), c.qiAfter) << c.id;
    EXPECT_EQ(bag.GetItemNum(c.id), c.stackAfter) << c.id;
    EXPECT_EQ(bag.items().size(), c.stackAfter > 0 ? 1u : 0u) << c.id;
  }
  AdventureWorld w;
  const int coins = w.hub->config->coin;
  w.bag().AddItem(25, 1);
  w.bag().GetItemById(25)->OnUse();
  // Use pays 100 coins into the configuration; the 300 in the catalogue's value is a different
  // number.
  EXPECT_EQ(w.hub->config->coin, coins + 100);
  EXPECT_EQ(w.bag().GetItemNum(25), 0);
}

TEST(Consumables, FusingTakesNineFragmentsFromTheStackThatWasUsed) {
  AdventureWorld w;
  Inventory& bag = w.bag();
  bag.SetItems({});
  bag.AddItem(4, 8);
  bag.GetItemByIndex(0)->OnUse();  // eight are not enough
  EXPECT_EQ(bag.GetItemNum(4), 8);
  EXPECT_EQ(bag.items().size(), 1u);

  // Two stacks: the first holds 64, the second 9; using the second spends it and leaves the first whole.
  bag.AddItem(4, 65);
  // 8 + 65 = 73 fragments, split into 64 and 9.
  ASSERT_EQ(bag.items().size(), 2u);
  bag.items()[1]->stack = 9;
  std::shared_ptr<Item> used = bag.items()[1];
  used->OnUse();
  // The nine spent fragments free their entry and the new piece takes one, so the count stays at
  // two.
  ASSERT_EQ(bag.items().size(), 2u);
  EXPECT_EQ(bag.items()[0]->stack, 64);
  EXPECT_EQ(bag.items()[0]->id, 4);
  const int piece = bag.items()[1]->id;
  EXPECT_GE(piece, 180);
  EXPECT_LE(piece, 186);

  // A full bag refuses the fusion before anything is spent, when the fragments would keep their entry.
  for (int i = 0; i < 18; ++i) bag.AddItem(100, 1);
  ASSERT_EQ(bag.items().size(), 20u);
  // 64 - 9 would leave 55 in this entry, so no place would open for the piece.
  bag.items()[0]->OnUse();
  EXPECT_EQ(bag.GetItemNum(4), 64);
  EXPECT_EQ(bag.items().size(), 20u);
}

TEST(Inventory, SavedBagAndSlotsComeBackWithoutGrowingOrAddingStatsAgain) {
  std::string savedDescription;
  int hpMax = 0;
  float power = 0;
  testing::SaveFolder folder;
  {
    AdventureWorld w(false);
    w.bag().SetItems({});
    w.bag().AddItem(24, 5);
    w.bag().AddItem(101, 1);
    ASSERT_NE(w.Wear(102), nullptr);     // hpMax 2250, defense 5
    ASSERT_NE(w.Wear(186), nullptr);     // power 100
    w.run().equipmentCtrler.UnEquip(0);  // slot 0 empty, the next worn piece keeps slot 1
    // Keeps the herb and the scythe and drops piece 102, which UnEquip had put back as a third
    // entry.
    w.bag().SetItems({w.bag().items()[0], w.bag().items()[1]});
    savedDescription = w.run().equipmentCtrler.GetEquipmentByIndex(1)->GetDescription();
    hpMax = w.run().fighterAttribute.hpMax();
    power = w.run().fighterAttribute.power;
    ASSERT_TRUE(w.hub->SaveConfig());
    const std::string bag = folder.Read("Inventory.json");
    EXPECT_NE(bag.find("\"Item_Herb, RiftFighters\""), std::string::npos);
    EXPECT_NE(bag.find("\"Equipment_Scythe, RiftFighters\""), std::string::npos);
    EXPECT_NE(folder.Read("Equipments.json").find("\"Equipment_BeheadingKnife, RiftFighters\""), std::string::npos);
  }
  // A kind that has left the game comes back empty and is dropped.
  std::string renamed = folder.Read("Inventory.json");
  // Only the name is changed and the saved type stays, so the entry is lost because its name is
  // unknown. If the name were not in the file, replace would throw and the test would fail.
  renamed.replace(renamed.find("仙草"), std::string("仙草").size(), "旧药草");
  folder.Write("Inventory.json", renamed);
  AdventureWorld again(false);
  AdventureData& run = again.run();
  // The saved attributes already include the worn knife's 100 power. Applying worn stats again on
  // loading would add another 100.
  EXPECT_EQ(run.fighterAttribute.hpMax(), hpMax);
  EXPECT_EQ(run.fighterAttribute.power, power);
  ASSERT_EQ(run.equipmentCtrler.GetEquipedNum(), 1);
  // Slot 0 was empty when saved, and the knife must still be found in slot 1.
  Equipment* knife = run.equipmentCtrler.GetEquipmentByIndex(1);
  ASSERT_NE(knife, nullptr);
  EXPECT_EQ(knife->areaName, "equiped");
  EXPECT_EQ(knife->GetDescription(), savedDescription);
  ASSERT_EQ(run.inventory.items().size(), 1u);
  EXPECT_EQ(run.inventory.items()[0]->id, 101);
  // The scythe was saved at index 1 and moves up once the unknown herb is dropped.
  EXPECT_EQ(run.inventory.items()[0]->index, 0);
  EXPECT_EQ(typeid(*run.inventory.items()[0]), typeid(*again.items->GetItemQuote(101)));
}

}  // namespace
}  // namespace rift
