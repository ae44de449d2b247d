/*
 * Steps a Runtime in fixed frames and compares tweened values with ones worked out by hand. A test
 * starts tweens through static Tween calls, chains settings on the returned handle and then calls
 * rt.Frame, which moves them. Progress is read from the field a tween writes, from its callbacks
 * and from Tween::ActiveCount, which takes no owner and so counts whatever the test still has
 * running.
 */
#include "engine/core/tween.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/type.h"

namespace rift {
namespace {

constexpr double kFrame = 0.125;  // exact in binary, so loop ends fall on frames

TEST(Tween, EveryEaseStartsAtZeroAndEndsAtOne) {
  // The loop walks the enum by value, so an ease declared after InOutBounce would go unchecked.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    Ease ease = static_cast<Ease>(e);
    SCOPED_TRACE(e);
    EXPECT_EQ(Evaluate(ease, 0), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1), 1.0f);
    // Near the ends the curves are continuous with the exact end values.
    EXPECT_NEAR(Evaluate(ease, 0.0001f), 0.0f, 0.01f);
    EXPECT_NEAR(Evaluate(ease, 0.9999f), 1.0f, 0.01f);
  }
  EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.5f), 0.5f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots before settling
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
}

TEST(Tween, MovesFromTheValueAtItsStartAfterTheDelay) {
  Runtime rt;
  Object* o = rt.CreateObject("panel");
  bool done = false;
  Tween::LocalMove(o, {10, 0, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f).OnComplete([&] { done = true; });
  o->localPosition.x = 2;  // set after the call: the tween reads its start only when the delay is over
  rt.Frame(kFrame);
  rt.Frame(kFrame);
  EXPECT_FLOAT_EQ(o->localPosition.x, 2);
  // The delay used up the first two frames. This one is 0.125 of 0.5 s, a quarter of the way from
  // 2 to 10: 2 + 8 * 0.25 = 4.
  rt.Frame(kFrame);
  EXPECT_FLOAT_EQ(o->localPosition.x, 4);
  rt.Frame(kFrame);
  rt.Frame(kFrame);
  EXPECT_FALSE(done);
  rt.Frame(kFrame);
  EXPECT_FLOAT_EQ(o->localPosition.x, 10);
  EXPECT_TRUE(done);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST(Tween, YoyoLoopsRunBackAndRestartLoopsJumpBack) {
  Runtime rt;
  std::vector<float> yoyo, restart;
  Tween::Value(nullptr, 0.0f, 1.0f, 0.25f, [&](float v) { yoyo.push_back(v); })
      .SetEase(Ease::Linear)
      .SetLoops(3, LoopType::Yoyo);
  Tween::Value(nullptr, 0.0f, 1.0f, 0.25f, [&](float v) { restart.push_back(v); })
      .SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Restart);
  // Each pass takes two frames, so yoyo gets six values and restart four; the remaining frames
  // must add none. A frame on the boundary already belongs to the next pass, which is why restart
  // reports 0 there, while its last pass ends on 1.
  for (int i = 0; i < 8; ++i) rt.Frame(kFrame);
  std::vector<float> wantYoyo{0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f};  // up, down, up: ends on the target
  std::vector<float> wantRestart{0.5f, 0.0f, 0.5f, 1.0f};           // the second loop jumps back to the start
  ASSERT_EQ(yoyo.size(), wantYoyo.size());
  ASSERT_EQ(restart.size(), wantRestart.size());
  for (size_t i = 0; i < yoyo.size(); ++i) EXPECT_NEAR(yoyo[i], wantYoyo[i], 1e-4) << i;
  for (size_t i = 0; i < restart.size(); ++i) EXPECT_NEAR(restart[i], wantRestart[i], 1e-4) << i;
}

TEST(Tween, UnscaledTweensRunWhileTheGameIsPaused) {
  Runtime rt;
  Object* menu = rt.CreateObject("menu");
  Object* fighter = rt.CreateObject("fighter");
  Tween::Scale(menu, 2.0f, 0.25f).SetUpdate(true);
  Tween::Scale(fighter, 2.0f, 0.25f);
  rt.time.timeScale = 0;
  for (int i = 0; i < 4; ++i) rt.Frame(kFrame);
  EXPECT_FLOAT_EQ(menu->localScale.x, 2);
  EXPECT_FLOAT_EQ(fighter->localScale.x, 1);
  // Time scale 0 holds the fighter's tween instead of ending it, so it is the one still counted.
  EXPECT_EQ(Tween::ActiveCount(), 1);
}

struct Tinted : Component, Colorable {
  glm::vec4 GetColor() const override { return color; }
  void SetColor(const glm::vec4& c) override { color = c; }
  glm::vec4 color{1, 1, 1, 1};
};
RIFT_REGISTER(Tinted, Component);

TEST(Tween, EndsWithItsOwnerWithoutCompleting) {
  Runtime rt;
  Object* icon = rt.CreateObject("icon");
  auto* tint = icon->AddComponent<Tinted>();
  Object* holder = rt.CreateObject("holder");
  int completed = 0;
  // The fade is started on the component, so destroying icon, the object it sits on, must end it
  // too.
  Tween fade = Tween::Fade(tint, 0, 0.5f).OnComplete([&] { ++completed; });
  float value = 0;
  Tween::Value(holder, 0.0f, 1.0f, 0.5f, [&](float v) { value = v; }).OnComplete([&] { ++completed; });
  rt.Frame(kFrame);
  rt.Frame(kFrame);
  EXPECT_LT(tint->color.a, 1);
  rt.Destroy(icon);
  rt.Destroy(holder);
  EXPECT_FALSE(fade.IsActive());  // at once, like a Ref
  // Six more frames would carry both tweens past 0.5 s; the value has to stay where it was when
  // its owner died.
  float held = value;
  for (int i = 0; i < 6; ++i) rt.Frame(kFrame);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(value, held);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST(Tween, KillCanCompleteAndKillAllFindsTheOwnersTweens) {
  Runtime rt;
  Object* a = rt.CreateObject("a");
  Object* b = rt.CreateObject("b");
  bool done = false;
  Tween t = Tween::Rotate(a, 90, 1).OnComplete([&] { done = true; });
  Tween::Scale(a, 3.0f, 1);
  Tween::Scale(b, 3.0f, 1);
  rt.Frame(kFrame);
  rt.Frame(kFrame);
  // Passing true jumps to the target and calls OnComplete, though only 0.25 s of the 1 s has run.
  // KillAll below leaves the scale short of its target.
  t.Kill(true);
  EXPECT_FLOAT_EQ(a->localRotation, 90);
  EXPECT_TRUE(done);
  EXPECT_EQ(Tween::KillAll(a), 1);  // the scale of a; the rotation is already gone
  rt.Frame(kFrame);
  EXPECT_LT(a->localScale.x, 3);
  EXPECT_EQ(Tween::ActiveCount(), 1);
}

TEST(Tween, SequenceAppendsJoinsWaitsAndCalls) {
  Runtime rt;
  Object* o = rt.CreateObject("popup");
  std::vector<std::string> log;
  Tween seq = Tween::NewSequence(o);
  seq.Append(Tween::LocalMove(o, {1, 0, 0}, 0.25f).SetEase(Ease::Linear))
      .Join(Tween::Scale(o, 2.0f, 0.25f).SetEase(Ease::Linear))
      .AppendCallback([&] { log.push_back(fmt::format("moved {}", o->localPosition.x)); })
      .AppendInterval(0.25f)
      .Append(Tween::LocalMove(o, {0, 0, 0}, 0.25f).SetEase(Ease::Linear))
      .OnComplete([&] { log.push_back("done"); });
  // Append and AppendInterval extend the timeline by 0.25 s each, while Join runs beside the move
  // before it and adds nothing: 3 * 0.25 = 0.75.
  EXPECT_FLOAT_EQ(seq.Duration(), 0.75f);
  EXPECT_EQ(Tween::ActiveCount(), 1);  // the inner tweens belong to the sequence
  rt.Frame(kFrame);
  EXPECT_NEAR(o->localPosition.x, 0.5f, 1e-4);
  EXPECT_NEAR(o->localScale.x, 1.5f, 1e-4);
  // The second frame reaches 0.25 s, where the callback sits; it logs 1 because the move has
  // already been given its end value.
  rt.Frame(kFrame);
  EXPECT_EQ(log, std::vector<std::string>{"moved 1"});
  rt.Frame(kFrame);
  rt.Frame(kFrame);
  EXPECT_NEAR(o->localPosition.x, 1, 1e-4);  // the interval holds
  rt.Frame(kFrame);
  EXPECT_NEAR(o->localPosition.x, 0.5f, 1e-4);  // the last move starts from where the first ended
  rt.Frame(kFrame);
  EXPECT_NEAR(o->localPosition.x, 0, 1e-4);
  EXPECT_EQ(log, (std::vector<std::string>{"moved 1", "done"}));
}

}  // namespace
}  // namespace rift
