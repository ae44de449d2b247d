/*
 * Starts a fighter's entrance, exit or steered move, or flips a training switch, then advances an
 * Arena's simulated clock and reads the fighter's state back. Each test builds its own Arena, so
 * no fighter or clock carries over from one test to the next.
 */
#include <gtest/gtest.h>

#include "control/input/fighter_control.h"
#include "fighter_fixture.h"
#include "match/training_ctrler.h"

namespace rift {
namespace {

using test::Arena;

TEST(ShowActions, TheDefaultDropInLandsOnTheStartPlaceAndStaysUnhittableUntilIdle) {
  Arena arena;
  FighterMain* f = arena.AddFighter("P1", 4);
  f->DoAppearAction(false);
  EXPECT_EQ(f->actionState(), kStateBusy);
  EXPECT_FLOAT_EQ(f->x(), 4 - 10);
  EXPECT_FLOAT_EQ(f->y(), 15);
  // At these speeds the drop of 15 takes 0.3 s, in which 35 a second covers 10.5 rather than 10.
  // The exact 4 expected after landing therefore can't come from the velocity alone.
  EXPECT_EQ(f->Velocity(), glm::vec3(35, -50, 0));
  f->DoAppearAction(false);  // a running entrance is not restarted
  EXPECT_FLOAT_EQ(f->x(), 4 - 10);
  arena.Seconds(1);
  EXPECT_FLOAT_EQ(f->x(), 4);
  EXPECT_FLOAT_EQ(f->y(), 0);
  // Landing does not end the protection; the fighter can be hit only once Idle() has run.
  EXPECT_FALSE(f->isAllowBeHit());
  f->Main_Ctrler()->Idle();
  EXPECT_TRUE(f->isAllowBeHit());
  EXPECT_FALSE(f->isAllowCrossMap());
}

TEST(ShowActions, TheExitTakesSixTenthsOfFighterTimeAndPausesStretchIt) {
  Arena arena;
  FighterMain* f = arena.AddFighter("P1", 0);
  f->DoLeaveAction();
  EXPECT_EQ(f->actionState(), kStateBusy);
  arena.Seconds(0.3);
  f->Pause(true);
  arena.Seconds(1);
  f->Resume();
  // 1.3 s have passed but only 0.3 s count, since the pause is left out. The next 0.4 s bring the
  // total to 0.7, past the 0.6 needed.
  EXPECT_EQ(f->actionState(), kStateBusy);
  arena.Seconds(0.4);
  EXPECT_EQ(f->actionState(), kStateLeft);
  EXPECT_FALSE(f->isVisible());
  EXPECT_FALSE(f->isRenderFighterSprite());
}

TEST(ShowActions, ASteeredMoveFollowsTheHeldKeysUntilItsTimeIsUsed) {
  Arena arena;
  FighterMain* f = arena.AddFighter("P1", 0);
  FighterControl* control = f->GetFighterControl();
  control->Key->left.isPressing = control->Key->right.isPressing = control->Key->up.isPressing = true;
  f->ControlingMove(10, 5, 0.2f);
  arena.Seconds(0.5);
  EXPECT_FLOAT_EQ(f->x(), 0);  // opposite keys cancel out
  // 0.2 s at 5 a second; the float countdown may leave a crumb for one more step.
  EXPECT_NEAR(f->z(), 5 * 0.2f, 5 * TimeState::kStep + 1e-4);
}

TEST(Training, NoCooldownClearsOnTheNextTickAndCritsCanBeSwitchedOff) {
  Arena arena;
  auto* training = arena.game->object().AddComponent<TrainingCtrler>();
  FighterMain* p1 = arena.AddFighter("P1", 0);
  FighterMain* p2 = arena.AddFighter("P2", 1);
  FighterSkill& s1 = *p1->Main_Ctrler()->Action.skill1;
  s1.SetCD(-1);
  training->isNoCD = true;
  arena.Frames(1);
  EXPECT_EQ(s1.CD, 0);
  training->isAllowCrit = false;
  HitVO* box = p1->EnsureHitModel().DefineHitVO({.id = "k1", .power = 100});
  p1->SetCritRate(1);
  box->FloatPower = 0;
  p2->Main_Ctrler()->BeHit(box);
  // The box's 100 power comes off unmultiplied even at crit rate 1, because the training switch
  // overrides the fighter's rate.
  EXPECT_EQ(p2->hp(), 14900);
  EXPECT_FALSE(box->isCrit());
}

}  // namespace
}  // namespace rift
