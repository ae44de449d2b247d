// 鹰眼 as shipped: his template, clips and script together, on the fighter fixture's small fight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/hits/hit_vo.h"
#include "foundation/roles/base_role_data.h"
#include "roster/others/fighter_mihawk.h"
#include "roster/others/mihawk_attackers.h"
#include "roster/role_duel.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

// GoogleTest builds a new fixture for each test, so nothing carries over between tests. Inside a
// test that loops over cases, the fighters stay until Remove takes them out, which is why the
// loops end with it.
class Mihawk : public test::RoleFight {
 protected:
  Mihawk() : RoleFight("Roles/Mihawk/Mihawk") {}

  // Gives null for a fighter whose display is another class, so it is meant for fighters made from
  // his template.
  static Fighter_Mihawk* Script(FighterMain* f) { return dynamic_cast<Fighter_Mihawk*>(f->GetFighterDisplay()); }
  // Runs until he is back at idle.
  void ToIdle(FighterMain* f) {
    // Asserts nothing itself: a test that depends on what came before idle checks the label or
    // state on its own.
    RunUntil([&] { return f->IsIdle(); });
  }
};

TEST_F(Mihawk, DefinesHisRecordsInTableOrder) {
  FighterMain* f = Add("P1", 0);
  // The lists are read only after a frame has run, so that what his script sets up at its start is
  // in them.
  arena.Frames(1);
  HitModel& m = *f->hitModel;
  // Vector equality checks order and count as well as names, so adding or moving a record means
  // changing this list. Pushes and pulls such as k42 and zh31 live in their own lists, checked
  // below.
  EXPECT_EQ(test::RecordIds(m.hitList),
            (std::vector<std::string>{"k1", "k2", "k3", "k40", "k41", "zh20", "zh21", "zh22", "zh30"}));
  // clang-format off
  test::ExpectHitRows(m, {
      {.id = "k1", .power = 120, .level = 1, .hitX = 10, .airY = 8, .hurt = 0.55f, .sweep = false},
      {.id = "k40", .power = 200, .level = 1, .hitX = 30, .hitY = 15, .zoom = 0.1f, .sweep = true},
      {.id = "zh20", .power = 550, .level = 2, .airX = 15, .airY = 20, .hurt = 1.5f, .pause = 0.1f, .sweep = false},
      {.id = "zh30", .power = 2200, .breakArmor = 4, .hitX = 6, .hurt = 0.55f, .rehit = 0.5f, .sweep = true},
  });
  // clang-format on
  ASSERT_EQ(m.repelVOs.size(), 3u);
  EXPECT_EQ(m.repelVOs[0]->id, "k42");
  EXPECT_TRUE(m.repelVOs[0]->isSweep);
  EXPECT_FALSE(m.repelVOs[1]->isJustHitHurting);
  EXPECT_EQ(m.repelVOs[2]->speed, glm::vec2(0, -0.75f));
  ASSERT_EQ(m.attactVOs.size(), 1u);
  EXPECT_EQ(m.attactVOs[0]->id, "zh31");
  EXPECT_EQ(m.attactVOs[0]->attackLevel(), 3);
  EXPECT_FALSE(m.attactVOs[0]->isSweep);
}

TEST_F(Mihawk, EachSwordWaveStrikesByItsTypeAndAnUnknownTypeNotAtAll) {
  struct Case {
    int entry;
    int type;  // -1: as its template says
    int power;
    bool roof;
  };
  // Entry 2 appears twice: with its template's type its blow has power 900, and with the type
  // forced to 7 it gets no blow record at all.
  for (const Case& c : {Case{0, -1, 1600, false}, Case{1, -1, 550, true}, Case{2, -1, 900, false},
                        Case{Fighter_Mihawk::kZh22WaveEntry, -1, 450, false}, Case{2, 7, 0, false}}) {
    FighterMain* f = Add("P1", 0);
    FighterAttacker* wave = f->GetCtrler()->AddAttacker(c.entry);
    ASSERT_NE(wave, nullptr);
    auto* script = dynamic_cast<Attacker_Mihawk_Jianqi*>(wave->GetCtrler()->GetFighterAttackerDisplay());
    ASSERT_NE(script, nullptr);
    if (c.type >= 0) script->type = c.type;  // before its script starts
    arena.Frames(2);
    HitModel& m = *wave->hitModel;
    HitVO* blow = m.GetHitVO("k1");
    if (c.power == 0) {
      // Power 0 in the table stands for a missing record, not for a record that does no damage.
      EXPECT_EQ(blow, nullptr);
    } else {
      ASSERT_NE(blow, nullptr) << c.entry;
      EXPECT_EQ(blow->power, c.power) << c.entry;
      // These waves all have the roof push; what differs is its collider, on for entry 1 and off
      // for the others.
      EXPECT_EQ(m.GetRepelVO("roof")->Box()->colliderEnabled(), c.roof) << c.entry;
    }
    // The wave is an object of its own and Remove is given only the fighter, so it is destroyed
    // here before the next case.
    arena.rt.Destroy(&wave->object());
    Remove({f});
  }
}

TEST_F(Mihawk, TheBasicChainIsATrueComboOnAStandingOpponent) {
  test::RoleDuel d("Roles/Mihawk/Mihawk", 2.8f);
  // The parentheses make four gaps of 0.2 seconds; braces would make a list of two values, 4 and
  // 0.2.
  const test::Chain chain = d.PressChain(std::vector<float>(4, 0.2f), "Mihawk/k41");
  EXPECT_TRUE(chain.startedNothing.empty());
  EXPECT_FALSE(chain.droppedOut);
  for (const char* id : {"k1", "k2", "k3", "k40", "k41"}) EXPECT_TRUE(d.Landed(std::string("Mihawk/") + id)) << id;
}

TEST_F(Mihawk, HisChainWaitsASecondAtIdleAndGoesOnWhereItStopped) {
  struct Case {
    float idle;
    const char* next;
  };
  // The two cases stand on either side of the one-second wait: after 0.9 the third step follows,
  // after 1.2 the chain is back at the first.
  for (const Case& c : {Case{0.9f, "砍3"}, Case{1.2f, "砍1"}}) {
    auto [f, dummy] = Face(2.8f);
    f->Main_Ctrler()->AttackControl();
    arena.Seconds(0.18);
    f->Main_Ctrler()->AttackControl();
    ASSERT_EQ(Label(f), "砍2");
    ToIdle(f);
    EXPECT_TRUE(Script(f)->chainTimerRunning());
    arena.Seconds(c.idle);
    f->Main_Ctrler()->AttackControl();
    EXPECT_EQ(Label(f), c.next) << c.idle;
    EXPECT_FALSE(Script(f)->chainTimerRunning());  // a press stops the wait
    Remove({f, dummy});
  }
}

TEST_F(Mihawk, TheFourthStepEndsTheChainSoTheNextPressStartsAgain) {
  auto [f, dummy] = Face(2.8f);
  for (const char* step : {"砍1", "砍2", "砍3", "砍4"}) {
    f->Main_Ctrler()->AttackControl();
    ASSERT_EQ(Label(f), step);
    arena.Seconds(0.18);
  }
  ToIdle(f);
  EXPECT_EQ(Script(f)->attackNumber, 0);
  EXPECT_FALSE(Script(f)->chainTimerRunning());
  // Well inside the one-second wait, so starting again at the first step comes from the finished
  // chain and not from time running out.
  arena.Seconds(0.3);
  f->Main_Ctrler()->AttackControl();
  EXPECT_EQ(Label(f), "砍1");
}

TEST_F(Mihawk, TheHeavyCutStrengthensHimEvenBlockedAndOnlyAHurtInTheAirEndsIt) {
  auto [f, dummy] = Face(2.8f);
  dummy->AddArmor(3);  // the heavy cut cannot break it: a blocked hit
  // Jumps straight to the fourth step, so no earlier cut touches the foe or his armour.
  f->GoToAndPlay("砍4", 0, true);
  RunUntil([&] { return Script(f)->isStrengthen; }, 60);
  EXPECT_TRUE(Script(f)->isStrengthen);
  // Not hurting shows that the armour held, so the strengthening came from a blocked hit.
  EXPECT_FALSE(dummy->IsHurting());
  ToIdle(f);
  // The flag turns at the hit, but the two effect objects are looked at 0.6 seconds later, here
  // and again after it ends.
  arena.Seconds(0.6);
  EXPECT_TRUE(Script(f)->shineTransform->activeSelf());
  EXPECT_TRUE(Script(f)->strengthenEffect->activeSelf());

  // A strengthened first skill brings down the great wave.
  f->Main_Ctrler()->Skill1Control();
  EXPECT_EQ(Label(f), "招1强化");
  ToIdle(f);

  f->DoHurtStand(true);
  arena.Seconds(0.3);
  EXPECT_TRUE(Script(f)->isStrengthen);  // hurt on his feet
  // The standing hurt has to be over first, so that the next one is judged on its own.
  RunUntil([&] { return f->IsIdle(); });
  f->DoHurtFly(true);
  f->SetVelocity(0, 15, 0);  // knocked up off his feet
  RunUntil([&] { return !Script(f)->isStrengthen; }, 60);
  EXPECT_FALSE(Script(f)->isStrengthen);
  RunUntil([&] { return f->IsIdle(); });
  arena.Seconds(0.6);
  EXPECT_FALSE(Script(f)->shineTransform->activeSelf());
  EXPECT_FALSE(Script(f)->strengthenEffect->activeSelf());
}

TEST_F(Mihawk, TheSpecialMoveExecutesAFoeAtAFifthOfHisHealthOrLess) {
  auto [f, foe] = Face(4);
  struct Case {
    int hp;
    int power;
  };
  const int fifth = foe->hpMax() / 5;
  // With a maximum of 1000 the cases are 200, 201 and 199. The execution comes again after the
  // plain strike, which shows that CheckExecute sets the record's power both ways and leaves no
  // old value behind.
  for (const Case& c : {Case{fifth, Fighter_Mihawk::kExecutePower}, Case{fifth + 1, Fighter_Mihawk::kStrikePower},
                        Case{fifth - 1, Fighter_Mihawk::kExecutePower}}) {
    foe->SetHp(c.hp);
    Script(f)->CheckExecute();
    EXPECT_EQ(f->hitModel->GetHitVO("zh30")->power, c.power) << c.hp;
  }
  // Struck through at a fifth of his health the foe takes the execution, and is held before him.
  foe->SetHp(fifth + 4000);
  f->Main_Ctrler()->Skill3Control();
  ASSERT_EQ(Label(f), "必杀");
  RunUntil([&] { return foe->IsGrab(); }, 60);
  EXPECT_TRUE(foe->IsGrab());
  EXPECT_TRUE(Script(f)->isStrengthen);
  // This label belongs to the miss, tested next; a move that connects must not end in it.
  EXPECT_NE(Label(f), "必杀后撤");
}

TEST_F(Mihawk, AMissedSpecialMoveSpringsHimBack) {
  auto [f, foe] = Face(14);
  f->Main_Ctrler()->Skill3Control();
  RunUntil([&] { return Label(f) == "必杀后撤"; }, 60);
  EXPECT_EQ(Label(f), "必杀后撤");
  ToIdle(f);
}

// The window his strengthened second skill opens takes its own entry: one that ends never makes him hittable while
// another window, his own or the fighter core's, still runs.
TEST_F(Mihawk, HisGodTimeEndsNoOtherWindowThatStillRuns) {
  enum class Other { HisSecondFlash, ACoreWindow };
  for (Other other : {Other::HisSecondFlash, Other::ACoreWindow}) {
    FighterMain* f = Add("P1", 0);
    arena.Frames(1);
    Fighter_Mihawk* script = Script(f);
    if (other == Other::ACoreWindow) f->SetAllowBeHit(false);  // as an entrance or a pose at the round's end does
    f->StartSequence(script->GodTime(0.3f));
    // No frame has run since the start, so the window must close him to hits at once.
    EXPECT_FALSE(f->isAllowBeHit());
    arena.Seconds(0.2);
    if (other == Other::HisSecondFlash) f->StartSequence(script->GodTime(0.3f));
    // In the second-flash case the windows run from 0 to 0.3 and from 0.2 to 0.5. The clock now
    // reads 0.36, so only the second still covers him; at 0.66 both are over.
    arena.Seconds(0.16);  // the first window is over
    EXPECT_FALSE(f->isAllowBeHit()) << static_cast<int>(other);
    arena.Seconds(0.3);
    if (other == Other::ACoreWindow) {
      // His own window is long over, so only the core's entry still holds, until it is lifted by
      // hand.
      EXPECT_FALSE(f->isAllowBeHit());
      f->SetAllowBeHit(true);
    }
    EXPECT_TRUE(f->isAllowBeHit()) << static_cast<int>(other);
    Remove({f});
  }
}

TEST_F(Mihawk, AgainstHisRivalSwordsmanTheUltimateShowsItsOwnCutIn) {
  auto [f, foe] = Face(4);
  FighterCtrler* ctrl = f->GetCtrler();
  ASSERT_FALSE(ctrl->aoyiPicture_Special.empty());
  EXPECT_NE(ctrl->aoyiPicture_Special[0].picture, ctrl->aoyiPicture[0].picture);
  // The last id differs from the first only in case, and at most one of them can equal kRivalId,
  // so a match that ignored case would fail here.
  for (const char* id : {"Zoro", "Sanji", "Mihawk", "zoro"}) {
    foe->GetFighterData()->id = id;
    const AoyiPictureData* shown = Script(f)->OnAoyiPicture(foe);
    if (std::string(id) == Fighter_Mihawk::kRivalId) {
      // Compares addresses: the script must hand back the controller's own entry, not a copy.
      EXPECT_EQ(shown, &ctrl->aoyiPicture_Special[0]);
    } else {
      EXPECT_EQ(shown, nullptr) << id;  // the default picture
    }
  }
}

}  // namespace
}  // namespace rift
