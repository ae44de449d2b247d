// 雨龙 from his real template against a standing opponent: the flash step's probe and where it puts him, his five
// arrows from their one table, the chain, every skill, and when an arrow bursts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_vo.h"
#include "roster/assists/charged_assists.h"
#include "roster/bleach/uryuu_attackers.h"
#include "roster/role_duel.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

constexpr const char* kUryuu = "Roles/Uryuu/Uryuu";

// Entries of his attack-object list.
enum UryuuEntry { kArrow = 0, kBigArrow = 1, kDownArrow = 2, kVolleyArrow = 3, kDropArrow = 4, kRain = 5 };

struct UryuuDuel : test::RoleDuel {
  explicit UryuuDuel(float distance, float qi = 0) : RoleDuel(kUryuu, distance, qi) {}

  // Spawns entry `n` of his list as his clips do, and lets its script start.
  FighterAttacker* Spawn(int n) {
    FighterAttacker* spawned = fighter->GetCtrler()->AddAttacker(n);
    Step();
    return spawned;
  }
  static std::string LabelOf(FighterAttacker* a) { return a && a->animator() ? a->animator()->currentLabel() : ""; }
};

TEST(Uryuu, HisProbeAndEveryArrowsRecordsComeFromTheirTable) {
  UryuuDuel d(20);
  ASSERT_TRUE(d.role);
  EXPECT_EQ(test::RecordIds(d.fighter->hitModel->hitList), std::vector<std::string>{"zh2pd"});
  // clang-format off
  test::ExpectHitRows(*d.fighter->hitModel, {
      {.id = "zh2pd", .power = 0, .level = 1, .hitX = 0, .hitY = 0, .airY = 0, .zRange = 1.6f, .hurt = 0, .zoom = 0,
       .rehit = 0.3f, .sweep = true},
  });
  // clang-format on

  struct Case {
    UryuuEntry entry;
    const char* script;
    int power;
    float x, y, airY;
  } cases[] = {
      {kArrow, "Attacker_Spirit_Arrow", 200, 5, 0, 10},
      {kBigArrow, "Attacker_Big_Spirit_Arrow", 500, 5, 10, 20},
      {kDropArrow, "Attacker_Attacker_KZSpirit_Arrow", 500, 5, 10, 20},
      {kDownArrow, "Attacker_KSpirit_Arrow", 200, 5, 10, 15},
      {kVolleyArrow, "Attacker_KXSpirit_Arrow", 200, 5, 10, 15},
  };
  for (const Case& c : cases) {
    FighterAttacker* arrow = d.Spawn(c.entry);
    ASSERT_NE(arrow, nullptr) << c.script;
    auto* script = dynamic_cast<SpiritArrow*>(arrow->GetCtrler()->GetFighterAttackerDisplay());
    ASSERT_NE(script, nullptr) << c.script;
    EXPECT_STREQ(script->row().script, c.script);
    HitModel& m = *arrow->hitModel;
    EXPECT_EQ(test::RecordIds(m.hitList), (std::vector<std::string>{"k1", "k2"})) << c.script;
    // clang-format off
    test::ExpectHitRows(m, {
        {.id = "k1", .power = 0, .level = 1, .breakArmor = 1, .hitX = 0, .hitY = 0, .zRange = 1.6f, .hurt = 0.1f,
         .zoom = 0, .rehit = 0.3f, .sweep = true},
        {.id = "k2", .power = c.power, .level = 1, .breakArmor = 1, .hitX = c.x, .hitY = c.y, .airY = c.airY,
         .zRange = 1.6f, .hurt = 1, .zoom = 0.1f, .rehit = 0.3f, .sweep = true},
    });
    // clang-format on
    EXPECT_EQ(m.GetHitVO("k1")->beHitEffectID, 0) << c.script;
    EXPECT_EQ(m.GetHitVO("k2")->beHitEffectID, 12) << c.script;
  }
}

TEST(Uryuu, TheChainIsOneComboOnAStandingOpponent) {
  UryuuDuel d(3);
  ASSERT_TRUE(d.role);
  const int hp = d.foe->hp();
  const auto chain = d.PressChain({0.2f, 0.2f, 0.2f, 0.2f}, "KSpiritArrow/k2");
  EXPECT_TRUE(chain.startedNothing.empty()) << "step " << chain.startedNothing.front() << " did not start";
  EXPECT_FALSE(chain.droppedOut);
  d.Run(1.0f);
  EXPECT_TRUE(d.Landed("SpiritArrow/k2"));
  EXPECT_TRUE(d.Landed("KSpiritArrow/k2"));
  EXPECT_LT(d.foe->hp(), hp - 600);
  EXPECT_TRUE(d.fighter->IsIdle());
}

TEST(Uryuu, EverySkillLandsEachOfItsBlowsAndHandsControlBack) {
  test::ExpectEveryMoveLands({
      {"the great arrow", kUryuu, 7, 0, &FighterMainCtrler::Skill1Control, {"BigSpiritArrow/k1", "BigSpiritArrow/k2"}},
      {"the flash step and the arrow straight down",
       kUryuu,
       3,
       0,
       &FighterMainCtrler::Skill2Control,
       {"Uryuu/zh2pd", "KZSpiritArrow/k2"}},
      {"the volley from the air", kUryuu, 4, 100, &FighterMainCtrler::Skill3Control, {"KXSpiritArrow/k2"}},
      {"the rain of light",
       kUryuu,
       5,
       400,
       &FighterMainCtrler::Skill4Control,
       {"RainLight/k1", "RainLight/k2"},
       nullptr,
       0,
       5},
  });
}

// The probe puts him onto the foe: on the floor at the foe's x and depth, or 4 units below a foe in the air.
TEST(Uryuu, TheFlashStepsProbePutsHimOntoTheFoe) {
  for (float height : {0.0f, 4.8f}) {
    UryuuDuel d(3);
    ASSERT_TRUE(d.role);
    d.foe->SetPos(3, height, 0.4f);
    if (height > 0) d.foe->SetApplyG(false);
    d.fighter->Main_Ctrler()->Skill2Control();
    ASSERT_TRUE(d.RunUntil(0.3f, [&] { return d.Landed("Uryuu/zh2pd"); })) << height;
    d.Step();
    EXPECT_NEAR(d.fighter->x(), d.foe->x(), 0.3f) << height;
    EXPECT_NEAR(d.fighter->z(), d.foe->z(), 0.01f) << height;
    EXPECT_NEAR(d.fighter->y(), height > 0 ? height - 4 : 0, 0.3f) << height;
  }
}

// The arrows shot down burst where they land; a straight one flies on untouched; a contact the foe's armour
// shrugs off does not burst an arrow.
TEST(Uryuu, AnArrowBurstsOnAnEffectiveTouchOrWhereAShotDownOneLands) {
  for (UryuuEntry entry : {kDownArrow, kVolleyArrow}) {
    UryuuDuel d(20);
    ASSERT_TRUE(d.role);
    FighterAttacker* arrow = d.Spawn(entry);
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(d.RunUntil(0.6f, [&] { return UryuuDuel::LabelOf(arrow) == SpiritArrow::kBurst; })) << entry;
  }
  {
    UryuuDuel d(20);
    FighterAttacker* arrow = d.Spawn(kArrow);
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(d.RunUntil(0.3f, [&] { return UryuuDuel::LabelOf(arrow) == SpiritArrow::kBurst; }));
  }
  {
    UryuuDuel d(3);
    d.foe->AddArmor(4);
    FighterAttacker* arrow = d.Spawn(kArrow);
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(d.RunUntil(0.15f, [&] { return UryuuDuel::LabelOf(arrow) == SpiritArrow::kBurst; }));
    EXPECT_TRUE(d.Landed("SpiritArrow/k1"));
    EXPECT_FALSE(d.Landed("SpiritArrow/k2"));
  }
}

// The dash assist calls for a step of his own: he is gone ahead in a streak and stands ready again.
TEST(Uryuu, TheDashAssistPlaysHisOwnStep) {
  UryuuDuel d(12);
  ASSERT_TRUE(d.role);
  auto dash = Resources::Load<Template>("Roles/Dash/Dash");
  ASSERT_TRUE(dash);
  auto* ctrler = dash->root->GetComponent<FighterAttackerCtrler>();
  auto* script = ctrler ? dynamic_cast<Assister_Dash*>(ctrler->GetFighterAttackerDisplay()) : nullptr;
  ASSERT_NE(script, nullptr);
  const float from = d.fighter->x();
  EXPECT_FALSE(script->OnUseAssister(d.fighter));
  EXPECT_EQ(d.fighter->animator()->currentLabel(), "辅助");
  d.Run(0.6f);
  EXPECT_GT(d.fighter->x(), from + 3);
  EXPECT_TRUE(d.fighter->IsIdle());
}

}  // namespace
}  // namespace rift
