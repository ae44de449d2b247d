#include <gtest/gtest.h>

#include "fighter/fighter_fixture.h"
#include "lab_fight_watch.h"

namespace rift::lab {
namespace {

using test::Arena;

struct Watched {
  Arena arena;
  FighterMain* p1 = arena.AddFighter("P1", 0);
  FighterMain* p2 = arena.AddFighter("P2", 1);
  FightWatch* watch = FightWatch::Create();

  explicit Watched(float p2x = 1) {
    p2->SetPos(p2x, 0, 0);
    p1->SetCritRate(0);
    p1->EnsureHitModel().DefineHitVO({.id = "k1", .power = 120, .attackLevel = 2});
    p2->EnsureHitModel().object().Find("k1")->GetComponent<BoxCollider>()->SetColliderEnabled(false);
    p1->GetCtrler()->EnableBoxVO("k1");
  }
};

// A record is kept as first seen and marked once it lands on the other side; each landing counts for its side. A
// probe without power is no damaging record.
TEST(LabFightWatch, KeepsRecordsAsFirstSeenAndCountsHitsBySide) {
  Watched w;
  w.p1->EnsureHitModel().DefineHitVO({.id = "jc", .power = 0, .attackLevel = 2});
  w.p1->GetCtrler()->EnableBoxVO("jc");
  w.arena.Frames(1);
  ASSERT_EQ(w.watch->records().size(), 1u);
  w.p1->hitModel->GetHitVO("k1")->power = 999;  // a later change is not the definition
  w.arena.Frames(40);
  const FightWatch::Record& k1 = w.watch->records()[0];
  EXPECT_EQ(k1.id, "k1");
  EXPECT_EQ(k1.power, 120);
  EXPECT_EQ(k1.attackLevel, 2);
  EXPECT_EQ(k1.team, "P1");
  EXPECT_TRUE(k1.landed);
  EXPECT_GE(w.watch->hits(0), 2);  // hit again once the re-hit time ran out
  EXPECT_EQ(w.watch->hits(1), 0);
  w.watch->ClearLanded();
  EXPECT_FALSE(w.watch->records()[0].landed);
}

// The digest follows every step: the same fight gives the same digest, another position another one.
TEST(LabFightWatch, DigestFollowsPositionsAndHp) {
  auto run = [](float p2x) {
    Watched w(p2x);
    w.arena.Frames(30);
    return std::make_pair(w.watch->digest(), w.watch->steps());
  };
  auto a = run(1), b = run(1), far = run(6);
  EXPECT_EQ(a, b);
  EXPECT_GT(a.second, 0);
  EXPECT_NE(a.first, far.first);
}

}  // namespace
}  // namespace rift::lab
