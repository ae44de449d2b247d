/*
 * Checks when a FighterSkill counts as ready, how its cooldown and charges advance with the
 * arena's clock, and what Use() takes from the fighter. The skills are reached through the
 * fighter's controller and its Action. Several tests write CD directly to set up a state without
 * waiting for it.
 */
#include <gtest/gtest.h>

#include "fighter/skills/fighter_action.h"
#include "fighter_fixture.h"

namespace rift {
namespace {

using test::Arena;

TEST(Skills, ReadinessNeedsOpenSlotLabelCooldownAndQi) {
  Arena arena;
  FighterMain* f = arena.AddFighter("P1", 0);
  FighterSkill& s3 = *f->Main_Ctrler()->Action.skill3;  // 100 qi
  struct Case {
    const char* what;
    std::function<void()> set;
    bool ready;
  } cases[] = {
      {"99.9 qi", [&] { f->AddQi(99.9f); }, false},
      {"100 qi", [&] { f->AddQi(0.1f); }, true},
      {"cooling", [&] { s3.CD = 0.5f; }, false},
      {"cooling segment past its base label", [&] { s3.SetSegmentSkill(true, false), s3.label = "必杀2"; }, true},
      {"no qi on a later segment either", [&] { f->AddQi(-400); }, true},
      {"closed", [&] { s3.isCanUseSkill = false; }, false},
      {"reopened at base label", [&] { s3.SetLabel("default"); }, false},  // still cooling, no qi
      {"qi-free label, cooled", [&] { s3.AddNotUsedQiLabels("必杀"), s3.CD = 0; }, true},
      {"disabled twice", [&] { s3.AddEnable(false), s3.AddEnable(false); }, false},
      {"one enable back", [&] { s3.RemoveEnable(false); }, false},
      {"both back", [&] { s3.RemoveEnable(false); }, true},
      {"no label", [&] { s3.label.clear(); }, false},
  };
  // The rows share one skill and are not reset between steps, so they hold only in this order. Qi
  // goes from 99.9 to 100, and the later -400 empties it, which the segment label tolerates but
  // the base label does not. Disabling is counted: after two AddEnable(false) calls, one
  // RemoveEnable(false) still leaves the skill unready.
  for (auto& c : cases) {
    c.set();
    EXPECT_EQ(s3.IsReady(), c.ready) << c.what;
  }
}

TEST(Skills, CooldownRunsOnTheRoundClockOnlyWhileFighting) {
  Arena arena;
  FighterMain* f = arena.AddFighter("P1", 0);
  FighterSkill& s1 = *f->Main_Ctrler()->Action.skill1;
  std::vector<int> recover;
  int complete = 0;
  s1.OnCDRecover.Add([&](int s) { recover.push_back(s); });
  s1.OnCDComplete.Add([&] { ++complete; });
  // A negative argument asks for the skill's own cooldown, here 3 s.
  s1.SetCD(-1);
  EXPECT_FLOAT_EQ(s1.CD, 3);
  arena.run().SetRunState(FightRunData::kReady, "测试");
  arena.Seconds(1);
  EXPECT_FLOAT_EQ(s1.CD, 3);
  arena.run().SetRunState(FightRunData::kFighting, "测试");
  arena.run().isRenderTime = false;  // a cinematic stops the round clock
  arena.Seconds(1);
  EXPECT_FLOAT_EQ(s1.CD, 3);
  arena.run().isRenderTime = true;
  // Slightly over 3 s, so that rounding in the steps can't leave a remainder. The listener hears
  // each whole second reached on the way down, 2, 1 and 0, but not the starting 3.
  arena.Seconds(3.2);
  EXPECT_EQ(recover, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(complete, 1);
  f->CDRate = 0.5f;
  s1.SetCD(-1);
  EXPECT_FLOAT_EQ(s1.CD, 1.5f);
  // Setting zero while 1.5 s remain reports completion at once, without a clock step.
  s1.SetCD(0);
  EXPECT_EQ(complete, 2);
}

TEST(Skills, ChargesRechargeOneAtATimeUpToTheirMaximum) {
  Arena arena;
  FighterMain* f = arena.AddFighter("P1", 0);
  FighterSkill& s2 = *f->Main_Ctrler()->Action.skill2;
  // Starts with 0 charges, holds at most 2 and gains one every 8 s: none at 7.9 s, one at 8.1 s,
  // two at 16.1 s. At the maximum the progress stays at 0, so no part of a third charge is stored
  // up.
  s2.EnableEnergy(true, 0, 2, 8);
  EXPECT_FALSE(s2.IsCanReady());
  arena.Seconds(7.9);
  EXPECT_EQ(s2.energy(), 0);
  arena.Seconds(0.2);
  EXPECT_EQ(s2.energy(), 1);
  arena.Seconds(8);
  EXPECT_EQ(s2.energy(), 2);
  arena.Seconds(8);
  EXPECT_EQ(s2.energy(), 2);
  EXPECT_EQ(s2.energyProgress, 0);
  s2.Use();
  EXPECT_EQ(s2.energy(), 1);
}

TEST(Skills, UseSpendsQiAndStartsTheCooldownOnceForASegmentSkill) {
  Arena arena;
  FighterMain* f = arena.AddFighter("P1", 0);
  FighterSkill& s3 = *f->Main_Ctrler()->Action.skill3;
  f->AddQi(250);
  s3.SetSegmentSkill(true, false);
  s3.Use();
  EXPECT_FLOAT_EQ(f->qi(), 150);
  EXPECT_FLOAT_EQ(s3.CD, 3);
  // Moved off 3 so that a restarted cooldown would show.
  s3.CD = 1;
  s3.Use();  // a later segment leaves the running cooldown alone
  EXPECT_FLOAT_EQ(s3.CD, 1);
  s3.SetLimitedTimeSkill(999, "必杀改", -1, false, true, false);
  EXPECT_EQ(s3.label, "必杀改");
  // Using the limited-time version ends it early, long before its 999 s. The base label returns
  // and the full 3 s start, although 1 s was still running.
  s3.Use();
  EXPECT_FALSE(s3.isTimeLimited);
  EXPECT_EQ(s3.label, "必杀");
  EXPECT_FLOAT_EQ(s3.CD, 3);
}

TEST(Skills, NextNormalSkillRecoverTimeTruncatesTheSmallestCooldown) {
  Arena arena;
  FighterAction& a = arena.AddFighter("P1", 0)->Main_Ctrler()->Action;
  struct Case {
    float cd1, cd2, cd3;
    int expected;
  } cases[] = {{2.7f, 5, 0, 0}, {2.7f, 5, 4, 2}, {9.9f, 9.5f, 12, 9}};
  // A skill at 0 makes the answer 0; otherwise the smallest value loses its fraction, so 2.7 gives
  // 2 and 9.5 gives 9, not 10.
  for (auto c : cases) {
    a.skill1->CD = c.cd1, a.skill2->CD = c.cd2, a.skill3->CD = c.cd3;
    EXPECT_EQ(a.GetNextNormalSkillRecoverTime(), c.expected);
  }
  EXPECT_EQ(a.GetSkillByID("jump"), nullptr);
  EXPECT_EQ(a.GetSkillByID("subSkill2"), a.subSkill2.get());
}

}  // namespace
}  // namespace rift
