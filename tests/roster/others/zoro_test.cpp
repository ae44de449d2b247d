// 索隆 as shipped: his template, clips, script and attack objects together, on the fighter fixture's small fight.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/text.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_get_qi.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "roster/others/fighter_zoro.h"
#include "roster/others/zoro_attackers.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

// Fixture for the tests below: each sets up its own fighters through the inherited helpers, then
// calls skills, boxes or script methods directly and steps the small fight by hand. Tests that
// loop over cases remove both fighters at the end of a round, so health, armour and cooldowns
// start afresh in the next.
class Zoro : public test::RoleFight {
 protected:
  Zoro() : RoleFight("Roles/Zoro/Zoro") {}

  // Null when the fighter's display script is of another class.
  static Fighter_Zoro* Script(FighterMain* f) { return dynamic_cast<Fighter_Zoro*>(f->GetFighterDisplay()); }
  // Gives null for a missing object or one without a hit model, so a caller's null check reports a
  // failed test instead of crashing.
  static HitVO* Record(FighterAttacker* object, const char* id) {
    return object && object->hitModel ? object->hitModel->GetHitVO(id) : nullptr;
  }
};

TEST_F(Zoro, DefinesHisRecordsInTableOrderFromTheRostersUsualRecord) {
  FighterMain* f = Add("P1", 0);
  arena.Frames(1);
  HitModel& m = *f->hitModel;
  // An ordered comparison: adding, dropping or merely moving a record in the table fails it.
  EXPECT_EQ(test::RecordIds(m.hitList),
            (std::vector<std::string>{"k1", "k2", "k3", "k30", "k4", "zh100", "zh101", "zh110", "zh120", "zh200",
                                      "zh201", "zh210", "zh211", "zh300", "aoyi001"}));
  // clang-format off
  test::ExpectHitRows(m, {
      {.id = "k1", .power = 80, .level = 1, .breakArmor = 1, .airX = 8, .airY = 10, .hurt = 0.5f, .sweep = false},
      {.id = "k3", .power = 40, .level = 1, .airX = 40, .airY = 5, .hurt = 0.8f, .sweep = true},
      {.id = "zh120", .power = 1200, .level = 2, .airX = 10, .airY = 25, .hurt = 0.8f, .sweep = false},
      {.id = "zh300", .power = 600, .level = 3, .breakArmor = 3, .airX = 3, .airY = 0, .hurt = 3},
      {.id = "aoyi001", .power = 800, .level = 3, .airX = 3, .airY = -5, .hurt = 3},
  });
  // clang-format on
  EXPECT_FALSE(m.GetHitVO("zh300")->isUpdateNow);
  EXPECT_FLOAT_EQ(m.GetHitVO("aoyi001")->hitZRange, 2.5f);
  // The pushes of the charge: the first carries whoever it touches, the second lifts only the hurt.
  ASSERT_EQ(m.repelVOs.size(), 2u);
  EXPECT_EQ(m.repelVOs[0]->id, "zh121");
  EXPECT_EQ(m.repelVOs[0]->speed, glm::vec2(1.25f, 0));
  EXPECT_FALSE(m.repelVOs[0]->isJustHitHurting);
  EXPECT_EQ(m.repelVOs[1]->speed, glm::vec2(0, 0.5f));
  EXPECT_TRUE(m.repelVOs[1]->isJustHitHurting);
  EXPECT_EQ(m.repelVOs[1]->attackLevel(), 2);
}

TEST_F(Zoro, TheFlyingSlashPaysIntoTheSecondSkillsQiAndPushesWhoeverItMeets) {
  auto [f, foe] = Face(9);
  // The index picks the attack object: 0 is the one carrying zh100 and zh101, while the burst with
  // zh301 further down is 1.
  FighterAttacker* slash = f->GetCtrler()->AddAttacker(0);
  ASSERT_NE(slash, nullptr);
  arena.Frames(1);
  ASSERT_TRUE(slash->hitModel);
  const HitModel& m = *slash->hitModel;
  EXPECT_EQ(test::RecordIds(m.hitList), (std::vector<std::string>{"zh100", "zh101"}));
  test::ExpectHitRows(m, {
                             {.id = "zh100", .power = 250, .level = 2, .hitY = 3, .hurt = 0.8f, .rehit = 0.1f},
                             {.id = "zh101", .power = 625, .level = 2, .hitX = 10, .hitY = 22, .rehit = 1},
                         });
  EXPECT_FLOAT_EQ(m.GetHitVO("zh101")->hitZRange, 1.75f);  // the usual reach and its offset
  ASSERT_EQ(m.repelVOs.size(), 1u);
  EXPECT_TRUE(m.repelVOs[0]->isSweep);
  EXPECT_FALSE(m.repelVOs[0]->isJustHitHurting);
  // Both cuts feed his own skill-2 group, the one his whirlwind's cuts feed.
  HitGetQiAttackerVO* link = slash->hitGetQiCtrler()->GetAndCreatHitGetQiVO("skill2");
  ASSERT_NE(link, nullptr);
  // Compares addresses, not contents: the slash must point at the very group the fighter holds, so
  // that hits from either source count in one place.
  EXPECT_EQ(link->fighterVO, f->hitGetQiCtrler()->GetHitGetQiVO("skill2"));
  EXPECT_EQ(link->labels, (std::vector<std::string>{"zh100", "zh101"}));
  // Two null pointers would have passed the address comparison above, so this also requires the
  // group to exist before asking for the whirlwind's label.
  EXPECT_TRUE(link->fighterVO && link->fighterVO->HasLabel("zh200"));
  arena.Seconds(1);
}

// The two limits differ at their edges. Zoro must be strictly below half, so 7500 keeps 1200 and
// 7499 allows 3500; the foe may stand exactly at a fifth, so 3000 qualifies and 3001 does not. The
// last case shows that a nearly dead foe is not enough while Zoro is healthy.
TEST_F(Zoro, TheSpecialMovesBurstExecutesOnlyWhenHeIsUnderHalfAndTheFoeAtAFifth) {
  struct Case {
    int zoroHp, foeHp, power;
  };
  // hpMax 15000: half is 7500, a fifth 3000.
  for (const Case& c :
       {Case{7500, 3000, 1200}, Case{7499, 3000, 3500}, Case{7499, 3001, 1200}, Case{15000, 100, 1200}}) {
    auto [f, foe] = Face(3);
    // The health values in the table are worked out from this maximum; if the template's health
    // changes, they must be recalculated.
    ASSERT_EQ(f->hpMax(), 15000);
    f->SetHp(c.zoroHp);
    foe->SetHp(c.foeHp);
    // Moves the foe off the distance of 3, which is also how far ahead a new object is put by
    // default. Left there, the position checks below could not tell a burst set on the foe from
    // one left at its default place.
    foe->SetPos(4, 0, 0.5f);
    FighterAttacker* boom = f->GetCtrler()->AddAttacker(1);
    ASSERT_NE(boom, nullptr);
    arena.Frames(1);
    ASSERT_NE(Record(boom, "zh301"), nullptr);
    EXPECT_EQ(Record(boom, "zh301")->power, c.power) << c.zoroHp << " " << c.foeHp;
    // Set on the foe where he stands.
    EXPECT_FLOAT_EQ(boom->x(), 4);
    EXPECT_FLOAT_EQ(boom->y(), 0);
    EXPECT_FLOAT_EQ(boom->z(), 0.5f);
    arena.Seconds(1);
    Remove({f, foe});
  }
}

TEST_F(Zoro, TheUltimatesBurstGoesOntoTheFoeOnlyWhenTheCutWentThrough) {
  for (bool cut : {false, true}) {
    auto [f, foe] = Face(6);
    foe->SetPos(6, 0, 1);
    if (cut) {
      f->SetPos(5, 0, 1);
      f->GetCtrler()->EnableBoxVO("aoyi001");
      // The wait gives up after 10 tries without failing by itself, so the same condition is
      // asserted again afterwards.
      RunUntil([&] { return f->hitModel->JustHit("aoyi001", false); }, 10);
      ASSERT_TRUE(f->hitModel->JustHit("aoyi001", false));
      // Held down on the floor for the burst.
      EXPECT_TRUE(foe->IsGrab());
      // The special move's grab leaves type 0 instead, as the test of the shout checks.
      EXPECT_EQ(foe->grabType(), 2);
    }
    // Taken before the burst is added, so the comparison is with where the foe stood at the call,
    // even if he moves in the frame that follows.
    const glm::vec3 at{foe->x(), foe->y(), foe->z()};
    FighterAttacker* boom = Script(f)->AddAoyiBoom();
    ASSERT_NE(boom, nullptr) << cut;
    arena.Frames(1);
    ASSERT_NE(Record(boom, "boom"), nullptr);
    if (cut) {
      EXPECT_FLOAT_EQ(boom->x(), at.x);
      EXPECT_FLOAT_EQ(boom->z(), at.z);
    } else {
      // Where the core puts a new object: ahead of him, not on the foe.
      EXPECT_NEAR(boom->x(), f->x() + 3, 0.01f);
      EXPECT_FLOAT_EQ(boom->z(), f->z());
    }
    arena.Seconds(1);
    Remove({f, foe});
  }
}

// The line needs both the right foe id and an effective hit: the second case takes away only the
// hit, the third only the id. The id is simply overwritten in the foe's data.
TEST_F(Zoro, TheGrabShoutsAtTheCookOnlyThroughAnEffectiveHit) {
  struct Case {
    const char* foeId;
    bool armoured;  // armour the grab does not break: its touch is no effective hit
    bool line;
  };
  for (const Case& c : {Case{"Sanji", false, true}, Case{"Sanji", true, false}, Case{"Mihawk", false, false}}) {
    Text* caption = Caption();
    arena.Seconds(2);  // any earlier caption has gone
    auto [f, foe] = Face(2.5f);
    foe->GetFighterData()->id = c.foeId;
    // The first case leaves the line in the caption; without clearing it, the later cases would
    // read that old text as a new shout.
    caption->text.clear();
    if (c.armoured) foe->SetBaseArmor(4);
    arena.Frames(2);
    f->Main_Ctrler()->Skill3Control();
    ASSERT_EQ(Label(f), "必杀");
    // Waits only for the opening clip to give way; the next check tells a touch from a miss by the
    // label that followed.
    RunUntil([&] { return Label(f) != "必杀"; }, 60);
    EXPECT_EQ(Label(f) == "必杀命中", true) << c.foeId << c.armoured;  // any touch plays the hit
    EXPECT_EQ(caption->text == Fighter_Zoro::kRivalLine, c.line) << c.foeId << c.armoured;
    if (!c.armoured) {
      EXPECT_TRUE(foe->IsGrab());
      EXPECT_EQ(foe->grabType(), 0);
    }
    RunUntil([&] { return f->IsIdle(); });
    Remove({f, foe});
  }
}

TEST_F(Zoro, HisSkillsOpenTheirFollowUpsForASecond) {
  struct Case {
    const char* skill;
    const char* follow;
  };
  for (const Case& c : {Case{"招1", "招10"}, Case{"招2", "招20"}}) {
    for (float wait : {0.2f, 1.3f}) {
      auto [f, foe] = Face(9);
      FighterMainCtrler* ctrl = f->Main_Ctrler();
      // Held by reference because the script rewrites the label in the slot itself: the same
      // button then plays the follow-up. The lambda below compares the slot's address to choose
      // the button.
      FighterSkill& slot = std::string(c.skill) == "招1" ? *ctrl->Action.skill1 : *ctrl->Action.skill2;
      auto press = [&] {
        if (&slot == ctrl->Action.skill1.get())
          ctrl->Skill1Control();
        else
          ctrl->Skill2Control();
      };
      press();
      ASSERT_EQ(Label(f), c.skill);
      RunUntil([&] { return slot.label == c.follow; }, 60);
      ASSERT_EQ(slot.label, c.follow) << c.skill;
      // The wait starts when the label changes, and any rest of the clip is added to it. So the
      // short case also needs the window to be still open once he is idle again.
      arena.Seconds(wait);
      RunUntil([&] { return f->IsIdle(); });
      // Read just before the press, so the check below measures what this press alone adds: from
      // 5, for example, it must reach at least 7.9.
      const float cd = slot.CD;
      press();
      if (wait < 1) {
        EXPECT_EQ(Label(f), c.follow) << c.skill;
        if (&slot == ctrl->Action.skill2.get()) {
          EXPECT_GE(slot.CD, cd + 3 - 0.1f);  // the slash costs more
        }
      } else {
        EXPECT_NE(Label(f), c.follow) << c.skill;  // the window has shut
      }
      RunUntil([&] { return f->IsIdle(); });
      Remove({f, foe});
    }
  }
}

TEST_F(Zoro, TheBasicChainIsATrueComboOnAStandingOpponent) {
  auto [f, dummy] = Face(2.4f);
  // Counts strikes by record id, filled by the hit events added below. Each event copies its id,
  // since the loop variable is gone by the time a cut lands.
  std::map<std::string, int> landed;
  for (const char* id : {"k1", "k2", "k3", "k30", "k4"})
    f->hitModel->GetHitVO(id)->AddHitEvent([&landed, id] { ++landed[id]; }, false, false);
  // A press every 10 frames: each cut opens the next as it strikes, but the rush runs on after its foe until its
  // last cut, so one press in it starts nothing.
  const auto chain = test::PressChain(
      f, dummy, std::vector<float>(5, 0.2f), [this] { arena.Frames(1); }, [&landed] { return landed["k4"] > 0; });
  // The chain may stop as soon as k4 strikes; this lets the rest of that clip play out before he
  // is expected to be idle.
  arena.Seconds(0.8);
  EXPECT_EQ(chain.startedNothing, std::vector<int>{4});
  EXPECT_FALSE(chain.droppedOut);
  for (const char* id : {"k1", "k2", "k3", "k30", "k4"}) EXPECT_GE(landed[id], 1) << id;
  EXPECT_TRUE(f->IsIdle());
}

// Starting from 0 and from 5 rules out the other ways to apply the armour: adding would give 2 and
// 7, keeping the higher value 2 and 5. Only a plain set gives 2 both times.
TEST_F(Zoro, HisSpecialMovesArmourSetsTheBaseEvenWhenItIsHigher) {
  for (int base : {0, 5}) {
    auto [f, foe] = Face(9);
    f->SetBaseArmor(base);
    Script(f)->SetSkillAction();
    EXPECT_EQ(f->baseArmor(), 2) << base;
    Remove({f, foe});
  }
}

}  // namespace
}  // namespace rift
