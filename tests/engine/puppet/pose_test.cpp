#include <gtest/gtest.h>

#include "fixtures/test_paths.h"
#include "engine/puppet/look.h"
#include "engine/puppet/pose.h"

namespace rift::puppet {
namespace {

const char* kIdle = "0 -178 12 10 0 3|114 84|14 58|-100 0 0 .5|88 0 0|20|ff n|172 .55";
const char* kSlash = "40 -138 34 14 .9 10|30 98|178 90|-150 -8 42 -.4|128 0 0|20|fo s slash|192 .9";

TEST(PoseLine, ReadsEveryGroupOfTheReferenceLines) {
  Pose idle, slash;
  std::string error;
  ASSERT_TRUE(ParsePose(kIdle, idle, &error)) << error;
  ASSERT_TRUE(ParsePose(kSlash, slash, &error)) << error;

  EXPECT_EQ(idle.rootY, -178);
  EXPECT_EQ(idle.curve, 10);
  EXPECT_EQ(idle.head, 3);
  EXPECT_EQ(idle.nearHand, (HandTarget{114, 84, 1}));
  EXPECT_EQ(idle.nearFoot, (FootTarget{-100, 0, 0, .5}));
  EXPECT_EQ(idle.farFoot.knee, -1);  // no knee given: the default bend
  EXPECT_EQ(idle.nearGrip, 'f');
  EXPECT_EQ(idle.face, 'n');
  EXPECT_TRUE(idle.smear.empty());
  EXPECT_DOUBLE_EQ(idle.windStrength, .55);

  EXPECT_EQ(slash.rootX, 40);
  EXPECT_DOUBLE_EQ(slash.twist, .9);
  EXPECT_EQ(slash.nearFoot, (FootTarget{-150, -8, 42, -.4}));
  EXPECT_EQ(slash.farGrip, 'o');
  EXPECT_EQ(slash.face, 's');
  EXPECT_EQ(slash.smear, "slash");
  EXPECT_EQ(slash.windAngle, 192);

  // Writing a pose back gives a line that reads as the same pose.
  Pose again;
  ASSERT_TRUE(ParsePose(FormatPose(slash), again));
  EXPECT_EQ(again, slash);
}

TEST(PoseLine, SaysWhatIsWrong) {
  struct Case {
    const char* line;
    const char* says;
  };
  const Case cases[] = {
      {"0 -178 12 10 0 3|114 84|14 58|-100 0 0|88 0 0|20|ff n", "8 groups"},
      {"0 -178 12 10 0|114 84|14 58|-100 0 0|88 0 0|20|ff n|172 .55", "body"},
      {"0 -178 12 10 0 3|114 x|14 58|-100 0 0|88 0 0|20|ff n|172 .55", "'x' is not a number"},
      {"0 -178 12 10 0 3|114 84|14 58|-100 0|88 0 0|20|ff n|172 .55", "near foot"},
      {"0 -178 12 10 0 3|114 84|14 58|-100 0 0|88 0 0|20|fq n|172 .55", "hands"},
      {"0 -178 12 10 0 3|114 84|14 58|-100 0 0|88 0 0|20|ff x|172 .55", "face"},
      {"0 -178 12 10 0 3|114 84|14 58|-100 0 0|88 0 0|20|ff n|172", "wind"},
  };
  for (const Case& c : cases) {
    Pose pose;
    std::string error;
    EXPECT_FALSE(ParsePose(c.line, pose, &error)) << c.line;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.line << " -> " << error;
  }
}

TEST(PoseBlend, EndsAreTheKeysAndTheMiddleIsBetween) {
  Pose idle, slash;
  ASSERT_TRUE(ParsePose(kIdle, idle));
  ASSERT_TRUE(ParsePose(kSlash, slash));
  EXPECT_EQ(Blend(idle, slash, 0), idle);
  EXPECT_EQ(Blend(idle, slash, 1), slash);

  Pose mid = Blend(idle, slash, .25);
  EXPECT_DOUBLE_EQ(mid.rootX, 10);
  EXPECT_DOUBLE_EQ(mid.nearHand.angle, 114 + (30 - 114) * .25);
  EXPECT_DOUBLE_EQ(mid.nearFoot.knee, .5 + (-.4 - .5) * .25);
  EXPECT_DOUBLE_EQ(mid.windAngle, 172 + 20 * .25);
  // Letters cannot be halfway: they follow the nearer key. Only the strike frame itself has a trail.
  EXPECT_EQ(mid.farGrip, 'f');
  EXPECT_EQ(Blend(idle, slash, .75).farGrip, 'o');
  EXPECT_EQ(Blend(idle, slash, .75).face, 's');
  EXPECT_TRUE(Blend(idle, slash, .75).smear.empty());
}

TEST(PoseLibrary, SharedPosesAndLookOverrides) {
  PoseLibrary library;
  ASSERT_GT(library.LoadFolder(std::string(rift::testing::kSourceAssets) + "/Poses"), 0);
  for (const char* name : {"idle", "run", "wind", "slash", "kick", "cast", "hurt", "down", "hero", "guard", "jump",
                           "fall", "crouch", "dash", "get_up", "victory", "defeat", "portrait"})
    EXPECT_TRUE(library.Find(name)) << name;

  std::vector<std::string> errors;
  auto look = LoadLookFile(std::string(rift::testing::kSourceAssets) + "/Puppets/lanren.yaml", &errors);
  ASSERT_TRUE(look) << (errors.empty() ? "" : errors[0]);
  ASSERT_TRUE(look->poses.contains("idle"));
  EXPECT_EQ(FindPose(*look, library, "idle"), &look->poses.at("idle"));
  EXPECT_EQ(FindPose(*look, library, "cast"), library.Find("cast"));
  EXPECT_EQ(FindPose(*look, library, "no_such_pose"), nullptr);
}

TEST(PoseLibrary, AVariantOfARedrawnPoseFollowsTheLooksOwnStance) {
  PoseLibrary library;
  ASSERT_TRUE(library.Add("run", "0 -170 40 -10 0 10|170 90|50 60|-160 -60 100|90 -60 20|180|ff n|186 .9"));
  ASSERT_TRUE(library.Add("run.pass", "0 -190 36 -8 0 12|150 84|70 62|-60 -30 40 .4|40 0 10|170|fo n|186 .9"));
  ASSERT_TRUE(library.Add("run.pass.b", "0 -186 36 -8 0 12|70 62|150 84|40 0 10|-60 -30 40 .4|190|ff n|186 .9"));
  ASSERT_TRUE(library.Add("hurt_light", "-14 -178 -24 -20 0 -30|100 80|-10 70|-80 0 0 .4|92 0 0|30|fo h|10 .6"));
  ASSERT_TRUE(library.Add("get.up", "-10 -110 30 30 .2 -10|80 90|100 80|-70 0 0 .7|60 0 -10 .5|40|fo n|176 .6"));
  Look look;
  ASSERT_TRUE(ParsePose("10 -150 60 -20 .2 20|200 88|220 86|-180 -50 96|100 -60 20|0|oo n|192 1", look.poses["run"]));
  ASSERT_TRUE(ParsePose("0 -150 0 0 0 0|90 80|90 80|-80 0 0|80 0 0|0|ff n|180 .5", look.poses["get"]));
  look.poses["hurt"] = look.poses["get"];

  // run.pass: the look's run moved as the shared run.pass moves from the shared run.
  std::optional<Pose> pass = ResolvePose(look, library, "run.pass");
  ASSERT_TRUE(pass);
  EXPECT_DOUBLE_EQ(pass->rootY, -150 + (-190 + 170));
  EXPECT_DOUBLE_EQ(pass->lean, 60 - 4);
  EXPECT_DOUBLE_EQ(pass->nearHand.angle, 200 - 20);
  EXPECT_DOUBLE_EQ(pass->nearFoot.x, -180 + 100);
  EXPECT_DOUBLE_EQ(pass->weapon, -10);
  EXPECT_EQ(pass->nearGrip, 'o');  // the variant leaves it: the look's open hand stays open
  EXPECT_EQ(pass->farGrip, 'o');   // the variant opens it
  // Two levels down, the nearest base the look has is run; a letter the variant does not change stays the look's.
  std::optional<Pose> b = ResolvePose(look, library, "run.pass.b");
  ASSERT_TRUE(b);
  EXPECT_DOUBLE_EQ(b->nearHand.angle, 200 + (70 - 170));
  EXPECT_EQ(b->nearGrip, 'o');
  // A look's own pose, a shared pose with no redrawn base, and a name that is nowhere.
  EXPECT_EQ(ResolvePose(look, library, "run"), look.poses.at("run"));
  EXPECT_EQ(ResolvePose(look, library, "get.up"), *library.Find("get.up"));          // "get" is no shared pose
  EXPECT_EQ(ResolvePose(look, library, "hurt_light"), *library.Find("hurt_light"));  // a name, not a variant
  EXPECT_FALSE(ResolvePose(look, library, "no_such_pose"));
}

}  // namespace
}  // namespace rift::puppet
