// The big summoned bodies on their shipped templates: 文太 cuts only what comes within reach and his sword pins
// all it runs through, the panda's shadow comes before its stomp, the stone-master's wall stands as a wall for a
// while, the great toad's slow and drain, and the body copy's paying back.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody_2d.h"
#include "roster/assists/assist_body_fixture.h"
#include "roster/assists/big_bodies.h"

namespace rift {
namespace {

class BigBodies : public test::AssistBodies {
 protected:
  void SetUp() override {
    AssistBodies::SetUp();
    Tall(p2);
  }
  // The combat objects of `side` spawned from the template at `path`.
  std::vector<FighterAttacker*> Spawned(const char* side, const std::string& path) {
    std::vector<FighterAttacker*> out;
    for (auto& member : arena.game->GetTeamData(side)->TeamMemberList)
      if (auto* a = dynamic_cast<FighterAttacker*>(member.get());
          a && a->GetCtrler() && a->GetCtrler()->object().name() == path)
        out.push_back(a);
    return out;
  }
};

TEST_F(BigBodies, TheToadChiefCutsAtOnceWhenHisProbeTouchesAndOnlySpitsWhenNobodyComes) {
  struct Case {
    float foe;  // where the opponent stands
    const char* then;
  };
  for (const Case& c : {Case{5, "砍"}, Case{16, "吐水"}}) {
    SCOPED_TRACE(c.foe);
    p2->SetPos(c.foe, 0, 0);
    Ref<FighterAttacker> body(Call("GamaBunta", p1));
    ASSERT_TRUE(body);
    arena.Seconds(1.1);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->currentAction(), c.then);
    body->RemoveSelf();
    arena.Frames(2);
  }
}

TEST_F(BigBodies, TheThrownSwordPinsEveryoneItRunsThroughFacingIt) {
  FighterMain* second = arena.AddFighter("P2", 0);
  Tall(second);
  Ref<FighterAttacker> toad(Call("GamaBunta", p1));
  ASSERT_TRUE(toad);
  toad->animator()->speed = 0;  // his own clip stays out of it
  p2->SetPos(6.2f, 0, 0);
  second->SetPos(6.6f, 0, 0.3f);
  p2->SetDirect(1);
  second->SetDirect(1);
  FighterAttacker* sword = toad->GetCtrler()->AddAttacker(0);
  ASSERT_NE(sword, nullptr);
  arena.Seconds(0.2);
  for (FighterMain* f : {p2, second}) {
    EXPECT_TRUE(f->IsGrab());
    EXPECT_EQ(f->grabType(), 0);
    EXPECT_EQ(f->direct(), -sword->direct());
  }
  arena.Seconds(2.4);
  EXPECT_FALSE(p2->IsGrab());
}

TEST_F(BigBodies, ThePandasShadowComesFirstAndItsStompLandsOnIt) {
  p2->SetPos(4.5f, 0, 0);
  Call("Panda", p1);
  arena.Frames(2);
  EXPECT_EQ(Spawned("P1", "Shadow").size(), 1u);
  arena.Seconds(0.6);
  EXPECT_EQ(p2->hp(), p2->hpMax());  // still high above
  arena.Seconds(0.4);
  EXPECT_LT(p2->hp(), p2->hpMax());
  EXPECT_TRUE(Spawned("P1", "Shadow").empty());
}

TEST_F(BigBodies, TheStoneWallStandsAsAWideStaticWallUntilItCrumbles) {
  p2->SetPos(5, 0, 0);
  Call("Ohnoki", p1);
  arena.Seconds(0.9);
  auto walls = Spawned("P1", "StoneWall");
  ASSERT_EQ(walls.size(), 1u);
  Ref<FighterAttacker> wall(walls[0]);
  EXPECT_LT(p2->hp(), p2->hpMax());
  ASSERT_NE(wall->DepthBox(), nullptr);
  EXPECT_TRUE(wall->RigidBody()->isStatic());
  EXPECT_TRUE(wall->DepthBox()->colliderEnabled());
  auto* box = dynamic_cast<BoxCollider*>(wall->DepthBox());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size, glm::vec2(Attacker_Ohnoki_StoneWall::kWallWidth, Attacker_Ohnoki_StoneWall::kWallDepth));
  EXPECT_FALSE(wall->isAllowTeammateCross);
  arena.Seconds(2.2);
  ASSERT_TRUE(wall);
  EXPECT_FALSE(wall->RigidBody()->isStatic());
  arena.Seconds(0.5);
  EXPECT_FALSE(wall);
}

TEST_F(BigBodies, TheStoneMasterBringsHisPotatoOnAboutOneCallInFour) {
  Runtime::Get().random.Seed(7);
  int shown = 0;
  constexpr int kCalls = 40;
  for (int i = 0; i < kCalls; ++i) {
    Ref<FighterAttacker> body(Call("Ohnoki", p1));
    arena.Frames(1);
    ASSERT_TRUE(body);
    Object* potato = body->fighterTransform()->Find("Potato");
    ASSERT_NE(potato, nullptr);
    shown += potato->activeSelf() ? 1 : 0;
    body->RemoveSelf();
    arena.Frames(1);
  }
  EXPECT_GT(shown, kCalls / 10);
  EXPECT_LT(shown, kCalls / 2);
}

}  // namespace
}  // namespace rift
