// A rubber limb: a reach past the whole arm stretches it along its bones, growing only the middle of each bone.
#include <gtest/gtest.h>

#include <cmath>

#include "fixtures/test_paths.h"
#include "engine/puppet/figure.h"
#include "engine/puppet/limb.h"
#include "engine/puppet/look.h"
#include "engine/puppet/pose.h"

namespace rift::puppet {
namespace {

TEST(LimbStretch, OnlyTheMiddleOfAStretchedBoneGrows) {
  // Unstretched bones, and bones drawn shorter than at rest, are spaced evenly.
  EXPECT_DOUBLE_EQ(StretchedAlong(0.25, 60, 60), 15);
  EXPECT_DOUBLE_EQ(StretchedAlong(0.25, 60, 40), 10);
  EXPECT_DOUBLE_EQ(StretchedAlong(0.25, 0, 240), 60);  // no rest length: plain spacing
  // Four times as long: the third of the rest length at each joint keeps its size, the middle takes the rest.
  EXPECT_DOUBLE_EQ(StretchedAlong(0.2, 60, 240), 12);
  EXPECT_DOUBLE_EQ(StretchedAlong(0.9, 60, 240), 234);
  EXPECT_DOUBLE_EQ(StretchedAlong(0.5, 60, 240), 120);
  double last = -1;
  for (double u = 0; u <= 1.0001; u += 0.05) {
    double along = StretchedAlong(u, 60, 240);
    EXPECT_GT(along, last) << u;  // never folds back on itself
    last = along;
  }

  Limb arm({{0, 0}, {240, 0}, {480, 0}}, 1, 60, 60);
  EXPECT_NEAR(arm.At(1.9).real(), 474, 1e-9);  // a band at the wrist stays as wide as it is drawn
  EXPECT_NEAR(arm.At(0.1).real(), 6, 1e-9);
  EXPECT_NEAR(arm.At(1.0).real(), 240, 1e-9);
}

TEST(LimbStretch, AReachPastTheArmThrowsTheFistOutWithoutGrowingIt) {
  PoseLibrary library;
  ASSERT_GT(library.LoadFolder(std::string(rift::testing::kSourceAssets) + "/Poses"), 0);
  auto look = LoadLookFile(std::string(rift::testing::kSourceAssets) + "/Puppets/lanren.yaml");
  ASSERT_TRUE(look);
  Pose pose = *FindPose(*look, library, "idle");
  pose.nearHand = {0, 100, 1};
  pose.farHand = {0, 60, 1};
  auto measure = [&](double reach, double& armLength, double& fistSize) {
    Pose p = pose;
    p.nearHand.reach = reach;
    Figure figure(*look, p);
    const SmearGuide& g = figure.smear();
    armLength = std::abs(g.nearHand - g.shoulder);
    // The near fist is the last part drawn: the knuckles over the fist.
    double x0 = 1e9, x1 = -1e9;
    for (const Bezier& b : figure.parts()[figure.parts().size() - 2].path)
      for (Point z : {b.a, b.d}) x0 = std::min(x0, z.real()), x1 = std::max(x1, z.real());
    fistSize = x1 - x0;
  };
  double rest, restFist, stretched, stretchedFist;
  measure(100, rest, restFist);
  measure(400, stretched, stretchedFist);
  EXPECT_NEAR(stretched / rest, 4, 0.05);
  EXPECT_NEAR(stretchedFist, restFist, 0.5);
  // Within the arm's length nothing changes.
  double within, withinFist;
  measure(80, within, withinFist);
  EXPECT_LT(within, rest);
}

}  // namespace
}  // namespace rift::puppet
