/*
 * Checks how FighterPackage finds roles and maps, which of them it lists or draws, and how
 * GlobalData turns a selection into the fighters of a match. FixtureCatalogue fills the package
 * with a small known cast, so lists and draws can be compared with exact names. Lock state comes
 * from the role's defaults until a GlobalData exists, then from its saved records. Selections pass
 * from the select configs, through LoadConfigSelectToFight, to the fight configs, from which the
 * preload queue is built.
 */
#include "foundation/roles/fighter_package.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/runtime.h"
#include "fixtures/fixture_catalogue.h"
#include "fixtures/save_folder.h"
#include "foundation/global_data.h"

namespace rift {
namespace {

using testing::FixtureCatalogue;
using testing::SaveFolder;

TEST(FighterPackage, Lookups) {
  Runtime rt;
  FixtureCatalogue fixture(rt);
  FighterPackage& p = *fixture.package;
  EXPECT_EQ(FighterPackage::I(), &p);
  EXPECT_EQ(&p.GetList("Map"), &p.Fighter);  // maps have no kind text
  EXPECT_EQ(&p.GetList("AssChar"), &p.AssChar);
  // "Random" is a real entry with its own object, not a failed lookup. An empty id, or an id that
  // exists only under another kind such as "San", gives null.
  EXPECT_EQ(p.GetRole("Fighter", "Random"), p.randomData->gameObject());
  EXPECT_EQ(p.GetRole("Fighter", ""), nullptr);
  EXPECT_EQ(p.GetRole("Fighter", "San"), nullptr);
  EXPECT_EQ(p.GetRoleData("AssSkill", "San")->GetRoleType(), "AssSkill");
  EXPECT_EQ(p.GetRoleData("AssChar", "Dogs")->GetRoleType(), "AssChar");
  EXPECT_EQ(p.GetFighterData("Ichigo")->id, "Ichigo");
  ASSERT_NE(p.GetFighterPrefab("Fighter", "Ichigo"), nullptr);
  EXPECT_EQ(p.GetFighterPrefab("Fighter", "Ichigo")->name(), "Ichigo");
  EXPECT_EQ(p.GetObjectByName("Kon")->name(), "Kon");
  EXPECT_EQ(p.GetObjectByName("Nobody"), nullptr);
  EXPECT_EQ(p.GetMapByID("Soul")->name(), "Soul_Data");
  EXPECT_EQ(p.GetMapPrefabByID("Nowhere"), nullptr);
  EXPECT_EQ(p.GetSuperList("Fighter").size(), 1u);
}

// The waves ask for their enemies as fighters; the select screen and the draws never see them.
TEST(FighterPackage, WaveEnemiesAreFoundAsFightersButNeverShown) {
  Runtime rt;
  FixtureCatalogue fixture(rt);
  FighterPackage& p = *fixture.package;
  EXPECT_EQ(&p.GetList("Enemy"), &p.Enemy);
  ASSERT_NE(p.GetFighterPrefab("Fighter", "Grunt"), nullptr);
  EXPECT_EQ(p.GetFighterPrefab("Fighter", "Grunt")->name(), "Grunt");
  EXPECT_EQ(p.GetFighterData("Grunt")->id, "Grunt");
  // The enemy list backs up fighter lookups only; asking for the same id as an assistant finds
  // nothing.
  EXPECT_EQ(p.GetRole("AssSkill", "Grunt"), nullptr);
  EXPECT_EQ(p.GetDisplayListIndex("Fighter", "Grunt", false, false), -1);
  for (int i = 0; i < 50; ++i) EXPECT_NE(p.GetRandomDisplayFighterID("Fighter", false, false), "Grunt");
}

TEST(FighterPackage, DisplayListsAndLocks) {
  SaveFolder folder;
  Runtime rt;
  FixtureCatalogue fixture(rt);
  FighterPackage& p = *fixture.package;
  using Ids = std::vector<std::string>;
  // The first flag leaves out locked roles and the second leaves out super roles. Here the second
  // removes Sasuke, and adding the first removes Luffy as well.
  EXPECT_EQ(p.GetDisplayListToString("Fighter", false, false), (Ids{"Naruto", "Ichigo", "Sasuke", "Luffy"}));
  EXPECT_EQ(p.GetDisplayListToString("Fighter", false, true), (Ids{"Naruto", "Ichigo", "Luffy"}));
  // Luffy is not unlocked by default and has no saved record yet.
  EXPECT_EQ(p.GetDisplayListToString("Fighter", true, true), (Ids{"Naruto", "Ichigo"}));
  EXPECT_EQ(p.GetDisplayListIndex("Fighter", "Luffy", false, false), 3);
  EXPECT_EQ(p.GetDisplayListIndex("Fighter", "Hidden", false, false), -1);

  // Once the hub exists, the lock is read from its role records, so changing the record changes
  // the answer without touching the role itself.
  GlobalData* hub = rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
  EXPECT_TRUE(p.GetRoleData("Fighter", "Luffy")->isLocked());
  hub->config->roleSaveDataGroup->GetData("Fighter", "Luffy")->isLocked = false;
  EXPECT_FALSE(p.GetRoleData("Fighter", "Luffy")->isLocked());
}

TEST(FighterPackage, NamesJoinTheirParts) {
  Runtime rt;
  FixtureCatalogue fixture(rt);
  BaseRoleData* role = fixture.package->GetRoleData("Fighter", "Naruto");
  // With no name parts the result is empty, without a stray separator.
  EXPECT_EQ(role->GetName("."), "");
  role->Name = {"漩涡", "鸣人"};
  EXPECT_EQ(role->GetName("."), "漩涡.鸣人");
  role->affix = "仙人";
  EXPECT_EQ(role->GetFullName("."), "漩涡.鸣人[仙人]");
}

TEST(FighterPackage, DrawsKeepToTheEligibleRoles) {
  Runtime rt;
  FixtureCatalogue fixture(rt);
  FighterPackage& p = *fixture.package;
  std::set<std::string> drawn, maps;
  // The draws are random, so they are repeated until both eligible names are practically certain
  // to appear. Comparing whole sets then shows two things: nothing ineligible was drawn and
  // nothing eligible was left out.
  for (int i = 0; i < 200; ++i) {
    drawn.insert(p.GetRandomDisplayFighterID("Fighter", true, true));
    maps.insert(p.GetRandomMapID(false));
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"Naruto", "Ichigo"}));
  EXPECT_EQ(maps, (std::set<std::string>{"Konoha", "Soul"}));

  // With no shown map the draw gives nothing instead of spinning.
  for (auto& entry : p.Map) entry->GetComponent<MapData>()->isAllowDisplay = false;
  EXPECT_EQ(p.GetRandomMapData(false), nullptr);
  // True lets hidden maps into the draw, so it still succeeds after every map has been hidden.
  EXPECT_NE(p.GetRandomMapData(true), nullptr);
  p.Fighter.clear();
  EXPECT_EQ(p.GetRandomDisplayFighterID("Fighter", false, false), "");
  EXPECT_EQ(p.GetRandomFighterPrefab("Fighter", false, false), nullptr);
}

TEST(FighterPackage, ALaterCatalogueRemovesItself) {
  Runtime rt;
  FixtureCatalogue first(rt);
  Object* second = rt.CreateObject("FighterPack");
  // The second catalogue is destroyed during the frame below, which leaves the raw pointer
  // dangling. The Ref turns false instead and can still be tested afterwards.
  Ref<Object> secondRef(second);
  second->AddComponent<FighterPackage>();
  rt.Frame(0.016);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(FighterPackage::I(), first.package);
}

TEST(Selections, RandomPlacesDrawDistinctEligibleRoles) {
  SaveFolder folder;
  Runtime rt;
  FixtureCatalogue fixture(rt);
  GlobalData* hub = rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
  for (int round = 0; round < 50; ++round) {
    hub->p1SelectFighter.fighters = {"Random", "Random"};
    hub->p1SelectFighter.skillAssisters = {"Random", "Random", "Random"};
    // Naruto is already placed and only two roles are eligible, so the random place must become
    // Ichigo. Distinctness holds within one selection: player 1 has drawn both names in the same
    // round.
    hub->p2SelectFighter.fighters = {"Naruto", "Random"};
    hub->LoadConfigSelectToFight();
    auto& p1 = hub->p1FightFighter;
    EXPECT_NE(p1.fighters[0], p1.fighters[1]);
    for (auto& id : p1.fighters) EXPECT_TRUE(id == "Naruto" || id == "Ichigo") << id;  // no locked or super role
    EXPECT_EQ(std::set<std::string>(p1.skillAssisters.begin(), p1.skillAssisters.end()).size(), 3u);
    EXPECT_EQ(hub->p2FightFighter.fighters[1], "Ichigo");
    EXPECT_EQ(hub->p1SelectFighter.fighters[0], "Random");  // the select screen keeps its choice
  }
  // More random places than eligible roles: the rest stay empty.
  hub->p1SelectFighter.fighters = {"Random", "Random", "Random"};
  hub->LoadConfigSelectToFight();
  EXPECT_EQ(hub->p1FightFighter.fighters[2], "");

  // Super roles join the draw only with this switch on. With 100 draws, missing Sasuke by chance
  // is practically impossible.
  hub->isDisplaySuper = true;
  std::set<std::string> drawn;
  for (int i = 0; i < 100; ++i) {
    hub->p1SelectFighter.fighters = {"Random"};
    hub->LoadConfigSelectToFight();
    drawn.insert(hub->p1FightFighter.fighters[0]);
  }
  EXPECT_TRUE(drawn.contains("Sasuke"));
}

TEST(Selections, PreloadQueueSkipsPlacesThatResolveToNothing) {
  SaveFolder folder;
  Runtime rt;
  FixtureCatalogue fixture(rt);
  GlobalData* hub = rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
  // Blank and unknown ids are skipped, but the others keep their place number: Sasuke is queued as
  // P1Fighter2, not P1Fighter1. Fighters come before assistants, and the comparison below checks
  // that order too.
  hub->p1FightFighter.fighters = {"Naruto", "", "Sasuke"};
  hub->p1FightFighter.skillAssisters = {"San", "Nobody", ""};
  hub->AddLoadPrefabsByFighterConfig("P1");
  std::vector<std::pair<std::string, std::string>> queued(hub->loadObjectUrls.begin(), hub->loadObjectUrls.end());
  EXPECT_EQ(queued, (std::vector<std::pair<std::string, std::string>>{
                        {"P1Fighter0", "Roles/Naruto"}, {"P1Fighter2", "Roles/Sasuke"}, {"P1AssSkill0", "Roles/San"}}));
  // Naruto in the second place is not queued when the first is blank. The count stays at the 3
  // entries from P1, which also shows that a second call does not clear the queue.
  hub->p2FightFighter.fighters = {"", "Naruto"};  // an empty selection queues nothing
  hub->AddLoadPrefabsByFighterConfig("P2");
  EXPECT_EQ(hub->loadObjectUrls.size(), 3u);
  EXPECT_EQ(hub->GetSelectFighterConfig("P3"), nullptr);
}

TEST(GlobalData, ResetStateAndScreenMatch) {
  SaveFolder folder;
  Runtime rt;
  GlobalData* hub = rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
  EXPECT_EQ(hub->fightInitQi, 100);
  hub->GameMode = 30;
  // The reset does not return to the freshly built state: the initial qi is 100 before it and 200
  // after.
  hub->ResetState();
  EXPECT_EQ(hub->GameMode, 0);
  EXPECT_EQ(hub->fightInitQi, 200);
  // The result depends on the screen's shape: 2340 by 1080 is about 2.17 to 1 and gives 1, while
  // 1920 by 1080 is about 1.78 to 1 and gives 0.
  EXPECT_EQ(GlobalData::MatchValueForScreen({2340, 1080}), 1);
  EXPECT_EQ(GlobalData::MatchValueForScreen({1920, 1080}), 0);
}

}  // namespace
}  // namespace rift
