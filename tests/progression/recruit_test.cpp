/*
 * Draws prizes from recruit pools and checks how the bond bar, the pity counter and the weights
 * decide between them, then how role locks and shop balances follow. A draw looks at a full bar
 * first, then at a due pity, and only then at the weighted list. What it pays goes either into the
 * pool's own progress or into the role records of the config. The tests therefore need a loaded
 * hub and a role catalogue, which RecruitWorld sets up. Pools and roles are also saved and loaded
 * again, to show which parts come from the file and which from the built-in data.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "fixtures/fixture_catalogue.h"
#include "fixtures/log_lines.h"
#include "fixtures/save_folder.h"
#include "foundation/global_data.h"
#include "foundation/save/save_utils.h"
#include "progression/records/goods.h"
#include "progression/records/recruit_pool_data_group.h"
#include "progression/records/role_save_data_group.h"

namespace rift {
namespace {

using testing::FixtureCatalogue;
using testing::LogLines;
using testing::SaveFolder;

// A loaded hub on the small catalogue: "Luffy" is a locked fighter, "Naruto_xx" is not in it.
struct RecruitWorld {
  // The folder is declared first, so it exists before the hub loads anything and is removed only
  // after the runtime is gone.
  SaveFolder folder;
  Runtime rt;
  GlobalData* hub = nullptr;
  std::unique_ptr<FixtureCatalogue> catalogue;
  RecruitWorld() {
    hub = rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
    rt.Frame(0.016);
    // The catalogue is held by pointer so that it can be built here, after the hub's first frame.
    // The second frame then runs with it in place.
    catalogue = std::make_unique<FixtureCatalogue>(rt);
    rt.Frame(0.016);
  }
  GameConfig& config() { return *hub->config; }
  RoleSaveDataGroup& roles() { return *config().roleSaveDataGroup; }
};

std::shared_ptr<const RecruitVO> Vo(const char* id, int count, int weight, const char* type = "null") {
  // The fields are filled by position, so a change in the order of RecruitVO's members has to be
  // followed here. Sharing the prize by pointer lets a test ask whether two places hold the same
  // object.
  return std::make_shared<const RecruitVO>(RecruitVO{id, type, count, 0, weight});
}

// A pool like the built-in ones whose featured fighter is one the catalogue has.
RecruitPoolData FixturePool(const char* featured = "Luffy") {
  // The pity adds 5 and the only ordinary prize adds 3, so the bar tells which of the two was paid
  // although both have the id "progress".
  RecruitPoolData pool{.id = "Test"};
  pool.progressPrize = Vo(featured, 1, 1, "Fighter");
  pool.protectRecruit = Vo("progress", 5, 5);
  pool.recruits = {Vo("progress", 3, 1)};
  return pool;
}

TEST(RecruitPool, BuiltInPoolsCountThePityEveryTenthDraw) {
  RecruitWorld world;
  auto& group = world.config().recruitPoolDataGroup;
  ASSERT_EQ(group.recruitPoolDatas.size(), 2u);
  EXPECT_EQ(group.recruitPoolDatas[0].id, "Naruto_SenninModo");
  EXPECT_EQ(group.GetPoolData("Ghost"), nullptr);
  RecruitPoolData& pool = *group.GetPoolData("Vergil");
  // The weights add up to 105, not 100, so a prize's chance is its weight divided by the sum and
  // not a percentage.
  int total = 0;
  for (auto& prize : pool.recruits) total += prize->prizeValue;
  EXPECT_EQ(total, 105);
  EXPECT_EQ(pool.recruits.back(), pool.protectRecruit);  // one prize object, both pity and last entry
  EXPECT_EQ(pool.progressPrize->id, "Vergil");
  EXPECT_EQ(pool.progressPrize->quality, 3);

  for (int draw = 1; draw <= 20; ++draw) {
    SCOPED_TRACE(draw);
    // The counter is read before the draw, since the draw itself moves it. It starts at 1, stands
    // at 10 when the tenth draw pays the pity, and then goes back to 1, so draw 20 is the next
    // one.
    const int before = pool.protectionProgressTime;
    auto prize = pool.Recruit();
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(before, draw % 10 == 0 ? 10 : draw % 10);
    if (draw % 10 == 0) {
      EXPECT_EQ(prize, pool.protectRecruit);
    }
    EXPECT_EQ(pool.protectionProgressTime, draw % 10 == 0 ? 1 : before + 1);
  }
  EXPECT_EQ(pool.recruitTime, 20);
  // The draws can bring in more progress than fits, so the bar is checked against its cap.
  EXPECT_LE(pool.progress, 100);
}

TEST(RecruitPool, BondBarPaysTheFeaturedFighterThenThePity) {
  struct Case {
    const char* name;
    int progress, pity;
    const char* featured;
    std::vector<std::string> prizes;  // the ids of the next draws
    int progressAfter;
  };
  const Case cases[] = {
      // 98 + 3 is capped at 100; the next draw pays the fighter and empties the bar.
      {"capped", 98, 1, "Luffy", {"progress", "Luffy"}, 0},
      // The fighter comes first; the pity that was due follows one draw later.
      {"full bar and pity due", 100, 10, "Luffy", {"Luffy", "progress"}, 5},
      // A featured fighter the game does not have yet is not paid: the bar stays full, the pity still comes.
      {"missing fighter", 100, 10, "Naruto_xx", {"progress", "progress"}, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecruitWorld world;
    RecruitPoolData pool = FixturePool(c.featured);
    pool.progress = c.progress;
    pool.protectionProgressTime = c.pity;
    // The fixture has one ordinary prize, so no draw here depends on chance. In the second case
    // the fighter empties the bar, and the pity then adds 5 to 0. In the third, the pity resets
    // its counter, so the second draw is an ordinary one, and the full bar absorbs both amounts.
    for (const std::string& expected : c.prizes) EXPECT_EQ(pool.Recruit()->id, expected);
    EXPECT_EQ(pool.progress, c.progressAfter);
    EXPECT_EQ(world.roles().GetData("Fighter", "Luffy")->isLocked, std::string(c.featured) != "Luffy");
  }
}

TEST(RecruitPool, WeightedDrawFollowsTheWeightsAndEmptyListsGiveNothing) {
  RecruitWorld world;
  RecruitPoolData pool = FixturePool();
  // The weights sum to 100, so 10000 draws should give about 6000, 3000 and 1000. The tolerances
  // are over six standard deviations wide (about 49 for a), so chance alone will hardly fail them.
  const std::vector<std::shared_ptr<const RecruitVO>> list = {Vo("a", 1, 60), Vo("none", 1, 0), Vo("b", 1, 30),
                                                              Vo("c", 1, 10)};
  std::map<std::string, int> seen;
  // Even if each draw adds one, 10000 of them leave the counter far below 10.
  pool.protectionProgressTime = -100000;  // never due here
  for (int i = 0; i < 10000; ++i) ++seen[pool.Draw(list)->id];
  EXPECT_EQ(seen.count("none"), 0u);
  EXPECT_NEAR(seen["a"], 6000, 300);
  EXPECT_NEAR(seen["b"], 3000, 300);
  EXPECT_NEAR(seen["c"], 1000, 200);

  LogLines log;
  EXPECT_EQ(pool.Draw({}), nullptr);
  EXPECT_TRUE(log.Has("奖池为空！"));
  // A list whose weights are all zero gives nothing, just like an empty one.
  EXPECT_EQ(pool.Draw({Vo("zero", 1, 0)}), nullptr);
  pool.recruits.clear();
  const int progress = pool.progress;
  // The bar is not full and the pity is not due, so the draw falls through to the emptied list and
  // must leave the bar alone.
  EXPECT_EQ(pool.Recruit(), nullptr);
  EXPECT_EQ(pool.progress, progress);
}

TEST(RecruitPool, PrizesUnlockFightersOrFillTheBar) {
  RecruitWorld world;
  RecruitPoolData pool = FixturePool();
  EXPECT_TRUE(pool.GetPrize(*Vo("Luffy", 1, 1, "Fighter")));
  EXPECT_FALSE(world.roles().GetData("Fighter", "Luffy")->isLocked);
  // A progress prize is known by its id, as its type is just the default "null".
  EXPECT_TRUE(pool.GetPrize(*Vo("progress", 7, 1)));
  EXPECT_EQ(pool.progress, 7);
  // A fighter the game does not have: the ordinary miss, nothing granted, no record made.
  LogLines log;
  EXPECT_FALSE(pool.GetPrize(*Vo("Naruto_xx", 1, 1, "Fighter")));
  EXPECT_TRUE(log.Has("没有id为Naruto_xx的人物"));
  // Looking for an unknown fighter must not leave a record behind, or it would be saved as a role.
  EXPECT_EQ(world.roles().GetData("Fighter", "Naruto_xx"), nullptr);
  EXPECT_FALSE(pool.GetPrize(*Vo("gift", 1, 1, "Item")));
  EXPECT_EQ(pool.progress, 7);
}

TEST(RecruitPool, SavedCountersReturnToTheBuiltInPoolsOnly) {
  RecruitWorld first;
  // The constructor has already loaded once, so the file is written afterwards and loaded by hand.
  // Of the two entries with the same id the first counts: progress is 40, not 90.
  first.folder.Write("RecruitPoolDataGroup.json", SaveUtils::EncryptData(R"({"recruitPoolDatas": [
        {"id": "Vergil", "progress": 40, "recruitTime": 12, "protectionProgressTime": 3},
        {"id": "Vergil", "progress": 90},
        {"id": "Ghost", "progress": 55}]})"));
  first.config().LoadRecruitDataGroup();
  auto& group = first.config().recruitPoolDataGroup;
  ASSERT_EQ(group.recruitPoolDatas.size(), 2u);
  EXPECT_EQ(group.GetPoolData("Ghost"), nullptr);
  RecruitPoolData& vergil = *group.GetPoolData("Vergil");
  EXPECT_EQ(vergil.progress, 40);
  EXPECT_EQ(vergil.recruitTime, 12);
  EXPECT_EQ(vergil.protectionProgressTime, 3);
  // The file holds counters only, so the five prizes are those of the built-in pool.
  EXPECT_EQ(vergil.recruits.size(), 5u);
  EXPECT_EQ(group.GetPoolData("Naruto_SenninModo")->progress, 0);

  first.config().SaveRecruitDataGroup();
  EXPECT_EQ(SaveUtils::DecryptData(first.folder.Read("RecruitPoolDataGroup.json")).find("mustProgress"),
            std::string::npos);
  const std::string text = SaveUtils::DecryptData(first.folder.Read("RecruitPoolDataGroup.json"));
  // find returns the first match, so the four positions all belong to the first pool in the text.
  const size_t id = text.find("\"id\""), progress = text.find("\"progress\""), time = text.find("\"recruitTime\""),
               pity = text.find("\"protectionProgressTime\"");
  EXPECT_TRUE(id < progress && progress < time && time < pity) << text;
}

TEST(RoleSave, RecordsCoverTheCatalogueAndOnlyUnlockingClearsALock) {
  RecruitWorld world;
  RoleSaveDataGroup& roles = world.roles();
  // Every shown role has a record, locked and super ones included; the hidden one has none.
  for (const char* id : {"Naruto", "Ichigo", "Sasuke", "Luffy"}) EXPECT_NE(roles.GetData("Fighter", id), nullptr) << id;
  EXPECT_EQ(roles.GetData("Fighter", "Hidden"), nullptr);
  EXPECT_EQ(roles.assSkillSaveDatas.size(), 3u);
  EXPECT_EQ(roles.assCharSaveDatas.size(), 3u);
  EXPECT_TRUE(roles.GetData("AssChar", "Rukia")->isLocked);
  // Any other kind reads the fighters'.
  EXPECT_EQ(&roles.GetList("Map"), &roles.fighterSaveDatas);
  EXPECT_NE(roles.GetData("Map", "Luffy"), nullptr);

  EXPECT_TRUE(roles.UnlockFighter("Luffy"));
  EXPECT_TRUE(roles.UnlockFighter("Luffy"));  // already unlocked: still shown, still unlocked
  EXPECT_FALSE(roles.GetData("Fighter", "Luffy")->isLocked);
  const size_t count = roles.fighterSaveDatas.size();
  EXPECT_FALSE(roles.UnlockFighter("Ghost"));
  // The failed unlock has added no record.
  EXPECT_EQ(roles.fighterSaveDatas.size(), count);

  // A record whose role left the catalogue stays; a saved unlock comes back after a restart.
  roles.fighterSaveDatas.push_back(RoleSaveData{"Retired", false});
  ASSERT_TRUE(world.hub->SaveConfig());
  // The file is read back into the config, and the group is fetched anew after it instead of
  // through the reference taken before. The catalogue has this fighter locked, so an open lock can
  // only come from the save.
  world.config().LoadRoleSaveData("RoleSaveDataGroup.json");
  world.config().roleSaveDataGroup->Load();
  EXPECT_FALSE(world.roles().GetData("Fighter", "Luffy")->isLocked);
  ASSERT_NE(world.roles().GetData("Fighter", "Retired"), nullptr);

  world.roles().Clear();
  EXPECT_TRUE(world.roles().fighterSaveDatas.empty());
  // The update refills only the kind it is given, from the catalogue, and leaves the fighters'
  // list empty.
  world.roles().UpdateList("AssSkill");
  EXPECT_EQ(world.roles().assSkillSaveDatas.size(), 3u);
  EXPECT_TRUE(world.roles().fighterSaveDatas.empty());
}

TEST(ShopGoods, EachCurrencyReadsAndPaysItsOwnBalance) {
  RecruitWorld world;
  GameConfig& config = world.config();
  config.copper = 10;
  config.silver = 20;
  config.coin = 30;
  const struct {
    int type;
    int balance;
    const char* name;
    // A pointer to the member lets one loop check whichever balance belongs to the type. It is
    // null for the unknown type, which has none.
    int32_t GameConfig::*field;
  } cases[] = {{0, 10, "铜币", &GameConfig::copper},
               {1, 20, "银币", &GameConfig::silver},
               {2, 30, "金币", &GameConfig::coin},
               {3, 0, "未知货币", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The goods are given no config, so the balance they read and change is found through global
    // state, which is why the world must exist.
    Goods goods(nullptr, c.type, 50);
    EXPECT_EQ(goods.GetCurrency(), c.balance);
    EXPECT_EQ(goods.GetCurrencyName(), c.name);
    goods.RemoveCurrency(50);  // no check: a balance may go below zero
    if (c.field) {
      EXPECT_EQ(config.*c.field, c.balance - 50);
    }
  }
  // The three known types paid 50 each, 150 in all, which leaves -90. The sum also shows that the
  // unknown type took nothing from any of them.
  EXPECT_EQ(config.copper + config.silver + config.coin, 60 - 150);
}

}  // namespace
}  // namespace rift
