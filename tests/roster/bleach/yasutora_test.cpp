// 泰虎 as shipped: his template, clips and script together, on the fighter fixture's small fight. His records, the
// momentum his dashes build and what it buys (the meter, the charge's block charges), the uppercut that readies
// skill 2 again, the ultimate's last blow that grows with his health, and every move landing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "roster/bleach/attacker_lancang.h"
#include "roster/bleach/fighter_yasutora.h"
#include "roster/role_duel.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

constexpr const char* kYasutora = "Roles/Yasutora/Yasutora";

class Yasutora : public test::RoleFight {
 protected:
  Yasutora() : RoleFight(kYasutora) {}
  static Fighter_Yasutora* Script(FighterMain* f) { return dynamic_cast<Fighter_Yasutora*>(f->GetFighterDisplay()); }
};

TEST_F(Yasutora, DefinesHisRecordsInTableOrder) {
  FighterMain* f = Add("P1", 0);
  arena.Frames(1);
  HitModel& m = *f->hitModel;
  EXPECT_EQ(test::RecordIds(m.hitList),
            (std::vector<std::string>{"k1", "k2", "k4", "k5", "zh100", "zh200", "zh202", "zh203", "zh204", "aoyi000",
                                      "aoyi010", "aoyi001", "aoyi002"}));
  // clang-format off
  test::ExpectHitRows(m, {
      {.id = "k1", .power = 120, .level = 1, .breakArmor = 1, .hitX = 4, .airX = 4, .airY = 8, .hurt = 0.55f,
       .zoom = 0.05f, .sweep = false},
      {.id = "k4", .power = 200, .level = 1, .hitX = 35, .hitY = 15, .airY = 15, .hurt = 0.55f, .pause = 0.1f,
       .stop = 0},
      {.id = "k5", .power = 275, .hurt = 0.55f, .stop = 0.2f, .sweep = true},
      {.id = "zh100", .power = 1400, .level = 2, .breakArmor = 2, .hitY = 22, .zRange = 1.8f, .hurt = 1,
       .stop = 0.2f, .sweep = true},
      {.id = "zh200", .power = 600, .pause = 0.05f, .rehit = 0.165f, .stop = 0.05f},
      {.id = "zh203", .power = 150, .hitX = 30, .hitY = -20, .airY = -20, .zoom = 0.075f},
      {.id = "aoyi000", .power = 0, .level = 3, .zRange = 2},
      {.id = "aoyi010", .power = 200, .airY = 15, .rehit = 0.2f},
      {.id = "aoyi001", .power = 1100, .hitY = 3, .stop = 1},
      {.id = "aoyi002", .power = 3000, .level = 3, .breakArmor = 3, .hitX = 30, .hitY = 10, .pause = 0.2f}
  });
  // clang-format on
  EXPECT_FLOAT_EQ(m.GetHitVO("k2")->screenShakeY, 0.1f);
  ASSERT_EQ(m.repelVOs.size(), 2u);
  for (const auto& push : m.repelVOs) {
    EXPECT_FLOAT_EQ(push->speed.x, 1) << push->id;
    EXPECT_TRUE(push->isSweep) << push->id;
    EXPECT_FALSE(push->isJustHitHurting) << push->id;  // it carries any fighter it touches
  }
  EXPECT_EQ(m.repelVOs[0]->id, "zh201");
  EXPECT_EQ(m.repelVOs[1]->id, "aoyi011");
  EXPECT_EQ(m.repelVOs[1]->attackLevel(), 3);
}

// A dash raises the momentum; the meter shows it after the next physics step, and the charge turns it into block
// charges. The rows run on from one another on one fighter.
TEST_F(Yasutora, DashesBuildMomentumThatTheMeterShowsAndTheChargeTurnsIntoBlocks) {
  FighterMain* f = Add("P1", 0);
  arena.Frames(1);
  Fighter_Yasutora* s = Script(f);
  ASSERT_TRUE(s);
  EXPECT_FLOAT_EQ(s->moveLevel, 1);
  EXPECT_FLOAT_EQ(f->energy(), 0);
  struct Row {
    void (Fighter_Yasutora::*dash)();
    int dashes;
    float level, meter;
    int charges;
  };
  // clang-format off
  const Row rows[] = {
      {&Fighter_Yasutora::AddMove, 2, 1.2f, 0.4f, 0},      // below 1.3 the charge gives nothing
      {&Fighter_Yasutora::AddMoveAir, 1, 1.3f, 0.6f, 1},
      {&Fighter_Yasutora::AddMoveDown, 1, 1.4f, 0.8f, 1},
      {&Fighter_Yasutora::AddMove, 1, 1.5f, 1, 2},         // the fifth dash reaches the top
      {&Fighter_Yasutora::AddMoveAir, 3, 1.5f, 1, 2},      // and it stays there
  };
  // clang-format on
  int total = 0;
  for (const Row& r : rows) {
    for (int i = 0; i < r.dashes; ++i) (s->*r.dash)();
    total += r.dashes;
    arena.Frames(1);
    EXPECT_NEAR(s->moveLevel, r.level, 1e-4f) << total << " dashes";
    EXPECT_NEAR(f->energy(), r.meter, 1e-3f) << total << " dashes";
    f->SetBlockTime(0);
    s->Zh1Armor();
    EXPECT_EQ(f->blockTime(), r.charges) << total << " dashes";
  }
}

TEST_F(Yasutora, DashesSpeedUpWithMomentum) {
  FighterMain* f = Add("P1", 0);
  arena.Frames(1);
  Fighter_Yasutora* s = Script(f);
  s->AddMove();
  EXPECT_FLOAT_EQ(f->Velocity().x, 40);
  s->AddMoveAir();
  EXPECT_FLOAT_EQ(f->Velocity().x, 1.1f * 25);
  EXPECT_FLOAT_EQ(f->Velocity().y, 1.1f * 10);
  s->AddMoveDown();
  EXPECT_FLOAT_EQ(f->Velocity().x, 1.2f * 20);
  EXPECT_FLOAT_EQ(f->Velocity().y, -15);
}

TEST_F(Yasutora, IdleDropsTheChargesWhetherUsedOrNot) {
  FighterMain* f = Add("P1", 0);
  arena.Frames(1);
  Fighter_Yasutora* s = Script(f);
  s->moveLevel = 1.5f;
  s->Zh1Armor();
  ASSERT_EQ(f->blockTime(), 2);
  f->Main_Ctrler()->Idle();
  EXPECT_EQ(f->blockTime(), 0);
  // Below the first step the charge leaves what there was.
  s->moveLevel = 1.2f;
  f->SetBlockTime(1);
  s->Zh1Armor();
  EXPECT_EQ(f->blockTime(), 1);
}

// The charge's uppercut readies skill 2 at once, even when the foe's block takes it.
TEST_F(Yasutora, TheUppercutClearsSkillTwoEvenWhenBlocked) {
  for (const bool blocked : {false, true}) {
    test::RoleDuel d(kYasutora, 4.5f);
    ASSERT_TRUE(d.role);
    FighterSkill* skill2 = d.fighter->Main_Ctrler()->Action.skill2.get();
    skill2->SetCD(9);
    if (blocked) d.foe->SetBlockTime(2);
    d.fighter->Main_Ctrler()->Skill1Control();
    d.Run(1.5f);
    EXPECT_TRUE(d.Landed("Yasutora/zh100")) << blocked;
    EXPECT_FLOAT_EQ(skill2->CD, 0) << blocked;
    if (blocked) {
      EXPECT_LT(d.foe->blockTime(), 2);
    }
  }
}

TEST(YasutoraAoyi, TheLastBlowGrowsWithHisHealth) {
  // clang-format off
  const struct { float hp; int power; } rows[] = {
      {1, 4050}, {0.875f, 4050}, {0.6f, 3720}, {0.5f, 3600}, {0.0001f, 3000}, {0, 3000}};
  // clang-format on
  for (const auto& r : rows) EXPECT_EQ(Fighter_Yasutora::AoyiHitPower(r.hp), r.power) << r.hp;
}

TEST_F(Yasutora, TheLastBlowTakesItsPowerFromHisHealthAsItOpens) {
  FighterMain* f = Add("P1", 0);
  arena.Frames(1);
  f->SetHp(f->hpMax() * 6 / 10);
  Script(f)->EnableAoyiHitPower();
  HitVO* last = f->hitModel->GetHitVO("aoyi002");
  EXPECT_EQ(last->power, 3720);
  EXPECT_TRUE(last->Box()->colliderEnabled());
}

TEST(YasutoraMoves, TheChainIsOneCombo) {
  test::RoleDuel d(kYasutora, 2.6f);
  ASSERT_TRUE(d.role);
  test::Chain chain = d.PressChain({0.2f, 0.2f, 0.2f, 0.2f, 1.0f}, "Yasutora/k4");
  EXPECT_TRUE(chain.startedNothing.empty() || chain.startedNothing == std::vector<int>{5});
  EXPECT_FALSE(chain.droppedOut);
  for (const char* id : {"Yasutora/k1", "Yasutora/k2", "Yasutora/k5", "Yasutora/k4"}) EXPECT_TRUE(d.Landed(id)) << id;
}

TEST(YasutoraMoves, EverySkillLandsItsBlowsAndHandsBackControl) {
  using C = FighterMainCtrler;
  // clang-format off
  test::ExpectEveryMoveLands({
      {"charge", kYasutora, 5, 0, &C::Skill1Control, {"Yasutora/zh100"}},
      {"flurry, leap, dive and slam", kYasutora, 2.6f, 0, &C::Skill2Control,
       {"Yasutora/zh200", "Yasutora/zh202", "Yasutora/zh203", "Yasutora/zh204"}},
      {"blast", kYasutora, 6, 100, &C::Skill3Control, {"Lancang/bo"}},
      {"ultimate", kYasutora, 3.5f, 400, &C::Skill4Control,
       {"Yasutora/aoyi010", "Yasutora/aoyi001", "Yasutora/aoyi002"}, nullptr, 0, 9},
  });
  // clang-format on
}

// The blow that holds the foe turns him to face Yasutora, whichever way he was looking.
TEST(YasutoraMoves, TheHoldingBlowTurnsItsVictimToFaceHim) {
  test::RoleDuel d(kYasutora, 3.5f, 400);
  ASSERT_TRUE(d.role);
  d.foe->SetDirect(1);  // his back to Yasutora
  d.fighter->Main_Ctrler()->Skill4Control();
  for (int i = 0; i < 600 && !d.Landed("Yasutora/aoyi001"); ++i) d.Step();
  ASSERT_TRUE(d.Landed("Yasutora/aoyi001"));
  EXPECT_EQ(d.foe->direct(), -1);
}

}  // namespace
}  // namespace rift
