// 岩隐刀忍 from his real template: his records, his chain, every skill, and which of his blows find a foe lying
// on the floor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "roster/role_duel.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

constexpr const char* kRole = "Roles/StoneNinja/StoneNinja";

TEST(StoneNinja, DefinesHisRecordsInTableOrderFromTheRostersUsualRecord) {
  test::RoleDuel d(kRole, 3);
  ASSERT_TRUE(d.role);
  const HitModel& m = *d.fighter->hitModel;
  EXPECT_EQ(test::RecordIds(m.hitList), (std::vector<std::string>{"k1", "zhao1", "k2", "k3", "k4", "k5", "zhao2",
                                                                  "zhao21", "bs1", "bs2", "aoyi1", "aoyi2"}));
  // The slash and the throw as his first two rows give them; what a row leaves out is the usual record's (air
  // knock-back taking the ground one, a sweep, a full second of hurt).
  // clang-format off
  test::ExpectHitRows(m, {
      {.id = "k1", .power = 150, .level = 1, .hitX = 12, .hitY = 0, .airX = 12, .airY = 6, .hurt = 0.5f, .rehit = 0.3f,
       .sweep = false},
      {.id = "zhao1", .power = 150, .level = 1, .hitX = 8, .hitY = 0, .airX = 8, .airY = 6, .hurt = 1, .rehit = 0.3f,
       .sweep = true},
      {.id = "zhao2", .power = 160, .level = 2, .rehit = 0.07f, .sweep = true},
      {.id = "aoyi2", .power = 1200, .level = 3, .hitY = 20, .airY = 20, .zoom = 0.08f},
  });
  // clang-format on
  EXPECT_EQ(m.GetHitVO("k1")->beHitEffectID, 20);
  EXPECT_EQ(m.GetHitVO("zhao1")->beHitEffectID, 20);
}

TEST(StoneNinja, TheChainIsOneComboOnAStandingOpponent) {
  test::RoleDuel d(kRole, 2.0f);
  ASSERT_TRUE(d.role);
  const int hp = d.foe->hp();
  const auto chain = d.PressChain({0.2f, 0.2f, 0.2f, 0.2f, 0.2f});
  EXPECT_TRUE(chain.startedNothing.empty()) << "step " << chain.startedNothing.front() << " did not start";
  EXPECT_FALSE(chain.droppedOut);
  d.Run(1.5f);
  for (const char* id : {"k1", "k2", "k3", "k4", "k5"}) EXPECT_TRUE(d.Landed(std::string("StoneNinja/") + id)) << id;
  EXPECT_LT(d.foe->hp(), hp - 800);
  EXPECT_TRUE(d.fighter->IsIdle());
}

TEST(StoneNinja, EverySkillLandsEachOfItsBlowsAndHandsControlBack) {
  test::ExpectEveryMoveLands({
      {"the thrown knife, from across the stage", kRole, 7, 0, &FighterMainCtrler::Skill1Control, {"StoneNinja/zhao1"}},
      {"the spikes and the tall last one",
       kRole,
       4.5f,
       0,
       &FighterMainCtrler::Skill2Control,
       {"StoneNinja/zhao2", "StoneNinja/zhao21"}},
      {"the wall, and the wall shoved through",
       kRole,
       2.8f,
       100,
       &FighterMainCtrler::Skill3Control,
       {"StoneNinja/bs1", "StoneNinja/bs2"}},
      {"the boulders and the great one",
       kRole,
       5,
       400,
       &FighterMainCtrler::Skill4Control,
       {"StoneNinja/aoyi1", "StoneNinja/aoyi2"},
       nullptr,
       0,
       6},
  });
}

// The thrown knife skims the floor and strikes a foe lying there; the chain's first slash passes over him.
TEST(StoneNinja, OnlyTheThrownKnifeFindsAFoeLyingDown) {
  struct Case {
    const char* what;
    float distance;
    void (FighterMainCtrler::*key)();
    const char* record;
    bool lands;
  } cases[] = {
      {"the thrown knife", 5, &FighterMainCtrler::Skill1Control, "StoneNinja/zhao1", true},
      {"the first slash", 1.8f, &FighterMainCtrler::AttackControl, "StoneNinja/k1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::RoleDuel d(kRole, c.distance);
    ASSERT_TRUE(d.role);
    d.foe->FallGround();
    d.Run(0.1f);
    ASSERT_EQ(d.foe->actionState(), kStateDown);
    const int hp = d.foe->hp();
    (d.fighter->Main_Ctrler()->*c.key)();
    d.Run(0.6f);
    EXPECT_EQ(d.Landed(c.record), c.lands);
    EXPECT_EQ(d.foe->hp() < hp, c.lands);
  }
}

}  // namespace
}  // namespace rift
