// 一护's hollow double as shipped: his template, clips and scripts together, on the fighter fixture's small fight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "roster/bleach/fighter_ichigo_xb.h"
#include "roster/bleach/ichigo_xb_attackers.h"
#include "roster/role_duel.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

class IchigoXb : public test::RoleFight {
 protected:
  IchigoXb() : RoleFight("Roles/Ichigo_xb/Ichigo_xb") {}

  FighterMain* Add(const std::string& side, float x, const std::string& id = "Ichigo_xb") {
    FighterMain* f = RoleFight::Add(side, x);
    f->GetFighterData()->id = id;
    return f;
  }
  static Fighter_Ichigo_xb* Script(FighterMain* f) { return dynamic_cast<Fighter_Ichigo_xb*>(f->GetFighterDisplay()); }
};

TEST_F(IchigoXb, DefinesHisRecordsInOrderAndStartsWithOnePointOfTwo) {
  FighterMain* f = Add("P1", 0);
  arena.Frames(1);
  HitModel& m = *f->hitModel;
  EXPECT_EQ(test::RecordIds(m.hitList),
            (std::vector<std::string>{"k1",    "k2",    "k30",   "k31",   "k4",    "k5",    "k51",
                                      "zh111", "zh112", "zh211", "zh212", "zh213", "zh214", "zh22",
                                      "zh231", "zh232", "zh233", "bs01",  "bs02",  "bs21",  "bs22"}));
  // clang-format off
  test::ExpectHitRows(m, {
      {.id = "k1", .power = 140, .breakArmor = 1, .airX = 8, .airY = 8, .hurt = 0.5f, .pause = 0, .zoom = 0.025f,
       .sweep = false},
      {.id = "k51", .power = 350, .breakArmor = 1, .airX = -10, .airY = 17, .hurt = 1, .pause = 0, .zoom = 0.1f,
       .stop = 0.5f, .sweep = true},
      {.id = "zh212", .power = 320, .breakArmor = 4, .airX = 0, .airY = 13, .hurt = 0.5f, .pause = 0, .zoom = 0.1f,
       .sweep = false},
      {.id = "bs22", .power = 500, .breakArmor = 3, .airX = 0, .airY = 20, .hurt = 0.5f, .pause = 0,
       .zoom = 0.025f, .sweep = true}
  });
  // clang-format on
  std::vector<std::string> pushes;
  for (const auto& r : m.repelVOs) pushes.push_back(r->id);
  EXPECT_EQ(pushes, (std::vector<std::string>{"kR", "zh1R", "zh20R", "zh200R", "zh201R", "zh21R"}));
  EXPECT_EQ(m.GetRepelVO("zh21R")->speed, glm::vec2(-1.25f, 0));
  ASSERT_NE(m.GetAttractVO("zh2A"), nullptr);
  EXPECT_FALSE(m.GetAttractVO("zh2A")->isAttactY);
  EXPECT_EQ(m.GetAttractVO("k5")->speed, glm::vec3(0.5f, 0.5f, 0.1f));

  EXPECT_EQ(f->energyMax(), 2);
  EXPECT_FLOAT_EQ(f->energy(), 1);
  FighterMainCtrler* ctrl = f->Main_Ctrler();
  for (FighterSkill* slot : {ctrl->Action.skill1.get(), ctrl->Action.skill2.get(), ctrl->Action.skill3.get()})
    EXPECT_TRUE(slot->isSegmentSkill && slot->isSegmentSkillUseResetCD) << slot->id;
}

// A full meter turns the special move and the first skill into their stronger forms and empties; one point does
// nothing; the grab's label costs its point first and is never replaced itself.
TEST_F(IchigoXb, AFullMeterTurnsTheSkillIntoItsStrongerFormAndEmpties) {
  struct Case {
    const char* label;
    float energy;
    const char* plays;
    float left;
  };
  for (const Case& c : {Case{"必杀", 1, "必杀", 1}, Case{"必杀", 2, "必杀2", 0}, Case{"招1", 2, "招1强化", 0},
                        Case{"招1", 1, "招1", 1}, Case{"招21", 2, "招21", 1}}) {
    auto [f, foe] = Face(6);
    f->SetEnergy(c.energy);
    FighterMainCtrler* ctrl = f->Main_Ctrler();
    FighterSkill* slot = c.label == std::string("招21")  ? ctrl->Action.skill2.get()
                         : c.label == std::string("招1") ? ctrl->Action.skill1.get()
                                                         : ctrl->Action.skill3.get();
    f->AddQi(100);
    slot->SetLabel(c.label);
    if (slot == ctrl->Action.skill3.get())
      ctrl->Skill3Control();
    else if (slot == ctrl->Action.skill1.get())
      ctrl->Skill1Control();
    else
      ctrl->Skill2Control();
    EXPECT_EQ(Label(f), c.plays) << c.label << " at " << c.energy;
    EXPECT_FLOAT_EQ(f->energy(), c.left) << c.label << " at " << c.energy;
    Remove({f, foe});
  }
}

TEST_F(IchigoXb, TheSkill2SegmentWaitsForAPoint) {
  FighterMain* f = Add("P1", 0);
  arena.Frames(1);
  FighterSkill& skill2 = *f->Main_Ctrler()->Action.skill2;
  f->SetEnergy(0);
  Script(f)->SetSkill2Segment();
  EXPECT_EQ(skill2.label, skill2.BaseLabel);
  f->SetEnergy(1);
  Script(f)->SetSkill2Segment();
  EXPECT_EQ(skill2.label, "招21");
}

// The grab holds its victim three quarters of a second, pays back the point it cost, and lets him fly along his
// own facing.
TEST_F(IchigoXb, TheGrabHoldsPaysBackAndThrowsTheFoeAlongHisOwnFacing) {
  auto [f, foe] = Face(2);
  FighterMainCtrler* ctrl = f->Main_Ctrler();
  ctrl->Action.skill2->SetLabel("招21");
  ctrl->Skill2Control();
  EXPECT_FLOAT_EQ(f->energy(), 0);
  RunUntil([&] { return foe->IsGrab(); }, 30);
  ASSERT_TRUE(foe->IsGrab());
  const int facing = foe->direct();
  RunUntil([&] { return Label(f) == "招2命中"; }, 30);
  EXPECT_EQ(Label(f), "招2命中");
  EXPECT_FLOAT_EQ(f->energy(), 1);
  RunUntil([&] { return !foe->IsGrab(); }, 60);
  EXPECT_FALSE(foe->IsGrab());
  arena.Frames(1);
  EXPECT_GT(foe->Velocity().x * static_cast<float>(facing), 5);
  EXPECT_GT(foe->Velocity().y, 0);
}

TEST_F(IchigoXb, MeetsIchigoWithAnotherEntranceOnlyInADuelAndShowsHisSpecialCutIn) {
  struct Case {
    int mode;
    const char* opponent;
    bool rival;
  };
  for (const Case& c : {Case{11, "Ichigo", true}, Case{11, "Naruto", false}, Case{30, "Ichigo", false}}) {
    hub->GameMode = c.mode;
    FighterMain* f = Add("P1", 0);
    FighterMain* other = Add("P2", 4, c.opponent);
    arena.game->GetTeam("P2")->SetLeader(other);
    arena.Frames(1);
    f->DoAppearAction(false);
    EXPECT_EQ(Label(f) == "登场1", c.rival) << c.mode << " " << c.opponent;
    arena.Seconds(2.2);
    EXPECT_EQ(f->actionState(), kStateIdle);
    FighterCtrler* ctrler = f->GetCtrler();
    ASSERT_FALSE(ctrler->aoyiPicture_Special.empty());
    EXPECT_EQ(Script(f)->OnAoyiPicture(other),
              std::string(c.opponent) == "Ichigo" ? &ctrler->aoyiPicture_Special[0] : nullptr);
    Remove({f, other});
  }
}

// With a full meter the giant crescent's cut spends it and slashes whoever it left hurting; a full meter spent on
// nobody slashes nobody.
TEST_F(IchigoXb, TheMeterSlashSpendsTheMeterAndTakesOnlyTheHurt) {
  for (const bool anyoneHit : {true, false}) {
    auto [f, foe] = Face(anyoneHit ? 3.0f : 14.0f);
    f->SetEnergy(2);
    f->AddQi(400);
    f->Main_Ctrler()->Skill4Control();
    Attacker_Ichigo_xb_AyyySlash* slash = nullptr;
    RunUntil([&] { return (slash = Piece<Attacker_Ichigo_xb_AyyySlash>(f)) != nullptr || f->energy() < 2; }, 200);
    arena.Frames(2);
    slash = Piece<Attacker_Ichigo_xb_AyyySlash>(f);
    EXPECT_FLOAT_EQ(f->energy(), 0) << anyoneHit;
    EXPECT_EQ(slash != nullptr, anyoneHit);
    if (slash) {
      ASSERT_EQ(slash->targetFighters.size(), 1u);
      EXPECT_EQ(slash->targetFighters[0].get(), foe);
      EXPECT_TRUE(foe->IsGrab());
      const int hp = foe->hp();
      RunUntil([&] { return !foe->IsGrab(); }, 250);
      EXPECT_LE(foe->hp(), hp - 1000);  // the slash struck
      EXPECT_TRUE(foe->isVisible());
    }
    RunUntil([&] { return f->IsIdle(); });
    Remove({f, foe});
  }
}

TEST_F(IchigoXb, TheBasicChainIsATrueComboOnAStandingOpponent) {
  test::RoleDuel d("Roles/Ichigo_xb/Ichigo_xb", 2.5f);
  ASSERT_TRUE(d.role);
  // A press every 10 frames: each step opens the next within 0.18 s.
  const auto chain = d.PressChain({0.2f, 0.2f, 0.2f, 0.2f, 1.0f}, "Ichigo_xb/k4");
  EXPECT_TRUE(chain.startedNothing.empty());
  EXPECT_FALSE(chain.droppedOut);
  for (const char* id : {"k1", "k2", "k30", "k31", "k4", "k5", "k51"})
    EXPECT_TRUE(d.Landed(std::string("Ichigo_xb/") + id)) << id;
}

}  // namespace
}  // namespace rift

namespace rift {
namespace {

// Each press of skill 2 inside the stage before opens the next: jab, grab, rising cut, aerial flurry.
TEST(IchigoXbSkill2, EveryStageLandsWhenPressedInItsWindow) {
  test::RoleDuel d("Roles/Ichigo_xb/Ichigo_xb", 2);
  ASSERT_TRUE(d.role);
  FighterMainCtrler* ctrl = d.fighter->Main_Ctrler();
  FighterSkill& skill2 = *ctrl->Action.skill2;
  ctrl->Skill2Control();
  d.Run(0.3f);
  EXPECT_EQ(skill2.label, "招21") << "meter " << d.fighter->energy();
  ctrl->Skill2Control();
  d.Run(1.4f);
  EXPECT_EQ(skill2.label, "招22");
  ctrl->Skill2Control();
  d.Run(0.55f);  // the rising cut's hit pauses the fight a fifth of a second
  EXPECT_EQ(skill2.label, "招23");
  ctrl->Skill2Control();
  d.Run(2);
  for (const char* id : {"zh211", "zh212", "zh213", "zh214", "zh22", "zh231", "zh233"})
    EXPECT_TRUE(d.Landed(std::string("Ichigo_xb/") + id)) << id;
  EXPECT_FLOAT_EQ(d.fighter->energy(), 2);  // the grab paid its point back and the flurry filled one
  EXPECT_TRUE(d.fighter->IsIdle());
}

}  // namespace
}  // namespace rift
