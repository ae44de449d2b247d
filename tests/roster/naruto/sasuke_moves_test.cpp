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

// Sets him against a second fighter at a chosen distance, with qi for the moves that need it, and
// plays his moves through the same control calls a key press makes. The tests then step the duel
// and read which records landed, which clip is playing and whether he is idle again. Each test
// builds its own duel, so cooldowns and hits do not carry over.
struct SasukeDuel : test::RoleDuel {
  explicit SasukeDuel(float distance, float qi = 0) : RoleDuel("Roles/Sasuke/Sasuke", distance, qi) {}
};

TEST(SasukeMoves, TheChainIsOneComboOnAStandingOpponent) {
  SasukeDuel d(2.2f);
  ASSERT_TRUE(d.role);
  // A press every 10 frames: each step opens the next once it has struck.
  const auto chain = d.PressChain({0.2f, 0.2f, 0.2f, 0.2f});
  EXPECT_TRUE(chain.startedNothing.empty()) << "step " << chain.startedNothing.front() << " did not start";
  // The lower bound matters because a negative step would slip through the check for fewer than
  // 10.
  EXPECT_GE(chain.firstHitStep, 0);
  EXPECT_LT(chain.firstHitStep, 10) << "the snap kick had not struck within 10 frames";
  EXPECT_FALSE(chain.droppedOut);
  // The last kick and its recovery need time after the final press before the records and the idle
  // state are read.
  d.Run(1.5f);
  for (const char* id : {"k1", "k2", "k3_1", "k3", "k4"}) EXPECT_TRUE(d.Landed("Sasuke/" + std::string(id))) << id;
  EXPECT_TRUE(d.fighter->IsIdle());
}

constexpr const char* kSasuke = "Roles/Sasuke/Sasuke";

TEST(SasukeMoves, EverySkillLandsEachOfItsBlowsAndHandsControlBack) {
  // A row gives the template, the distance, the qi, the key and the records that must land. The
  // second row adds a follow-up key with its 0.7, while the kirin's passes nullptr and 0 there
  // only to reach the last field.
  test::ExpectEveryMoveLands({
      {"the lion combo, its slam and the floor blast",
       kSasuke,
       4,
       0,
       &FighterMainCtrler::Skill1Control,
       {"Sasuke/t1", "Sasuke/t2", "Sasuke/t3", "TouchFloor/tan"}},
      {"the lion combo's chidori dive through the bounced foe, with the spear that falls beside him",
       kSasuke,
       4,
       0,
       &FighterMainCtrler::Skill1Control,
       {"Sasuke/t3", "TouchFloor/tan", "Sasuke/c1", "LeiQiangXie/d1"},
       &FighterMainCtrler::Skill2Control,
       0.7f},
      {"the chidori's crackle bites a foe who stands too close, then the run drives into him",
       kSasuke,
       1.8f,
       0,
       &FighterMainCtrler::Skill2Control,
       {"QianNiao/attack", "LeiQiangDi/d1", "Sasuke/c2"}},
      {"the chidori's run: its touch brings the spears round the foe and the blast",
       kSasuke,
       5,
       0,
       &FighterMainCtrler::Skill2Control,
       {"LeiQiangDi/d1", "LeiQiangDi/d2", "Sasuke/c2"}},
      {"the fire and the dragon that carries the foe off",
       kSasuke,
       3.5f,
       100,
       &FighterMainCtrler::Skill3Control,
       {"Sasuke/fire", "HuoLong/catch", "HuoLong/end"}},
      {"the kirin",
       kSasuke,
       5,
       400,
       &FighterMainCtrler::Skill4Control,
       {"Qilin/attack", "Qilin/attack1"},
       nullptr,
       0,
       8},
  });
}

// At 12 units the first kick finds nobody, so the follow-up clip must not start.
TEST(SasukeMoves, AMissedLionComboEndsAfterItsFirstKick) {
  SasukeDuel d(12);
  ASSERT_TRUE(d.role);
  d.fighter->Main_Ctrler()->Skill1Control();
  bool followedUp = false;
  for (int i = 0; i < 60; ++i) {
    d.Step();
    // The label is sampled after each step and the result kept, since a clip that came and went
    // would not show at the end.
    followedUp = followedUp || d.fighter->animator()->currentLabel() == "狮子连弹_命中";
  }
  EXPECT_FALSE(followedUp);
  EXPECT_TRUE(d.fighter->IsIdle());
}

TEST(SasukeMoves, HisEntranceEndsInIdleAndHittable) {
  SasukeDuel d(6);
  ASSERT_TRUE(d.role);
  d.fighter->DoAppearAction(false);
  EXPECT_EQ(d.fighter->animator()->currentLabel(), "登场");
  d.Run(1.2f);
  // Being idle does not by itself prove he can be struck, so both are checked once the entrance
  // has had 1.2 seconds.
  EXPECT_TRUE(d.fighter->IsIdle());
  EXPECT_TRUE(d.fighter->isAllowBeHit());
}

}  // namespace
}  // namespace rift
