// 阿飞 and his quicker form from their real templates: the intangibility his special move's plain label starts and
// what passes through him meanwhile, the palm strike it offers and the phasing skill that ends it, the swirl's
// hold (the follow-up it opens, the extra second that lengthens every victim's grab, nothing more once it has let
// go), the entrance and cut-in against his old rival, and what the quicker form changes.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/resources.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "fixtures/test_paths.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/roles/fighter_package.h"
#include "frontend/tower/trial_panels.h"
#include "match/team_vo.h"
#include "progression/records/role_save_data_group.h"
#include "roster/naruto/fighter_tobi.h"
#include "roster/naruto/tobi_attackers.h"
#include "roster/role_fixture.h"

namespace rift {
namespace tobi_test {

constexpr const char* kTobi = "Roles/Tobi/Tobi";
constexpr const char* kTobiBz = "Roles/Tobi_bz/Tobi_bz";
constexpr int kShenweiEntry = 0;
constexpr int kFireBallEntry = 4;

Fighter_Tobi* Script(FighterMain* f) { return dynamic_cast<Fighter_Tobi*>(f->GetFighterDisplay()); }

class Tobi : public test::RoleFight {
 protected:
  Tobi() : RoleFight(kTobi) {}

  // Opens the swirl on a foe three units ahead (where it follows him) and runs until it holds him.
  Attacker_Tobi_Shenwei* Swallow(FighterMain* f) {
    f->GetCtrler()->AddAttacker(kShenweiEntry);
    Fighter_Tobi* s = Script(f);
    RunUntil([&] { return s->IsShenweiHolding(); }, 60);
    return s->shenwei.get();
  }
  static std::string PieceLabel(const FighterAttackerDisplay* piece) {
    return piece->Attacker_Data->animator()->currentLabel();
  }
};

class TobiBz : public test::RoleFight {
 protected:
  TobiBz() : RoleFight(kTobiBz) {}
};

// Skill 3's base label names no state on either form: the press plays nothing and turns him intangible, with his
// meter full; half a second in, the key offers the palm strike, which costs no qi and ends the intangibility.
TEST_F(Tobi, TheSpecialMovesPlainLabelTurnsBothFormsIntangibleAndThenOffersThePalm) {
  for (const char* path : {kTobi, kTobiBz}) {
    SCOPED_TRACE(path);
    role = Resources::Load<Template>(path);
    ASSERT_TRUE(role);
    auto [f, foe] = Face(6);
    Fighter_Tobi* s = Script(f);
    ASSERT_NE(s, nullptr);
    FighterSkill* skill3 = f->Main_Ctrler()->Action.skill3.get();
    EXPECT_EQ(skill3->BaseLabel, "必杀");
    EXPECT_FALSE(f->IsHasLabelAction("必杀")) << "a state of that name would play instead of the intangibility";
    f->AddQi(300);
    f->Main_Ctrler()->Skill3Control();
    EXPECT_TRUE(s->IsIntangible());
    EXPECT_FLOAT_EQ(f->energy(), 1);
    EXPECT_FALSE(skill3->IsReady()) << "refused for the first half second";
    arena.Seconds(0.6);
    EXPECT_EQ(skill3->label, Fighter_Tobi::kPalmLabel);
    EXPECT_LT(f->energy(), 1) << "the meter drains while he is intangible";
    const float qi = f->qi();
    f->Main_Ctrler()->Skill3Control();
    EXPECT_EQ(Label(f), Fighter_Tobi::kPalmLabel);
    EXPECT_FLOAT_EQ(f->qi(), qi);
    EXPECT_FALSE(s->IsIntangible());
    EXPECT_FLOAT_EQ(f->energy(), 0);
    Remove({f, foe});
  }
}

// While intangible the foe's blows make no contact and his own body's pass through the foe, but what he throws
// still strikes; once he is solid again the foe's blow lands.
TEST_F(Tobi, WhileIntangibleOnlyHisThrownAttacksMakeContact) {
  auto [f, foe] = Face(1.6f);
  Fighter_Tobi* s = Script(f);
  f->AddQi(300);
  f->Main_Ctrler()->Skill3Control();
  ASSERT_TRUE(s->IsIntangible());
  const int hp = f->hp(), foeHp = foe->hp();
  foe->Main_Ctrler()->AttackControl();
  arena.Seconds(0.3);
  EXPECT_EQ(f->hp(), hp) << "the foe's slap passes through him";
  f->GetCtrler()->EnableBoxVO("k1");
  arena.Frames(3);
  f->GetCtrler()->DisableBoxVO("k1");
  EXPECT_EQ(foe->hp(), foeHp) << "his own slap passes through the foe";
  foe->SetPos(f->x() + 3 * static_cast<float>(f->direct()), 0, f->z());
  f->GetCtrler()->AddAttacker(kFireBallEntry);
  RunUntil([&] { return foe->hp() < foeHp; }, 60);
  EXPECT_LT(foe->hp(), foeHp) << "the fireball he throws still strikes";
  RunUntil([&] { return !s->IsIntangible(); }, 200);
  RunUntil([&] { return foe->IsIdle() && f->IsIdle(); }, 200);
  foe->SetPos(f->x() + 1.6f * static_cast<float>(f->direct()), 0, f->z());
  foe->Main_Ctrler()->SetDirectToTarget();
  const int solid = f->hp();
  foe->Main_Ctrler()->AttackControl();
  arena.Seconds(0.3);
  EXPECT_LT(f->hp(), solid);
}

// Skill 1 while intangible is the phasing rush; used so, it ends the intangibility and skill 1 cools for 5 s.
TEST_F(Tobi, TheIntangibleSkillOneIsThePhasingRushAndEndsTheIntangibility) {
  auto [f, foe] = Face(3);
  Fighter_Tobi* s = Script(f);
  f->AddQi(300);
  f->Main_Ctrler()->Skill3Control();
  f->Main_Ctrler()->Skill1Control();
  EXPECT_EQ(Label(f), "招10");
  EXPECT_FALSE(s->IsIntangible());
  EXPECT_NEAR(f->Main_Ctrler()->Action.skill1->CD, 5, 0.05f);
}

// With the swirl holding the foe, the chain's first press is the shove out of it; once the swirl has let go, the
// chain starts with the slap again.
TEST_F(Tobi, TheSwirlsHoldTurnsTheChainsFirstPressIntoTheShove) {
  auto [f, foe] = Face(3);
  // The swirl removes itself once it has let go, perhaps before he stands again.
  Ref<Attacker_Tobi_Shenwei> sw(Swallow(f));
  ASSERT_TRUE(sw);
  EXPECT_FALSE(foe->isAllowBeHit());
  f->Main_Ctrler()->AttackControl();
  EXPECT_EQ(Label(f), "砍4");
  bool ended = false;
  RunUntil(
      [&] {
        ended = ended || (sw && sw->isEnd);
        return ended && f->IsIdle();
      },
      200);
  ASSERT_TRUE(ended);
  f->Main_Ctrler()->AttackControl();
  EXPECT_EQ(Label(f), "砍1");
}

// The extra second of the fireball's follow-up lengthens the swirl and the victim's grab alike; on a swirl that
// has let its victim go it does nothing, so the swirl does not turn again and let him go a second time.
TEST_F(Tobi, TheExtraSecondLengthensEveryGrabAndIsRefusedOnceTheSwirlHasLetGo) {
  auto [f, foe] = Face(3);
  Fighter_Tobi* s = Script(f);
  Attacker_Tobi_Shenwei* sw = Swallow(f);
  ASSERT_NE(sw, nullptr);
  const float time = sw->time, grab = foe->grabTime();
  s->ShenWeiLoop();
  EXPECT_NEAR(sw->time, time + 1, 1e-4f);
  EXPECT_NEAR(foe->grabTime(), grab + 1, 0.05f);
  s->ShenWeiEnd(0);
  RunUntil([&] { return sw->isEnd; }, 30);
  ASSERT_TRUE(sw->isEnd);
  EXPECT_TRUE(foe->isAllowBeHit()) << "let out";
  s->ShenWeiLoop();
  EXPECT_EQ(PieceLabel(sw), "end");
  EXPECT_FLOAT_EQ(sw->time, 0);
}

// Against his old rival, in a duel, he enters by his own scene and gets the cut-in of its own; against anyone
// else, or in a wave mode, the ordinary ones.
TEST_F(Tobi, HisOldRivalGetsTheEntranceSceneAndTheCutInOfItsOwn) {
  struct Case {
    const char* name;
    const char* foeId;
    int mode;
    const char* entrance;
    bool special;
  };
  for (const Case& c : {Case{"the rival in a duel", Fighter_Tobi::kRivalId, 11, "登场彩蛋", true},
                        Case{"the rival in the endless waves", Fighter_Tobi::kRivalId, 31, "登场", true},
                        Case{"anyone else", "Naruto", 11, "登场", false}}) {
    SCOPED_TRACE(c.name);
    hub->GameMode = c.mode;
    auto [f, foe] = Face(6);
    foe->GetFighterData()->id = c.foeId;
    f->DoAppearAction(false);
    EXPECT_EQ(Label(f), c.entrance);
    const AoyiPictureData* picture = Script(f)->OnAoyiPicture(foe);
    EXPECT_EQ(picture, c.special ? f->GetCtrler()->SpecialAoyiPicture(0) : nullptr);
    Remove({f, foe});
  }
  // A template without a picture of its own for the rival falls back on the ordinary one.
  auto [f, foe] = Face(6);
  foe->GetFighterData()->id = Fighter_Tobi::kRivalId;
  f->GetCtrler()->aoyiPicture_Special.clear();
  EXPECT_EQ(Script(f)->OnAoyiPicture(foe), nullptr);
}

// The entrance's step to the rival's start: the place the rival was set up at, not where he stands now.
TEST_F(Tobi, TheEntranceStepGoesWhereTheRivalWasSetUp) {
  FighterMain* f = Add("P1", 0);
  Object* shell = arena.rt.CreateObject("P2", arena.game->GameState.get());
  shell->AddComponent<Rigidbody2D>();
  auto* rival = shell->AddComponent<FighterMain>();
  TeamVO* team = arena.game->GetTeamData("P2");
  team->AddMember(rival);
  arena.game->AddToFighterList(rival);
  rival->SetPos(6, 0, 0.4f);
  rival->Initialize(*role->root, team);
  arena.game->GetTeam("P1")->SetLeader(f);
  arena.game->GetTeam("P2")->SetLeader(rival);
  arena.Frames(2);
  rival->SetPos(2, 0, -0.5f);
  Script(f)->GoTargetAwakePos();
  EXPECT_FLOAT_EQ(f->x(), 6);
  EXPECT_FLOAT_EQ(f->z(), 0.4f);
}

// The quicker form: half a unit more speed, and his counter ready 2 s sooner than the first form's.
TEST_F(TobiBz, TheQuickerFormIsFasterAndHisCounterComesBackSooner) {
  float speed[2], counter[2];
  int i = 0;
  for (const char* path : {kTobi, kTobiBz}) {
    role = Resources::Load<Template>(path);
    ASSERT_TRUE(role);
    auto [f, foe] = Face(6);
    speed[i] = f->speed();
    f->AddQi(100);
    f->Main_Ctrler()->LocDoSpecialSkill();
    counter[i] = f->Main_Ctrler()->Action.specialSkill->CD;
    Remove({f, foe});
    ++i;
  }
  EXPECT_FLOAT_EQ(speed[1] - speed[0], Fighter_Tobi_bz::kExtraSpeed);
  EXPECT_NEAR(counter[0] - counter[1], Fighter_Tobi_bz::kCounterSooner, 1e-4f);
  EXPECT_GT(counter[1], 0);
}

// The quicker form is in the catalogue, shown, and locked for a new player; the tower's reward is what unlocks him.
TEST(TobiCatalogue, TheQuickerFormIsShownLockedUntilTheTowersRewardUnlocksHim) {
  Runtime rt;
  Resources::SetRoot(rift::testing::kBuildAssets);
  Object* pack = Resources::Load<Template>("Prefabs/FighterPack")->Instantiate(nullptr);
  ASSERT_NE(pack, nullptr);
  FighterPackage* catalogue = FighterPackage::I();
  ASSERT_NE(catalogue, nullptr);
  const FighterData* him = catalogue->GetFighterData(TrialRewardUI::kRewardFighter);
  ASSERT_NE(him, nullptr);
  EXPECT_TRUE(him->isAllowDisplay);
  EXPECT_FALSE(him->isDefaultUnlock);
  RoleSaveDataGroup roles;
  roles.UpdateData();
  RoleSaveData* record = roles.GetData("Fighter", TrialRewardUI::kRewardFighter);
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->isLocked);
  EXPECT_TRUE(roles.UnlockFighter(TrialRewardUI::kRewardFighter));
  EXPECT_FALSE(record->isLocked);
}

}  // namespace tobi_test
}  // namespace rift
