/*
 * Covers attack boxes from definition to damage. Define fills the fixture's one attack box from a
 * HitVODef, and Duel puts two fighters within reach of each other with that box switched on. The
 * contact tests then run frames and count hit events, so physics, depth and re-hit timing take
 * part. Most damage tests instead call BeHit or GetFinPower directly, which leaves out contact and
 * lets the numbers be compared before a frame changes them.
 */
#include <gtest/gtest.h>

#include "fighter/fighter_ctrler.h"
#include "fighter/hits/hit_get_qi.h"
#include "fighter_fixture.h"

namespace rift {
namespace {

using test::Arena;

HitVO* Define(FighterMain* f, HitVODef def) {
  // The id is overwritten whatever the caller passed, so a repeated Define reconfigures the same
  // box and earlier pointers to it stay valid.
  def.id = "k1";
  return f->EnsureHitModel().DefineHitVO(def);
}

TEST(HitRecords, DefaultsAndSentinels) {
  Arena arena;
  FighterMain* f = arena.AddFighter("P1", 0);
  HitVO* box = Define(f, {.power = 100});
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->attackLevel(), 1);
  EXPECT_EQ(box->breakArmor, 1);
  EXPECT_EQ(box->hitZAdditiveRange, 0);
  EXPECT_FLOAT_EQ(box->ignoreHitTime, 0.3f);
  EXPECT_FLOAT_EQ(box->hitZRange, 1.6f);
  EXPECT_EQ(box->hurtTime, 1);
  EXPECT_EQ(box->hitDamTimeX, 0.5f);
  EXPECT_EQ(box->hitDamTimeY, 1);
  EXPECT_EQ(box->hitAirX, 0);
  EXPECT_EQ(box->hitAirY, 0);
  EXPECT_EQ(box->beHitEffectID, 1);
  EXPECT_TRUE(box->isUpdateNow);

  struct Case {
    const char* what;
    HitVODef def;
    float airX, airY, breakArmor, shakeX, shakeY, bonus;
  } cases[] = {
      {"0.11 copies the ground value", {.hitX = 6, .hitY = 9}, 6, 9, 1, 0, 0, 0},
      {"0 is used as it is", {.hitX = 6, .hitY = 9, .hitAirX = 0, .hitAirY = 3}, 0, 3, 1, 0, 0, 0},
      {"a value near 0.11 is no sentinel", {.hitX = 6, .hitAirX = 0.1100001f}, 0.1100001f, 0, 1, 0, 0, 0},
      {"break armour 0 at level 3", {.attackLevel = 3, .breakArmor = 0}, 0, 0, 0, 0, 0, 0.5f},
      {"break armour -1 follows level 3", {.attackLevel = 3}, 0, 0, 3, 0, 0, 0.5f},
      {"shake for both", {.screenShakeXY = 0.3f, .screenShakeX = 1, .screenShakeY = 2}, 0, 0, 1, 0.3f, 0.3f, 0},
      {"-1 keeps the separate shakes", {.screenShakeX = 1, .screenShakeY = 2}, 0, 0, 1, 1, 2, 0},
  };
  for (auto& c : cases) {
    HitVO* b = Define(f, c.def);
    EXPECT_EQ(b->hitAirX, c.airX) << c.what;
    EXPECT_EQ(b->hitAirY, c.airY) << c.what;
    EXPECT_EQ(b->breakArmor, c.breakArmor) << c.what;
    EXPECT_EQ(b->screenShakeX, c.shakeX) << c.what;
    EXPECT_EQ(b->screenShakeY, c.shakeY) << c.what;
    EXPECT_EQ(b->hitZAdditiveRange, c.bonus) << c.what;
  }
  Define(f, {.attackLevel = 3});
  // Break armour was left at its -1 default, so it follows the level to 5, while the depth bonus
  // stays at the 0.5 that level 3 set.
  Define(f, {.attackLevel = 5});  // an unknown level keeps the last bonus
  EXPECT_EQ(box->hitZAdditiveRange, 0.5f);
  EXPECT_EQ(box->breakArmor, 5);
  // One definition at the top, seven from the table and the two above make ten entries.
  EXPECT_EQ(f->hitModel->hitList.size(), 10u);  // every definition appends the same box again
  EXPECT_EQ(f->hitModel->GetBoxVO("k1"), box);
  EXPECT_EQ(f->behitModel->beHitVOs.size(), 2u);
  EXPECT_EQ(f->behitModel->mainBehitVO->id, "bdmn0");
  EXPECT_EQ(f->behitModel->beHitVOs[1]->id, "bdmn1");
}

// The arena has to stay the first member, because the initializers of p1 and p2 call it. With P2
// one unit away, the 2-wide attack box and the 1-wide hurt boxes overlap from the start.
struct Duel {
  Arena arena;
  FighterMain* p1 = arena.AddFighter("P1", 0);
  FighterMain* p2 = arena.AddFighter("P2", 1);
  HitVO* box = nullptr;
  int hits = 0;

  explicit Duel(HitVODef def = {.power = 100}) {
    box = Define(p1, def);
    // The callback counts through this, so a Duel must stay where it was built.
    box->AddHitEvent([this] { ++hits; }, false, false);
    p1->SetCritRate(0);
    // Only P1's box is switched on.
    p2->EnsureHitModel().object().Find("k1")->GetComponent<BoxCollider>()->SetColliderEnabled(false);
    p1->GetCtrler()->EnableBoxVO("k1");
  }
};

TEST(Contacts, ATargetIsMetOnceAFrameThenAgainAfterItsReHitTime) {
  Duel d;
  // Two hurt boxes and several physics steps in one frame count as one contact.
  d.arena.rt.Frame(3 * TimeState::kStep);
  EXPECT_EQ(d.hits, 1);
  EXPECT_EQ(d.box->hitFighters().size(), 1u);
  d.arena.Frames(14);  // 0.28 s more: the 0.3 s interval since the hit has not run out
  EXPECT_EQ(d.hits, 1);
  d.arena.Frames(2);  // the last step may carry a rounding crumb of the float countdown
  EXPECT_EQ(d.hits, 2);
  // While the box's owner is paused the interval stands still.
  d.p1->Pause(true);
  // Thirty frames are 0.6 s, twice the re-hit interval, so a countdown that ignored the pause
  // would show up as an extra hit.
  d.arena.Frames(30);
  EXPECT_EQ(d.hits, 2);
  d.p1->Resume();
  d.arena.Frames(16);
  EXPECT_EQ(d.hits, 3);
}

TEST(Contacts, DepthReachGrowsWithTheAttackLevel) {
  struct Case {
    int level;
    float depth;
    bool hit;
  } cases[] = {{3, 2.0f, true}, {3, 2.2f, false}, {1, 2.0f, false}, {1, 1.5f, true}};
  for (auto c : cases) {
    Duel d({.power = 100, .attackLevel = c.level});
    d.p2->SetZ(c.depth);
    // Depth also raises the drawing; at 2.2 the boxes, each 2 high, would separate on screen and
    // the miss would prove nothing about depth.
    d.p2->object().SetWorldPosition({1, 0, 0});  // hurt boxes stay on the attack box whatever the depth
    d.arena.Frames(1);
    EXPECT_EQ(d.hits, c.hit ? 1 : 0) << "level " << c.level << " at depth " << c.depth;
  }
}

TEST(Contacts, DownedAndBusyFightersNeedTheRightBox) {
  struct Case {
    int state;
    bool sweep;
    bool hit;
  } cases[] = {{kStateDown, false, false}, {kStateDown, true, true}, {kStateBusy, true, false}};
  for (auto c : cases) {
    Duel d({.power = 100, .isSweep = c.sweep});
    d.p2->SetActionState(c.state);
    d.arena.Frames(1);
    EXPECT_EQ(d.hits, c.hit ? 1 : 0) << "state " << c.state << " sweep " << c.sweep;
  }
}

TEST(Damage, ArmourAndBlockDecideTheStagger) {
  struct Case {
    const char* what;
    std::vector<int> armour;
    int blockTime;
    int breakArmor;
    bool staggers;
    int blockTimeAfter;
  } cases[] = {
      {"breaks equal armour", {2}, 0, 2, true, 0},
      {"below the armour", {2}, 0, 1, false, 0},
      {"blocked below the block armour", {0}, 1, 3, false, 0},
      {"block armour reached, armour 5 holds", {5}, 1, 4, false, 1},
      {"block armour reached, armour 2 breaks", {2}, 1, 4, true, 1},
  };
  for (auto& c : cases) {
    Duel d({.power = 1000, .breakArmor = c.breakArmor});
    d.p2->SetBaseArmor(c.armour[0]);
    d.p2->SetBlockTime(c.blockTime);
    int blocked = 0;
    d.p2->Main_Ctrler()->blockAction = [&](HitVO*) { ++blocked; };
    // FloatPower feeds into the final damage, so it is zeroed to make the hp loss equal the box
    // power.
    d.box->FloatPower = 0;
    d.p2->Main_Ctrler()->BeHit(d.box);
    EXPECT_EQ(d.p2->actionState() == kStateHurtStand, c.staggers) << c.what;
    EXPECT_EQ(d.p2->blockTime(), c.blockTimeAfter) << c.what;
    EXPECT_EQ(blocked, c.blockTime - c.blockTimeAfter) << c.what;
    EXPECT_EQ(d.p2->hp(), 15000 - 1000) << c.what;  // damage lands whether or not it staggers
  }
}

TEST(Damage, ShieldCritAndQiForBothSides) {
  struct Case {
    const char* what;
    int power, level, shield;
    float critRate;
    int hpLost, shieldAfter;
    // The attacker gains box power / 50 in whole numbers, before any critical: 101 gives 2 and 49
    // gives 0. The target gains a hundredth of the final damage, critical included and shield not
    // deducted: 151 gives 1.51, and a fully soaked 500 still gives 5.
    float attackerQi, targetQi;
  } cases[] = {
      {"shield soaks part", 500, 1, 300, 0, 200, 0, 10, 5},
      {"shield soaks all", 500, 1, 600, 0, 0, 100, 10, 5},
      {"critical 1.5 on 101", 101, 2, 0, 1, 151, 0, 2, 1.51f},
      {"level 3 gives the attacker nothing", 500, 3, 0, 0, 500, 0, 0, 5},
      {"power 49 gives 0", 49, 2, 0, 0, 49, 0, 0, 0.49f},
  };
  for (auto& c : cases) {
    Duel d({.power = c.power, .attackLevel = c.level});
    d.p1->SetCritRate(c.critRate);
    d.p2->AddShield(c.shield);
    d.box->FloatPower = 0;
    d.p2->Main_Ctrler()->BeHit(d.box);
    EXPECT_EQ(15000 - d.p2->hp(), c.hpLost) << c.what;
    EXPECT_EQ(d.p2->shield(), c.shieldAfter) << c.what;
    EXPECT_FLOAT_EQ(d.p1->qi(), c.attackerQi) << c.what;
    EXPECT_FLOAT_EQ(d.p2->qi(), c.targetQi) << c.what;
    EXPECT_EQ(d.box->isCrit(), c.critRate == 1) << c.what;
  }
}

TEST(Damage, FinalPowerUsesTheOwnersStatsAndNeverGoesNegative) {
  struct Case {
    float power, defense, multiplier;
    int boxPower;
    float floatPower;
    int expected;
  } cases[] = {{100, 0, 1, 200, 0, 200}, {100, 40, 1.5f, 100, 5, 94}, {50, 80, 1, 100, 0, 0}, {100, 0, 1, 0, 0, 0}};
  for (auto c : cases) {
    Duel d({.power = c.boxPower});
    d.p1->power = c.power;
    d.p1->SetPowerMultiplier(c.multiplier);
    d.p2->defense = c.defense;
    d.box->FloatPower = c.floatPower;
    EXPECT_EQ(d.box->GetFinPower(d.p2), c.expected);
  }
}

TEST(Damage, KnockBackDampingFollowsItsTimesAndZeroMeansNone) {
  Duel d({.power = 100, .hitX = 10, .hitY = 0, .hitDamTimeX = 0});
  d.box->FloatPower = 0;
  d.p2->Main_Ctrler()->BeHit(d.box);
  // No frame has run since BeHit, so the knock-back speed is still whole.
  EXPECT_EQ(d.p2->Velocity().x, 10);
  EXPECT_EQ(d.p2->Damping().x, 0);
  Duel e({.power = 100, .hitX = 10, .hitDamTimeX = 0.5f});
  e.box->FloatPower = 0;
  e.p2->Main_Ctrler()->BeHit(e.box);
  // That is 0.4 per step, which uses up a speed of 10 in 25 steps, the 0.5 s asked for.
  EXPECT_FLOAT_EQ(e.p2->Damping().x, 10 / 0.5f * TimeState::kStep);
}

TEST(Damage, LabelledBoxGivesItsQiBonusOnceUntilTheSkillCools) {
  Duel d({.power = 100, .getQiGroup = "skill1"});
  d.p1->SetCritRate(0);
  d.arena.Frames(1);
  float afterFirst = d.p1->qi();
  EXPECT_FLOAT_EQ(afterFirst, 100 + 2);  // the bonus and power / 50
  d.arena.Frames(16);
  EXPECT_FLOAT_EQ(d.p1->qi(), afterFirst + 2);  // a second hit: only power / 50
  FighterSkill& s1 = *d.p1->Main_Ctrler()->Action.skill1;
  s1.SetCD(-1);
  s1.SetCD(0);  // the cooldown completes and re-arms the group
  d.arena.Frames(16);
  // The third hit brings the 100 bonus again on top of its 2.
  EXPECT_FLOAT_EQ(d.p1->qi(), afterFirst + 2 + 102);
}

}  // namespace
}  // namespace rift
