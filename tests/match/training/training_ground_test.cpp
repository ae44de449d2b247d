// The training ground: the refill after a knock-out, the damage counter fed by real hits, the critical switch
// outside training and the button that brings the dummy to the player.
#include <gtest/gtest.h>

#include "engine/ui/graphics/text.h"
#include "fighter/fighter_fixture.h"
#include "match/duel_fixture.h"
#include "match/training/damage_data_ctrler.h"
#include "match/training/train_tool_ui.h"
#include "match/training_ctrler.h"

namespace rift {
namespace {

TEST(TrainingGround, OneRefillFiveSecondsAfterALeaderRunsOutServesBothSides) {
  test::Duel duel(40);
  duel.Start();
  ASSERT_TRUE(duel.RunUntilState(FightRunData::kFighting));
  TrainingCtrler* training = duel.game->training.get();
  FighterMain* p1 = duel.Leader("P1");
  FighterMain* p2 = duel.Leader("P2");
  ASSERT_TRUE(training && p1 && p2);
  auto never = [] { return false; };

  duel.KnockOut("P2");
  duel.Frames(1);
  EXPECT_TRUE(training->isRecovering);
  // The player runs out 2 s later: the refill already pending serves it too.
  duel.RunUntil(never, 2);
  duel.KnockOut("P1");
  duel.RunUntil(never, 2.8);
  EXPECT_EQ(p2->hp(), 0);
  EXPECT_EQ(p1->hp(), 0);
  ASSERT_TRUE(duel.RunUntil([&] { return p2->hp() == p2->hpMax(); }, 0.4));
  EXPECT_EQ(p1->hp(), p1->hpMax());

  // Within the second after a refill no new one starts; after it, a knock-out waits its own 5 s again.
  duel.KnockOut("P2");
  duel.RunUntil(never, 0.8);
  EXPECT_TRUE(training->isRecovering);
  ASSERT_TRUE(duel.RunUntil([&] { return !training->isRecovering; }, 0.4));
  duel.RunUntil(never, 4.5);
  EXPECT_EQ(p2->hp(), 0);
  EXPECT_TRUE(duel.RunUntil([&] { return p2->hp() == p2->hpMax(); }, 1.0));
}

// The tool's damage counter on a hand-made fight, with its three labels.
struct CountedFight {
  test::Arena arena;
  FighterMain* p1 = arena.AddFighter("P1", 0);
  FighterMain* p2 = arena.AddFighter("P2", 1);
  TrainingCtrler* training = nullptr;
  DamageDataCtrler* counter = nullptr;

  CountedFight() {
    training = arena.game->object().AddComponent<TrainingCtrler>();
    training->SetEnabled(false);  // as in every fight that is not training
    Object* tool = arena.rt.CreateObject("TrainToolUI");
    auto* ui = tool->AddComponent<TrainToolUI>();
    Object* block = arena.rt.CreateObject("DamageData");
    counter = block->AddComponent<DamageDataCtrler>();
    for (Ref<Text>* label : {&counter->DamText, &counter->DamNumber, &counter->HitNumber})
      *label = arena.rt.CreateObject("Label", block)->AddComponent<Text>();
    counter->Owner = p1;
    ui->damageData = counter;
    p1->SetCritRate(0);
    p2->SetCritRate(0);
    arena.Frames(1);
  }
  // The fighter's one damaging box, with a power that does not vary.
  HitVO* Box(FighterMain* owner, int power) {
    HitVO* box = owner->EnsureHitModel().DefineHitVO({.id = "k1", .power = power});
    box->FloatPower = 0;
    return box;
  }
  std::string Damage() const { return counter->DamNumber->text; }
  std::string Hits() const { return counter->HitNumber->text; }
};

TEST(TrainingGround, CounterAddsThePlayersHitsAndStartsAgainSixSecondsAfterTheLast) {
  CountedFight f;
  EXPECT_EQ(f.counter->DamText->text, "总伤害:");
  HitVO* punch = f.Box(f.p1, 250);
  for (int i = 0; i < 5; ++i) f.p2->Main_Ctrler()->BeHit(punch);
  EXPECT_EQ(f.Damage(), "1250 (+250)");
  EXPECT_EQ(f.Hits(), "5 ");
  // The dummy's hits on the player are not the player's combo.
  f.p1->Main_Ctrler()->BeHit(f.Box(f.p2, 400));
  EXPECT_EQ(f.Damage(), "1250 (+250)");

  // Counted from the player's last hit, not the dummy's.
  f.arena.Seconds(5.9);
  EXPECT_EQ(f.Damage(), "1250 (+250)");
  f.arena.Seconds(0.2);
  EXPECT_EQ(f.Damage(), "0 (+0)");
  EXPECT_EQ(f.Hits(), "0 ");
  EXPECT_EQ(f.counter->TotalDamage, 0);
}

TEST(TrainingGround, CriticalSwitchHoldsInAFightThatIsNotTraining) {
  CountedFight f;
  f.p1->SetCritRate(1);
  f.training->isAllowCrit = false;
  HitVO* first = f.Box(f.p1, 100);
  f.p2->Main_Ctrler()->BeHit(first);
  EXPECT_FALSE(first->isCrit());
  EXPECT_EQ(f.p2->hp(), f.p2->hpMax() - 100);

  f.training->isAllowCrit = true;
  const int before = f.p2->hp();
  f.p2->Main_Ctrler()->BeHit(first);
  EXPECT_TRUE(first->isCrit());
  EXPECT_EQ(before - f.p2->hp(), 150);
}

TEST(TrainingGround, PositionButtonPutsTheDummyUnderTheAirbornePlayerAtItsOwnHeight) {
  test::Duel duel(40);
  duel.Start();
  ASSERT_TRUE(duel.RunUntilState(FightRunData::kFighting));
  auto* tool = duel.rt.CreateObject("Tool")->AddComponent<TrainToolUI>();
  FighterMain* p1 = duel.Leader("P1");
  FighterMain* p2 = duel.Leader("P2");
  p1->SetPos(p2->x() - 5, 3, -3.5f);
  p1->FaceTo(-1);
  p2->SetPos(p2->x(), 1.25f, -1);
  tool->PosClickEvent();
  EXPECT_FLOAT_EQ(p2->x(), p1->x());
  EXPECT_FLOAT_EQ(p2->z(), -3.5f);
  EXPECT_FLOAT_EQ(p2->y(), 1.25f);
  EXPECT_EQ(p2->direct(), -1);
}

}  // namespace
}  // namespace rift
