// 佐助's script and attack objects on his real template against a plain opponent: his records, the lion combo's
// flag and its branches, the chidori's gate and its dive, the floor blast armed by the heel, and the fire dragon's
// loop and carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_fixture.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_get_qi.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "roster/naruto/fighter_sasuke.h"
#include "roster/naruto/sasuke_attackers.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

struct SasukeArena {
  test::Arena arena;
  std::shared_ptr<Template> role = Resources::Load<Template>("Roles/Sasuke/Sasuke");
  FighterMain* sasuke = nullptr;
  FighterMain* foe = nullptr;

  // 佐助 on the left facing right, and another of him `distance` ahead unless told otherwise.
  explicit SasukeArena(float distance = 2, bool withFoe = true) {
    if (!role) return;
    sasuke = arena.Place(*role->root, "P1");
    sasuke->SetPos(0, 0, 0);
    if (withFoe) {
      foe = arena.Place(*role->root, "P2");
      foe->SetPos(distance, 0, 0);
    }
    arena.Frames(2);
    sasuke->FaceTo(1);
    if (foe) foe->FaceTo(-1);
  }

  Fighter_Sasuke* script() const { return dynamic_cast<Fighter_Sasuke*>(sasuke->GetFighterDisplay()); }
  HitModel& model() const { return *sasuke->hitModel; }
  std::string label() const { return sasuke->animator()->currentLabel(); }
  // Switches one record's box on for a few steps against the opponent standing in it.
  void Strike(const char* id, int steps = 3) {
    sasuke->GetCtrler()->EnableBoxVO(id);
    arena.Frames(steps);
    sasuke->GetCtrler()->DisableBoxVO(id);
  }
  int Count(const std::string& templateName) const {
    return static_cast<int>(std::count_if(
        arena.game->FighterList.begin(), arena.game->FighterList.end(),
        [&](const auto& ref) { return ref && ref->FighterObject && ref->FighterObject->name() == templateName; }));
  }
  FighterAttacker* Find(const std::string& templateName) const {
    for (const auto& ref : arena.game->FighterList)
      if (ref && ref->FighterObject && ref->FighterObject->name() == templateName)
        return dynamic_cast<FighterAttacker*>(ref.get());
    return nullptr;
  }
};

TEST(Sasuke, RecordsFollowTheUsualRecordInTableOrder) {
  SasukeArena a;
  ASSERT_TRUE(a.role);
  EXPECT_EQ(test::RecordIds(a.model().hitList),
            (std::vector<std::string>{"k1", "k2", "k3", "k3_1", "k4", "touch", "fire", "t1", "t2", "t3", "c2", "c1"}));
  std::vector<std::string> pushes;
  for (auto& box : a.model().repelVOs) pushes.push_back(box->id);
  EXPECT_EQ(pushes, (std::vector<std::string>{"zh2rep", "ta1"}));

  // Air values of 0.11 take the ground ones; a row that says nothing of sweeping sweeps.
  // clang-format off
  test::ExpectHitRows( a.model(),{
      {.id = "k1", .power = 130, .level = 1, .hitX = 6, .hitY = 0, .airX = 6, .airY = 10, .hurt = 0.5f,
       .sweep = false},
      {.id = "k3_1", .power = 100, .level = 1, .hitX = 15, .hitY = 0, .airX = 15, .airY = 14, .hurt = 0.7f,
       .sweep = true},
      {.id = "k4", .power = 170, .level = 1, .hitX = 15, .hitY = 20, .airX = 15, .airY = 20, .hurt = 1,
       .sweep = false},
      {.id = "touch", .power = 0, .level = 2, .hitX = 0, .hitY = 0, .airX = 0, .airY = 0, .hurt = 1, .sweep = true},
      {.id = "t3", .power = 500, .level = 2, .hitX = 0, .hitY = -50, .airX = 0, .airY = -50, .hurt = 0.5f,
       .sweep = false},
      {.id = "c1", .power = 250, .level = 2, .hitX = 0, .hitY = 5, .airX = 0, .airY = 5, .hurt = 1, .sweep = true}
  });
  // clang-format on
  auto labels = [&](const char* group) { return a.sasuke->hitGetQiCtrler()->GetHitGetQiVO(group)->labels(); };
  EXPECT_EQ(labels("skill1"), (std::vector<std::string>{"t1", "t2", "t3"}));
  EXPECT_EQ(labels("skill2"), (std::vector<std::string>{"c2", "c1"}));
  // Skill 2's later labels are free, and do not start its cooldown again.
  FighterSkill& skill2 = *a.sasuke->Main_Ctrler()->Action.skill2;
  EXPECT_TRUE(skill2.isSegmentSkill);
  EXPECT_FALSE(skill2.isSegmentSkillUseResetCD);
}

TEST(Sasuke, TheChidoriFollowUpOpensOnlyWhenSkillTwoIsFullyCooledDown) {
  SasukeArena a;
  ASSERT_TRUE(a.role);
  FighterSkill& skill2 = *a.sasuke->Main_Ctrler()->Action.skill2;
  const std::string base = skill2.label;
  skill2.CD = 0.01f;
  a.script()->ld();
  EXPECT_EQ(skill2.label, base);
  skill2.CD = 0;
  a.script()->ld();
  EXPECT_EQ(skill2.label, Fighter_Sasuke::kLionChidori);
}

TEST(Sasuke, OnlyEffectiveLionBlowsCarryTheComboOn) {
  // Armour the blows cannot break: they land, but the flag stays down, the follow-up does nothing and the branch
  // returns him to idle.
  SasukeArena blocked;
  ASSERT_TRUE(blocked.role);
  blocked.foe->AddArmor(4);
  for (const char* id : {"t1", "t2", "t3"}) blocked.Strike(id);
  EXPECT_TRUE(blocked.model().GetHitVO("t1")->isHit);
  EXPECT_FALSE(blocked.script()->isHitTarget());
  blocked.sasuke->SetActionState(kStateSkill1);
  glm::vec3 before = blocked.sasuke->GetPos();
  blocked.script()->LianDan();
  EXPECT_EQ(blocked.sasuke->GetPos(), before);
  EXPECT_NE(blocked.label(), Fighter_Sasuke::kLionHit);
  blocked.script()->beIdle();
  EXPECT_TRUE(blocked.sasuke->IsIdle());

  // An effective rising kick: the follow-up takes the flag, and he stands two units past the foe in his own
  // facing, above him, turned to face him from the far side.
  SasukeArena landed(2);
  landed.Strike("t1");
  ASSERT_TRUE(landed.script()->isHitTarget());
  landed.script()->LianDan();
  EXPECT_FALSE(landed.script()->isHitTarget());
  EXPECT_EQ(landed.label(), Fighter_Sasuke::kLionHit);
  EXPECT_FLOAT_EQ(landed.sasuke->x(), landed.foe->x() + 2);
  EXPECT_FLOAT_EQ(landed.sasuke->y(), landed.foe->y() + 2);
  EXPECT_EQ(landed.sasuke->direct(), -1);

  // The branch lets the clip run on once, and only once, per landed blow.
  landed.script()->OnHitTarget();
  landed.sasuke->SetActionState(kStateSkill1);
  landed.script()->beIdle();
  EXPECT_FALSE(landed.sasuke->IsIdle());
  landed.script()->beIdle();
  EXPECT_TRUE(landed.sasuke->IsIdle());
}

TEST(Sasuke, EachLandedHeelBlastsTheFloorUnderTheFoeWhenHeLandsStillReeling) {
  struct Case {
    const char* name;
    int heels;
    bool recovers;  // the foe is back on his feet before he touches the floor
    int blasts;
  };
  for (const Case& c : {Case{"one heel", 1, false, 1}, Case{"two heels before the landing", 2, false, 2},
                        Case{"recovered in the air", 1, true, 0}}) {
    SasukeArena a(2);
    ASSERT_TRUE(a.role);
    a.sasuke->SetApplyG(false);
    for (int i = 0; i < c.heels; ++i) {
      // Both high over the floor, the foe a little deeper than 佐助.
      a.sasuke->SetPos(0, 8, 0);
      a.foe->SetPos(2, 8, 0.4f);
      a.Strike("t3", 2);
      a.sasuke->hitModel->ClearHit();
    }
    EXPECT_TRUE(a.script()->isHitTarget()) << c.name;
    if (c.recovers) a.foe->Main_Ctrler()->Idle();
    a.sasuke->SetPos(-6, 0, 0);  // well away, so the blast is plainly not at his feet
    a.foe->SetPos(2, 2, 0.4f);
    int most = 0;
    for (int i = 0; i < 30; ++i) {
      a.arena.Frames(1);
      most = std::max(most, a.Count("TouchFloor"));
      if (FighterAttacker* blast = a.Find("TouchFloor")) {
        EXPECT_NEAR(blast->x(), a.foe->x(), 0.5f) << c.name;
        EXPECT_FLOAT_EQ(blast->z(), 0.4f) << c.name;
      }
    }
    EXPECT_EQ(most, c.blasts) << c.name;
  }
}

TEST(Sasuke, TheChidoriDiveRisesOverTheFoeAndStrikesWhereHeLands) {
  SasukeArena a(5);
  ASSERT_TRUE(a.role);
  a.foe->SetPos(5, 0, 0.3f);
  a.script()->OnHitTarget();
  a.sasuke->SetApplyG(false);
  // Using skill 2 under the dive's label runs the dive.
  a.script()->OnUsedSkill(a.sasuke->Main_Ctrler()->Action.skill2.get(), Fighter_Sasuke::kLionChidoriDive);
  EXPECT_FALSE(a.script()->isHitTarget());
  EXPECT_FLOAT_EQ(a.sasuke->x(), 5);
  EXPECT_FLOAT_EQ(a.sasuke->z(), 0.3f);
  EXPECT_NEAR(a.sasuke->y(), 15, 0.01f);
  a.sasuke->SetVelocity(0, -40, 0);
  for (int i = 0; i < 40 && a.label() != Fighter_Sasuke::kLionChidoriLand; ++i) a.arena.Frames(1);
  EXPECT_EQ(a.label(), Fighter_Sasuke::kLionChidoriLand);
  EXPECT_TRUE(a.sasuke->isApplyG());
  EXPECT_TRUE(a.model().GetHitVO("c1")->Box()->colliderEnabled());
  EXPECT_EQ(a.Count("LeiQiangDi"), 1);
  EXPECT_EQ(a.Count("LandFlash"), 1);
}

TEST(Sasuke, TheLionDropLandsIntoItsRecovery) {
  SasukeArena a(6);
  ASSERT_TRUE(a.role);
  a.sasuke->SetPos(0, 3, 0);
  a.sasuke->FaceTo(-1);
  a.script()->OnHitTarget();
  a.script()->fallDown(-20);
  EXPECT_EQ(a.sasuke->Velocity(), glm::vec3(5, -20, 0));
  for (int i = 0; i < 30 && a.label() != Fighter_Sasuke::kLionLand; ++i) a.arena.Frames(1);
  EXPECT_EQ(a.label(), Fighter_Sasuke::kLionLand);
  EXPECT_FALSE(a.script()->isHitTarget());
  EXPECT_FLOAT_EQ(a.sasuke->Damping().x, 1);
}

TEST(Sasuke, WithoutAnOpponentHisEventsDoNoHarm) {
  SasukeArena a(0, false);
  ASSERT_TRUE(a.role);
  Fighter_Sasuke* s = a.script();
  s->OnHitTarget();
  s->BounceHit();
  EXPECT_EQ(a.Count("TouchFloor"), 0);
  s->LianDan();
  s->Cha();
  EXPECT_NEAR(a.sasuke->y(), 15, 0.01f);
  for (int i = 0; i < 80 && a.label() != Fighter_Sasuke::kLionChidoriLand; ++i) a.arena.Frames(1);
  EXPECT_EQ(a.label(), Fighter_Sasuke::kLionChidoriLand);
}

// ---- the fire dragon ----

struct Dragon : SasukeArena {
  FighterAttacker* dragon = nullptr;
  Attacker_HuoLong* script = nullptr;
  explicit Dragon(float foeAt) : SasukeArena(foeAt) {
    if (!role) return;
    dragon = sasuke->GetCtrler()->AddAttacker(3);
    script = dragon ? dragon->FighterObject->GetComponentInChildren<Attacker_HuoLong>() : nullptr;
  }
};

TEST(SasukeDragon, AnEmptyLoopClimbsCurlsBackAndDivesToTheFloor) {
  Dragon d(-30);  // nobody in its way
  ASSERT_TRUE(d.script);
  Ref<FighterAttacker> dragon = d.dragon;
  d.arena.Frames(1);
  // From (50, 15): 25 steps forward and up to (0, 27.5), 11 over the top to (-27.5, 0), 12 falling back to
  // (2.5, -30), then the dive ahead.
  for (int step = 1; step < 25; ++step) d.arena.Frames(1);
  EXPECT_NEAR(d.script->velocity().x, 0, 1e-3f);
  EXPECT_NEAR(d.script->velocity().y, 27.5f, 1e-3f);
  d.arena.Frames(11);
  EXPECT_NEAR(d.script->velocity().x, -27.5f, 1e-3f);
  EXPECT_NEAR(d.script->velocity().y, 0, 1e-3f);
  d.arena.Frames(12);
  EXPECT_NEAR(d.script->velocity().x, 2.5f, 1e-3f);
  EXPECT_NEAR(d.script->velocity().y, -30, 1e-3f);
  EXPECT_FALSE(d.script->isBoom());
  for (int i = 0; i < 120 && dragon && !d.script->isBoom(); ++i) d.arena.Frames(1);
  ASSERT_TRUE(dragon);
  EXPECT_TRUE(d.script->isBoom());
  EXPECT_EQ(dragon->animator()->currentLabel(), "爆炸");
  EXPECT_FLOAT_EQ(dragon->fighterTransform()->localRotation, 0);
}

TEST(SasukeDragon, ItCarriesTheFoeItCaughtAndLetsHimGoWhenHeRecovers) {
  Dragon d(2.5f);
  ASSERT_TRUE(d.script);
  d.foe->FaceTo(1);  // facing the same way as the dragon
  for (int i = 0; i < 10 && !d.script->CatchTarget; ++i) d.arena.Frames(1);
  ASSERT_TRUE(d.script->CatchTarget);
  EXPECT_EQ(d.foe->direct(), -1);  // turned to face the dragon
  EXPECT_FALSE(d.dragon->hitModel->GetHitVO("catch")->Box()->colliderEnabled());
  d.arena.Frames(5);
  // Put on the dragon each step before the dragon's own step moves it on.
  EXPECT_NEAR(d.foe->x(), d.dragon->x(), 1.2f);
  EXPECT_NEAR(d.foe->y(), d.dragon->y(), 1.2f);
  EXPECT_FLOAT_EQ(d.foe->fighterTransform()->localRotation, d.dragon->fighterTransform()->localRotation);

  // Back on his feet in mid-flight: let go, his rotation as it was, and the dragon flies on.
  d.foe->Main_Ctrler()->Idle();
  d.arena.Frames(1);
  EXPECT_FALSE(d.script->CatchTarget);
  EXPECT_FLOAT_EQ(d.foe->fighterTransform()->localRotation, 0);
  EXPECT_FALSE(d.script->isBoom());
}

}  // namespace
}  // namespace rift
