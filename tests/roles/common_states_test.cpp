// A fighter made from a small role that extends the common template: the common clips must carry it through
// idle, walking, the hurt cycle, the entrance, crouching and the end-of-round poses with the core's own rules.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/puppet/puppet_frames.h"
#include "engine/puppet/puppet_sprite.h"
#include "engine/scene/template.h"
#include "fighter/fighter_fixture.h"
#include "fixtures/linked_assets.h"

namespace rift {
namespace {

namespace fs = std::filesystem;

// The built assets with the fixture role added to their roles, in a folder of links.
class CommonStates : public ::testing::Test {
 protected:
  FighterMain* AddDummy(const std::string& side, float x) {
    auto role = Resources::Load<Template>("Roles/Dummy/Dummy");
    if (!role) return nullptr;
    FighterMain* fighter = arena.Place(*role->root, side);
    fighter->SetPos(x, 0, 0);
    return fighter;
  }

  // Runs frames until `done` holds, at most `limit`; returns how many ran.
  template <typename F>
  int RunUntil(F done, int limit = 500) {
    int n = 0;
    for (; !done() && n < limit; ++n) arena.Frames(1);
    return n;
  }

  static std::string Label(FighterMain* f) { return f->animator()->currentLabel(); }

  testing::LinkedAssets assets{"common-states", {"Dummy"}};
  test::Arena arena;
};

TEST_F(CommonStates, TheRoleInitialisesIdleWithItsLookBoxesAndEveryCommonState) {
  FighterMain* f = AddDummy("P1", 0);
  ASSERT_NE(f, nullptr);
  ASSERT_NE(f->animator(), nullptr);
  arena.Frames(1);
  EXPECT_EQ(Label(f), "站立");
  EXPECT_EQ(f->actionState(), kStateIdle);
  EXPECT_TRUE(f->animator()->GetBool("IsStandUp"));
  for (const char* state : {"站立", "移动", "受击1", "受击2", "受击3", "浮空", "倒地", "起立", "抓取", "下落", "蹲下",
                            "站起", "冲刺", "登场", "胜利", "失败", "砍1"})
    EXPECT_TRUE(f->animator()->HasState(state)) << state;
  auto* puppet = f->animator()->object().GetComponent<PuppetSprite>();
  ASSERT_NE(puppet, nullptr);
  ASSERT_NE(puppet->frames(), nullptr);       // the look was found
  EXPECT_FALSE(puppet->frames()->drawing());  // nothing is painted without a window
  EXPECT_NE(f->hitModel, nullptr);
  EXPECT_NE(f->hitModel->object().Find("k1"), nullptr);
  EXPECT_NE(f->behitModel, nullptr);
  EXPECT_EQ(f->behitModel->beHitVOs.size(), 1u);
  // Every event of the role's clips reaches a receiver.
  EXPECT_EQ(f->animator()->CheckEvents(), 0);
}

TEST_F(CommonStates, WalksAndStopsWithTheInput) {
  FighterMain* f = AddDummy("P1", 0);
  ASSERT_NE(f, nullptr);
  f->Main_Ctrler()->MoveControl({1, 0});
  arena.Frames(1);
  EXPECT_EQ(Label(f), "移动");
  EXPECT_EQ(f->actionState(), kStateMove);
  arena.Seconds(0.3);
  EXPECT_EQ(Label(f), "移动");  // the run cycle loops
  f->Main_Ctrler()->MoveControl({0, 0});
  arena.Frames(1);
  EXPECT_EQ(Label(f), "站立");
  EXPECT_EQ(f->actionState(), kStateIdle);
}

TEST_F(CommonStates, AStaggerPlaysEachHurtStateAndTheTimerReturnsToIdle) {
  FighterMain* f = AddDummy("P2", 0);
  ASSERT_NE(f, nullptr);
  std::set<std::string> seen;
  for (int i = 0; i < 40 && seen.size() < 3; ++i) {
    f->DoHurtStand(true);
    const std::string label = Label(f);
    seen.insert(label);
    f->hurtTime = 0.2f;
    arena.Seconds(0.1);
    EXPECT_EQ(f->actionState(), kStateHurtStand);
    EXPECT_EQ(Label(f), label);  // the clip holds its last picture meanwhile
    arena.Seconds(0.2);
    ASSERT_EQ(f->actionState(), kStateIdle);
    ASSERT_EQ(Label(f), "站立");
  }
  EXPECT_EQ(seen, (std::set<std::string>{"受击1", "受击2", "受击3"}));
}

TEST_F(CommonStates, ALaunchFallsLiesDownGetsUpAndTheGetUpClipEndsInIdle) {
  FighterMain* f = AddDummy("P2", 0);
  ASSERT_NE(f, nullptr);
  f->SetHurtProtection(0.3f);  // no bounce
  f->DoHurtFly(true);
  f->SetVelocity(2, 12, 0);
  EXPECT_EQ(Label(f), "浮空");
  RunUntil([&] { return f->actionState() == kStateDown; });
  ASSERT_EQ(f->actionState(), kStateDown);
  EXPECT_EQ(Label(f), "倒地");
  RunUntil([&] { return f->actionState() != kStateDown; });
  ASSERT_EQ(f->actionState(), kStateBusy);
  EXPECT_EQ(Label(f), "起立");
  EXPECT_FALSE(f->IsAllowBehit());
  // Nothing in code ends getting up: the clip does.
  int frames = RunUntil([&] { return f->actionState() != kStateBusy; });
  EXPECT_EQ(f->actionState(), kStateIdle);
  EXPECT_EQ(Label(f), "站立");
  EXPECT_NEAR(frames * TimeState::kStep, f->animator()->ClipLength("起立"), 2 * TimeState::kStep);
}

TEST_F(CommonStates, TheEntranceEndsInIdleAndHittable) {
  struct Case {
    bool dropIn;
    const char* first;
  } cases[] = {{false, "登场"}, {true, "下落"}};
  for (const Case& c : cases) {
    FighterMain* f = AddDummy("P1", 0);
    ASSERT_NE(f, nullptr);
    arena.Frames(1);
    f->DoAppearAction(c.dropIn);
    arena.Frames(1);
    EXPECT_EQ(Label(f), c.first);
    EXPECT_EQ(f->actionState(), kStateBusy);
    EXPECT_FALSE(f->isAllowBeHit());
    std::set<std::string> played;
    RunUntil([&] {
      played.insert(Label(f));
      return f->actionState() == kStateIdle;
    });
    EXPECT_EQ(f->actionState(), kStateIdle) << c.first;
    EXPECT_EQ(Label(f), "站立");
    EXPECT_TRUE(f->isAllowBeHit()) << c.first;
    // The drop-in lands in a crouch and stands up through 站起.
    if (c.dropIn) {
      EXPECT_TRUE(played.contains("蹲下") && played.contains("站起"));
    }
    EXPECT_NEAR(f->x(), 0, 1e-3);
    Runtime::Get().Destroy(&f->object());
    arena.Frames(1);
  }
}

TEST_F(CommonStates, ACrouchHoldsUntilIsStandUpThenStandsUpToIdle) {
  FighterMain* f = AddDummy("P1", 0);
  ASSERT_NE(f, nullptr);
  f->Squat(0.5f);
  arena.Seconds(0.4);
  EXPECT_EQ(Label(f), "蹲下");
  EXPECT_FALSE(f->animator()->GetBool("IsStandUp"));
  RunUntil([&] { return Label(f) != "蹲下"; });
  EXPECT_EQ(Label(f), "站起");
  RunUntil([&] { return Label(f) != "站起"; });
  EXPECT_EQ(Label(f), "站立");
  EXPECT_EQ(f->actionState(), kStateIdle);
}

// A counter move that dashes the fighter out of a combo leaves it busy and unhittable: only the dash's own clip
// hands it back, stopped, on the floor and idle.
TEST_F(CommonStates, ADashEndsByItselfInIdle) {
  FighterMain* f = AddDummy("P1", 0);
  ASSERT_NE(f, nullptr);
  arena.Frames(1);
  f->SetActionState(kStateBusy);
  f->Dash(2);
  EXPECT_EQ(Label(f), "冲刺");
  arena.Seconds(0.1);
  EXPECT_GT(f->x(), 1);
  RunUntil([&] { return Label(f) != "冲刺"; }, 50);
  EXPECT_EQ(Label(f), "站立");
  EXPECT_EQ(f->actionState(), kStateIdle);
  EXPECT_TRUE(f->isApplyG());
  float stoppedAt = f->x();
  arena.Seconds(0.2);
  EXPECT_FLOAT_EQ(f->x(), stoppedAt);
}

TEST_F(CommonStates, WinAndLosePosesEndThemselves) {
  FighterMain* winner = AddDummy("P1", -3);
  FighterMain* loser = AddDummy("P2", 3);
  ASSERT_TRUE(winner && loser);
  winner->DoWinAction();
  loser->DoLoseAction();
  arena.Frames(1);
  EXPECT_EQ(Label(winner), "胜利");
  EXPECT_EQ(Label(loser), "失败");
  EXPECT_EQ(winner->actionState(), kStateShowPose);
  arena.Seconds(1.3);
  EXPECT_EQ(winner->actionState(), kStateAfterPose);
  EXPECT_EQ(loser->actionState(), kStateAfterPose);
  EXPECT_EQ(Label(winner), "胜利");  // the last picture holds
}

}  // namespace
}  // namespace rift
