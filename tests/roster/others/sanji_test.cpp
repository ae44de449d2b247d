// 山治 as shipped: his template, clips and script together, on the fighter fixture's small fight.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/text.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "roster/common/roster_hits.h"
#include "roster/others/fighter_sanji.h"
#include "roster/others/sanji_attackers.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

class Sanji : public test::RoleFight {
 protected:
  Sanji() : RoleFight("Roles/Sanji/Sanji") {}

  static Fighter_Sanji* Script(FighterMain* f) { return dynamic_cast<Fighter_Sanji*>(f->GetFighterDisplay()); }
};

TEST_F(Sanji, DefinesHisRecordsInTableOrderFromTheRostersUsualRecord) {
  FighterMain* f = Add("P1", 0);
  arena.Frames(1);
  HitModel& m = *f->hitModel;
  EXPECT_EQ(test::RecordIds(m.hitList),
            (std::vector<std::string>{"k1",     "k2",    "k3",    "k30",   "k4",    "k5",   "k5t", "zh1",
                                      "zh10",   "zh11",  "zh2",   "zh21",  "zh22",  "bsjc", "bs1", "bs2",
                                      "bs2end", "zh410", "zh420", "zh421", "zh422", "zh423"}));
  // clang-format off
  test::ExpectHitRows(m, {
      {.id = "k2", .power = 200, .breakArmor = 1, .airX = 15, .airY = -12, .hurt = 0.5f, .sweep = false},
      {.id = "k5t", .power = 0, .breakArmor = 1, .hurt = 0},
      {.id = "zh11", .power = 950, .breakArmor = 2, .airX = 17, .airY = 25, .hurt = 1, .sweep = false},
      {.id = "bs2end", .power = 500, .breakArmor = 3, .airX = 0, .airY = 15, .hurt = 2, .sweep = true},
      {.id = "zh421", .power = 100, .breakArmor = 4, .airY = 5},
      {.id = "zh423", .power = 1600, .breakArmor = 3, .airX = -15, .airY = 20, .hurt = 2}
  });
  // clang-format on
  std::vector<std::string> pushes, pulls;
  for (auto& r : m.repelVOs) pushes.push_back(r->id);
  for (auto& a : m.attactVOs) pulls.push_back(a->id);
  EXPECT_EQ(pushes, (std::vector<std::string>{"bsR", "bsR1", "k31", "zh20", "bs2xi"}));
  EXPECT_EQ(pulls, (std::vector<std::string>{"zh4A", "zh40A", "zh1xi", "zh21xi"}));
  EXPECT_EQ(m.GetAttractVO("zh4A")->breakArmor, 3);  // its level, not the usual pull's 4
  EXPECT_TRUE(m.GetAttractVO("zh1xi")->isAttactX);
  EXPECT_FALSE(m.GetAttractVO("zh1xi")->isAttactY);
  // Skill 1's later uses keep the cooldown its first started; the heavy follow-up costs no qi.
  FighterSkill& skill1 = *f->Main_Ctrler()->Action.skill1;
  EXPECT_TRUE(skill1.isSegmentSkill);
  EXPECT_FALSE(skill1.isSegmentSkillUseResetCD);
  EXPECT_TRUE(f->Main_Ctrler()->Action.skill3->notUsedQiLabels.contains(Fighter_Sanji::kHeavyFollow));
}

TEST_F(Sanji, TheBasicChainIsATrueComboOnAStandingOpponent) {
  auto [f, dummy] = Face(2.2f);
  std::map<std::string, int> landed;
  for (const char* id : {"k1", "k2", "k3", "k30", "k4", "k5"})
    f->hitModel->GetHitVO(id)->AddHitEvent([&landed, id] { ++landed[id]; }, false, false);
  const auto chain = test::PressChain(
      f, dummy, std::vector<float>(7, 0.2f), [this] { arena.Frames(1); }, [&landed] { return landed["k5"] > 0; });
  arena.Seconds(0.8);
  EXPECT_FALSE(chain.droppedOut);
  for (const char* id : {"k1", "k2", "k3", "k30", "k4", "k5"}) EXPECT_GE(landed[id], 1) << id;
  EXPECT_TRUE(f->IsIdle());
}

TEST_F(Sanji, TheLeapLandsHimOnTheFoeOnlyAfterItsProbeBrokeThrough) {
  struct Case {
    const char* name;
    int foeArmour;
    bool moves;
  };
  for (const Case& c : {Case{"broken through", 0, true}, Case{"the probe stopped on armour", 4, false}}) {
    auto [f, dummy] = Face(2.5f);
    dummy->SetPos(2.5f, 0, -0.4f);
    if (c.foeArmour) dummy->AddArmor(c.foeArmour);
    f->SetPos(0, 1, 0);
    f->GetCtrler()->EnableBoxVO("k5t");
    RunUntil([&] { return f->hitModel->GetHitVO("k5t")->isHit; }, 10);
    Script(f)->K5Move();
    EXPECT_FLOAT_EQ(f->x(), c.moves ? dummy->x() : 0) << c.name;
    EXPECT_FLOAT_EQ(f->z(), c.moves ? -0.4f : 0) << c.name;
    EXPECT_NEAR(f->y(), 1, 0.2f) << c.name;  // his height is kept
    Remove({f, dummy});
  }
}

// The special move's last kick, on a foe of each id and armour: the rival line for 索隆 whatever his armour, and
// only a foe it can move is sent off at a hundred a second to leave the crack where he meets the wall.
TEST_F(Sanji, TheLastKickOfHisSpecialMoveTauntsHisRivalAndSendsTheFoeIntoTheWall) {
  struct Case {
    const char* foeId;
    int armour;
    bool line, blown;
  };
  for (const Case& c : {Case{"Zoro", 0, true, true}, Case{"Zoro", 5, true, false}, Case{"Mihawk", 0, false, true},
                        Case{"Sanji", 5, false, false}}) {
    SCOPED_TRACE(std::string(c.foeId) + " armour " + std::to_string(c.armour));
    Text* caption = Caption();
    caption->object().SetActive(false);
    auto [f, foe] = Face(2.4f);
    foe->GetFighterData()->id = c.foeId;
    if (c.armour) foe->AddArmor(c.armour);
    f->GetCtrler()->EnableBoxVO("bs2end");
    RunUntil([&] { return f->hitModel->GetHitVO("bs2end")->isHit; }, 10);
    ASSERT_TRUE(f->hitModel->GetHitVO("bs2end")->isHit);
    f->GetCtrler()->DisableBoxVO("bs2end");
    EXPECT_EQ(caption->object().activeSelf() && caption->text == Fighter_Sanji::kRivalLine, c.line);
    if (c.blown) {
      EXPECT_FLOAT_EQ(foe->Velocity().x, Fighter_Sanji::kBlowAwaySpeed);
    }
    // The field has no walls: he meets one, twice; only the first leaves a crack, facing the wall.
    for (int touch = 0; touch < 2; ++touch) {
      foe->TouchWallX(1);
      arena.Frames(1);
    }
    int cracks = 0;
    FighterAttacker* crack = nullptr;
    for (const auto& ref : arena.game->FighterList) {
      auto* a = dynamic_cast<FighterAttacker*>(ref.get());
      if (!a || a->Owner.get() != f) continue;
      ++cracks;
      crack = a;
    }
    EXPECT_EQ(cracks, c.blown ? 1 : 0);
    if (crack) {
      EXPECT_EQ(crack->direct(), 1);
      EXPECT_NEAR(crack->x(), foe->x(), 0.5f);
    }
    arena.Seconds(1.5);
    Remove({f, foe});
  }
}

TEST_F(Sanji, TheHeavyFollowUpIsFreeForTwoSecondsThenSkillThreeComesBackCooling) {
  for (bool used : {true, false}) {
    auto [f, dummy] = Face(8);
    FighterSkill& skill3 = *f->Main_Ctrler()->Action.skill3;
    Script(f)->SetSkill3TimeAction();
    EXPECT_EQ(skill3.label, Fighter_Sanji::kHeavyFollow);
    f->SetQi(0);
    if (used) {
      arena.Seconds(1.5);
      f->Main_Ctrler()->Skill3Control();
      EXPECT_EQ(Label(f), Fighter_Sanji::kHeavyFollow);
      EXPECT_FLOAT_EQ(f->qi(), 0);
      EXPECT_GT(skill3.CD, 0);
      RunUntil([&] { return f->IsIdle(); });
    } else {
      arena.Seconds(2.2);
      EXPECT_EQ(skill3.label, skill3.BaseLabel);
      EXPECT_GT(skill3.CD, 0);
    }
    Remove({f, dummy});
  }
}

// Caught again before its grab ends, a foe is first flung by the grab he was in, then caught and tilted afresh:
// his picture leans 80 degrees, never twice that, and stands upright again when the last grab lets him go.
TEST_F(Sanji, HisBurningWheelTiltsItsFoeAndFlingsHimWhenTheGrabEnds) {
  auto [f, foe] = Face(2.5f);
  auto wheelHit = [](FighterAttacker* wheel) {
    FighterAttackerCtrler* ctrler = wheel ? wheel->GetCtrler() : nullptr;
    FighterAttackerDisplay* script = ctrler ? ctrler->GetFighterAttackerDisplay() : nullptr;
    HitModel* hits = script ? roster::AttackerHits(*script) : nullptr;
    return hits && hits->GetHitVO("k1") && hits->GetHitVO("k1")->isHit;
  };
  Ref<FighterAttacker> first(f->GetCtrler()->AddAttacker(0));
  ASSERT_TRUE(first);
  RunUntil([&] { return foe->IsGrab(); }, 30);
  ASSERT_TRUE(foe->IsGrab());
  EXPECT_EQ(foe->grabType(), 0);
  Object* drawn = foe->fighterTransform();
  ASSERT_NE(drawn, nullptr);
  EXPECT_FLOAT_EQ(drawn->localRotation, Attacker_Sanji_holo::kTilt);
  arena.Seconds(0.5);
  // A second wheel catches him while the first still holds him.
  Ref<FighterAttacker> second(f->GetCtrler()->AddAttacker(0));
  ASSERT_TRUE(second);
  second->SetPos(foe->x() - 1, foe->y(), foe->z());
  RunUntil([&] { return !second || wheelHit(second.get()); }, 30);
  ASSERT_TRUE(second && wheelHit(second.get()));
  EXPECT_TRUE(foe->IsGrab());
  EXPECT_FLOAT_EQ(drawn->localRotation, Attacker_Sanji_holo::kTilt);
  // The grab runs out: upright again and flung back towards him and up.
  RunUntil([&] { return !foe->IsGrab(); }, 200);
  ASSERT_FALSE(foe->IsGrab());
  EXPECT_FLOAT_EQ(drawn->localRotation, 0);
  EXPECT_LT(foe->Velocity().x, 0);
  EXPECT_GT(foe->Velocity().y, 0);
}

TEST_F(Sanji, TheUltimatesHeelPinsTheFoeForASecondAndPlaysOnIntoTheStormOnTheFloor) {
  auto [f, foe] = Face(2.2f);
  f->GetCtrler()->EnableBoxVO("zh421");
  RunUntil([&] { return foe->IsGrab(); }, 10);
  ASSERT_TRUE(foe->IsGrab());
  EXPECT_EQ(foe->grabType(), 2);
  EXPECT_EQ(Label(f), "奥义命中");
  f->GetCtrler()->DisableBoxVO("zh421");
  const int held = RunUntil([&] { return !foe->IsGrab(); }, 120);
  EXPECT_NEAR(held, 60, 4);  // put down for a second, no longer
}

}  // namespace
}  // namespace rift
