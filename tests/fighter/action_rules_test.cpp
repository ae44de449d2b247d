/*
 * Drives a fighter through its controller's control calls and checks the action state, armour,
 * velocity, qi and cooldowns they leave. The controller's Action holds a slot per move, and what
 * one call does to those slots decides whether the next call takes effect. No frames are run, so
 * results are read straight after each call and timers stay where the test puts them.
 */
#include <gtest/gtest.h>

#include "fighter/fighter_ctrler.h"
#include "fighter_fixture.h"

namespace rift {
namespace {

using test::Arena;

TEST(ActionRules, AttackClearsItsLabelAndLeavesSkillsOpen) {
  Arena arena;
  FighterMain* f = arena.AddFighter("P1", 0);
  FighterMainCtrler& c = *f->Main_Ctrler();
  c.AttackControl();
  EXPECT_EQ(f->actionState(), kStateAttack);
  EXPECT_EQ(f->baseArmor(), 1);
  EXPECT_FALSE(c.Action.isAllowMove);
  EXPECT_TRUE(c.Action.attack->label.empty());
  EXPECT_EQ(f->currentAction(), "砍1");
  c.AttackControl();  // nothing until a clip event sets the next combo label
  EXPECT_EQ(f->currentAction(), "砍1");
  c.Skill1Control();
  EXPECT_EQ(f->actionState(), kStateSkill1);
  EXPECT_EQ(f->baseArmor(), 2);
  EXPECT_FALSE(c.Action.skill2->isCanUseSkill);  // a skill closes every slot but the counter skill
  EXPECT_TRUE(c.Action.specialSkill->isCanUseSkill);
}

TEST(ActionRules, ArmourOnlyRisesWithinAnActionUnlessTheCancelWindowIsOpen) {
  struct Case {
    const char* what;
    bool cancelWindow;
    int armourAfterSkill1;
  } cases[] = {{"reopened by its label alone", false, 5}, {"inside the cancel window", true, 2}};
  for (auto& k : cases) {
    Arena arena;
    FighterMain* f = arena.AddFighter("P1", 0);
    FighterMainCtrler& c = *f->Main_Ctrler();
    f->AddQi(400);
    c.Skill4Control();
    // Both cases must start from armour 5, or the 5 against 2 below would prove nothing.
    ASSERT_EQ(f->baseArmor(), 5);
    FighterCtrler* ctrler = f->GetCtrler();
    if (k.cancelWindow) {
      ctrler->SetAttackAllowAction();
    } else {
      // Reopens skill 1 without the cancel window, so its own armour of 2 can't lower the 5
      // already held.
      ctrler->SetSkill1("default");
    }
    c.Skill1Control();
    EXPECT_EQ(f->actionState(), kStateSkill1) << k.what;
    EXPECT_EQ(f->baseArmor(), k.armourAfterSkill1) << k.what;
  }
}

TEST(ActionRules, WalkingFollowsTheInputAndStopsAtZero) {
  Arena arena;
  FighterMain* f = arena.AddFighter("P1", 0);
  FighterMainCtrler& c = *f->Main_Ctrler();
  c.isReverseControl = true;
  c.MoveControl({0.5f, -1});
  EXPECT_EQ(f->actionState(), kStateMove);
  EXPECT_FLOAT_EQ(f->Velocity().x, -0.5f * f->speed());
  // Reversed control flips both axes, and depth is scaled by 0.4: input -1 gives +0.4 of the
  // speed.
  EXPECT_FLOAT_EQ(f->Velocity().z, 0.4f * f->speed());
  EXPECT_EQ(f->direct(), -1);
  c.MoveControl({0, 0});
  EXPECT_EQ(f->actionState(), kStateIdle);
  c.AttackControl();
  c.MoveControl({0, 0});  // a zero input during an attack changes nothing
  EXPECT_EQ(f->actionState(), kStateAttack);
  EXPECT_EQ(c.GetTypeToControl("jump"), nullptr);
}

TEST(ActionRules, CounterSkillCostsQiOrDoublesItsCooldownWhenDesperate) {
  struct Case {
    float qi, qiAfter, cooldown;
    bool deadlock;
  } cases[] = {{150, 50, 15, false}, {60, 60, 30, true}};
  for (auto k : cases) {
    Arena arena;
    FighterMain* f = arena.AddFighter("P1", 0);
    FighterMainCtrler& c = *f->Main_Ctrler();
    f->AddQi(k.qi);
    c.DoSpecialSkill();  // idle: nothing
    EXPECT_FLOAT_EQ(c.Action.specialSkill->CD, 0);
    f->SetActionState(kStateHurtStand);
    f->StopFrame(0.1f);
    c.DoSpecialSkill();  // in hit-stop: nothing
    EXPECT_EQ(f->actionState(), kStateHurtStand);
    // Hit-stop is cleared by hand, since no frame runs to count it down.
    f->stopFrameTime = 0;
    c.DoSpecialSkill();
    EXPECT_EQ(f->actionState(), kStateBusy);
    EXPECT_FLOAT_EQ(f->qi(), k.qiAfter);
    EXPECT_FLOAT_EQ(c.Action.specialSkill->CD, k.cooldown);
    EXPECT_EQ(f->isInDeadlock, k.deadlock);
  }
}

}  // namespace
}  // namespace rift
