// The enemy waves in the real challenge fight scene: the spawn grid, a wave's counts, repeats and pauses, and the
// endless challenge from its first shadow clone to the player's fall and the best wave kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "control/input/fighter_control.h"
#include "engine/ui/graphics/text.h"
#include "foundation/config/game_config.h"
#include "match/duel_fixture.h"
#include "match/ui/fight_settle_ui.h"
#include "match/waves/wave_ctrl.h"

namespace rift {
namespace {

// The endless challenge with the fixture role standing in for 鸣人.
struct Challenge : test::Duel {
  WaveCtrl* waves = nullptr;

  Challenge() : Duel(31) {
    Object* entry = rt.CreateObject("Naruto_Data", &catalogue->object());
    auto* data = entry->AddComponent<FighterData>();
    data->id = "Naruto";
    data->prefabUrl = "Roles/Dummy/Dummy";
    catalogue->Fighter.emplace_back(entry);
    SceneManager::LoadScene("FightChallenge");
    Frames(2);
    game = GameCtrl::I();
    waves = game ? game->waveCtrl.get() : nullptr;
  }
  void KillAll() {
    for (FighterMain* f : Enemies()) f->AddHp(-f->hpMax());
  }
  bool RunUntilEnemies(size_t n, double seconds) {
    return RunUntil([&] { return Enemies().size() == n; }, seconds);
  }
};

TEST(Waves, TheSpawnGridHasFortyEightFloorPointsFromFiveToNineteenAndDepthZeroToMinusFive) {
  Challenge c;
  ASSERT_TRUE(c.waves);
  ASSERT_TRUE(c.RunUntilState(FightRunData::kFighting, 5));
  const auto& grid = c.waves->spawnPoints;
  ASSERT_EQ(grid.size(), 48u);
  for (const glm::vec3& p : grid) {
    EXPECT_EQ(p.y, 0);
    EXPECT_TRUE(p.x >= 5 && p.x <= 19 && static_cast<int>(p.x) % 2 == 1) << p.x;
    EXPECT_TRUE(p.z <= 0 && p.z >= -5) << p.z;
  }
  EXPECT_EQ(grid.front(), glm::vec3(5, 0, 0));
  EXPECT_EQ(grid[1], glm::vec3(5, 0, -1));
  EXPECT_EQ(grid.back(), glm::vec3(19, 0, -5));
}

TEST(Waves, ARepeatedWaveWaitsForEveryDeathAndASecondBeforeEachRunThenTheNextWaveFollows) {
  Challenge c;
  ASSERT_TRUE(c.RunUntilState(FightRunData::kFighting, 5));
  auto first = std::make_shared<Wave>();
  first->targetID = {"Naruto"};
  first->count = 3;
  first->repeatTime = 1;
  first->spawnInterval = 0.5f;
  auto second = std::make_shared<Wave>();
  second->targetID = {"Dummy"};
  int starts = 0, ends = 0, deaths = 0;
  for (auto& w : {first, second}) {
    w->StartWaveAction = [&] { ++starts; };
    w->EndWaveAction = [&] { ++ends; };
    w->DeathAction = [&](FighterMain*) { ++deaths; };
  }
  c.waves->StartWaves({first, second});
  EXPECT_EQ(c.waves->_currentWave, first);

  // Nothing for the first second, then one enemy every half second.
  c.RunUntil([] { return false; }, 0.95);
  EXPECT_TRUE(c.Enemies().empty());
  ASSERT_TRUE(c.RunUntilEnemies(1, 0.2));
  EXPECT_EQ(c.waves->currentRemainingTime(), 3);
  // One killed before the rest came does not end the wave.
  c.KillAll();
  c.RunUntil([] { return false; }, 1.2);
  EXPECT_EQ(c.Enemies().size(), 2u);
  EXPECT_EQ(ends, 0);
  c.KillAll();
  c.Frames(2);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(c.waves->currentRepeatTime, 1);
  EXPECT_EQ(c.waves->currentWaveIndex, 0);
  c.RunUntil([] { return false; }, 0.9);
  EXPECT_TRUE(c.Enemies().empty());
  ASSERT_TRUE(c.RunUntil([&] { return c.Enemies().size() == 3; }, 1.5));
  c.KillAll();
  c.Frames(2);
  EXPECT_EQ(c.waves->_currentWave, second);
  EXPECT_EQ(c.waves->currentRepeatTime, 0);
  ASSERT_TRUE(c.RunUntilEnemies(1, 1.2));
  EXPECT_EQ(starts, 3);
  EXPECT_EQ(deaths, 6);
}

TEST(Waves, EndlessClonesGrowEveryFifthWaveHealThePlayerAndTheBestWaveIsKeptWhenThePlayerFalls) {
  Challenge c;
  c.hub->config->NarutoAdvWaveMax = 3;
  ASSERT_TRUE(c.RunUntilState(FightRunData::kFighting, 5));
  FighterMain* player = c.Leader("P1");
  ASSERT_TRUE(player);
  EXPECT_TRUE(player->GetFighterControl()->isPlayer);

  ASSERT_TRUE(c.RunUntilEnemies(1, 1.5));
  FighterMain* clone = c.Enemies().front();
  EXPECT_EQ(clone->hpMax(), player->hpMax() / 4);
  EXPECT_EQ(clone->hp(), clone->hpMax());
  EXPECT_EQ(clone->direct(), -1);
  FighterControl* ai = clone->GetFighterControl();
  EXPECT_FALSE(ai->isPlayer);
  EXPECT_EQ(ai->AILevel(), 1);
  EXPECT_EQ(ai->delayTime, 1);
  EXPECT_TRUE(ai->isDisablePowerSkill && ai->isDisableAssist);

  // Every kill heals 200; the fifth cleared wave heals 2000 more and the next wave brings two.
  player->SetHp(5000);
  for (int wave = 1; wave <= 5; ++wave) {
    ASSERT_TRUE(c.RunUntilEnemies(1, 1.5)) << wave;
    EXPECT_EQ(c.waves->currentRepeatTime, wave - 1);
    c.KillAll();
    c.Frames(1);
  }
  EXPECT_EQ(player->hp(), 5000 + 5 * 200 + 2000);
  ASSERT_TRUE(c.RunUntilEnemies(2, 1.5));
  EXPECT_EQ(c.waves->currentRepeatTime, 5);

  // The player falls in the sixth wave: six waves held beat the best of three.
  player->AddHp(-player->hpMax());
  ASSERT_TRUE(c.RunUntilState(FightRunData::kEnd, 1));
  EXPECT_EQ(c.game->WavesReached(), 6);
  EXPECT_EQ(c.hub->config->NarutoAdvWaveMax, 6);
  auto* settle = Runtime::Get().FindObjectOfType<FightWaveSettleUI>();
  ASSERT_TRUE(settle);
  EXPECT_TRUE(settle->isWin);
  EXPECT_EQ(settle->waveText->text, "6波");
}

}  // namespace
}  // namespace rift
