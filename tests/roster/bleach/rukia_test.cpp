// 露琪亚 from her real template against a standing opponent: her records, the chain and its last step, every skill,
// skill 1's chaining by hits, the ice line and the ice column.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "control/input/fighter_control.h"
#include "control/input/input_ctrl.h"
#include "engine/anim/animator.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/effects/fighter_effecter.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/fighter_box_vo.h"
#include "fighter/hits/hit_vo.h"
#include "roster/bleach/fighter_rukia.h"
#include "roster/bleach/rukia_attackers.h"
#include "roster/role_duel.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

constexpr const char* kRukiaRole = "Roles/Rukia/Rukia";

struct RukiaDuel : test::RoleDuel {
  explicit RukiaDuel(float distance, float qi = 0) : RoleDuel(kRukiaRole, distance, qi) {}

  Fighter_Rukia* script() const { return dynamic_cast<Fighter_Rukia*>(fighter->GetFighterDisplay()); }
  FighterMainCtrler* ctrl() const { return fighter->Main_Ctrler(); }
  std::string label() const { return fighter->animator()->currentLabel(); }
  InputCtrl& keys() {
    FighterControl* control = fighter->GetFighterControl();
    if (!control->Key) control->Key = std::make_unique<InputCtrl>("P1");
    return *control->Key;
  }
  // The foe in his standing hurt for a while, as a blow leaves him.
  void Hurt() {
    foe->hurtTime = 2;
    foe->SetActionState(kStateHurtStand);
  }
};

TEST(Rukia, DefinesHerRecordsInTableOrder) {
  RukiaDuel d(4);
  ASSERT_TRUE(d.role);
  HitModel& m = *d.fighter->hitModel;
  EXPECT_EQ(test::RecordIds(m.hitList),
            (std::vector<std::string>{"k1", "k2", "k3", "k30", "k4", "k40", "zh1", "zh10", "zh110", "zh111", "zh112",
                                      "zh2", "aoyi00", "aoyi01"}));
  ASSERT_EQ(m.attactVOs.size(), 1u);
  EXPECT_EQ(m.attactVOs[0]->id, "zh113");
  ASSERT_EQ(m.repelVOs.size(), 1u);
  EXPECT_EQ(m.repelVOs[0]->id, "aoyi001");
  // clang-format off
  test::ExpectHitRows(m, {
      {.id = "k3", .power = 40, .level = 1, .hitX = 40, .airY = 5, .hurt = 0.8f, .rehit = 0.15f, .sweep = false},
      {.id = "k40", .power = 260, .level = 1, .hitY = 22, .hurt = 0.5f, .zoom = 0.08f, .sweep = true},
      {.id = "zh111", .power = 550, .level = 2, .breakArmor = 4, .airY = 10, .stop = 1},
      {.id = "zh112", .power = 760, .breakArmor = 4, .hurt = 0.5f, .stop = 0.5f},
      {.id = "zh2", .power = 800, .airY = 15, .zRange = 2, .rehit = 0.25f},
      {.id = "aoyi00", .power = 220, .level = 3, .zRange = 3.25f, .rehit = 0.125f},
      {.id = "aoyi01", .power = 1200, .level = 3, .zRange = 3.25f, .stop = 0.3f},
  });
  // clang-format on
}

TEST(Rukia, TheChainIsOneComboOnAStandingOpponent) {
  RukiaDuel d(2.2f);
  ASSERT_TRUE(d.role);
  const int hp = d.foe->hp();
  const auto chain = d.PressChain({0.2f, 0.2f, 0.2f, 0.2f});
  EXPECT_TRUE(chain.startedNothing.empty()) << "step " << chain.startedNothing.front() << " did not start";
  EXPECT_FALSE(chain.droppedOut);
  d.Run(1.5f);
  for (const char* id : {"k1", "k2", "k3", "k30", "k4", "k40"}) EXPECT_TRUE(d.Landed("Rukia/" + std::string(id))) << id;
  EXPECT_LT(d.foe->hp(), hp - 700);
  EXPECT_TRUE(d.fighter->IsIdle());
}

TEST(Rukia, EverySkillLandsEachOfItsBlowsAndHandsControlBack) {
  test::ExpectEveryMoveLands({
      {"the lunge, the dash cut, the freezing blow and the slam",
       kRukiaRole,
       2.5f,
       0,
       &FighterMainCtrler::Skill1Control,
       {"Rukia/zh1", "Rukia/zh10", "Rukia/zh110", "Rukia/zh111", "Rukia/zh112"}},
      {"the ice line", kRukiaRole, 8, 0, &FighterMainCtrler::Skill2Control, {"Rukia/zh2"}},
      {"the ice column",
       kRukiaRole,
       4.5f,
       100,
       &FighterMainCtrler::Skill3Control,
       {"Ice_Column/ice", "Ice_Column/bs00", "Ice_Column/bs000", "Ice_Column/bs01"}},
      {"the frost",
       kRukiaRole,
       4,
       400,
       &FighterMainCtrler::Skill4Control,
       {"Rukia/aoyi00", "Rukia/aoyi01"},
       nullptr,
       0,
       5},
  });
}

// The chain's last step: onto a foe in hurt she is put just short of him on the stage's left, whichever way either
// faces; a held arrow, or a foe not in hurt, makes it an 8-unit dash the way she then faces.
TEST(Rukia, TheChainsLastStepFollowsAFoeInHurtOrDashesFree) {
  struct Case {
    const char* what;
    float foeX;
    int facing, foeFacing;
    bool hurt, left, right;
    float expectX;
  } cases[] = {
      {"foe in hurt ahead", 3, 1, -1, true, false, false, 2},
      {"foe in hurt behind her", -3, 1, 1, true, false, false, -4},
      {"foe in hurt, both facing left", -3, -1, -1, true, false, false, -4},
      {"foe standing: a free dash ahead", 12, 1, -1, false, false, false, 8},
      {"foe in hurt, left held: a dash to the left", 3, 1, -1, true, true, false, -8},
      {"foe standing, right held while facing left", -12, -1, 1, false, false, true, 8},
  };
  for (const Case& c : cases) {
    RukiaDuel d(4);
    ASSERT_TRUE(d.role);
    d.foe->SetPos(c.foeX, 0, 0.5f);
    d.fighter->FaceTo(c.facing);
    d.foe->FaceTo(c.foeFacing);
    if (c.hurt) d.Hurt();
    d.keys().left.isPressing = c.left;
    d.keys().right.isPressing = c.right;
    d.script()->K4Event();
    EXPECT_NEAR(d.fighter->x(), c.expectX, 1e-3) << c.what;
    EXPECT_NEAR(d.fighter->z(), c.hurt && !c.left ? 0.5f : 0, 1e-3) << c.what;
  }
}

// The ice step puts her 7 units before the foe along his facing, a unit below him but never under height 2, facing
// him and floating until a clip turns gravity on again.
TEST(Rukia, TheIceStepFloatsBeforeTheFoeNeverLowerThanTwo) {
  for (float foeHeight : {0.0f, 5.0f}) {
    RukiaDuel d(4);
    ASSERT_TRUE(d.role);
    d.foe->SetApplyG(false);
    d.foe->SetPos(4, foeHeight, 0);
    d.foe->FaceTo(-1);
    d.script()->Skill11Move();
    EXPECT_NEAR(d.fighter->x(), 4 - 7, 1e-3) << foeHeight;
    EXPECT_NEAR(d.fighter->y(), foeHeight > 3 ? foeHeight - 1 : 2, 1e-3) << foeHeight;
    EXPECT_EQ(d.fighter->direct(), 1) << foeHeight;
    EXPECT_FALSE(d.fighter->isApplyG()) << foeHeight;
    d.Run(0.3f);
    EXPECT_NEAR(d.fighter->y(), foeHeight > 3 ? foeHeight - 1 : 2, 0.05f) << foeHeight;
  }
}

// Skill 1 goes on only by hits: a dash cut that missed leaves 招10 to its own end, and no freezing blow follows.
TEST(Rukia, TheDashCutGoesOnOnlyWhenItLands) {
  RukiaDuel d(14);
  ASSERT_TRUE(d.role);
  d.fighter->GoToAndPlay("招10");
  d.Run(0.3f);
  EXPECT_EQ(d.label(), "招10");
  EXPECT_FALSE(d.Landed("Rukia/zh110"));
  d.Run(0.5f);
  EXPECT_TRUE(d.fighter->IsIdle());
}

// The freezing blow turns the skill into the slam at once: the pull that holds the foe at her point opens, and he
// hangs there a quarter second.
TEST(Rukia, TheFreezingBlowHoldsTheFoeAtHerPointForTheSlam) {
  RukiaDuel d(2.5f);
  ASSERT_TRUE(d.role);
  d.ctrl()->Skill1Control();
  for (int i = 0; i < 150 && !d.Landed("Rukia/zh111"); ++i) d.Step();
  ASSERT_TRUE(d.Landed("Rukia/zh111"));
  EXPECT_EQ(d.label(), "招12");
  EXPECT_TRUE(d.fighter->hitModel->GetAttractVO("zh113")->Box()->colliderEnabled());
  EXPECT_TRUE(d.foe->IsGrab());
  EXPECT_EQ(d.foe->grabType(), 0);
  d.Run(1.5f);
  EXPECT_TRUE(d.Landed("Rukia/zh112"));
  EXPECT_FALSE(d.foe->IsGrab());
}

// The ice line lays its fifteen pieces one every 0.025 s, each two of its own units on from the last.
TEST(Rukia, TheIceLineLaysFifteenPiecesInARow) {
  RukiaDuel d(14);
  ASSERT_TRUE(d.role);
  d.fighter->GetCtrler()->AddAttacker(0);
  d.Run(0.2f);
  Attacker_IceFrog* line = d.Find<Attacker_IceFrog>();
  ASSERT_NE(line, nullptr);
  auto pieces = [&] {
    std::vector<float> xs;
    for (const auto& effect : line->Attacker_Data->EffectGroup()->effecters)
      if (effect && effect->object().name() == "冰刺") xs.push_back(effect->object().WorldPosition().x);
    return xs;
  };
  const size_t early = pieces().size();
  EXPECT_GT(early, 5u);
  EXPECT_LT(early, 12u);
  d.Run(0.3f);
  const std::vector<float> xs = pieces();
  ASSERT_EQ(xs.size(), 15u);
  for (size_t n = 1; n < xs.size(); ++n) EXPECT_NEAR(xs[n] - xs[n - 1], 1.0f, 1e-3) << n;
  d.Run(1.5f);
  EXPECT_EQ(d.Find<Attacker_IceFrog>(), nullptr);
}

// The column's grip holds whoever it took for 1.2 s of his own time (its freeze stops that clock a while first),
// drawn into its heart a unit off the floor, then lets him go for the burst.
TEST(Rukia, TheIceColumnHoldsItsCatchInItsHeart) {
  RukiaDuel d(4.5f);
  ASSERT_TRUE(d.role);
  d.fighter->GetCtrler()->AddAttacker(1);
  for (int i = 0; i < 100 && !d.Landed("Ice_Column/bs000"); ++i) d.Step();
  ASSERT_TRUE(d.Landed("Ice_Column/bs000"));
  Attacker_Ice_Column* column = d.Find<Attacker_Ice_Column>();
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(d.foe->grabType(), 1);
  EXPECT_NEAR(d.foe->grabTime(), 1.2f, 0.05f);
  d.Run(1.0f);
  EXPECT_NEAR(d.foe->x(), column->Attacker_Data->x(), 0.05f);
  EXPECT_NEAR(d.foe->y(), 1, 0.05f);
  float held = 0;
  while (d.foe->IsGrab() && held < 3) {
    d.Step();
    held += 0.02f;
  }
  EXPECT_FALSE(d.foe->IsGrab());
  d.Run(0.5f);
  EXPECT_TRUE(d.Landed("Ice_Column/bs01"));
}

}  // namespace
}  // namespace rift
