/*
 * Drives a bare sprite body through fixed steps, with no match or fighter around it, to pin down
 * its motion rules. Speeds are set once and the runtime does the rest, so results depend on the
 * exact number of steps run.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/physics/rigidbody_2d.h"
#include "fighter/body/base_game_sprite.h"

namespace rift {
namespace {

struct Body {
  Runtime rt;
  BaseGameSprite* sprite = nullptr;
  Body() {
    Object* o = rt.CreateObject("body");
    o->AddComponent<Rigidbody2D>();
    sprite = o->AddComponent<BaseGameSprite>();
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) rt.Frame(TimeState::kStep);
  }
};

TEST(Motion, GravityStartsOnTheSecondAirborneStepAndLandsOnTheFloor) {
  Body b;
  b.sprite->SetVelocity(0, 10, 0);
  std::vector<float> accumulator;
  for (int i = 0; i < 4; ++i) {
    b.Step();
    accumulator.push_back(b.sprite->airDownVelocity());
  }
  // Step 1 is on the floor, step 2 leaves it without gravity, then 1.175 per step.
  EXPECT_EQ(accumulator, (std::vector<float>{0, 0, -1.175f, -2.35f}));
  EXPECT_TRUE(b.sprite->isInAir());
  // A speed of 10 against 1.175 more pull per step comes down in under twenty steps, so sixty
  // leave ample room.
  b.Step(60);
  EXPECT_FALSE(b.sprite->isInAir());
  EXPECT_EQ(b.sprite->y(), 0);
  EXPECT_EQ(b.sprite->Velocity().y, 0);
  EXPECT_EQ(b.sprite->airDownVelocity(), 0);
}

TEST(Motion, DepthSpeedOnTheFloorMovesTheDrawingUpWithoutLeavingIt) {
  Body b;
  b.sprite->SetVelocity(0, 0, 3);
  b.Step(5);
  EXPECT_NEAR(b.sprite->z(), 5 * 3 * TimeState::kStep, 1e-5);
  // Height and depth share the vertical drawing axis, so a raised drawing alone does not mean the
  // body is airborne.
  EXPECT_NEAR(b.sprite->object().WorldPosition().y, b.sprite->z(), 1e-5);
  EXPECT_EQ(b.sprite->y(), 0);
  EXPECT_FALSE(b.sprite->isInAir());
}

TEST(Motion, DampingMovesTowardZeroWithoutChangingSign) {
  struct Case {
    float speed, damping, after;
  } cases[] = {{-3, 1, -2}, {2, 5, 0}, {-2, 5, 0}, {4, 0, 4}};
  for (auto c : cases) {
    Body b;
    b.sprite->SetVelocity(c.speed, 0, 0);
    b.sprite->SetDamping(c.damping, 0, 0);
    b.Step();
    EXPECT_EQ(b.sprite->Velocity().x, c.after) << c.speed << " damped by " << c.damping;
  }
}

TEST(Motion, FacingFlipsTheDrawingAndLandingCallbacksRunOnce) {
  Body b;
  b.sprite->object().localScale = {2, 1, 1};
  // Just the sign of the argument counts; the scale keeps its size of 2.
  b.sprite->FaceTo(-5);
  EXPECT_EQ(b.sprite->direct(), -1);
  EXPECT_EQ(b.sprite->object().localScale.x, -2);
  int landings = 0;
  b.sprite->AddTouchFloorGeneralEvent([&] {
    ++landings;
    b.sprite->AddTouchFloorGeneralEvent([&] { ++landings; });  // dropped with the others at the end of the step
  });
  // The body rests on the floor throughout, so the callback needs no fall to run.
  b.Step(3);
  EXPECT_EQ(landings, 1);
}

TEST(Motion, HitStopAndPauseFreezeTheBodyAndFighterTime) {
  Body b;
  b.sprite->StopFrame(0.2f);
  b.sprite->StopFrame(0.1f);  // a shorter request never shortens a running hit-stop
  EXPECT_FLOAT_EQ(b.sprite->stopFrameTime, 0.2f);
  bool waited = false;
  // The lambda captures nothing on purpose: it is a temporary, and a suspended coroutine would
  // outlive its captures, while parameters are copied into the coroutine's own frame.
  b.sprite->StartSequence([](BaseGameSprite* s, bool* done) -> Sequence {
    co_await s->WaitFighterForSecond(0.1f);
    *done = true;
  }(b.sprite, &waited));
  b.sprite->SetVelocity(5, 0, 0);
  b.Step(10);  // 0.2 s of hit-stop: no motion, no fighter time
  EXPECT_EQ(b.sprite->x(), 0);
  EXPECT_FALSE(waited);
  // The wait of 0.1 s needs five running steps; two more absorb rounding.
  b.Step(7);
  EXPECT_TRUE(waited);
  EXPECT_GT(b.sprite->x(), 0);
}

}  // namespace
}  // namespace rift
