// 路飞's look: his stretched poses really throw his fists far out.
#include <gtest/gtest.h>

#include <cmath>

#include "fixtures/test_paths.h"
#include "engine/puppet/figure.h"
#include "engine/puppet/look.h"
#include "engine/puppet/painter.h"
#include "engine/puppet/pose.h"

namespace rift::puppet {
namespace {

class LuffyLook : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GT(library.LoadFolder(std::string(rift::testing::kSourceAssets) + "/Poses"), 10);
    std::vector<std::string> errors;
    look = LoadLookFile(std::string(rift::testing::kSourceAssets) + "/Roles/Luffy/look.yaml", &errors);
    ASSERT_TRUE(look) << (errors.empty() ? "" : errors[0]);
    EXPECT_TRUE(errors.empty()) << errors[0];
  }
  PoseLibrary library;
  std::shared_ptr<Look> look;
};

TEST_F(LuffyLook, HisStretchedPosesThrowHisFistsFarOut) {
  // Fist to shoulder, in puppet units (80 to a world unit): the long punch reaches most of the way to its box's
  // far end, the ultimate's barrage across the stage.
  struct Reach {
    const char* pose;
    bool near;
    double atLeast;
  };
  for (const Reach& r :
       {Reach{"long_punch", false, 7 * 80}, Reach{"far_a", true, 14.5 * 80}, Reach{"jab", true, 120}}) {
    Figure figure(*look, *FindPose(*look, library, r.pose));
    const SmearGuide& g = figure.smear();
    double reach = std::abs((r.near ? g.nearHand : g.farHand) - g.shoulder);
    EXPECT_GE(reach, r.atLeast) << r.pose;
    EXPECT_LT(reach, r.atLeast + 160) << r.pose;
  }
}

}  // namespace
}  // namespace rift::puppet
