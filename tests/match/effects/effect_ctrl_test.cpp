// The effect service's timing: slow motion against a held time scale, the map shake's shape, the final-blow
// picture, the defeat background and when a cinematic ends.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "fighter/attacker/fighter_attacker.h"
#include "engine/ui/core/rect_transform.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "match/effects/effects_fixture.h"
#include "match/stage/map_main.h"

namespace rift {
namespace {

using EffectCtrlTiming = test::EffectsFixture;

TEST_F(EffectCtrlTiming, SlowMotionEndingWhileTimeIsHeldLeavesItAtZeroUntilTheHoldGoes) {
  TimeState& time = arena.rt.time;
  int pauseMenu = 0, video = 0;  // stand-ins for the two holders
  effects->SlowTime(0.5f, 1.0f);
  EXPECT_FLOAT_EQ(time.timeScale, 0.5f);
  time.Hold(&pauseMenu);
  arena.Seconds(1.2);  // the slow motion's end falls inside the pause
  EXPECT_TRUE(time.IsHeld());
  EXPECT_FLOAT_EQ(time.timeScale, 0);
  time.Hold(&video);
  time.Release(&pauseMenu);
  EXPECT_FLOAT_EQ(time.timeScale, 0);  // the video still holds it
  time.Release(&video);
  EXPECT_FLOAT_EQ(time.timeScale, 1);

  // A pause that closes while the slow motion still runs returns to the slow pace, and its end to 1.
  effects->SlowTime(0.25f, 1.0f);
  time.Hold(&pauseMenu);
  arena.Seconds(0.4);
  time.Release(&pauseMenu);
  EXPECT_FLOAT_EQ(time.timeScale, 0.25f);
  arena.Seconds(0.8);
  EXPECT_FLOAT_EQ(time.timeScale, 1);
}

TEST_F(EffectCtrlTiming, TheMapSwellsOverHalfTheTimeAndShrinksBackToItsOwnSize) {
  Object* stage = arena.rt.CreateObject("Map", arena.game->GameState.get());
  arena.game->map = stage->AddComponent<MapMain>();
  stage->localScale = {1.1f, 1.1f, 1};  // a swell already under way starts from where it is...
  effects->StartMapShake(1, 0.2f);
  float peak = 0;
  for (int i = 0; i < 25; ++i) {
    arena.Frames(1);
    peak = std::max(peak, stage->localScale.x);
  }
  EXPECT_NEAR(peak, 1.1f * 1.2f, 0.02f);
  EXPECT_FLOAT_EQ(stage->localScale.y, stage->localScale.x);
  arena.Seconds(0.25);
  EXPECT_LT(stage->localScale.x, peak);
  arena.Seconds(0.35);
  EXPECT_EQ(stage->localScale, glm::vec3(1, 1, 1));  // ...and shrinks to 1, not to 1.1

  // A new shake stops the running one: one swell, no fight between two.
  effects->StartMapShake(1, 0.5f);
  arena.Seconds(0.3);
  effects->StartMapShake(0.2f, 0.1f);
  arena.Seconds(0.3);
  EXPECT_EQ(stage->localScale, glm::vec3(1, 1, 1));

  // Without an arena there is nothing to shake.
  arena.game->map = nullptr;
  effects->StartMapShake(1, 0.2f);
  arena.Seconds(0.1);
  EXPECT_EQ(stage->localScale, glm::vec3(1, 1, 1));
}

TEST_F(EffectCtrlTiming, TheFinalBlowHoldsTheFightUntilItsPictureEndsAndTheDefeatSlowsTime) {
  Object* root = arena.rt.CreateObject("UIRoot");
  root->AddComponent<RectTransform>();
  root->AddComponent<UIUtilsCtrler>();
  SequenceHandle finality = effects->StartSequence(effects->CreatAoyiFinality());
  arena.Frames(2);
  ASSERT_EQ(root->children().size(), 1u);
  Ref<Object> picture = root->children().front().get();
  EXPECT_TRUE(p1->isPauseFighter);
  EXPECT_TRUE(p2->isPauseFighter);
  Animator* clip = picture->GetComponent<Animator>();
  ASSERT_NE(clip, nullptr);
  float length = clip->ClipLength(clip->currentLabel());
  EXPECT_GT(length, 0.5f);
  arena.Seconds(length);
  EXPECT_FALSE(picture);  // gone at its clip's end...
  EXPECT_TRUE(p1->isPauseFighter);
  arena.Seconds(0.3);
  EXPECT_FALSE(p1->isPauseFighter);  // ...and the fight goes on a quarter second later
  EXPECT_FALSE(finality.running());

  camera->object().SetWorldPosition({3, 2.5f, -10});
  effects->CreatDefeatBackGround();
  Object* back = arena.game->GameState->Find("DefeatBackGround");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->WorldPosition(), glm::vec3(3, 2.5f, 0));
  EXPECT_FLOAT_EQ(arena.rt.time.timeScale, 0.5f);
  arena.Seconds(1.6);
  EXPECT_FLOAT_EQ(arena.rt.time.timeScale, 1);
  arena.Seconds(2.5);
  EXPECT_EQ(arena.game->GameState->Find("DefeatBackGround"), nullptr);  // it removes itself
}

TEST_F(EffectCtrlTiming, APerformanceEndsOnlyWhenItsFighterIsHurtOrIdle) {
  p1->SetActionState(kStateSkill4);
  effects->Perform(p1);
  arena.Frames(2);
  EXPECT_TRUE(effects->isPerform());
  p1->SetActionState(kStateHurtStand);  // hit during its own cinematic
  arena.Frames(1);
  EXPECT_FALSE(effects->isPerform());
  EXPECT_FALSE(p2->isPauseFighter);

  // An attack object as performer never ends the cinematic by itself.
  FighterAttacker* thrown = effects->TouchFloor(p1);
  ASSERT_NE(thrown, nullptr);
  effects->SetFocusFighter(thrown, true);
  arena.Frames(3);
  EXPECT_EQ(effects->currentPerformFighter(), thrown);
}

}  // namespace
}  // namespace rift
