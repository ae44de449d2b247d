// Whole matches in the fight scene: set-up, the countdown, knock-outs, the next round's fighters and the end.
#include <gtest/gtest.h>

#include <algorithm>

#include "control/input/fighter_control.h"
#include "match/duel_fixture.h"

namespace rift {
namespace {

TEST(DuelFlow, SingleMatchAgainstTheComputerIsWonTwoNilWithAPerfectWin) {
  test::Duel duel(11);
  int overs = 0;
  duel.Start();
  ASSERT_NE(duel.game, nullptr);
  duel.game->onGameOver = [&] { ++overs; };

  ASSERT_TRUE(duel.RunUntilState(FightRunData::kReady));
  FighterMain* p1 = duel.Leader("P1");
  FighterMain* p2 = duel.Leader("P2");
  ASSERT_TRUE(p1 && p2);
  const int firstIds = std::max(p1->GetUniqueID(), p2->GetUniqueID());
  EXPECT_TRUE(p1->GetFighterControl()->isPlayer);
  EXPECT_FALSE(p2->GetFighterControl()->isPlayer);  // mode 11: the computer
  EXPECT_EQ(p1->direct(), 1);
  EXPECT_EQ(p2->direct(), -1);
  EXPECT_LT(p1->x(), p2->x());
  EXPECT_EQ(duel.run().gameTimeMax, 60);
  EXPECT_FALSE(p1->GetFighterControl()->isAllowControl);

  // Fighting 3.5 s after "Ready", with the leaders controllable and the clock on.
  duel.RunUntil([] { return false; }, 3.4);
  EXPECT_EQ(duel.run().runState(), FightRunData::kReady);
  ASSERT_TRUE(duel.RunUntilState(FightRunData::kFighting, 0.3));
  EXPECT_TRUE(duel.run().isRenderTime);
  EXPECT_TRUE(p1->GetFighterControl()->isAllowControl);

  p1->AddQi(150);
  const float qiAtEnd = p1->qi();
  duel.KnockOut("P2");
  EXPECT_EQ(duel.run().runState(), FightRunData::kEnd);
  EXPECT_EQ(duel.run().currentRoundWinnerTeam()->Name, "P1");
  EXPECT_FALSE(p1->GetFighterControl()->isAllowControl);

  // Round 2: new fighters, both at full hp, P1 with its qi; P2 is on its last fighter.
  ASSERT_TRUE(duel.RunUntil([&] { return duel.run().round == 2 && duel.Leader("P2"); }));
  ASSERT_TRUE(duel.RunUntilState(FightRunData::kFighting));
  FighterMain* p1Again = duel.Leader("P1");
  EXPECT_GT(p1Again->GetUniqueID(), firstIds);  // ids go on counting over the whole fight
  EXPECT_EQ(p1Again->hp(), p1Again->hpMax());
  EXPECT_EQ(duel.Leader("P2")->hp(), duel.Leader("P2")->hpMax());
  EXPECT_FLOAT_EQ(p1Again->qi(), qiAtEnd);
  EXPECT_TRUE(duel.run().p2FighterGroup.IsLastFighter());
  EXPECT_EQ(duel.run().fightRoundDatas.size(), 1u);

  duel.KnockOut("P2");
  ASSERT_TRUE(duel.RunUntil([&] { return overs == 1; }));
  EXPECT_EQ(duel.run().finalWinnerTeam->Name, "P1");
  EXPECT_TRUE(duel.run().isPerfact);
}

TEST(DuelFlow, TeamMatchBringsTheLosersNextMemberAndTheWinnerKeepsItsHp) {
  test::Duel duel(21);
  duel.Start();
  ASSERT_TRUE(duel.RunUntilState(FightRunData::kFighting));
  duel.Leader("P1")->AddHp(-3000);
  duel.KnockOut("P2");
  ASSERT_TRUE(duel.RunUntil([&] { return duel.run().round == 2 && duel.Leader("P1"); }));
  ASSERT_TRUE(duel.RunUntilState(FightRunData::kFighting));
  // The same member again, with its hp plus 1000; the loser's second member at full hp.
  EXPECT_EQ(duel.Leader("P1")->hp(), duel.Leader("P1")->hpMax() - 2000);
  EXPECT_EQ(duel.run().p1FighterGroup.currentFighterIndex, 0);
  EXPECT_EQ(duel.run().p2FighterGroup.currentFighterIndex, 1);
  EXPECT_FALSE(duel.run().p2FighterGroup.IsLastFighter());
}

TEST(DuelFlow, TrainingStartsFightingAtOnceWithoutATimer) {
  test::Duel duel(40);
  duel.Start();
  ASSERT_TRUE(duel.RunUntilState(FightRunData::kFighting));
  EXPECT_EQ(duel.run().gameTimeMax, -1);
  EXPECT_TRUE(duel.game->training->enabled());
  // Both fighters are player-driven in training, and a round never ends: hp may reach 0 without a death.
  EXPECT_TRUE(duel.Leader("P2")->GetFighterControl()->isPlayer);
  duel.KnockOut("P2");
  duel.Frames(50);
  EXPECT_EQ(duel.run().runState(), FightRunData::kFighting);
}

TEST(DuelFlow, WithoutAnyFighterTheFightIsLeftWithAnError) {
  test::Duel duel(11);
  duel.hub->p1FightFighter.fighters = {"Nobody", "", ""};
  duel.hub->p2FightFighter.fighters = {"", "", ""};
  duel.Start();
  duel.Frames(10);
  EXPECT_TRUE(duel.game->FighterList.empty());
  EXPECT_EQ(duel.run().runState(), "");
}

}  // namespace
}  // namespace rift
