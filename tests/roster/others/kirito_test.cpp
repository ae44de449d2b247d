// 桐人 as shipped: his template, clips and script together, on the fighter fixture's small fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/scene/template.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_vo.h"
#include "roster/others/fighter_kirito.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

class Kirito : public test::RoleFight {
 protected:
  Kirito() : RoleFight("Roles/Kirito/Kirito") {}

  // Counts every hit of the records `ids` of `f` from now on, in `landed`.
  void Count(FighterMain* f, const std::vector<const char*>& ids) {
    landed.clear();
    for (const char* id : ids) f->hitModel->GetHitVO(id)->AddHitEvent([this, id] { ++landed[id]; }, false, false);
  }
  std::map<std::string, int> landed;
};

TEST_F(Kirito, DefinesTheChainAsTheTableHasItThenHisOwnMoves) {
  FighterMain* f = Add("P1", 0);
  arena.Frames(1);
  HitModel& m = *f->hitModel;
  EXPECT_EQ(test::RecordIds(m.hitList), (std::vector<std::string>{"k1", "k2", "k3", "k4", "zh1", "zh20", "zh21", "zh22",
                                                                  "bs1", "bs2", "ay1", "ay2", "ay3"}));
  // The chain's air values that the rows leave out take the ground ones: the last cut launches a standing foe
  // and lifts one already in the air just as far.
  // clang-format off
  test::ExpectHitRows(m, {
      {.id = "k1", .power = 150, .level = 1, .breakArmor = 1, .hitX = 6, .hitY = 0, .airX = 6, .airY = 8, .hurt = 0.55f, .rehit = 0.3f, .sweep = false},
      {.id = "k2", .power = 200, .level = 1, .breakArmor = 1, .hitX = 6, .hitY = 0, .airX = 6, .airY = 12, .hurt = 0.55f, .sweep = false},
      {.id = "k3", .power = 200, .level = 1, .breakArmor = 1, .hitX = 6, .hitY = 0, .airX = 6, .airY = 12, .hurt = 0.55f, .sweep = false},
      {.id = "k4", .power = 250, .level = 1, .breakArmor = 1, .hitX = 6, .hitY = 20, .airX = 6, .airY = 20, .hurt = 0.55f, .sweep = false},
  });
  // clang-format on
  for (const char* id : {"k1", "k2", "k3", "k4"}) EXPECT_EQ(m.GetHitVO(id)->beHitEffectID, 1) << id;
  // The flurry's box also pulls, at the level of its cuts.
  ASSERT_EQ(m.attactVOs.size(), 1u);
  EXPECT_EQ(m.GetAttractVO("ay2")->attackLevel(), 3);
}

TEST_F(Kirito, TheChainIsATrueComboThatEndsByLaunchingTheFoe) {
  auto [f, dummy] = Face(2.2f);
  Count(f, {"k1", "k2", "k3", "k4"});
  float top = 0;
  const auto chain = test::PressChain(f, dummy, {0.15f, 0.15f, 0.2f, 0.3f}, [&] {
    arena.Frames(1);
    top = std::max(top, dummy->y());
  });
  EXPECT_FALSE(chain.droppedOut);
  EXPECT_TRUE(chain.startedNothing.empty());
  for (const char* id : {"k1", "k2", "k3", "k4"}) EXPECT_GE(landed[id], 1) << id;
  EXPECT_GT(top, 1.0f);  // thrown up by the last cut
  arena.Seconds(1);
  EXPECT_TRUE(f->IsIdle());
}

TEST_F(Kirito, EachSkillLandsItsCutsAndHandsControlBack) {
  struct Case {
    const char* what;
    float distance, qi;
    void (FighterMainCtrler::*press)();
    std::vector<const char*> ids;
    int atLeast;  // hits of the first record
  };
  for (const Case& c : {Case{"lunge", 5, 0, &FighterMainCtrler::Skill1Control, {"zh1"}, 1},
                        Case{"whirl", 2.4f, 0, &FighterMainCtrler::Skill2Control, {"zh20", "zh21", "zh22"}, 2},
                        Case{"glowing cuts", 2.6f, 100, &FighterMainCtrler::Skill3Control, {"bs1", "bs2"}, 3}}) {
    auto [f, dummy] = Face(c.distance);
    f->SetQi(c.qi);
    Count(f, c.ids);
    (f->Main_Ctrler()->*c.press)();
    EXPECT_FALSE(f->IsIdle()) << c.what;
    RunUntil([&] { return f->IsIdle(); }, 200);
    EXPECT_TRUE(f->IsIdle()) << c.what;
    EXPECT_GE(landed[c.ids[0]], c.atLeast) << c.what;
    for (const char* id : c.ids) EXPECT_GE(landed[id], 1) << c.what << " " << id;
    Remove({f, dummy});
  }
}

TEST_F(Kirito, TheUltimatesPullHoldsTheFoeInReachThroughTheWholeFlurry) {
  auto [f, dummy] = Face(4);
  f->SetQi(400);
  Count(f, {"ay1", "ay2", "ay3"});
  f->Main_Ctrler()->Skill4Control();
  ASSERT_EQ(Label(f), "奥义");
  float farthest = 0;
  RunUntil(
      [&] {
        if (landed["ay2"] > 0 && landed["ay3"] == 0) farthest = std::max(farthest, std::abs(dummy->x() - f->x()));
        return f->IsIdle();
      },
      600);
  EXPECT_TRUE(f->IsIdle());
  EXPECT_EQ(landed["ay1"], 1);
  EXPECT_GE(landed["ay2"], 12);  // cut after cut, never knocked out of reach
  EXPECT_LT(farthest, 2.6f);
  EXPECT_EQ(landed["ay3"], 1);
}

}  // namespace
}  // namespace rift
