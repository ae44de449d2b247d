// 一护's last hollow form as shipped: his template, clips and scripts together, on the fighter fixture's small fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "control/input/fighter_control.h"
#include "engine/anim/animator.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "roster/bleach/fighter_ichigo_xb1.h"
#include "roster/bleach/ichigo_xb1_attackers.h"
#include "roster/role_duel.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

class IchigoXb1 : public test::RoleFight {
 protected:
  IchigoXb1() : RoleFight("Roles/Ichigo_xb1/Ichigo_xb1") {}

  static Fighter_Ichigo_xb1* Script(FighterMain* f) {
    return dynamic_cast<Fighter_Ichigo_xb1*>(f->GetFighterDisplay());
  }
};

TEST_F(IchigoXb1, DefinesHisRecordsInTheTablesOrderWithAOneUnitGaugeAndTwoCharges) {
  FighterMain* f = Add("P1", 0);
  arena.Frames(1);
  HitModel& m = *f->hitModel;
  EXPECT_EQ(test::RecordIds(m.hitList), (std::vector<std::string>{"k1",
                                                                  "k2",
                                                                  "k3",
                                                                  "k4",
                                                                  "k42",
                                                                  "k5",
                                                                  "k2-2",
                                                                  "k3-2",
                                                                  "k4-1",
                                                                  "k4-2",
                                                                  "k4-3",
                                                                  "k4-4",
                                                                  "k4-5",
                                                                  "k5-1",
                                                                  "k5-2",
                                                                  "skill1_1f",
                                                                  "skill1_1ShengLong",
                                                                  "skill2_toAtk",
                                                                  "skill2_Hold",
                                                                  "skill2_HoldNext",
                                                                  "skill2_HoldEnd",
                                                                  "skill2_HoldSecond",
                                                                  "skill3_Normal",
                                                                  "skill3_AntiSkill2",
                                                                  "skill3_AntiSkill2Zhuan",
                                                                  "skill3_AntiSkill2Final",
                                                                  "skill3_AntiSkill1BT",
                                                                  "AntouZhua",
                                                                  "skill3_AntiSkill2BTAtk",
                                                                  "AoyiLuan",
                                                                  "AoyiYishan"}));
  // clang-format off
  test::ExpectHitRows(m, {
      {.id = "k42", .power = 280, .breakArmor = 1, .airX = 30, .airY = -40, .hurt = 0.55f, .pause = 0.15f, .zoom = 0.025f,
       .sweep = true},
      {.id = "skill3_AntiSkill2Final", .power = 1000, .breakArmor = 2, .airX = 10, .airY = 18, .hurt = 0.55f,
       .pause = 0.1f, .zoom = 0.025f, .stop = 0.5f, .sweep = true},
  });
  // clang-format on
  EXPECT_FLOAT_EQ(m.GetHitVO("AoyiLuan")->hitZRange, 4);
  EXPECT_FLOAT_EQ(m.GetAttractVO("AoyiLuanXi")->hitZRange, 4.2f);
  EXPECT_FALSE(m.GetAttractVO("skill1_1ShengXi")->isAttactY);
  std::vector<std::string> pushes;
  for (const auto& r : m.repelVOs) pushes.push_back(r->id);
  EXPECT_EQ(pushes, (std::vector<std::string>{"k2t", "k4t", "k5t", "k2-2t", "skill1_1ft", "skill2_toAtkT"}));
  EXPECT_EQ(m.GetHitVO("skill1_1fzha"), nullptr);  // until the pinning cut first plays

  EXPECT_EQ(f->energyMax(), 1);
  FighterSkill& skill2 = *f->Main_Ctrler()->Action.skill2;
  EXPECT_EQ(skill2.energy(), 2);
  EXPECT_FALSE(skill2.isUseRequireEnergy);
}

// The parry lets the blow through: it costs him health, but his armour keeps him in the counter, which the parry
// starts and pays for with a fifth of the gauge. Without the armour the same parry still pays, and the hurt state
// takes him out of the counter.
class IchigoXb1Parry : public IchigoXb1, public ::testing::WithParamInterface<bool> {};

TEST_P(IchigoXb1Parry, LetsTheBlowLandAndHoldsItsCounterOnlyWhileHisArmourKeepsTheHurtAway) {
  const bool armoured = GetParam();
  auto [f, foe] = Face(2);
  Fighter_Ichigo_xb1* me = Script(f);
  f->SetEnergy(0);
  if (armoured) {
    // the special move's stance opens the window in armour
    f->AddQi(100);
    f->Main_Ctrler()->Skill3Control();
    ASSERT_EQ(Label(f), "必杀");
    arena.Frames(1);
  } else {
    me->SetDefence(1);
  }
  const int hp = f->hp();
  foe->Main_Ctrler()->AttackControl();
  RunUntil([&] { return f->hp() < hp; }, 30);
  EXPECT_LT(f->hp(), hp);
  EXPECT_NEAR(f->energy(), 0.2f, 1e-4f);
  EXPECT_FLOAT_EQ(me->gedangTimes(), 4);
  if (armoured) {
    EXPECT_EQ(Label(f), "防反成功");
    EXPECT_FALSE(f->IsHurting());
  } else {
    EXPECT_NE(Label(f), "防反成功");
    EXPECT_TRUE(f->IsHurting());
  }
}

INSTANTIATE_TEST_SUITE_P(ArmouredAndBare, IchigoXb1Parry, ::testing::Bool());

// Five parries from an empty gauge fill it, the fifth also pays the bonus unit (absorbed by the full gauge) and
// starts the count again; a full gauge then turns either skill into its counter form and empties.
TEST_F(IchigoXb1, FiveParriesFillTheGaugeThatTurnsASkillIntoItsCounterForm) {
  auto [f, foe] = Face(6);
  Fighter_Ichigo_xb1* me = Script(f);
  HitVO* blow = foe->hitModel->GetHitVO("k1");
  ASSERT_NE(blow, nullptr);
  f->SetEnergy(0);
  for (int parry = 1; parry <= 5; ++parry) {
    me->SetDefence(1);
    me->OnBeHit(blow);
    EXPECT_EQ(Label(f), "防反成功") << parry;
    EXPECT_FLOAT_EQ(me->gedangTimes(), parry < 5 ? 5 - parry : 5) << parry;
  }
  EXPECT_FLOAT_EQ(f->energy(), 1);

  struct Case {
    float energy;
    void (Fighter_Ichigo_xb1::*event)();
    const char* plays;
  };
  for (const Case& c : {Case{0.99f, &Fighter_Ichigo_xb1::BetterSkillOne, "站立"},
                        Case{1, &Fighter_Ichigo_xb1::BetterSkillOne, "防反滑一技能强化"},
                        Case{1, &Fighter_Ichigo_xb1::BetterSkillTwo, "防反滑二技能强化"}}) {
    f->Main_Ctrler()->Idle();
    f->SetEnergy(c.energy);
    (me->*c.event)();
    EXPECT_EQ(Label(f), c.plays) << c.energy;
    EXPECT_FLOAT_EQ(f->energy(), c.energy < 1 ? c.energy : 0) << c.plays;
  }
}

// Each use of skill 2 spends a charge; the last one leaves the eight-second cooldown, scaled by his rate.
TEST_F(IchigoXb1, Skill2SpendsAChargeEachUseAndCoolsDownOnlyWhenNoneIsLeft) {
  FighterMain* f = Add("P1", 0);
  arena.Frames(1);
  f->CDRate = 0.5f;
  FighterSkill* skill2 = f->Main_Ctrler()->Action.skill2.get();
  FighterSkill* skill1 = f->Main_Ctrler()->Action.skill1.get();
  Script(f)->OnUsedSkill(skill1, "招1");
  EXPECT_EQ(skill2->energy(), 2);
  Script(f)->OnUsedSkill(skill2, "招2");
  EXPECT_EQ(skill2->energy(), 1);
  EXPECT_FLOAT_EQ(skill2->CD, 0);
  Script(f)->OnUsedSkill(skill2, "招2");
  EXPECT_EQ(skill2->energy(), 0);
  EXPECT_FLOAT_EQ(skill2->CD, 4);
}

// The pinning cut defines its records the first time it plays and never again, so its grab is added once.
TEST_F(IchigoXb1, ThePinningCutDefinesItsRecordsOnce) {
  FighterMain* f = Add("P1", 0);
  arena.Frames(1);
  Script(f)->Feian();
  Script(f)->Feian();
  HitModel& m = *f->hitModel;
  auto count = [](const auto& list, const char* id) {
    return std::count_if(list.begin(), list.end(), [&](const auto& r) { return r && r->id == id; });
  };
  EXPECT_EQ(count(m.hitList, "skill1_1fzha"), 1);
  EXPECT_EQ(count(m.attactVOs, "skill1_1xi"), 1);
  EXPECT_FALSE(m.GetAttractVO("skill1_1xi")->isAttactY);
}

// His flash steps and the eight-way piece place by the foe's facing.
TEST_F(IchigoXb1, FlashStepsAndTheEightWayPiecePlaceByTheFoesFacing) {
  auto [f, foe] = Face(4);
  foe->SetPos(4, 1, 0.5f);
  ASSERT_EQ(foe->direct(), -1);
  Script(f)->ShunYiBack();
  EXPECT_FLOAT_EQ(f->GetPos().x, 4 + 3.5f);
  EXPECT_FLOAT_EQ(f->GetPos().z, 0.5f);
  Script(f)->FangFanShunYiFront();
  EXPECT_FLOAT_EQ(f->GetPos().x, 4 - 2);
  EXPECT_FLOAT_EQ(f->GetPos().z, 0.5f - 0.15f);

  f->GetCtrler()->AddAttacker(Fighter_Ichigo_xb1::kFfskill2atk);
  auto* eight = Piece<Attacker_Xb1_ffskill2atk>(f);
  ASSERT_NE(eight, nullptr);
  eight->ShunYiLeft();
  EXPECT_FLOAT_EQ(eight->Attacker_Data->GetPos().x, 4 - 10);
  eight->ShunYiRightUp();
  EXPECT_FLOAT_EQ(eight->Attacker_Data->GetPos().x, 4 + 10);
  EXPECT_FLOAT_EQ(eight->Attacker_Data->GetPos().y, 1 + 10);
}

// Skill 2's shift goes by the stage's axes whichever way he faces: left and up held move him left and deeper at once.
TEST_F(IchigoXb1, Skill2sShiftGoesByTheStagesAxes) {
  for (int facing : {1, -1}) {
    FighterMain* f = Add("P1", 2);
    f->FaceTo(facing);
    arena.Frames(1);
    FighterControl* control = f->GetFighterControl();
    ASSERT_NE(control, nullptr);
    control->Key->left.isPressing = control->Key->up.isPressing = true;
    const glm::vec3 before = f->GetPos();
    Script(f)->SetSkill2Move();
    EXPECT_FLOAT_EQ(f->GetPos().x, before.x - 10) << facing;
    EXPECT_FLOAT_EQ(f->GetPos().z, before.z + 1.5f) << facing;
    control->Key->left.isPressing = control->Key->up.isPressing = false;
    Remove({f});
  }
}

// Each striking piece is one row of the shared table: the pieces' records are what their rows say.
TEST_F(IchigoXb1, EachPieceDefinesTheRecordsOfItsRow) {
  auto [f, foe] = Face(3);
  EXPECT_EQ(Xb1PieceRows().size(), 17u);
  struct Case {
    int piece;
    std::vector<std::string> ids;
    int power;  // of "k1"
  };
  for (const Case& c :
       {Case{Fighter_Ichigo_xb1::kAoyidayueya, {"k1", "k2"}, 220}, Case{Fighter_Ichigo_xb1::kZangetsu, {"k1"}, 150},
        Case{Fighter_Ichigo_xb1::kAntiXuShan, {"k1", "k2"}, 140}}) {
    FighterAttacker* a = f->GetCtrler()->AddAttacker(c.piece);
    ASSERT_NE(a, nullptr) << c.piece;
    arena.Frames(1);
    HitModel& m = *a->hitModel;
    EXPECT_EQ(test::RecordIds(m.hitList), c.ids) << c.piece;
    EXPECT_EQ(m.GetHitVO("k1")->power, c.power) << c.piece;
  }
  auto* blade = Piece<Attacker_Xb1_Zangetsu>(f);
  ASSERT_NE(blade, nullptr);
  EXPECT_FALSE(blade->Attacker_Data->hitModel->GetAttractVO("xifu")->isAttactY);
  auto* great = Piece<Attacker_Xb1_aoyidayueya>(f);
  EXPECT_FLOAT_EQ(great->Attacker_Data->hitModel->GetHitVO("k2")->hitZRange, 4.2f);
}

// The great crescent's cuts flicker about whoever they touch, even a foe whose armour shrugs the blow off.
TEST_F(IchigoXb1, TheGreatCrescentFlickersCutsAboutAnArmouredFoeToo) {
  auto [f, foe] = Face(1.5f);
  foe->SetBaseArmor(4);
  ASSERT_NE(f->GetCtrler()->AddAttacker(Fighter_Ichigo_xb1::kAoyidayueya), nullptr);
  RunUntil([&] { return Piece<Attacker_Xb1ff2atkFX>(f) != nullptr; }, 60);
  EXPECT_NE(Piece<Attacker_Xb1ff2atkFX>(f), nullptr);
  EXPECT_FALSE(foe->IsHurting());
}

// A press every 10 frames carries the chain through to its thrust without the foe getting free.
TEST_F(IchigoXb1, TheBasicChainIsATrueComboOnAStandingOpponent) {
  test::RoleDuel d("Roles/Ichigo_xb1/Ichigo_xb1", 2.5f);
  ASSERT_TRUE(d.role);
  const auto chain = d.PressChain({0.2f, 0.2f, 0.2f, 0.2f, 1.0f}, "Ichigo_xb1/k5");
  EXPECT_TRUE(chain.startedNothing.empty());
  EXPECT_FALSE(chain.droppedOut);
  for (const char* id : {"k1", "k2", "k3", "k4", "k42", "k5"})
    EXPECT_TRUE(d.Landed(std::string("Ichigo_xb1/") + id)) << id;
}

}  // namespace
}  // namespace rift
