// 一护 as shipped: his template, clips and script together, on the fighter fixture's small fight.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_ctrler.h"
#include "roster/assists/melee_assists.h"
#include "roster/bleach/attacker_yueyatianchong.h"
#include "roster/bleach/fighter_ichigo.h"
#include "roster/role_duel.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

// Runs the shipped fighter through his records, waves, guard, skills, entrances and ultimate
// picture in a small fight. Add and Face put fighters into the arena, and the tests then either
// drive them through their controller or call the script's methods and box actions directly, as
// the clips and contacts would. Nothing moves on until the arena runs frames or seconds, so checks
// follow a run long enough for the effect. The card test near the end stands apart from the
// fixture and uses a duel of its own.
class Ichigo : public test::RoleFight {
 protected:
  Ichigo() : RoleFight("Roles/Ichigo/Ichigo") {}

  // Hides the base Add in order to overwrite the id. Opponents such as "Naruto" are thus built
  // from this same template and differ only in the id, which is enough for code that recognises a
  // rival by it.
  FighterMain* Add(const std::string& side, float x, const std::string& id = "Ichigo") {
    FighterMain* f = RoleFight::Add(side, x);
    f->GetFighterData()->id = id;
    return f;
  }
  static Fighter_Ichigo* Script(FighterMain* f) { return dynamic_cast<Fighter_Ichigo*>(f->GetFighterDisplay()); }
  // Gives false for an unknown id or a record without a collider as well as for a closed box, so a
  // false result alone doesn't prove that the box exists.
  static bool Enabled(FighterMain* f, const std::string& id) {
    FighterAttackBoxVO* box = f->hitModel->GetBoxVO(id);
    return box && box->Box() && box->Box()->colliderEnabled();
  }
};

TEST_F(Ichigo, DefinesHisRecordsInOrderWithTheRowsValues) {
  FighterMain* f = Add("P1", 0);
  arena.Frames(1);
  HitModel& m = *f->hitModel;
  // The whole list is compared in order, so a record that is added, renamed or moved has to be
  // changed here too.
  EXPECT_EQ(test::RecordIds(m.hitList),
            (std::vector<std::string>{"k1", "k2", "k3", "k4", "k40", "sk10", "sk11", "sk20", "sk21", "sk22", "zh20",
                                      "zh2010", "zh2011", "zh2012", "sk30", "sk31", "assk10", "assk120", "assk121"}));
  // The rows whose shared values differ somewhere: air knock-back copied unless given (0 included), break armour.
  // clang-format off
  test::ExpectHitRows(m, {
      {.id = "k1", .power = 150, .breakArmor = 1, .airX = 3, .airY = 10, .hurt = 0.6f, .pause = 0, .zoom = 0.05f,
       .sweep = false},
      {.id = "k2", .power = 200, .breakArmor = 1, .airX = 6, .airY = 10, .hurt = 0.6f, .pause = 0.05f, .zoom = 0.05f,
       .sweep = false},
      {.id = "k3", .power = 200, .breakArmor = 1, .airX = 5, .airY = 18, .hurt = 1, .pause = 0, .zoom = 0.05f,
       .sweep = false},
      {.id = "sk11", .power = 600, .breakArmor = 2, .airX = 8, .airY = 23, .hurt = 1, .pause = 0.12f, .zoom = 0.025f,
       .sweep = true},
      {.id = "assk10", .power = 750, .breakArmor = 4, .airX = 0, .airY = 0, .hurt = 0.55f, .pause = 0,
       .zoom = 0.025f, .sweep = true},
      {.id = "assk121", .power = 500, .breakArmor = 2, .airX = 10, .airY = 25, .hurt = 0.55f, .pause = 0,
       .zoom = 0.1f, .sweep = true}
  });
  // clang-format on
  // The drill's child carries its damage and its pull under one id.
  ASSERT_NE(m.GetAttractVO("zh20"), nullptr);
  // Compares addresses: the two records must sit on the very same object, not on two alike.
  EXPECT_EQ(&m.GetAttractVO("zh20")->object(), &m.GetHitVO("zh20")->object());
  EXPECT_EQ(m.GetAttractVO("zh20")->speed, glm::vec3(0.5f, 0.5f, 0.25f));
  // No pull speed at all: this record is the one whose box is open while the pin holds its victim,
  // and it doesn't drag him.
  EXPECT_EQ(m.GetAttractVO("assk11")->speed, glm::vec3(0));
  EXPECT_EQ(m.GetAttractVO("assk11")->breakArmor, 4);
  // Asserted rather than expected, because the lines below index the first element.
  ASSERT_EQ(m.repelVOs.size(), 1u);
  EXPECT_EQ(m.repelVOs[0]->speed, glm::vec2(1, 0));
  EXPECT_TRUE(m.repelVOs[0]->isJustHitHurting);
  ASSERT_EQ(m.boxVOs.size(), 1u);
  EXPECT_FLOAT_EQ(m.boxVOs[0]->ignoreHitTime, 0.49f);
  EXPECT_EQ(m.boxVOs[0]->attackLevel(), 3);
}

TEST_F(Ichigo, EachWaveDefinesItsOwnRecords) {
  FighterMain* f = Add("P1", 0);
  arena.Frames(1);
  // Waves reuse ids such as "hit" without clashing, since each has a hit model of its own. The two
  // lists run in parallel: the armour value at a position belongs to the id at that position.
  struct Want {
    int index;
    std::vector<std::string> ids;
    std::vector<float> breakArmor;
  };
  for (const Want& w : {Want{0, {"jc", "hit", "hitup"}, {2, 2, 2}}, Want{2, {"jc", "hit", "hit1"}, {3, 3, 3}},
                        Want{3, {"hit", "hit1", "hit2"}, {3, 3, 3}}}) {
    FighterAttacker* wave = f->GetCtrler()->AddAttacker(w.index);
    ASSERT_NE(wave, nullptr) << w.index;
    arena.Frames(1);
    std::vector<std::string> ids;
    std::vector<float> armour;
    for (auto& box : wave->hitModel->hitList) {
      ids.push_back(box->id);
      armour.push_back(box->breakArmor);
    }
    EXPECT_EQ(ids, w.ids) << w.index;
    EXPECT_EQ(armour, w.breakArmor) << w.index;
  }
}

TEST_F(Ichigo, GuardLoopsOnceMorePerTouchedTeammate) {
  for (int touched : {0, 1}) {
    FighterMain* f = Add("P1", 0);
    FighterMain* ally = Add("P1", 1);
    arena.Frames(1);
    Fighter_Ichigo* s = Script(f);
    // Starts the count of loops afresh, before the touches that add to it.
    s->ResetTime();
    // Calls the box's teammate action directly, so the result doesn't depend on where the two
    // stand.
    for (int i = 0; i < touched; ++i) f->hitModel->GetBoxVO("defense")->hitTeammateAction(ally);
    int loops = 0;
    // Counts the calls that leave him in the loop. Untouched, three calls stay and the fourth
    // moves on to the pin; with one touch four stay and the fifth moves on. The limit of 10 ends
    // the test if he never leaves.
    for (s->Loop(); Label(f) == "辅助loop" && loops < 10; s->Loop()) ++loops;
    EXPECT_EQ(loops, 3 + touched);
    EXPECT_EQ(Label(f), "辅助10");
  }
}

TEST_F(Ichigo, AGuardedTeammateHasArmourAndHalfTheDamageForHalfASecond) {
  FighterMain* f = Add("P1", 0);
  FighterMain* ally = Add("P1", 1);
  arena.Frames(1);
  f->hitModel->GetBoxVO("defense")->hitTeammateAction(ally);
  EXPECT_EQ(ally->armor(), 4);
  EXPECT_FLOAT_EQ(ally->defenseMultiplier(), 0.5f);
  arena.Seconds(0.3);
  EXPECT_EQ(ally->armor(), 4);
  // 0.6 s after the touch in all, past the half second; the check before it was at 0.3 s, inside
  // it.
  arena.Seconds(0.3);
  EXPECT_EQ(ally->armor(), 0);
  EXPECT_FLOAT_EQ(ally->defenseMultiplier(), 1);

  // The guard comes off when he goes in the middle of it, too.
  f->hitModel->GetBoxVO("defense")->hitTeammateAction(ally);
  arena.rt.Destroy(&f->object());
  // Two frames are far short of the half second, so the guard can't simply have run out: it was
  // his going that took it off.
  arena.Frames(2);
  EXPECT_EQ(ally->armor(), 0);
  EXPECT_FLOAT_EQ(ally->defenseMultiplier(), 1);
}

TEST_F(Ichigo, TheSkill1FollowUpIsOpenForFourSecondsDespiteTheCooldown) {
  for (bool used : {true, false}) {
    FighterMain* f = Add("P1", 0);
    arena.Frames(1);
    FighterSkill& skill1 = *f->Main_Ctrler()->Action.skill1;
    // Puts the skill on cooldown. It must run longer than the 4.1 s of the unused case, which
    // expects some of it to be left at the end.
    skill1.SetCD(-1);
    Script(f)->SetSkill1Two();
    EXPECT_EQ(skill1.label, "skill11");
    // Ready although the cooldown is still running: the open window overrides it.
    EXPECT_TRUE(skill1.IsCanReady());
    arena.Seconds(1);
    float before = skill1.CD;
    if (used) {
      f->Main_Ctrler()->Skill1Control();
      EXPECT_EQ(Label(f), "skill11");
      EXPECT_FLOAT_EQ(skill1.CD, skill1.CDMax);  // the use restarts the cooldown
    } else {
      // With the second already run this makes 4.1 s, just past the window.
      arena.Seconds(3.1);
      EXPECT_EQ(skill1.label, "招1");
      EXPECT_LT(skill1.CD, before);  // the window closing leaves the cooldown running on
      EXPECT_GT(skill1.CD, 0);
    }
    // Used or expired, the window must be closed, or the follow-up would stay open.
    EXPECT_FALSE(skill1.isTimeLimited);
  }
}

TEST_F(Ichigo, MeetsHisDoubleWithAnotherEntranceOnlyInADuel) {
  struct Case {
    int mode;
    const char* opponent;
    bool rival;
  };
  // Only the first case has both the mode and the rival's id; each of the others lacks one of
  // them, and the last has no opponent at all.
  for (const Case& c : {Case{11, "Ichigo_xb", true}, Case{11, "Naruto", false}, Case{30, "Ichigo_xb", false},
                        Case{11, nullptr, false}}) {
    hub->GameMode = c.mode;
    FighterMain* f = Add("P1", 0);
    FighterMain* other = c.opponent ? Add("P2", 4, c.opponent) : nullptr;
    // The opponent is made leader of his side, so that he is the one the entrance finds there.
    if (other) arena.game->GetTeam("P2")->SetLeader(other);
    arena.Frames(1);
    f->DoAppearAction(false);
    // Compares two truth values, so a special entrance where none belongs fails just as a missing
    // one does.
    EXPECT_EQ(Label(f) == "登场1", c.rival) << c.mode << " " << (c.opponent ? c.opponent : "none");
    arena.Seconds(2.2);
    EXPECT_EQ(f->actionState(), kStateIdle);  // either entrance ends in idle
    // Clears both sides before the next case. The third case leaves an "Ichigo_xb" behind, and if
    // he stayed, the last case, which wants no opponent, would still have a rival.
    arena.rt.Destroy(&f->object());
    if (other) arena.rt.Destroy(&other->object());
    arena.Frames(1);
  }
}

TEST_F(Ichigo, HisUltimateShowsTheSpecialCutInOnlyAgainstHisDouble) {
  FighterMain* f = Add("P1", 0);
  arena.Frames(1);
  FighterCtrler* c = f->GetCtrler();
  // One empty entry is enough, since the checks compare its address and not what it holds.
  c->aoyiPicture_Special = {AoyiPictureData{}};
  FighterMain* rival = Add("P2", 4, "Ichigo_xb");
  FighterMain* other = Add("P1", 4, "Naruto");
  // The result points into the controller's own list, so it is good only as long as that list
  // isn't changed.
  EXPECT_EQ(Script(f)->OnAoyiPicture(rival), &c->aoyiPicture_Special[0]);
  EXPECT_EQ(Script(f)->OnAoyiPicture(other), nullptr);
  EXPECT_EQ(Script(f)->OnAoyiPicture(nullptr), nullptr);
  // With no special picture to show, even the rival gets null rather than a pointer past the end
  // of the list.
  c->aoyiPicture_Special.clear();
  EXPECT_EQ(Script(f)->OnAoyiPicture(rival), nullptr);
}

TEST_F(Ichigo, TheBasicChainIsATrueComboOnAStandingOpponent) {
  auto [f, dummy] = Face(2.5f);
  std::map<std::string, int> landed;
  // The handler takes the id by value, because the loop variable changes, and the map by
  // reference, so the map has to outlive the blows that count into it.
  for (const char* id : {"k1", "k2", "k3", "k4", "k40"})
    f->hitModel->GetHitVO(id)->AddHitEvent([&landed, id] { ++landed[id]; }, false, false);
  // A press every 10 frames: each cut opens the next once it has struck.
  const auto chain = test::PressChain(f, dummy, {0.2f, 0.2f, 0.2f, 0.2f}, [this] { arena.Frames(1); });
  arena.Seconds(0.8);
  EXPECT_FALSE(chain.droppedOut);
  for (const char* id : {"k1", "k2", "k3", "k4", "k40"}) EXPECT_GE(landed[id], 1) << id;
  // Each strike of the record counts, so a whirl that hit only once would fail here though it
  // passed the check above.
  EXPECT_GE(landed["k4"], 2);  // the whirl cuts more than once
}

TEST_F(Ichigo, TheFlashStepTurnsIntoTheCutOnContactAndOpensTheWave) {
  auto [f, dummy] = Face(3);
  f->Main_Ctrler()->Skill1Control();
  RunUntil([&] { return Label(f) == "skill10"; }, 30);
  // The run above also ends at its frame limit, so the label is checked again before the test goes
  // on.
  ASSERT_EQ(Label(f), "skill10");
  // Taken after the step has turned into the cut, so the loss measured below belongs to the cut
  // and what follows it.
  int hp = dummy->hp();
  RunUntil([&] { return f->IsIdle(); });
  EXPECT_LT(dummy->hp(), hp);
  EXPECT_EQ(f->Main_Ctrler()->Action.skill1->label, "skill11");

  // A fresh opponent ahead of him, while the follow-up is still open.
  FighterMain* next = Add("P2", f->x() + 4);
  // Makes the newcomer the leader of P2 in place of the first opponent, who is still on the field.
  arena.game->GetTeam("P2")->SetLeader(next);
  arena.Frames(2);
  // The variable is used again, now for the newcomer's HP, so that damage to the first opponent
  // doesn't count.
  hp = next->hp();
  f->Main_Ctrler()->Skill1Control();
  arena.Seconds(1);
  EXPECT_LE(next->hp(), hp - 700);  // the low crescent burst on him
}

TEST_F(Ichigo, ThePinHoldsItsVictimOnTheFloorThenLaunchesIt) {
  auto [f, dummy] = Face(2.5f);
  // Jumps straight to the clip that the guard ends in, leaving out its loops.
  f->GoToAndPlay("辅助10");
  RunUntil([&] { return dummy->IsGrab(); }, 20);
  ASSERT_TRUE(dummy->IsGrab());
  EXPECT_EQ(dummy->grabType(), 2);
  EXPECT_TRUE(Enabled(f, "assk11"));
  // The blow's box stays shut while the hold's is open, so the catch comes first and the damage
  // later.
  EXPECT_FALSE(Enabled(f, "assk10"));
  RunUntil([&] { return !dummy->IsGrab(); }, 80);
  // A few frames for the launch to lift him; at the moment of release he may still be on the
  // floor.
  arena.Frames(3);
  EXPECT_GT(dummy->y(), 0);
}

// Called by himself, his card brings no body: he guards a few seconds, then pins the foe before him and cuts him up
// out of the hold. His move list brings no assists, so this is where the pin and its cuts are reached.
TEST(IchigoCard, HisOwnCardGuardsThenPinsAndCutsTheFoeBeforeHim) {
  test::RoleDuel d("Roles/Ichigo/Ichigo", 2.5f);
  ASSERT_TRUE(d.role);
  auto card = Resources::Load<Template>("Roles/Assister_Ichigo/Assister_Ichigo");
  ASSERT_TRUE(card);
  // The script is a raw pointer into the card's template, so the card has to stay in scope for as
  // long as it is used.
  auto* script =
      dynamic_cast<Assister_Ichigo*>(card->root->GetComponent<FighterAttackerCtrler>()->GetFighterAttackerDisplay());
  ASSERT_NE(script, nullptr);
  // False means that no body is to be brought in; the call itself has started the move on the
  // fighter.
  EXPECT_FALSE(script->OnUseAssister(d.fighter));
  d.Run(0.1f);
  EXPECT_EQ(d.fighter->animator()->currentLabel(), "辅助");
  // Long enough for the guard's loops, the pin and its cuts together, with time to return to idle.
  d.Run(7);
  for (const char* id : {"assk10", "assk120", "assk121"}) EXPECT_TRUE(d.Landed(std::string("Ichigo/") + id)) << id;
  EXPECT_TRUE(d.fighter->IsIdle());
}

TEST_F(Ichigo, AHitDuringHisShieldLandsAsUsual) {
  auto [f, other] = Face(2.5f);
  // The shield state is switched on directly. It must neither absorb the blow nor keep him from
  // being staggered, hence a check on his HP and one on his hurt state.
  Script(f)->SetShield(1);
  int hp = f->hp();
  other->Main_Ctrler()->AttackControl();
  arena.Seconds(0.3);
  EXPECT_LT(f->hp(), hp);
  EXPECT_TRUE(f->IsHurting());
}

}  // namespace
}  // namespace rift
