// 桐人's look: the pale sword is drawn in his far fist, along the forearm, and only there.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/puppet/figure.h"
#include "engine/puppet/look.h"
#include "engine/puppet/pose.h"
#include "engine/puppet/smear.h"
#include "fixtures/test_paths.h"

namespace rift::puppet {
namespace {

class KiritoLook : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GT(library.LoadFolder(std::string(rift::testing::kSourceAssets) + "/Poses"), 10);
    std::vector<std::string> errors;
    look = LoadLookFile(std::string(rift::testing::kSourceAssets) + "/Roles/Kirito/look.yaml", &errors);
    ASSERT_TRUE(look) << (errors.empty() ? "" : errors[0]);
    EXPECT_TRUE(errors.empty()) << errors[0];
  }
  // The parts painted in the pale blade's own colour.
  std::vector<const Part*> PaleParts(const Figure& figure) const {
    std::vector<const Part*> found;
    for (const Part& p : figure.parts())
      if (p.colour == look->Get("paleBlade")) found.push_back(&p);
    return found;
  }
  PoseLibrary library;
  std::shared_ptr<Look> look;
};

TEST_F(KiritoLook, ThePaleSwordIsInHisFarFistAlongTheForearmAndNowhereElse) {
  ASSERT_TRUE(look->offhand);
  struct Case {
    const char* pose;
    bool drawn;
  };
  // His own poses close the far hand on the hilt; a shared pose that opens it, or lies him down, shows none.
  for (const Case& c :
       {Case{"idle", true}, Case{"fl_b", true}, Case{"cutin", true}, Case{"cast", false}, Case{"down", false}}) {
    const Pose* pose = FindPose(*look, library, c.pose);
    ASSERT_NE(pose, nullptr) << c.pose;
    Figure figure(*look, *pose);
    const auto pale = PaleParts(figure);
    EXPECT_EQ(!pale.empty(), c.drawn) << c.pose;
    if (pale.empty()) continue;
    // Its farthest point lies about a blade's length from the far fist, not from the near one.
    const SmearGuide& g = figure.smear();
    double far = 0;
    for (const Part* p : pale)
      for (const auto& seg : p->path)
        for (Point q : {seg.a, seg.b, seg.c, seg.d}) far = std::max(far, std::abs(q - g.farHand));
    EXPECT_NEAR(far, look->offhand->reach + look->offhand->gripOffset, 40) << c.pose;
    // The strike trail still follows the black sword in the near hand.
    EXPECT_LT(std::abs(g.grip - g.nearHand), 40) << c.pose;
  }
}

TEST_F(KiritoLook, APaleSwordCutSweepsItsCrescentRoundTheFarShoulderToThePaleBlade) {
  const Colour mint = look->Get("effect");
  // The pale sword's cut in his chain, and the black sword's for comparison.
  Figure pale(*look, *FindPose(*look, library, "k2_cut"));
  Figure black(*look, *FindPose(*look, library, "k1_cut"));
  ASSERT_EQ(pale.smear().kind, "farslash");
  const auto farCut = BuildSmear(pale.smear(), mint);
  ASSERT_FALSE(farCut.empty());
  // The crescent reaches out to the pale blade's tip, far from where the black one points.
  const SmearGuide& g = pale.smear();
  const Point paleTip = g.farGrip + g.farDir * g.farReach, blackTip = g.grip + g.weaponDir * g.reach;
  double toPale = 1e9, toBlack = 1e9;
  for (const SmearShape& s : farCut)
    for (const Bezier& b : s.path) {
      toPale = std::min(toPale, std::abs(b.a - paleTip));
      toBlack = std::min(toBlack, std::abs(b.a - blackTip));
    }
  EXPECT_LT(toPale, 30);
  EXPECT_GT(toBlack, 60);
  // Without a blade in the far fist the kind draws nothing.
  SmearGuide bare = g;
  bare.farArmed = false;
  EXPECT_TRUE(BuildSmear(bare, mint).empty());
  EXPECT_FALSE(BuildSmear(black.smear(), mint).empty());
}

}  // namespace
}  // namespace rift::puppet
