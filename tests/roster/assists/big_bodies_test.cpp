// The big summoned bodies on their shipped templates: 文太 cuts only what comes within reach and his sword pins
// all it runs through, the panda's shadow comes before its stomp, the stone-master's wall stands as a wall for a
// while, the great toad's slow and drain, and the body copy's paying back.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody_2d.h"
#include "match/stage/map_main.h"
#include "roster/assists/assist_body_fixture.h"
#include "roster/assists/assist_common.h"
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

// The great toad's cycle: one slow per side however many toads it calls, a newcomer slowed from the next cycle on,
// and all of it given back when the toad goes.
TEST_F(BigBodies, TheGreatToadSlowsEachOpponentOnceAndGivesItAllBack) {
  auto* templ = TemplateScript<Assister_BigToad>("BigToad");
  ASSERT_NE(templ, nullptr);
  templ->OnStartRound(p1);
  EXPECT_FLOAT_EQ(Number(p1, Assister_BigToad::kKey), 0);
  Ref<FighterAttacker> first(Call("BigToad", p1));
  first->animator()->speed = 0;  // its heave and tongue stay out of it
  arena.Frames(2);
  EXPECT_FLOAT_EQ(p2->speed(), 14);
  EXPECT_FLOAT_EQ(Number(p1, Assister_BigToad::kKey), 1);
  Ref<FighterAttacker> second(Call("BigToad", p1));
  second->animator()->speed = 0;
  arena.Frames(2);
  EXPECT_FALSE(first);
  EXPECT_EQ(Count<Assister_BigToad>("P1"), 1);
  EXPECT_FLOAT_EQ(p2->speed(), 14);  // the first gave its slow back as it went
  FighterMain* late = arena.AddFighter("P2", 8);
  arena.Seconds(1);
  EXPECT_FLOAT_EQ(late->speed(), 15);
  arena.Seconds(4.1);  // the next cycle takes everyone on the side
  EXPECT_FLOAT_EQ(late->speed(), 14);
  EXPECT_FLOAT_EQ(p2->speed(), 14);
  EXPECT_FLOAT_EQ(p1->speed(), 15);
  second->RemoveSelf();
  arena.Frames(1);
  EXPECT_FLOAT_EQ(late->speed(), 15);
  EXPECT_FLOAT_EQ(p2->speed(), 15);
}

TEST_F(BigBodies, TheStomachDrainsEveryTwoSecondsOnlyThoseThatCanBeHit) {
  FighterMain* guarded = arena.AddFighter("P2", 9);
  guarded->PushAllowBeHit(false);
  Ref<FighterAttacker> toad(Call("BigToad", p1));
  toad->animator()->speed = 0;
  arena.Seconds(1.9);
  EXPECT_EQ(p2->hp(), p2->hpMax());
  arena.Seconds(0.2);
  EXPECT_EQ(p2->hp(), p2->hpMax() - Assister_BigToad::kDrainHp);
  EXPECT_EQ(guarded->hp(), guarded->hpMax());
  guarded->PopAllowBeHit(false);
  arena.Seconds(2);  // the skipped fighter did not hold the timer back
  EXPECT_EQ(p2->hp(), p2->hpMax() - 2 * Assister_BigToad::kDrainHp);
  EXPECT_EQ(guarded->hp(), guarded->hpMax() - Assister_BigToad::kDrainHp);
  EXPECT_EQ(p1->hp(), p1->hpMax());
}

TEST_F(BigBodies, TheGreatToadSwallowsTheArenaForTheRestOfTheRound) {
  auto pack = Resources::Load<Template>("Prefabs/FighterPack");
  ASSERT_TRUE(pack);
  pack->Instantiate(nullptr);
  auto* templ = TemplateScript<Assister_BigToad>("BigToad");
  templ->OnStartRound(p1);
  templ->OnStartRound(p2);  // a second side caches nothing twice
  MapMain* stomach = arena.game->GetCacheMap(Assister_BigToad::kMapId);
  ASSERT_NE(stomach, nullptr);
  EXPECT_FALSE(stomach->gameObject()->activeSelf());
  Ref<FighterAttacker> toad(Call("BigToad", p1));
  arena.Frames(2);
  EXPECT_EQ(arena.game->map.get(), stomach);
  EXPECT_TRUE(stomach->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(toad->x(), stomach->GetMapCenter().x);
  toad->RemoveSelf();
  arena.Frames(2);
  EXPECT_EQ(arena.game->map.get(), stomach);
}

// The body copy over its caller: 40 % of a blow's power back at the enemy leader, only while the caller could be
// hit and its hurt boxes have never been switched off.
TEST_F(BigBodies, TheBodyCopyPaysBackFortyPercentOnlyWhileItsCallerIsInReach) {
  HitModel* model = p2->hitModel.get();
  HitVO* blow = model->DefineHitVO(assists::Row("k1", 1000, 1, 1, assists::kLevel, false, 0.3f, 0, 0, 1, 0, 1.6f, 1));
  ASSERT_NE(blow, nullptr);
  model->EnableAllBoxCollider(false);  // handed to the copy by hand below
  enum class Caller { InReach, Unhittable, WasOutOfReach };
  for (Caller c : {Caller::InReach, Caller::Unhittable, Caller::WasOutOfReach}) {
    SCOPED_TRACE(static_cast<int>(c));
    p2->SetHp(p2->hpMax());
    Ref<FighterAttacker> copy(Call("RenTiShuFan", p1));
    ASSERT_TRUE(copy);
    arena.Frames(1);
    p1->SetPos(2, 0, -1);
    arena.Frames(1);
    EXPECT_FLOAT_EQ(copy->x(), 2);  // it lies over its caller
    EXPECT_FLOAT_EQ(copy->z(), -1);
    BeHitVO* theirs = p1->behitModel->mainBehitVO.get();
    EXPECT_EQ(copy->behitModel->mainBehitVO.get(), theirs);
    if (c == Caller::Unhittable) p1->PushAllowBeHit(false);
    if (c == Caller::WasOutOfReach) {
      theirs->Box()->SetColliderEnabled(false);
      arena.Frames(1);
      theirs->Box()->SetColliderEnabled(true);
    }
    auto* script = ScriptOf<Assister_RenTiShuFan>(copy.get());
    ASSERT_NE(script, nullptr);
    script->BeHit(blow);
    const int back = c == Caller::InReach ? static_cast<int>(0.4f * static_cast<float>(blow->GetFinPower(p2))) : 0;
    EXPECT_EQ(p2->hpMax() - p2->hp(), back);
    if (c == Caller::InReach) {
      EXPECT_GT(back, 300);
    }
    if (c == Caller::Unhittable) p1->PopAllowBeHit(false);
    copy->RemoveSelf();
    arena.Frames(1);
  }
}

}  // namespace
}  // namespace rift
