// Adventure fights in the real challenge scene: a round's waves scaled by the run, a won round paying its rewards
// and moving the run on, and a lost one starting a fresh run while its result names the round that was lost.
#include <gtest/gtest.h>

#include "control/input/fighter_control.h"
#include "engine/ui/graphics/text.h"
#include "fixtures/save_folder.h"
#include "foundation/config/game_config.h"
#include "match/duel_fixture.h"
#include "match/ui/fight_settle_ui.h"
#include "match/waves/adventure_waves.h"
#include "match/waves/wave_ctrl.h"
#include "progression/adventure/adventure_data.h"
#include "progression/items/item_database.h"

namespace rift {
namespace {

// A save folder of its own, made before the hub that reads it.
struct OwnFolder {
  testing::SaveFolder folder;
};

// The adventure with the fixture role standing in for every enemy of the first stage.
struct Adventure : OwnFolder, test::Duel {
  WaveCtrl* waves = nullptr;

  Adventure() : Duel(30) {
    for (const char* id : {"SoundNinja", "SoundNinja_Big", "Naruto", "Sasuke", "Ichigo"}) {
      Object* entry = rt.CreateObject(std::string(id) + "_Data", &catalogue->object());
      auto* data = entry->AddComponent<FighterData>();
      data->id = id;
      data->prefabUrl = "Roles/Dummy/Dummy";
      catalogue->Fighter.emplace_back(entry);
    }
    // The item catalogue, then the save read again with it, as the game's hub reads them.
    hub->object().AddComponent<ItemDatabase>()->LoadItemData();
    hub->LoadConfig();
    Frames(2);
  }
  AdventureData& Run() { return *hub->config->adventureData(); }
  void StartFight() {
    SceneManager::LoadScene("FightChallenge");
    Frames(2);
    game = GameCtrl::I();
    waves = game ? game->waveCtrl.get() : nullptr;
  }
  // Clears every wave of the round as the enemies come.
  bool ClearRound(double seconds) {
    return RunUntil(
        [&] {
          for (FighterMain* f : Enemies()) f->AddHp(-f->hpMax());
          return run().runState() == FightRunData::kEnd;
        },
        seconds);
  }
  std::string SettleRound() {
    auto* screen = rt.FindObjectOfType<FightAdventureSettleUI>();
    return screen && screen->waveText ? screen->waveText->text : "";
  }
};

TEST(AdventureFight, TheFirstRoundsEnemiesAreScaledByTheRunAndPlayedByTheComputerWithoutTheirBigMoves) {
  Adventure a;
  a.Run().SetDifficulty(3);
  a.StartFight();
  ASSERT_TRUE(a.waves);
  ASSERT_TRUE(a.RunUntilState(FightRunData::kFighting, 5));
  ASSERT_TRUE(a.RunUntil([&] { return a.Enemies().size() == 2; }, 3));
  FighterMain* player = a.Leader("P1");
  ASSERT_TRUE(player);
  // The carried attributes are on the player's fighter.
  EXPECT_EQ(player->hpMax(), 5000);
  for (FighterMain* enemy : a.Enemies()) {
    FighterControl* control = enemy->GetFighterControl();
    ASSERT_TRUE(control);
    EXPECT_FALSE(control->isPlayer);
    EXPECT_EQ(control->AIType, 1);
    EXPECT_TRUE(control->isDisablePowerSkill && control->isDisableAssist && control->isDisableSpecialSkill);
    EXPECT_EQ(enemy->power, 33);  // 3 x round 1 + 30
    EXPECT_TRUE(enemy->isProtectInStand);
    EXPECT_EQ(enemy->mainColor(), glm::vec4(1, 0, 1, 1));
  }
  // Hell makes the rest stronger with every fall.
  FighterMain* survivor = a.Enemies().back();
  const float before = survivor->powerMultiplier();
  a.Enemies().front()->AddHp(-100000);
  a.Frames(2);
  EXPECT_NEAR(survivor->powerMultiplier(), before + 0.05f, 1e-5f);
}

TEST(AdventureFight, AWonRoundPaysItsRewardsRestsTheFighterAndMovesTheRunOnAcrossARestart) {
  Adventure a;
  AdventureData& run = a.Run();
  run.SetDifficulty(1);
  a.StartFight();
  ASSERT_TRUE(a.RunUntilState(FightRunData::kFighting, 5));
  FighterMain* player = a.Leader("P1");
  ASSERT_TRUE(player);
  player->SetHp(3000);
  // Silver that a kill would grant during the fight joins the round's rewards.
  ASSERT_TRUE(a.RunUntil([&] { return !a.Enemies().empty(); }, 3));
  run.inventory.AddItem(3, 5);
  EXPECT_EQ(run.silverFragment(), 0);
  ASSERT_TRUE(a.ClearRound(20));
  // The spawning that was still under way finds the waves exhausted too: the round pays once.
  a.Frames(120);
  EXPECT_EQ(a.SettleRound(), "1-1");
  EXPECT_EQ(run.GetProgress(), "1-2");
  // 10 to 14 of the round and the 5 of the fight; 2 experience of the rest; 3000 + 1000 hp carried on.
  EXPECT_GE(run.silverFragment(), 15);
  EXPECT_LE(run.silverFragment(), 19);
  EXPECT_EQ(run.exp(), 2);
  EXPECT_EQ(run.fighterAttribute.hp(), 4000);
  // A grant after the fight reaches the bag at once.
  const int silver = run.silverFragment();
  run.inventory.AddItem(3, 1);
  EXPECT_EQ(run.silverFragment(), silver + 1);

  // The next start reads the run as the won fight saved it.
  a.hub->config->Load();
  AdventureData& again = *a.hub->config->adventureData();
  EXPECT_EQ(again.GetProgress(), "1-2");
  EXPECT_EQ(again.silverFragment(), silver);
  EXPECT_EQ(again.fighterAttribute.hp(), 4000);
}

TEST(AdventureFight, ALostRoundStartsAFreshRunAndItsResultNamesTheRoundThatWasLost) {
  Adventure a;
  AdventureData& run = a.Run();
  run.SetDifficulty(2);
  run.round = 3;
  run.inventory.AddItem(3, 30);
  a.StartFight();
  ASSERT_TRUE(a.RunUntilState(FightRunData::kFighting, 5));
  ASSERT_TRUE(a.RunUntil([&] { return !a.Enemies().empty(); }, 3));
  a.KnockOut("P1");
  ASSERT_TRUE(a.RunUntilState(FightRunData::kEnd, 5));
  a.Frames(2);
  EXPECT_EQ(a.SettleRound(), "1-3");
  EXPECT_EQ(run.GetProgress(), "1-1");
  EXPECT_EQ(run.difficulty, -1);
  EXPECT_EQ(run.silverFragment(), 0);
  // Clearing the rest after the fall pays nothing.
  for (FighterMain* f : a.Enemies()) f->AddHp(-f->hpMax());
  a.Frames(120);
  EXPECT_EQ(run.GetProgress(), "1-1");
  EXPECT_EQ(run.silverFragment(), 0);
  // The fresh run is what a restart finds.
  a.hub->config->Load();
  EXPECT_EQ(a.hub->config->adventureData()->difficulty, -1);
  EXPECT_EQ(a.hub->config->adventureData()->GetProgress(), "1-1");
}

TEST(AdventureFight, RoundsByKeyAndTheirRewards) {
  Adventure a;
  struct Case {
    int stage, round;
    size_t waves;
    int silverMin, silverMax;  // 0: no silver
    size_t rewards;            // besides an assist, which a draw of a role still to come leaves out
  } cases[] = {{1, 1, 1, 10, 14, 1}, {1, 2, 1, 0, 0, 1},   {1, 3, 1, 20, 29, 1},
               {1, 4, 1, 0, 0, 1},   {1, 5, 2, 10, 19, 3}, {2, 2, 1, 10, 19, 2}};
  for (const Case& c : cases) {
    auto round = RoundWaveData::ForRound(c.stage, c.round);
    EXPECT_EQ(round->waves.size(), c.waves) << c.stage << "-" << c.round;
    ASSERT_GE(round->rewards.size(), c.rewards) << c.stage << "-" << c.round;
    EXPECT_LE(round->rewards.size(), c.rewards + (c.rewards > 1 ? 1 : 0)) << c.stage << "-" << c.round;
    if (c.silverMin) {
      EXPECT_EQ(round->rewards[0]->id, 3);
      EXPECT_GE(round->rewards[0]->stack, c.silverMin);
      EXPECT_LE(round->rewards[0]->stack, c.silverMax);
    } else {
      EXPECT_TRUE(ItemDatabase::IsEquipent(round->rewards[0]->id)) << round->rewards[0]->id;
    }
  }
  // Round 1-3 runs the wave of 1-2.
  EXPECT_NE(dynamic_cast<Wave_AdventureS1R2*>(RoundWaveData::ForRound(1, 3)->waves[0].get()), nullptr);
  // Any other round: monsters, then a fighter, and one reward.
  for (auto [stage, round] : {std::pair{2, 1}, {3, 9}, {7, 4}}) {
    auto other = RoundWaveData::ForRound(stage, round);
    ASSERT_EQ(other->waves.size(), 2u);
    EXPECT_NE(dynamic_cast<Wave_AdventureMonster*>(other->waves[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<Wave_AdventureFighter*>(other->waves[1].get()), nullptr);
    EXPECT_LE(other->rewards.size(), 1u);
  }
}

TEST(AdventureFight, RewardsMergeOntoTheFirstStackWithRoom) {
  Adventure a;
  a.StartFight();
  ASSERT_TRUE(a.waves);
  ItemDatabase* items = ItemDatabase::I();
  ASSERT_TRUE(items);
  a.waves->rewards.clear();
  auto held = items->GetItem(20, 1);
  held->stack = held->stackMax - 14;
  a.waves->rewards.push_back(held);
  a.waves->AddReward(items->GetItem(20, 20));
  ASSERT_EQ(a.waves->rewards.size(), 2u);
  EXPECT_EQ(a.waves->rewards[0]->stack, held->stackMax);
  EXPECT_EQ(a.waves->rewards[1]->stack, 6);
  a.waves->AddReward(items->GetItem(20, 3));
  ASSERT_EQ(a.waves->rewards.size(), 2u);
  EXPECT_EQ(a.waves->rewards[1]->stack, 9);
}

}  // namespace
}  // namespace rift
