// The trial tower's run record: difficulties, layers, lives, healing and the re-roll of the blessings, the rules
// the fight applies after a won or lost layer, and what a restart keeps.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/config/game_config.h"
#include "foundation/save/save_utils.h"
#include "match/team_vo.h"
#include "progression/records/trial_tower_data.h"
#include "progression_fixture.h"

namespace rift {
namespace {

// A tower on a hand-built duel of mode 32: the fixture catalogue, a save folder, and both leaders in place.
struct TowerWorld : test::AdventureWorld {
  FighterMain* p1 = nullptr;
  FighterMain* p2 = nullptr;

  explicit TowerWorld(bool freshFolder = true) : AdventureWorld(freshFolder) {
    hub->GameMode = 32;
    p1 = AddFighter("P1", -3);
    p2 = AddFighter("P2", 3);
    game->GetTeamData("P1")->SetLeader(p1);
    game->GetTeamData("P2")->SetLeader(p2);
    fight().p1FighterGroup.currentFighter = p1;
    fight().p2FighterGroup.currentFighter = p2;
  }
  FightRunData& fight() { return Arena::run(); }
  TrialTowerData& tower() { return *hub->config->trialTowerData(); }
  // Knocks `loser` out and lets the round's ending play to the tower's rules.
  void EndLayer(FighterMain* loser) {
    loser->AddHp(-loser->hpMax());
    Seconds(8);
  }
};

TEST(TrialTower, DifficultiesSetLayersLivesAndHealingAndSave) {
  TowerWorld w;
  struct Case {
    int num;
    const char* name;
    int layers, lives;
    float heal;
    int ai;
  } cases[] = {{0, "简单", 30, 5, 1.0f, 2},
               {1, "普通", 50, 3, 0.75f, 3},
               {2, "困难", 75, 2, 0.5f, 4},
               {3, "地狱", 100, 1, 0.3f, 5}};
  for (Case c : cases) {
    TrialTowerData& t = w.tower();
    t.SetDifficulty(c.num);
    EXPECT_EQ(t.GetDifficultyName(), c.name);
    EXPECT_EQ(t.layerMax, c.layers);
    EXPECT_EQ(t.failedTimeMax, c.lives);
    EXPECT_FLOAT_EQ(t.recoverHpByAttValue, c.heal);
    EXPECT_EQ(t.OpponentAILevel(), c.ai);
  }
  EXPECT_EQ(TrialTowerData::GetDifficultyName(-1), "普通");
  EXPECT_EQ(TrialTowerData::GetDifficultyName(7), "普通");
  // An unset difficulty keeps the last table row and is still saved.
  w.tower().SetDifficulty(-1);
  EXPECT_EQ(w.tower().layerMax, 100);
  EXPECT_EQ(w.tower().failedTimeMax, 1);
  auto saved = nlohmann::json::parse(SaveUtils::LoadJsonFile("TrialTowerData.json"));
  EXPECT_EQ(saved["difficulty"], -1);
}

TEST(TrialTower, LayersBelowTwoReadAsOneAndTheLastLayerFoughtCompletesTheRun) {
  TowerWorld w;
  TrialTowerData& t = w.tower();
  for (int v : {0, -4, 1}) {
    t.SetLayer(v);
    EXPECT_EQ(t.layer(), 1) << v;
  }
  t.SetDifficulty(0);
  t.SetLayer(28);
  t.EnterNextRound();
  EXPECT_EQ(t.layer(), 29);
  EXPECT_FALSE(t.isWin);
  t.EnterNextRound();
  EXPECT_TRUE(t.isWin);
  EXPECT_EQ(t.difficulty_Completed, 0);
  EXPECT_EQ(t.layer(), 1);
  EXPECT_EQ(t.difficulty, -1);
  EXPECT_EQ(t.reachLayerMax, 30);
  // A completed harder run raises the record; an easier one never lowers it.
  t.SetDifficulty(2);
  t.SetLayer(74);
  t.EnterNextRound();
  EXPECT_EQ(t.difficulty_Completed, 2);
  t.SetDifficulty(0);
  t.SetLayer(29);
  t.EnterNextRound();
  EXPECT_EQ(t.difficulty_Completed, 2);
}

TEST(TrialTower, ALostLayerCostsALifeRevivesAndSendsBackOnlyTheHardTowers) {
  struct Case {
    int difficulty, layer, layerAfter;
  } cases[] = {{0, 10, 10}, {1, 10, 10}, {2, 10, 7}, {2, 2, 1}, {3, 12, 7}, {3, 3, 1}};
  for (Case c : cases) {
    TowerWorld w;
    TrialTowerData& t = w.tower();
    t.SetDifficulty(c.difficulty);
    t.SetLayer(c.layer);
    t.fighterAttribute.SetHp(1000);
    t.fighterAttribute.SetQi(300);
    t.Fail();
    EXPECT_TRUE(t.isReborn) << c.difficulty;
    EXPECT_EQ(t.failedTime, 1);
    EXPECT_EQ(t.layer(), c.layerAfter) << c.difficulty << " " << c.layer;
    EXPECT_EQ(t.fighterAttribute.hp(), 6000);
    EXPECT_FLOAT_EQ(t.fighterAttribute.qi(), 400);  // clamped
  }
  // The life after the last one ends the run: the sixth loss at "简单", the second at "地狱".
  for (auto [difficulty, losses] : {std::pair{0, 6}, std::pair{3, 2}}) {
    TowerWorld w;
    TrialTowerData& t = w.tower();
    t.SetDifficulty(difficulty);
    t.SetLayer(12);
    for (int i = 1; i < losses; ++i) t.Fail();
    EXPECT_FALSE(t.isLose);
    t.Fail();
    EXPECT_TRUE(t.isLose) << difficulty;
    EXPECT_EQ(t.failedTime, 0);
    EXPECT_EQ(t.difficulty, -1);
    EXPECT_EQ(t.layer(), 1);
    EXPECT_EQ(t.fighterAttribute.hp(), 15000);
    EXPECT_EQ(t.reachLayerMax, difficulty == 3 ? 7 : 12);
  }
}

TEST(TrialTower, EveryFifthWonLayerRerollsTheBlessingsByTheLayer) {
  TowerWorld w;
  TrialTowerData& t = w.tower();
  struct Case {
    int layer;
    bool rerolled;
    int count;
  } cases[] = {{5, true, 0}, {10, true, 1}, {20, true, 2}, {21, false, 2}, {40, true, 4}, {95, true, 9}};
  for (Case c : cases) {
    t.isRefrashAblity = false;
    t.SetLayer(c.layer);
    t.OnEndRound(w.p1);
    EXPECT_EQ(t.isRefrashAblity, c.rerolled) << c.layer;
    EXPECT_EQ(t.ablityNum, c.count) << c.layer;
  }
}

TEST(TrialTower, AWonLayerCarriesHpAndQiAndHealsTheShareOfTheLostHp) {
  TowerWorld w;
  TrialTowerData& t = w.tower();
  t.SetDifficulty(3);
  w.p1->SetHpMax(15000);
  w.p1->SetHp(5000);
  w.p1->AddQi(123 - w.p1->qi());
  t.OnEndRound(w.p1);
  EXPECT_EQ(t.fighterAttribute.hp(), 8000);  // 0.7 × 5000 + 0.3 × 15000
  EXPECT_FLOAT_EQ(t.fighterAttribute.qi(), 123);
  // Full healing at "简单".
  t.SetDifficulty(0);
  w.p1->SetHp(1);
  t.OnEndRound(w.p1);
  EXPECT_EQ(t.fighterAttribute.hp(), 15000);
}

// The fight's own ending: the player's carried attributes go onto its fighter, and a knockout either way moves
// the tower on by its rules.
TEST(TrialTower, TheFightAppliesTheTowerAndSettlesEachLayer) {
  TowerWorld w;
  TrialTowerData& t = w.tower();
  t.SetDifficulty(1);
  t.SetLayer(4);
  t.fighterAttribute.SetHp(9000);
  t.fighterAttribute.power = 140;
  w.game->OnCreatInitialFighter(w.p1, w.p2);
  EXPECT_EQ(w.p1->hp(), 9000);
  EXPECT_EQ(w.p1->hpMax(), 15000);
  EXPECT_FLOAT_EQ(w.p1->power, 140);

  w.p1->SetHp(6000);
  w.EndLayer(w.p2);
  EXPECT_EQ(t.layer(), 5);
  EXPECT_EQ(t.fighterAttribute.hp(), 12750);  // 6000 healed by three quarters of the 9000 lost
  EXPECT_EQ(t.failedTime, 0);
}

// A lost layer keeps the layer below "困难"; a won one while a defeat is on record counts toward a life back.
TEST(TrialTower, ALayerLostInTheFightCostsALifeAndAWonOneCountsTowardAnother) {
  {
    TowerWorld lost;
    TrialTowerData& l = lost.tower();
    l.SetDifficulty(1);
    l.SetLayer(6);
    lost.EndLayer(lost.p1);
    EXPECT_EQ(l.failedTime, 1);
    EXPECT_TRUE(l.isReborn);
    EXPECT_EQ(l.layer(), 6);
  }
  TowerWorld won;
  TrialTowerData& v = won.tower();
  v.failedTime = 1;
  v.removeFailedTimeProgress = 2;
  won.EndLayer(won.p2);
  EXPECT_EQ(v.removeFailedTimeProgress, 3);
}

TEST(TrialTower, ADrawnLayerIsALostOne) {
  TowerWorld w;
  w.tower().SetDifficulty(0);
  w.fight().gameTime = w.fight().gameTimeMax = 0.5f;
  w.Seconds(8);
  EXPECT_EQ(w.tower().failedTime, 1);
}

TEST(TrialTower, TheRunComesBackAfterARestartAndABrokenFileStartsANewOne) {
  testing::SaveFolder folder;
  {
    TowerWorld w(false);
    TrialTowerData& t = w.tower();
    t.SetDifficulty(2);
    t.SetLayer(17);
    t.failedTime = 1;
    t.fighterAttribute.SetHp(4321);
    t.selectFighter.fighters[0] = "Ichigo";
    t.selectFighter.skillAssisters[0] = "San";
    t.targetAblityCtrler.canGetAblitys = {2, 0};
    w.hub->SaveConfig();
    auto saved = nlohmann::ordered_json::parse(SaveUtils::LoadJsonFile("TrialTowerData.json"));
    std::vector<std::string> keys;
    for (auto it = saved.begin(); it != saved.end(); ++it) keys.push_back(it.key());
    const std::vector<std::string> expected = {"_layer",
                                               "layerMax",
                                               "reachLayerMax",
                                               "difficulty",
                                               "difficulty_Completed",
                                               "failedTime",
                                               "failedTimeMax",
                                               "recoverHpByAttValue",
                                               "ablityNum",
                                               "removeFailedTimeProgress",
                                               "isRefrashAblity",
                                               "isReborn",
                                               "isLose",
                                               "isWin",
                                               "targetAblityCtrler",
                                               "fighterAttribute"};
    EXPECT_EQ(keys, expected);
  }
  TowerWorld again(false);
  TrialTowerData& t = again.tower();
  EXPECT_EQ(t.difficulty, 2);
  EXPECT_EQ(t.layer(), 17);
  EXPECT_EQ(t.failedTime, 1);
  EXPECT_EQ(t.fighterAttribute.hp(), 4321);
  EXPECT_EQ(t.targetAblityCtrler.canGetAblitys, (std::vector<int>{2, 0}));
  EXPECT_EQ(t.selectFighter.fighters[0], "Ichigo");
  // The chosen roles lead the run's role lists.
  ASSERT_FALSE(t.fighterDatabase.fighters.empty());
  EXPECT_EQ(t.fighterDatabase.fighters[0], "Ichigo");
  EXPECT_EQ(t.fighterDatabase.skillAssisters[0], "San");

  folder.Write("TrialTowerData.json", "{\"_layer\": [");
  again.hub->config->LoadTrialTowerData("TrialTowerData.json");
  EXPECT_EQ(again.tower().layer(), 1);
  EXPECT_EQ(again.tower().difficulty, -1);
  EXPECT_EQ(again.tower().fighterAttribute.hp(), 15000);
}

TEST(TrialTower, TheRoleListsHoldTheUnlockedRolesAndAConfirmationTakesTheirHeads) {
  TowerWorld w;
  TrialTowerData& t = w.tower();
  // "Luffy" is locked and "Hidden" never shown; the super "Sasuke" only while no harder run is pending.
  t.difficulty = 0;
  t.Load();
  EXPECT_EQ(t.fighterDatabase.fighters, (std::vector<std::string>{"Naruto", "Ichigo", "Sasuke"}));
  // The selection comes back from its own file.
  t.difficulty = 1;
  t.selectFighter.fighters[0] = "Ichigo";
  t.Save();
  t.Load();
  EXPECT_EQ(t.fighterDatabase.fighters, (std::vector<std::string>{"Ichigo", "Naruto"}));
  // A chosen role that is not on the list leaves the catalogue's order.
  t.selectFighter.fighters[0] = "Luffy";
  t.Save();
  t.Load();
  EXPECT_EQ(t.fighterDatabase.fighters, (std::vector<std::string>{"Naruto", "Ichigo"}));

  t.fighterDatabase.fighters = {"Ichigo", "Naruto"};
  t.fighterDatabase.skillAssisters = {"Kon", "San"};
  t.fighterDatabase.charAssisters.clear();
  t.selectFighter.charAssisters[0] = "Dogs";
  t.ConfirmSelectConfig();
  EXPECT_EQ(t.selectFighter.fighters[0], "Ichigo");
  EXPECT_EQ(t.selectFighter.skillAssisters[0], "Kon");
  EXPECT_EQ(t.selectFighter.charAssisters[0], "Dogs");
}

TEST(TrialTower, ANewRunStartsFromTheDuelPresetWithAStartingFighter) {
  TowerWorld w;
  TrialTowerData& t = w.tower();
  t.selectFighter = SelectFighterConfig{3};
  t.SetLayer(9);
  t.failedTime = 2;
  t.ResetData();
  EXPECT_EQ(t.layer(), 1);
  EXPECT_EQ(t.failedTime, 0);
  EXPECT_EQ(t.layerMax, 100);
  EXPECT_EQ(t.reachLayerMax, 9);
  EXPECT_EQ(t.fighterAttribute.hp(), 15000);
  EXPECT_FLOAT_EQ(t.fighterAttribute.qi(), 200);
  EXPECT_FLOAT_EQ(t.fighterAttribute.power, 100);
  ASSERT_EQ(t.selectFighter.fighters.size(), 1u);
  const std::string first = t.selectFighter.fighters[0];
  EXPECT_TRUE(first == "Naruto" || first == "Luffy" || first == "Ichigo") << first;
}

}  // namespace
}  // namespace rift
