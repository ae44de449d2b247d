// 佐助 from his real template against another of himself standing still: every move is started by its key, as a
// player would, and must land each of its blows and hand control back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main_ctrler.h"
#include "roster/role_duel.h"

namespace rift {
namespace {

struct Duel : test::RoleDuel {
  explicit Duel(float distance, float qi = 0) : RoleDuel("Roles/Sasuke/Sasuke", distance, qi) {}
};

TEST(SasukeMoves, TheChainIsOneComboOnAStandingOpponent) {
  Duel d(2.2f);
  ASSERT_TRUE(d.role);
  int hp = d.foe->hp();
  bool firstHit = false, droppedOut = false;
  for (int press = 0; press < 4; ++press) {
    std::string before = d.fighter->animator()->currentLabel();
    d.fighter->Main_Ctrler()->AttackControl();
    EXPECT_NE(d.fighter->animator()->currentLabel(), before) << "step " << press + 1 << " did not start";
    for (int i = 0; i < 10; ++i) {  // a press every 10 frames: each step opens the next once it has struck
      d.Step();
      if (firstHit && !d.foe->IsHurting()) droppedOut = true;
      firstHit = firstHit || d.foe->hp() < hp;
    }
    if (press == 0) {
      EXPECT_TRUE(firstHit) << "the snap kick had not struck within 10 frames";
    }
  }
  d.Run(1.5f);
  EXPECT_FALSE(droppedOut);
  for (const char* id : {"k1", "k2", "k3_1", "k3", "k4"}) EXPECT_TRUE(d.Landed("Sasuke/" + std::string(id))) << id;
  EXPECT_TRUE(d.fighter->IsIdle());
}

// A skill, maybe a second key, and what must have landed when it is over.
struct SkillCase {
  const char* name;
  float distance, qi;
  void (FighterMainCtrler::*key)();
  std::vector<std::string> lands;
  void (FighterMainCtrler::*then)() = nullptr;
  float thenAfter = 0;  // seconds after the skill when the second key is pressed
  float lasts = 4;
};

TEST(SasukeMoves, EverySkillLandsEachOfItsBlowsAndHandsControlBack) {
  const SkillCase cases[] = {
      {"the lion combo, its slam and the floor blast",
       4,
       0,
       &FighterMainCtrler::Skill1Control,
       {"Sasuke/t1", "Sasuke/t2", "Sasuke/t3", "TouchFloor/tan"}},
      {"the lion combo's chidori dive through the bounced foe, with the spear that falls beside him",
       4,
       0,
       &FighterMainCtrler::Skill1Control,
       {"Sasuke/t3", "TouchFloor/tan", "Sasuke/c1", "LeiQiangXie/d1"},
       &FighterMainCtrler::Skill2Control,
       0.7f},
      {"the chidori's crackle bites a foe who stands too close, then the run drives into him",
       1.8f,
       0,
       &FighterMainCtrler::Skill2Control,
       {"QianNiao/attack", "LeiQiangDi/d1", "Sasuke/c2"}},
      {"the chidori's run: its touch brings the spears round the foe and the blast",
       5,
       0,
       &FighterMainCtrler::Skill2Control,
       {"LeiQiangDi/d1", "LeiQiangDi/d2", "Sasuke/c2"}},
      {"the fire and the dragon that carries the foe off",
       3.5f,
       100,
       &FighterMainCtrler::Skill3Control,
       {"Sasuke/fire", "HuoLong/catch", "HuoLong/end"}},
      {"the kirin", 5, 400, &FighterMainCtrler::Skill4Control, {"Qilin/attack", "Qilin/attack1"}, nullptr, 0, 8},
  };
  for (const SkillCase& c : cases) {
    Duel d(c.distance, c.qi);
    ASSERT_TRUE(d.role);
    (d.fighter->Main_Ctrler()->*c.key)();
    if (c.then) {
      d.Run(c.thenAfter);
      (d.fighter->Main_Ctrler()->*c.then)();
    }
    d.Run(c.lasts);
    for (const std::string& key : c.lands) EXPECT_TRUE(d.Landed(key)) << c.name << ": " << key;
    EXPECT_TRUE(d.fighter->IsIdle()) << c.name;
  }
}

TEST(SasukeMoves, AMissedLionComboEndsAfterItsFirstKick) {
  Duel d(12);
  ASSERT_TRUE(d.role);
  d.fighter->Main_Ctrler()->Skill1Control();
  bool followedUp = false;
  for (int i = 0; i < 60; ++i) {
    d.Step();
    followedUp = followedUp || d.fighter->animator()->currentLabel() == "狮子连弹_命中";
  }
  EXPECT_FALSE(followedUp);
  EXPECT_TRUE(d.fighter->IsIdle());
}

TEST(SasukeMoves, HisEntranceEndsInIdleAndHittable) {
  Duel d(6);
  ASSERT_TRUE(d.role);
  d.fighter->DoAppearAction(false);
  EXPECT_EQ(d.fighter->animator()->currentLabel(), "登场");
  d.Run(1.2f);
  EXPECT_TRUE(d.fighter->IsIdle());
  EXPECT_TRUE(d.fighter->isAllowBeHit());
}

}  // namespace
}  // namespace rift
