// The adventure run: its levels, its way through stages and rounds to its completion, the rest after a won fight,
// a fresh run, and what a restart brings back.
#include <gtest/gtest.h>

#include "fighter/fighter_main_ctrler.h"
#include "progression_fixture.h"

namespace rift {
namespace {

using test::AdventureWorld;

TEST(AdventureRun, ExperienceRaisesTheLevelAndEachLevelStrengthensTheFighter) {
  AdventureWorld w;
  AdventureData& run = w.run();
  struct Case {
    int level, exp, grant;
    int wantLevel, wantExp;
  } cases[] = {
      {1, 0, 20, 3, 8},     // 4 then 8 are taken
      {1, 3, 1, 2, 0},      // exactly the requirement
      {9, 100, 8, 10, 0},   // to the top level
      {10, 0, 150, 10, 6},  // the top level still takes its 144
      {10, 0, 143, 10, 143},
  };
  for (const Case& c : cases) {
    // The requirement is that of the level held: 108 leaves level 9, a seeded 100 needs 8 more.
    run.ResetData();
    run.level = c.level;
    run.AddExp(c.exp);
    ASSERT_EQ(run.level, c.level);
    run.AddExp(c.grant);
    EXPECT_EQ(run.level, c.wantLevel) << c.level << "+" << c.grant;
    EXPECT_EQ(run.exp(), c.wantExp) << c.level << "+" << c.grant;
    const float levels = static_cast<float>(c.wantLevel - c.level);
    EXPECT_NEAR(run.fighterAttribute.powerMultiplier, 1 + 0.05f * levels, 1e-5f);
    EXPECT_NEAR(run.fighterAttribute.defenseMultiplier, 1 - 0.05f * levels, 1e-5f);
    // A pick per level gained, of the new level's tier: 2 random, 3 to 5 low, 6 to 8 medium, 9 and 10 high.
    const std::vector<int>& picks = run.ablityCtrler.canGetAblitys;
    ASSERT_EQ(static_cast<int>(picks.size()), c.wantLevel - c.level) << c.level << "+" << c.grant;
    for (int level = c.level + 1; level <= c.wantLevel; ++level) {
      const int tier = picks[static_cast<size_t>(level - c.level - 1)];
      if (level == 2) {
        EXPECT_TRUE(tier >= -1 && tier <= 2) << tier;  // drawn at random
      } else {
        EXPECT_EQ(tier, level / 3 - 1) << "level " << level;
      }
    }
  }
  run.ResetData();
  run.level = 2;
  run.AddExp(4);
  EXPECT_FLOAT_EQ(run.levelUp_Percent(), 0.5f);
  run.level = 10;
  EXPECT_FLOAT_EQ(run.levelUp_Percent(), 1);
}

TEST(AdventureRun, RoundsLeadThroughTheStagesToTheEndOfTheRun) {
  AdventureWorld w;
  AdventureData& run = w.run();
  struct Case {
    int difficulty, stage, round;
    int wantStage, wantRound;
    bool completed;
  } cases[] = {
      {1, 1, 4, 1, 5, false}, {1, 1, 5, 2, 1, false}, {1, 2, 8, 2, 9, false}, {1, 2, 9, 3, 1, false},
      {0, 5, 9, 6, 1, true},  {1, 5, 9, 6, 1, false}, {1, 7, 9, 8, 1, true},  {3, 7, 9, 8, 1, true},
  };
  for (const Case& c : cases) {
    run.difficulty = c.difficulty;
    run.stage = c.stage;
    run.round = c.round;
    run.isCompleted = false;
    run.EnterNextRound();
    EXPECT_EQ(run.GetProgress(), std::to_string(c.wantStage) + "-" + std::to_string(c.wantRound));
    EXPECT_EQ(run.isCompleted, c.completed) << c.difficulty << " " << c.stage;
  }
  // Entering a stage past the fourth finishes the achievement of reaching it.
  Achievement* reached = w.hub->config->achievementDataGroup.GetData("Adv_ReachStage2");
  ASSERT_NE(reached, nullptr);
  EXPECT_TRUE(reached->isFinished());

  // Completing a run keeps the highest difficulty completed and starts afresh.
  run.difficulty_Completed = 3;
  run.difficulty = 1;
  run.isCompleted = true;
  run.Complete();
  EXPECT_EQ(run.difficulty_Completed, 3);
  EXPECT_FALSE(run.isCompleted);
  EXPECT_EQ(run.difficulty, -1);
  EXPECT_EQ(run.GetProgress(), "1-1");
}

TEST(AdventureRun, AWonFightRestsTheFighterByTheRoad) {
  AdventureWorld w;
  AdventureData& run = w.run();
  FighterMain* player = w.AddFighter("P1", 0);
  FighterMain* enemy = w.AddFighter("P2", 3);
  for (int difficulty : {0, 2}) {
    for (int i = 0; i < 8; ++i) {
      run.ResetData();
      run.difficulty = difficulty;
      player->SetHp(1000);
      run.OnEndRound(player);
      const int healed = player->hp() - 1000;
      EXPECT_EQ(healed, std::min(difficulty == 0 ? 2000 : 1000, player->hpMax() - 1000));
      // Experience: 2, and on the easy road 1 or 2 more; 4 makes level 2.
      const int gained = run.level == 2 ? 4 + run.exp() : run.exp();
      if (difficulty == 0) {
        EXPECT_TRUE(gained == 3 || gained == 4) << gained;
      } else {
        EXPECT_EQ(gained, 2);
      }
    }
  }
  // The second round of a stage offers an ability, on the easy road no low one before stage 3; the fourth
  // discounts the next stock.
  for (int i = 0; i < 8; ++i) {
    run.ResetData();
    run.difficulty = 0;
    run.round = 2;
    run.OnEndRound(player);
    ASSERT_FALSE(run.ablityCtrler.canGetAblitys.empty());
    EXPECT_GE(run.ablityCtrler.canGetAblitys.back(), 1);
  }
  struct Discount {
    int difficulty;
    float discount;
    int times;
  } discounts[] = {{0, 0.5f, 1}, {1, 0.5f, 2}, {2, 0.75f, 1}, {3, 0.75f, 1}};
  for (const Discount& d : discounts) {
    run.ResetData();
    run.difficulty = d.difficulty;
    run.round = 4;
    run.OnEndRound(player);
    EXPECT_FLOAT_EQ(run.store.discount, d.discount) << d.difficulty;
    EXPECT_EQ(run.store.discountTime, d.times) << d.difficulty;
  }
  // The other side rests nothing.
  enemy->SetHp(1000);
  run.OnEndRound(enemy);
  EXPECT_EQ(enemy->hp(), 1000);
}

TEST(AdventureRun, AFreshRunAndWhatARestartBringsBack) {
  testing::SaveFolder folder;
  {
    AdventureWorld w(false);
    AdventureData& run = w.run();
    // A fresh run: no difficulty, 1-1, a starter, two rice balls, the adventure's own attributes.
    EXPECT_EQ(run.difficulty, -1);
    EXPECT_EQ(run.GetProgress(), "1-1");
    ASSERT_EQ(run.fighterConfig.fighters.size(), 1u);
    const std::string starter = run.fighterConfig.fighters[0];
    EXPECT_TRUE(starter == "Naruto" || starter == "Luffy" || starter == "Ichigo") << starter;
    EXPECT_EQ(run.inventory.GetItemNum(20), 2);
    EXPECT_EQ(run.fighterAttribute.hpMax(), 5000);
    EXPECT_EQ(run.GetDifficultyName(), "普通");
    // Spending keeps the best balance.
    run.inventory.AddItem(3, 40);
    run.inventory.AddItem(3, -25);
    EXPECT_EQ(run.silverFragment(), 15);
    EXPECT_EQ(run.silverFragment_GetMax, 40);

    run.SetDifficulty(2);
    run.stage = 3;
    run.round = 4;
    run.fighterConfig.AddData("Sasuke", "Heal", "Maodie");
    run.AddExp(5);
    ASSERT_TRUE(w.hub->SaveConfig());
  }
  {
    AdventureWorld again(false);
    AdventureData& run = again.run();
    EXPECT_EQ(run.difficulty, 2);
    EXPECT_EQ(run.GetDifficultyName(), "困难");
    EXPECT_EQ(run.GetProgress(), "3-4");
    EXPECT_EQ(run.level, 2);
    EXPECT_EQ(run.exp(), 1);
    EXPECT_EQ(run.silverFragment(), 15);
    EXPECT_EQ(run.silverFragment_GetMax, 40);
    ASSERT_EQ(run.fighterConfig.fighters.size(), 2u);
    EXPECT_EQ(run.fighterConfig.fighters[1], "Sasuke");
    EXPECT_EQ(run.inventory.GetItemNum(20), 2);
    // A record that never started a run is repaired into a fresh one.
    run.stage = 0;
    ASSERT_TRUE(again.hub->SaveConfig());
  }
  AdventureWorld repaired(false);
  EXPECT_EQ(repaired.run().GetProgress(), "1-1");
  EXPECT_EQ(repaired.run().difficulty, -1);
  EXPECT_EQ(repaired.run().fighterConfig.fighters.size(), 1u);
}

TEST(AdventureRun, DifficultyNamesAndEnemyFactors) {
  struct Case {
    int difficulty;
    const char* name;
    float factor;
  } cases[] = {{-1, "普通", 1},    {0, "简单", 0.5f}, {1, "普通", 1},
               {2, "困难", 1.75f}, {3, "地狱", 2.5f}, {4, "普通", 1}};
  AdventureData run;
  for (const Case& c : cases) {
    run.difficulty = c.difficulty;
    EXPECT_EQ(run.GetDifficultyName(), c.name);
    EXPECT_FLOAT_EQ(run.GetDifficultyValue(), c.factor);
  }
}

}  // namespace
}  // namespace rift
