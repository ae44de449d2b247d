// The assists that strengthen or restore their caller, called in from their built templates: what each gives, for
// how long, and that what they give for a while is taken back however their body goes.
#include <gtest/gtest.h>

#include "roster/assists/support_assists.h"
#include "roster/assists/assist_body_fixture.h"

namespace rift {
namespace {

// Calls the support assists in for p1 and reads p1, and for the dispel p2 as well, before and
// after. Call returns the assist's body, which the tests keep when they must remove it early or
// watch it go. Some gifts are read straight after Call, others only once a frame has run, and
// whatever RemoveSelf takes back is read a frame later too. What lasts for a while is followed to
// each of its endings: time running out, a dispel, the caller being hurt or acting, or the body
// being removed.
class SupportAssists : public test::AssistBodies {
 protected:
  // Puts the fighter in the hurt state without a blow, so his HP changes only by what the assist
  // gives.
  void Hurt(FighterMain* f) {
    f->hurtTime = 5;
    f->SetActionState(kStateHurtStand);
  }
  // Counts armour entries beyond the one the stack holds by itself. The cast comes before the
  // subtraction, so an empty stack would give -1 and not a huge unsigned number.
  int ExtraArmour(FighterMain* f) { return static_cast<int>(f->armorStack().size()) - 1; }
};

TEST_F(SupportAssists, TheHealHealsAtOnceAndItsAuraEverySecondUntilItsOwnerIsHurt) {
  p1->SetHp(5000);
  Call("Heal", p1);
  EXPECT_EQ(p1->hp(), 5000 + Assister_Heal::kHeal);
  EXPECT_EQ(Count<Attacker_Heal1>("P1"), 1);
  arena.Seconds(1.1);
  // The literals form a running total: 6750 is the 5000 plus the first heal, 6900 adds one idle
  // tick of 150, and 6950 adds one busy tick of 50.
  EXPECT_EQ(p1->hp(), 6750 + Attacker_Heal1::kHealIdle);  // standing
  p1->SetActionState(kStateAttack);
  arena.Seconds(1);
  EXPECT_EQ(p1->hp(), 6900 + Attacker_Heal1::kHealBusy);  // busy
  Hurt(p1);
  arena.Frames(2);
  EXPECT_EQ(Count<Attacker_Heal1>("P1"), 0);
  // Longer than one aura period, so an aura that had outlived the hurt would show up as extra HP.
  arena.Seconds(1.5);
  EXPECT_EQ(p1->hp(), 6950);

  // Hurt before its first second, the aura gives nothing.
  p1->SetActionState(kStateIdle);
  Call("Heal", p1);
  arena.Seconds(0.5);
  Hurt(p1);
  arena.Seconds(1.5);
  EXPECT_EQ(p1->hp(), 6950 + Assister_Heal::kHeal);
}

TEST_F(SupportAssists, RecoveringCooldownsTakesSixtyPercentOfEachFullCooldownOffWhatRemains) {
  struct Case {
    const char* slot;
    // What remains is running minus 0.6 of full, never below 0: 2 - 6 gives 0, 0 - 1.8 gives 0,
    // and 20 - 18 gives 2.
    float full, running, left;
  } cases[] = {{"skill1", 10, 2, 0}, {"skill2", 3, 0, 0}, {"skill3", 30, 20, 2}};
  for (const Case& c : cases) {
    Slot(p1, c.slot).CDMax = c.full;
    Slot(p1, c.slot).CD = c.running;
  }
  Call("RecoverCD", p1);
  arena.Frames(1);
  // The tolerance leaves room for the cooldown running down during the frame above.
  for (const Case& c : cases) EXPECT_NEAR(Slot(p1, c.slot).CD, c.left, 0.05f) << c.slot;
}

TEST_F(SupportAssists, RecoveringQiAddsTwoHundredUpToTheFullGauge) {
  p1->SetQi(100);
  Call("RecoverQi", p1);
  arena.Frames(1);
  EXPECT_FLOAT_EQ(p1->qi(), 300);
  // Two more calls would bring 300 to 700, so this shows the cap only while the full gauge is no
  // more than 700.
  Call("RecoverQi", p1);
  Call("RecoverQi", p1);
  arena.Frames(1);
  EXPECT_FLOAT_EQ(p1->qi(), p1->qiMax());
}

TEST_F(SupportAssists, TheAttackBuffIsStrongerOnlyBelowAFifthOfHp) {
  struct Case {
    int hp;
    float power;
  } cases[] = {{3000, 1.25f}, {2999, 1.4f}, {15000, 1.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    // The table is written for 15000 HP and scaled to the real maximum. Integer division rounds
    // down, which keeps 2999 under the fifth: with a maximum of 10000, 3000 becomes 2000 and 2999
    // becomes 1999.
    p1->SetHp(c.hp * p1->hpMax() / 15000);
    Call("Power", p1);
    EXPECT_FLOAT_EQ(p1->powerMultiplier(), c.power);
    // Takes the buff off between cases, so that each one starts from a multiplier of 1.
    p1->ClearPositiveBuff(false);
    EXPECT_FLOAT_EQ(p1->powerMultiplier(), 1);
  }
  Call("Defense", p1);
  EXPECT_NEAR(p1->defenseMultiplier(), 0.1f, 1e-5);
}

TEST_F(SupportAssists, TheArmourLastsFiveSecondsAndGoesBackWhenDispelledOrRemovedEarly) {
  Call("Armor", p1);
  EXPECT_EQ(p1->fighterArmor(), Assister_Armor::kArmor);
  arena.Seconds(4.9);
  EXPECT_EQ(p1->fighterArmor(), Assister_Armor::kArmor);
  arena.Seconds(0.2);
  EXPECT_EQ(ExtraArmour(p1), 0);

  Call("Armor", p1);
  p1->ClearPositiveBuff(true);  // the caller's own dispel leaves it
  EXPECT_EQ(ExtraArmour(p1), 1);
  p1->ClearPositiveBuff(false);  // an enemy's breaks it
  EXPECT_EQ(ExtraArmour(p1), 0);

  FighterAttacker* body = Call("Armor", p1);
  body->RemoveSelf();
  arena.Frames(1);
  EXPECT_EQ(ExtraArmour(p1), 0);
}

TEST_F(SupportAssists, TheShieldPaysHalfOfWhatIsLeftBackUnlessItBreaksAfterItsFirstTwoSeconds) {
  p1->SetHp(5000);
  Call("YinYvShangMie", p1);
  arena.Frames(1);
  EXPECT_EQ(p1->shield(), Attacker_YinYvShangMie::kShield);
  EXPECT_EQ(ExtraArmour(p1), 1);
  // Losing one point tells "half of what is left" from "half of the shield": of 2000, 1999 stays
  // and its half rounds down to 999, not 1000.
  p1->AddShield(-1);
  arena.Seconds(7.1);
  EXPECT_EQ(p1->hp(), 5000 + 999);
  EXPECT_EQ(p1->shield(), 0);
  EXPECT_EQ(ExtraArmour(p1), 0);

  // Broken at once: it holds until its second second, then goes without the heal.
  FighterAttacker* body = Call("YinYvShangMie", p1);
  // Reads false once the body is gone, when the raw pointer could no longer be used.
  Ref<FighterAttacker> held(body);
  arena.Frames(1);
  p1->AddShield(-Attacker_YinYvShangMie::kShield);
  arena.Seconds(1.8);
  EXPECT_TRUE(held);
  arena.Seconds(0.4);
  EXPECT_FALSE(held);
  EXPECT_EQ(p1->hp(), 5999);
  EXPECT_EQ(ExtraArmour(p1), 0);

  // Removed with the round before its end: shield and armour go with it.
  body = Call("YinYvShangMie", p1);
  arena.Frames(1);
  body->RemoveSelf();
  arena.Frames(1);
  EXPECT_EQ(p1->shield(), 0);
  EXPECT_EQ(ExtraArmour(p1), 0);
}

TEST_F(SupportAssists, TheDispelEndsTheCallersHarmfulBuffsAndTheHelpfulBuffsOfWhomeverItHits) {
  effects->ApplyBuff(1, p1, 2, 10);
  effects->ApplyBuff(0, p2, 2, 10);
  effects->ApplyBuff(1, p2, 3, 10);
  p2->SetPos(3, 0, 0);
  Call("San", p1);
  // Read without running a frame: the caller's own slow is gone as soon as the assist is called.
  EXPECT_FLOAT_EQ(p1->speed(), 15);
  arena.Seconds(0.5);
  EXPECT_LT(p2->hp(), p2->hpMax());
  EXPECT_FLOAT_EQ(p2->speed(), 12);  // the slow stays
  // Two buffs were put on p2, and the speed above shows that the one left is the slow.
  EXPECT_EQ(p2->buffs().size(), 1u);
}

TEST_F(SupportAssists, TheCrystalKeepsItsCallerUnhittableUntilItActsOrTheCrystalGoes) {
  FighterAttacker* body = Call("Suishoha", p1);
  arena.Frames(1);
  EXPECT_FALSE(p1->isAllowBeHit());
  arena.Seconds(1);
  EXPECT_FALSE(p1->isAllowBeHit());
  p1->SetActionState(kStateMove);
  arena.Frames(1);
  EXPECT_TRUE(p1->isAllowBeHit());
  EXPECT_EQ(body->currentAction(), "boom");

  // He must stand idle again first, since moving is what ended the last crystal; here only the
  // removal of the body can end it.
  p1->SetActionState(kStateIdle);
  body = Call("Suishoha", p1);
  arena.Frames(1);
  body->RemoveSelf();
  arena.Frames(1);
  EXPECT_TRUE(p1->isAllowBeHit());
}

}  // namespace
}  // namespace rift
