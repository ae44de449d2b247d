// 路飞 as shipped: his template, clips and script together, on the fighter fixture's small fight.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "control/input/fighter_control.h"
#include "control/input/input_ctrl.h"
#include "engine/anim/animator.h"
#include "engine/scene/template.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/effects/fighter_effecter.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/hits/hit_vo.h"
#include "roster/others/fighter_luffy.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

class Luffy : public test::RoleFight {
 protected:
  Luffy() : RoleFight("Roles/Luffy/Luffy") {}

  static Fighter_Luffy* Script(FighterMain* f) { return dynamic_cast<Fighter_Luffy*>(f->GetFighterDisplay()); }
  // The skill-2 key of his side, held or let go.
  static void HoldSkill2(FighterMain* f, bool held) {
    // A fighter placed by a test may have no key set yet, so one is made on first use. The flag is
    // written straight into it and stays as set until the next call.
    FighterControl* control = f->GetFighterControl();
    if (!control->Key) control->Key = std::make_unique<InputCtrl>("P1");
    control->Key->skill2.isPressing = held;
  }
};

TEST_F(Luffy, DefinesHisRecordsInTableOrderFromTheRostersUsualRecord) {
  FighterMain* f = Add("P1", 0);
  arena.Frames(1);
  HitModel& m = *f->hitModel;
  // Compares whole lists, so a record added, dropped or moved fails here even if its values are
  // right.
  EXPECT_EQ(test::RecordIds(m.hitList),
            (std::vector<std::string>{"k1",   "k2",   "k3",   "k31",   "k4",    "k41",   "k5",
                                      "sk10", "sk11", "sk12", "sk110", "sk111", "sk20",  "sk21",
                                      "sk22", "air",  "sk30", "sk31",  "sk40",  "sk410", "sk411"}));
  // Air values the row leaves out take the ground ones; a row that says nothing of sweeping sweeps.
  // clang-format off
  test::ExpectHitRows( m,{
      {.id = "k1", .power = 100, .breakArmor = 1, .airX = 6, .airY = 8, .hurt = 0.55f, .sweep = false},
      {.id = "k31", .power = 220, .breakArmor = 2, .airX = 10, .airY = 20, .hurt = 1, .sweep = false},
      {.id = "k4", .power = 60, .breakArmor = 1, .airX = 20, .airY = 5, .hurt = 0.6f, .sweep = true},
      {.id = "sk110", .power = 650, .breakArmor = 4, .airX = 0, .airY = 5, .hurt = 0.55f, .sweep = false},
      {.id = "air", .power = 150, .breakArmor = 4, .airX = 0, .airY = 0, .hurt = 1, .sweep = false},
      {.id = "sk411", .power = 1850, .breakArmor = 4, .airX = 75, .airY = 15, .hurt = 1, .sweep = true}
  });
  // clang-format on
  EXPECT_FLOAT_EQ(m.GetHitVO("sk410")->screenShakeX, 0.1f);  // one magnitude for both axes
  // The pushes and pulls start from the roster's usual push and pull.
  ASSERT_EQ(m.repelVOs.size(), 2u);
  // The pushes are read by position, so their order counts as well; the pulls below are looked up
  // by id.
  EXPECT_EQ(m.repelVOs[0]->id, "sk200");
  EXPECT_EQ(m.repelVOs[0]->speed, glm::vec2(1, 0));
  EXPECT_FALSE(m.repelVOs[0]->isJustHitHurting);
  EXPECT_EQ(m.repelVOs[1]->speed, glm::vec2(1.5f, 0));
  ASSERT_EQ(m.attactVOs.size(), 3u);
  EXPECT_EQ(m.GetAttractVO("attact")->breakArmor, 4);
  EXPECT_FALSE(m.GetAttractVO("attact")->isSweep);
  EXPECT_EQ(m.GetAttractVO("attact1")->breakArmor, 3);
  // This pull has no speed and takes only a foe who is already hurting: it holds him in place
  // instead of drawing him in. The long punch uses it for its grab.
  EXPECT_TRUE(m.GetAttractVO("attact2")->isJustHitHurting);
  EXPECT_EQ(m.GetAttractVO("attact2")->speed, glm::vec3(0));
}

TEST_F(Luffy, TheWindUpOfSkillTwoReleasesOnTheKeyOrTheFullLevelAndDropsWhenHurt) {
  enum class Then { LetGo, HoldOn, GetHit };
  struct Case {
    Then then;
    const char* release;  // nothing for no release
    // What the release adds to skill 2's cooldown, on top of the ordinary one from the press.
    float extraCD;
  };
  for (const Case& c : {Case{Then::LetGo, "招20", 0}, Case{Then::HoldOn, "招2长按", Fighter_Luffy::kFullChargeCD},
                        Case{Then::GetHit, nullptr, 0}}) {
    auto [f, other] = Face(9);
    // The key must be down before the skill starts, or the wind-up could find it released and let
    // go at once.
    HoldSkill2(f, true);
    f->Main_Ctrler()->Skill2Control();
    ASSERT_EQ(Label(f), "招2蓄力");
    FighterSkill& skill2 = *f->Main_Ctrler()->Action.skill2;
    float cd = skill2.CD;
    arena.Frames(5);
    // The level is still 0 this early, so letting go now must give the plain release and not the
    // full one.
    EXPECT_EQ(Script(f)->storageLevel, 0);
    if (c.then == Then::LetGo) HoldSkill2(f, false);
    if (c.then == Then::GetHit) {
      f->DoHurtStand(true);  // a blow heavy enough to break his wind-up's armour
      ASSERT_TRUE(f->IsHurting());
    }
    // The full level comes near the end of the wind-up clip; the release the frame after the key or the level.
    RunUntil([&] { return Label(f) != "招2蓄力" && Label(f) != "受击1" && Label(f) != "受击2"; }, 60);
    if (c.release) {
      EXPECT_EQ(Label(f), c.release);
      // cd was read at the press, many frames before the release, hence the wide margin.
      EXPECT_NEAR(skill2.CD, cd + c.extraCD, 1.2f) << c.release;
      // The level outlives the release, since the double palm still needs it when it lands to
      // decide on the follow-up.
      EXPECT_EQ(Script(f)->storageLevel, c.then == Then::HoldOn ? 1 : 0);
    } else {
      // The key is still held in this case. The extra time shows that neither the key nor the
      // level brings a late release once the blow has broken the wind-up.
      arena.Seconds(1.5);
      EXPECT_NE(Label(f), "招20");
      EXPECT_NE(Label(f), "招2长按");
      EXPECT_FALSE(f->currentAction() == "招20" || f->currentAction() == "招2长按");
    }
    Remove({f, other});
  }
}

TEST_F(Luffy, OnlyAFullyWoundDoublePalmOpensItsFollowUp) {
  for (int level : {0, 1}) {
    auto [f, dummy] = Face(3.5f);
    // The level is set by hand and the clip played directly, which skips the wind-up and leaves
    // the level as the one difference between the two runs.
    Script(f)->storageLevel = level;
    f->GoToAndPlay("招2长按", 0, true);
    RunUntil([&] { return dummy->IsHurting(); }, 20);
    // RunUntil also stops at its frame limit, so the condition is asserted again after it.
    ASSERT_TRUE(dummy->IsHurting());
    // The landed palm changes what the attack key plays, but only with a level above 0. At level 0
    // the key keeps its own label.
    EXPECT_EQ(f->Main_Ctrler()->Action.attack->label == "招2命中", level > 0) << level;
    if (level > 0) {
      // Pressed in time: the grab slams him down and holds him, and the dive lands as he bounces up.
      f->Main_Ctrler()->AttackControl();
      EXPECT_EQ(Label(f), "招2命中");
      RunUntil([&] { return dummy->IsGrab(); }, 20);
      ASSERT_TRUE(dummy->IsGrab());
      EXPECT_EQ(dummy->grabType(), 2);
      EXPECT_EQ(dummy->grabAttractVO.get(), nullptr);  // held by no pull
      // Taken while he is held, so the palm's damage is already in it and any further loss comes
      // from the follow-up.
      int hp = dummy->hp();
      RunUntil([&] { return f->IsIdle(); });
      EXPECT_LT(dummy->hp(), hp);
      // Either sign will do: the blow's hit flag, or a loss of at least 450 hp since the grab.
      EXPECT_TRUE(f->hitModel->GetHitVO("sk22")->isHit || dummy->hp() <= hp - 450);
    }
    Remove({f, dummy});
  }
}

TEST_F(Luffy, TheLongPunchFlingsHimInToHoldTheFoeAndLaunchHim) {
  auto [f, dummy] = Face(6);
  f->Main_Ctrler()->Skill1Control();
  RunUntil([&] { return Label(f) == "招10"; }, 60);
  ASSERT_EQ(Label(f), "招10");
  RunUntil([&] { return Label(f) == "招11命中"; }, 40);
  ASSERT_EQ(Label(f), "招11命中");
  ASSERT_TRUE(dummy->IsGrab());
  // A different hold from the slam of skill 2's follow-up, which is type 2.
  EXPECT_EQ(dummy->grabType(), 0);
  EXPECT_EQ(dummy->grabSelfFighter.get(), f);
  EXPECT_EQ(dummy->grabAttractVO.get(), f->hitModel->GetAttractVO("attact2"));
  // Read once the hold has begun, so the 500 below does not count what the punch itself took.
  int hp = dummy->hp();
  RunUntil([&] { return f->IsIdle(); });
  EXPECT_LE(dummy->hp(), hp - 500);  // the launch
  EXPECT_FALSE(dummy->IsGrab());
}

TEST_F(Luffy, TheUltimatesFollowUpCatchesUpOnlyWithAHurtFoeOrALandedBlow) {
  struct Case {
    const char* name;
    // hurt needs opponent to be true as well, since the hurt case acts on the opponent directly.
    bool opponent, hurt;
  };
  for (const Case& c : {Case{"hurt", true, true}, Case{"standing unhurt after a miss", true, false},
                        Case{"no opponent", false, false}}) {
    // Placed with Add instead of Face, because one case has no opponent at all.
    FighterMain* f = Add("P1", 0);
    arena.game->GetTeam("P1")->SetLeader(f);
    FighterMain* other = nullptr;
    if (c.opponent) {
      other = Add("P2", 20);
      // Set off in depth too, so that catching up has to change z as well as x.
      other->SetZ(-2);
      arena.game->GetTeam("P2")->SetLeader(other);
    }
    arena.Frames(2);
    // Raised by 1 to show that catching up leaves his height alone.
    f->SetPos(0, 1, 0);
    if (c.hurt) other->DoHurtStand(true);
    Script(f)->Skill4Follow();
    if (c.hurt) {
      // He stops short of the foe by the follow distance, on the side he came from, and so faces
      // right.
      EXPECT_FLOAT_EQ(f->x(), 20 - Fighter_Luffy::kFollowDistance) << c.name;
      EXPECT_FLOAT_EQ(f->z(), -2) << c.name;
      EXPECT_FLOAT_EQ(f->y(), 1) << c.name;
      EXPECT_EQ(f->direct(), 1) << c.name;
    } else {
      EXPECT_FLOAT_EQ(f->x(), 0) << c.name;
      EXPECT_FLOAT_EQ(f->z(), 0) << c.name;
    }
    // other is null in the case without an opponent.
    Remove({f, other});
  }
}

TEST_F(Luffy, TheUltimatesBarragePinsItsVictimToTheFloorAndReelsHimIn) {
  auto [f, dummy] = Face(3);
  // Moved further out and two units up, so the pull has both a distance to close and a height to
  // bring down to 0.
  dummy->SetPos(8, 2, 0);
  f->GetCtrler()->EnableBoxVO("sk410");
  RunUntil([&] { return dummy->IsGrab(); }, 20);
  ASSERT_TRUE(dummy->IsGrab());
  EXPECT_EQ(dummy->grabType(), 2);
  EXPECT_EQ(dummy->grabAttractVO.get(), f->hitModel->GetAttractVO("attact1"));
  arena.Frames(3);
  EXPECT_NEAR(dummy->x(), f->x() + 2.3f, 0.3f);  // drawn in to the pull's place
  EXPECT_FLOAT_EQ(dummy->y(), 0);
}

TEST_F(Luffy, TheBasicChainIsATrueComboOnAStandingOpponent) {
  auto [f, dummy] = Face(2.2f);
  // Counts landed blows by record id; the hit events below write to it.
  std::map<std::string, int> landed;
  for (const char* id : {"k1", "k2", "k3", "k31", "k4", "k41", "k5"})
    f->hitModel->GetHitVO(id)->AddHitEvent([&landed, id] { ++landed[id]; }, false, false);
  // A press every 10 frames: each blow opens the next once it has struck.
  const auto chain = test::PressChain(
      f, dummy, std::vector<float>(8, 0.2f), [this] { arena.Frames(1); }, [&landed] { return landed["k5"] > 0; });
  // Lets the last blow play out, as he must be standing idle again at the end.
  arena.Seconds(0.8);
  EXPECT_FALSE(chain.droppedOut);
  // At least once, since a record may strike more than once in a single blow.
  for (const char* id : {"k1", "k2", "k3", "k31", "k4", "k41", "k5"}) EXPECT_GE(landed[id], 1) << id;
  EXPECT_TRUE(f->IsIdle());
}

TEST_F(Luffy, TheGroundMarkLaysItsCrackAheadOfItselfAtDepthZero) {
  // Run for both facings, because the offset has to mirror: 0.6 to the right of the mark when he
  // faces right, 0.6 to the left when he faces left.
  for (int facing : {1, -1}) {
    auto [f, dummy] = Face(5);
    f->FaceTo(facing);
    FighterAttacker* mark = f->GetCtrler()->AddAttacker(0);
    ASSERT_NE(mark, nullptr);
    arena.Frames(1);  // its clip lays the crack as it starts
    FighterEffecter* crack = mark->object().GetComponentInChildren<FighterEffecter>();
    ASSERT_NE(crack, nullptr);
    // The crack is a child of the mark, so its world position is what can be compared with the
    // mark's x.
    glm::vec3 at = crack->object().WorldPosition();
    EXPECT_NEAR(at.x, mark->x() + 0.6f * static_cast<float>(facing), 0.05f) << facing;  // its clip lays it 0.6 ahead
    EXPECT_FLOAT_EQ(at.z, 0);
    arena.Seconds(1);
    Remove({f, dummy});
  }
}

TEST_F(Luffy, HisEntranceAndHisPosesAtTheRoundsEndHandBack) {
  auto [f, other] = Face(6);
  f->DoAppearAction(false);
  EXPECT_EQ(Label(f), "登场");
  // He cannot be hit during the entrance, and this must be given back when it ends or he would
  // stay unhittable in the fight.
  EXPECT_FALSE(f->isAllowBeHit());
  arena.Seconds(1.2);
  EXPECT_TRUE(f->IsIdle());
  EXPECT_TRUE(f->isAllowBeHit());
  // The losing pose follows the winning one on the same fighter, so it starts from the state the
  // first pose left him in.
  for (bool win : {true, false}) {
    if (win)
      f->DoWinAction();
    else
      f->DoLoseAction();
    arena.Seconds(1.5);
    EXPECT_EQ(f->actionState(), kStateAfterPose) << win;
  }
}

}  // namespace
}  // namespace rift
