// 维吉尔 as shipped: his template, clips and script together, on the fighter fixture's small fight.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "control/input/fighter_control.h"
#include "control/input/input_ctrl.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "match/training_ctrler.h"
#include "roster/others/fighter_vergil.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

class Vergil : public test::RoleFight {
 protected:
  Vergil() : RoleFight("Roles/Vergil/Vergil") {}

  static Fighter_Vergil* Script(FighterMain* f) { return dynamic_cast<Fighter_Vergil*>(f->GetFighterDisplay()); }
  static InputCtrl& Keys(FighterMain* f) {
    FighterControl* control = f->GetFighterControl();
    if (!control->Key) control->Key = std::make_unique<InputCtrl>("P1");
    return *control->Key;
  }
  // Vergil at 0 and another Vergil close ahead, both started.
  FighterMain* Started() {
    auto [f, other] = Face(2.4f);
    foe = other;
    return f;
  }
  FighterMain* foe = nullptr;
};

TEST_F(Vergil, HisMeterStartsFullAndAnEmptyMeterLocksTheRefillUntilTimeOrAHit) {
  FighterMain* f = Started();
  Fighter_Vergil* v = Script(f);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(f->energyMax(), 6);
  EXPECT_FLOAT_EQ(f->energy(), 6);

  // Half a unit: skill 1 is ready and skill 2 is not; skill 1 empties the meter and locks the refill.
  f->SetEnergy(0.5f);
  EXPECT_TRUE(v->IsCanUseSkill1());
  EXPECT_FALSE(v->IsCanUseSkill2());
  EXPECT_FALSE(v->IsCanUseSubSkill1());
  v->OnUsedSkill(f->Main_Ctrler()->Action.skill1.get(), "招1");
  EXPECT_FLOAT_EQ(f->energy(), 0);
  EXPECT_TRUE(v->isEnergyOut);
  arena.Seconds(2.9);
  EXPECT_FLOAT_EQ(f->energy(), 0) << "locked for 3 s";
  arena.Seconds(0.3);
  EXPECT_FALSE(v->isEnergyOut);
  EXPECT_GT(f->energy(), 0);

  // A blow landed during the lock ends it at once and gives back its power over 800.
  v->UseEnergy(6);
  ASSERT_TRUE(v->isEnergyOut);
  v->OnHit(f->hitModel->GetHitVO("zh22"), foe);
  EXPECT_FALSE(v->isEnergyOut);
  EXPECT_FLOAT_EQ(f->energy(), 1);
}

TEST_F(Vergil, TheRefillKeepsItsRateAtAnyFrameRate) {
  // 0.0015 a frame at 60 frames a second is 0.09 a second, however many frames the second has.
  for (double fps : {30.0, 60.0, 120.0}) {
    FighterMain* f = Started();
    f->SetEnergy(1);
    arena.Frames(static_cast<int>(fps), 1.0 / fps);
    EXPECT_NEAR(f->energy() - 1, 0.09f, 0.004f) << fps << " frames a second";
    Remove({f, foe});
  }
}

TEST_F(Vergil, InTrainingWithoutCooldownsTheMeterIsFullAtEveryFrame) {
  auto* training = arena.rt.CreateObject("Training")->AddComponent<TrainingCtrler>();
  training->isNoCD = true;
  FighterMain* f = Started();
  Script(f)->UseEnergy(5);
  arena.Frames(1);
  EXPECT_FLOAT_EQ(f->energy(), 6);
  EXPECT_FALSE(Script(f)->isEnergyOut);
}

TEST_F(Vergil, TheAttackWindowFiresTheSlashOnlyWhenArmedAndWithMeterLeft) {
  struct Case {
    const char* what;
    bool armFirst;  // armed before the first press
    float energy;
    bool slashes;       // the first press plays the slash
    bool laterSlashes;  // a later armed press plays the stored one
  } cases[] = {
      {"armed, with meter", true, 6, true, false},
      {"pressed before it is armed: closed, the slash kept for a later armed press", false, 6, false, true},
      {"armed, a tenth of a unit left", true, 0.1f, false, false},
  };
  for (const Case& c : cases) {
    FighterMain* f = Started();
    Fighter_Vergil* v = Script(f);
    f->SetEnergy(c.energy);
    v->SetAttackCheckAction();
    if (c.armFirst) v->EnableCheckAttackTime(1);
    Keys(f).attack.isPressing = true;
    arena.Frames(1);
    Keys(f).attack.isPressing = false;
    EXPECT_EQ(Label(f) == "招1普攻次元斩", c.slashes) << c.what;
    EXPECT_FALSE(v->isCheckAttack) << c.what << ": the press closes the window";
    f->Main_Ctrler()->Idle();
    v->EnableCheckAttack(1);
    v->EnableCheckAttackTime(1);
    Keys(f).attack.isPressing = true;
    arena.Frames(1);
    Keys(f).attack.isPressing = false;
    EXPECT_EQ(Label(f) == "招1普攻次元斩", c.laterSlashes) << c.what;
    EXPECT_TRUE(v->checkAction.empty()) << c.what;
    Remove({f, foe});
  }
}

TEST_F(Vergil, TheArrowsHeldPickTheFormOfHisSkills) {
  struct Case {
    const char* what;
    int skill;  // 1 or 2
    bool up, down, air;
    const char* label;
  } cases[] = {
      {"skill 1 on the ground, up", 1, true, false, false, "招1上瞬"},
      {"skill 1 in the air, down", 1, false, true, true, "招1下瞬"},
      {"skill 1 on the ground, down: the plain lunge", 1, false, true, false, "招1"},
      {"skill 2, up", 2, true, false, false, "招2上拉"},
      {"skill 2, both: the second form wins", 2, true, true, false, "招2下拉"},
      {"skill 2 in the air, both", 2, true, true, true, "空中二技能"},
  };
  for (const Case& c : cases) {
    FighterMain* f = Started();
    if (c.air) {
      f->SetPos(0, 3, 0);
      f->SetVelocity(0, 1, 0);
      arena.Frames(1);
      ASSERT_TRUE(f->isInAir()) << c.what;
    }
    Keys(f).up.isPressing = c.up;
    Keys(f).down.isPressing = c.down;
    FighterMainCtrler* ctrl = f->Main_Ctrler();
    const float before = f->energy();
    if (c.skill == 1) ctrl->LocSkill1Control();
    if (c.skill == 2) ctrl->LocSkill2Control();
    EXPECT_EQ(Label(f), c.label) << c.what;
    EXPECT_FLOAT_EQ(before - f->energy(), c.skill == 1 ? 1 : 2) << c.what;
    Remove({f, foe});
  }
}

TEST_F(Vergil, TwoQuickRunsTheSameWayTauntAndAHitGivesControlBack) {
  FighterMain* f = Started();
  Fighter_Vergil* v = Script(f);
  v->SetMovelr();
  arena.Frames(2);
  v->SetMovelr();
  ASSERT_EQ(Label(f), "嘲讽");
  FighterControl* control = f->GetFighterControl();
  EXPECT_FALSE(control->isAllowControl);
  // The other Vergil cuts him out of it: he must not be left without control for the round.
  foe->Main_Ctrler()->AttackControl();
  RunUntil([&] { return f->IsHurting(); }, 30);
  ASSERT_TRUE(f->IsHurting());
  arena.Frames(1);
  EXPECT_TRUE(control->isAllowControl);

  // Left to itself the taunt gives control back as its clip ends.
  f->Main_Ctrler()->Idle();
  arena.Seconds(1.5);
  v->SetMovelr();
  arena.Frames(2);
  v->SetMovelr();
  ASSERT_EQ(Label(f), "嘲讽");
  RunUntil([&] { return Label(f) != "嘲讽"; }, 100);
  EXPECT_TRUE(f->IsIdle());
  EXPECT_TRUE(control->isAllowControl);
}

}  // namespace
}  // namespace rift
