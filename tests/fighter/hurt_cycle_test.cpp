#include <gtest/gtest.h>

#include "fighter_fixture.h"

namespace rift {
namespace {

using test::Arena;

// Runs frames until `done` holds, at most `limit`; returns how many ran.
template <typename F>
int RunUntil(Arena& arena, F done, int limit = 500) {
  int n = 0;
  while (!done() && n < limit) {
    arena.Frames(1);
    ++n;
  }
  return n;
}

TEST(HurtCycle, LowProtectionBouncesOnceThenFallsLiesDownAndGetsUpProtected) {
  Arena arena;
  FighterMain* f = arena.AddFighter("P2", 0);
  f->SetHurtProtection(0.1f);
  f->DoHurtFly(false);
  f->SetBallTime(true);
  f->SetVelocity(0, 12, 0);
  int flight = RunUntil(arena, [&] { return !f->ballTime(); });
  ASSERT_LT(flight, 500);
  // The bounce's speed grows with the flight, 12 per second in the air; its own damping has taken 0.4 already.
  EXPECT_NEAR(f->Velocity().y + 0.4f, 12 * flight * TimeState::kStep, 12 * TimeState::kStep + 1e-3);
  EXPECT_EQ(f->actionState(), kStateHurtFly);
  RunUntil(arena, [&] { return f->actionState() == kStateDown; });
  ASSERT_EQ(f->actionState(), kStateDown);
  int down = RunUntil(arena, [&] { return f->actionState() != kStateDown; });
  EXPECT_NEAR(down * TimeState::kStep, 0.75, 2 * TimeState::kStep);
  EXPECT_EQ(f->actionState(), kStateBusy);
  EXPECT_EQ(f->hurtProtection(), 0);
  EXPECT_NEAR(f->protectTime(), 2, TimeState::kStep + 1e-4);
  EXPECT_FLOAT_EQ(f->mainColor().a, 0.75f);
  EXPECT_FALSE(f->IsAllowBehit());
}

TEST(HurtCycle, HighProtectionFallsFlatAndGetsUpSooner) {
  Arena arena;
  FighterMain* f = arena.AddFighter("P2", 0);
  f->isProtectInStand = false;
  f->SetHurtProtection(0.7f);
  f->DoHurtFly(false);
  f->SetVelocity(0, 8, 0);
  RunUntil(arena, [&] { return f->actionState() == kStateDown; });
  ASSERT_EQ(f->actionState(), kStateDown);
  int down = RunUntil(arena, [&] { return f->actionState() != kStateDown; });
  EXPECT_NEAR(down * TimeState::kStep, 0.5, 2 * TimeState::kStep);
  EXPECT_EQ(f->protectTime(), 0);  // no protection on getting up when switched off
}

TEST(HurtCycle, AHurtFighterFallsSlowerWhileItsProtectionIsLow) {
  struct Case {
    float protection, fallPerStep;
  } cases[] = {{0, 0.475f}, {0.6f, 0.625f}};
  for (auto c : cases) {
    Arena arena;
    FighterMain* f = arena.AddFighter("P2", 0);
    f->SetHurtProtection(c.protection);
    f->DoHurtFly(false);
    f->SetVelocity(0, 30, 0);
    arena.Frames(3);  // leave the floor
    float before = f->airDownVelocity();
    arena.Frames(1);
    EXPECT_NEAR(before - f->airDownVelocity(), c.fallPerStep, 1e-4) << "protection " << c.protection;
  }
}

TEST(HurtCycle, StandingHurtEndsInIdleUnlessGrabbed) {
  Arena arena;
  FighterMain* f = arena.AddFighter("P2", 0);
  f->DoHurtStand(false);
  f->hurtTime = 0.3f;
  f->SetGrab(1, 1, 0.11f, 0, false);
  arena.Seconds(0.5);
  EXPECT_FLOAT_EQ(f->hurtTime, 0.3f);  // grabbed: the stagger waits
  arena.Seconds(0.6);
  EXPECT_EQ(f->grabType(), -1);
  EXPECT_TRUE(f->IsHurting());  // released into an airborne hurt, and down on the floor since
}

}  // namespace
}  // namespace rift
