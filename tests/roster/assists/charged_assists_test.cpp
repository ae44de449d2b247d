// The skill assists that grow or recharge with use, keeping their numbers in the side's record.
#include <gtest/gtest.h>

#include <algorithm>

#include "roster/assists/assist_body_fixture.h"
#include "roster/assists/charged_assists.h"

namespace rift {
namespace {

// Round hooks are called on the script that sits on the template, while Call brings in a body to
// act. The two share no fields here: what one use leaves for the next is read through Number, by
// fighter and key.
class ChargedAssists : public test::AssistBodies {};

TEST_F(ChargedAssists, WindBallsGrowFromOneToThreeWithTheSidesUsesAndTheCountOutlivesTheRound) {
  p2->SetPos(80, 0, 0);
  auto* templ = TemplateScript<Assister_WindBall>("WindBall");
  templ->OnStartRound(p1);
  std::vector<int> balls;
  for (int use = 0; use < 4; ++use) {
    Call("WindBall", p1);
    // Every ball thrown, each seen once while it flies.
    std::vector<Ref<FighterAttacker>> seen;
    // Balls are gathered over 150 frames because they need not all be in flight at once; a single
    // count could miss some.
    for (int frame = 0; frame < 150; ++frame) {
      arena.Frames(1);
      for (auto& member : arena.game->GetTeamData("P1")->TeamMemberList) {
        auto* ball = dynamic_cast<FighterAttacker*>(member.get());
        if (!ball || !ScriptOf<Attacker_WindBall>(ball)) continue;
        // Refs empty when their ball is removed, so a later ball at the same address still counts
        // as new.
        if (std::none_of(seen.begin(), seen.end(), [ball](const Ref<FighterAttacker>& r) { return r.get() == ball; }))
          seen.emplace_back(ball);
      }
    }
    balls.push_back(static_cast<int>(seen.size()));
  }
  // The fourth use still throws three, yet the record below reads 4: the cap is on the balls, not
  // on the count.
  EXPECT_EQ(balls, (std::vector<int>{1, 2, 3, 3}));
  templ->OnEndRound(p1);
  templ->OnStartRound(p1);
  EXPECT_FLOAT_EQ(Number(p1, Assister_WindBall::kKey), 4);
  EXPECT_FLOAT_EQ(Number(p2, Assister_WindBall::kKey), 0);
}

TEST_F(ChargedAssists, TheQuakeGaugeFillsInFiveReadySecondsWithOneListenerPerFighter) {
  auto* templ = TemplateScript<Assister_StoneQuake>("StoneQuake");
  size_t before = arena.game->FightUpdateEvent.size();
  templ->OnStartRound(p1);
  templ->OnStartRound(p1);  // bound again: its old listener goes
  EXPECT_EQ(arena.game->FightUpdateEvent.size(), before + 1);
  // Held by reference, so each check below reads the live gauge.
  float& gauge = Number(p1, Assister_StoneQuake::kKey);
  Slot(p1, "assistSkill").CD = 100;
  arena.Seconds(2);
  EXPECT_FLOAT_EQ(gauge, 0);  // not while cooling down
  Slot(p1, "assistSkill").CD = 0;
  // At a fifth per second, 4.5 s gives about 0.9 and the further 0.6 s about 1.02, just past full.
  arena.Seconds(4.5);
  EXPECT_LT(gauge, 1);
  arena.Seconds(0.6);
  EXPECT_GE(gauge, 1);
  FighterAttacker* quake = Call("StoneQuake", p1);
  arena.Frames(1);
  EXPECT_EQ(quake->currentAction(), "power");
  // The powered call spends the gauge; the small margin leaves room for a frame's refill.
  EXPECT_LT(gauge, 0.01f);
  quake = Call("StoneQuake", p1);
  arena.Frames(1);
  EXPECT_NE(quake->currentAction(), "power");
  templ->OnEndRound(p1);
  EXPECT_EQ(arena.game->FightUpdateEvent.size(), before);
}

TEST_F(ChargedAssists, ABombThatHitsRefundsTheWarpAndTheRefundedWarpThrowsNoBomb) {
  auto* templ = TemplateScript<Assister_SpaceTime>("SpaceTime");
  templ->OnStartRound(p1);
  p2->SetPos(1, 0, 0);
  // Set by hand so the refund shows: 1.4 s of plain cooling would leave about 18.6, not 0.
  Slot(p1, "assistSkill").CD = 20;
  Call("SpaceTime", p1);
  arena.Seconds(0.4);
  EXPECT_NEAR(p1->x(), 15, 0.5f);
  EXPECT_EQ(Count<Attacker_Bomb>("P1"), 1);
  arena.Seconds(1);
  EXPECT_TRUE(p1->isVisible());
  EXPECT_FLOAT_EQ(Number(p1, Assister_SpaceTime::kKey), 1);
  EXPECT_FLOAT_EQ(Slot(p1, "assistSkill").CD, 0);

  // This call uses up the mark left by the hit, so the third one throws a bomb again.
  Call("SpaceTime", p1);
  arena.Seconds(0.4);
  EXPECT_EQ(Count<Attacker_Bomb>("P1"), 0);
  EXPECT_FLOAT_EQ(Number(p1, Assister_SpaceTime::kKey), 0);
  arena.Seconds(1);
  Call("SpaceTime", p1);
  arena.Seconds(0.4);
  EXPECT_EQ(Count<Attacker_Bomb>("P1"), 1);
}

TEST_F(ChargedAssists, TheDashHoldsTwoChargesAndNeverCallsABody) {
  auto* templ = TemplateScript<Assister_Dash>("Dash");
  templ->OnStartRound(p1);
  FighterSkill& slot = Slot(p1, "assistSkill");
  EXPECT_TRUE(slot.isUseRequireEnergy);
  EXPECT_EQ(slot.energy(), 1);
  EXPECT_EQ(slot.energyMax, 2);
  // False means no body comes. The hook itself starts the dash, so the velocity is there before
  // any frame runs.
  EXPECT_FALSE(templ->OnUseAssister(p1));
  EXPECT_GT(p1->Velocity().x, 0);
}

}  // namespace
}  // namespace rift
