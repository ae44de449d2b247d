/*
 * These tests check that a pose request turns into a shared sprite, which a cache hands out at
 * once and paints later. Requests go through a provider holding a look, a pose library and a
 * scale, and the sprite is keyed by what was asked. Tests call Finish before they look at a
 * sprite's own texture, since until then it may be unpainted. The same route is then followed from
 * clip text, first by preloading a whole clip and then through an animator that plays it.
 */
#include <gtest/gtest.h>

#include "fixtures/test_paths.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/puppet/puppet_frames.h"
#include "engine/render/texture.h"

namespace rift::puppet {
namespace {

// Four of the five frames are poses: wind, slash with smear, slash halfway to slash_follow, and
// slash_follow. Tests that load this clip count on that number, so adding a frame here changes the
// cache sizes they expect.
const char* kSlashClip = R"(
砍1:
  frames: [wind 0.08, slash 0.06 smear, slash 0.04 blend slash_follow 0.5, slash_follow 0.2, Art/Fx/spark 0.1]
)";

class PuppetFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // LoadFolder changes the library, so it is filled through a non-const pointer before being
    // shared as const.
    auto library = std::make_shared<PoseLibrary>();
    ASSERT_GT(library->LoadFolder(std::string(rift::testing::kSourceAssets) + "/Poses"), 0);
    poses = library;
    look = LoadLookFile(std::string(rift::testing::kSourceAssets) + "/Puppets/lanren.yaml");
    ASSERT_TRUE(look);
  }
  // Every provider made here points at the fixture's one cache, so cache sizes add up across
  // providers and no provider may outlive the fixture.
  PuppetFrames Provider(bool drawing, double scale = 0.3) {
    return PuppetFrames({.look = look, .poses = poses, .scale = scale, .drawing = drawing, .cache = &cache});
  }

  PuppetCache cache{2};
  std::shared_ptr<const PoseLibrary> poses;
  std::shared_ptr<const Look> look;
};

TEST(FrameTags, ReadBlendAndSmear) {
  struct Case {
    std::vector<std::string> tags;
    bool ok;
    std::string blendTo;
    double blend;
    bool smear;
  };
  const Case cases[] = {
      {{}, true, "", 0, false},
      {{"smear"}, true, "", 0, true},
      {{"blend", "run_pass", "0.5"}, true, "run_pass", .5, false},
      {{"blend", "slash", ".25", "smear"}, true, "slash", .25, true},
      {{"blend", "slash"}, false},
      {{"blend", "slash", "2"}, false},
      {{"sparkle"}, false},
  };
  for (const Case& c : cases) {
    PoseFrame frame;
    ASSERT_EQ(ParseFrame("idle", c.tags, frame), c.ok) << ::testing::PrintToString(c.tags);
    // A rejected case lists no expected fields, so there is nothing further to compare.
    if (!c.ok) continue;
    EXPECT_EQ(frame.pose, "idle");
    EXPECT_EQ(frame.blendTo, c.blendTo);
    EXPECT_DOUBLE_EQ(frame.blend, c.blend);
    EXPECT_EQ(frame.smear, c.smear);
  }
}

TEST_F(PuppetFramesTest, SameKeyGivesTheSameSpriteOncePainted) {
  PuppetFrames frames = Provider(true);
  auto idle = frames.Frame({.pose = "idle"});
  ASSERT_TRUE(idle);
  EXPECT_EQ(frames.Frame({.pose = "idle"}), idle);
  auto between = frames.Frame({.pose = "idle", .blendTo = "run", .blend = 0.5});
  EXPECT_NE(between, idle);
  EXPECT_NE(frames.Frame({.pose = "idle", .blendTo = "run", .blend = 0.25}), between);
  EXPECT_NE(Provider(true, 0.6).Frame({.pose = "idle"}), idle);  // another scale is another picture
  auto face = frames.Portrait(2);
  EXPECT_EQ(frames.Portrait(2), face);
  auto wide = frames.Portrait(2, {.halfWidth = 120, .halfHeight = 30});
  EXPECT_NE(wide, face);
  // Six distinct requests were made: idle, two blends towards run, idle at scale 0.6, and two
  // portrait windows. Repeats add nothing, and entries count before they are painted.
  EXPECT_EQ(cache.size(), 6u);

  ASSERT_TRUE(cache.Finish(10));
  EXPECT_TRUE(cache.IsReady(idle));
  ASSERT_TRUE(idle->texture);
  EXPECT_GT(idle->rect.z, 0);
  EXPECT_EQ(idle->rect.w, idle->texture->height());
  EXPECT_FLOAT_EQ(idle->pixelsPerUnit, kUnitsPerWorldUnit * 0.3);
  // Painting fills in the sprite already handed out, so pointers taken earlier stay valid.
  EXPECT_EQ(frames.Frame({.pose = "idle"}), idle);
  EXPECT_EQ(cache.size(), 6u);
  EXPECT_NEAR(face->pivot.x, 0.5, 0.1);
}

// A trim forgets the frames nobody holds; a portrait, which its loader holds, is found only while it is held.
TEST_F(PuppetFramesTest, ATrimKeepsWhatIsHeldAndPortraitsLiveWithTheirHolder) {
  PuppetFrames frames = Provider(true);
  auto idle = frames.Frame({.pose = "idle"});
  frames.Frame({.pose = "run"});
  auto face = frames.Portrait(2);
  frames.Portrait(3);  // let go before it is painted
  ASSERT_TRUE(cache.Finish(10));
  // Idle, run and the held portrait remain; the portrait at scale 3 lost its only holder and is
  // not counted.
  EXPECT_EQ(cache.size(), 3u);
  cache.Trim();
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(frames.Frame({.pose = "idle"}), idle);
  EXPECT_EQ(frames.Portrait(2), face);
  EXPECT_TRUE(cache.IsReady(face));
  std::weak_ptr<Sprite> gone = face;
  face.reset();
  // The portrait dies with its last holder, before any trim, so the cache itself must not keep it
  // alive.
  EXPECT_TRUE(gone.expired());
  cache.Trim();
  EXPECT_EQ(cache.size(), 1u);
  // Wanted again, it is painted again.
  auto again = frames.Portrait(2);
  EXPECT_FALSE(cache.IsReady(again));
  ASSERT_TRUE(cache.Finish(10));
  EXPECT_TRUE(cache.IsReady(again));
  EXPECT_TRUE(again->texture);
}

TEST_F(PuppetFramesTest, UnpaintedFrameShowsItsStandIn) {
  PuppetFrames frames = Provider(true);
  auto idle = frames.Frame({.pose = "idle"});
  ASSERT_TRUE(cache.Finish(10));
  auto kick = frames.Frame({.pose = "kick"}, idle);
  if (!cache.IsReady(kick)) {
    EXPECT_EQ(kick->texture, idle->texture);
  }
  ASSERT_TRUE(cache.Finish(10));
  EXPECT_NE(kick->texture, idle->texture);
}

TEST_F(PuppetFramesTest, UnknownPosesAndRunsWithoutPicturesPaintNothing) {
  PuppetFrames frames = Provider(true);
  EXPECT_EQ(frames.Frame({.pose = "no_such_pose"}), nullptr);
  // An unknown blend target fails the whole request instead of falling back to plain idle.
  EXPECT_EQ(frames.Frame({.pose = "idle", .blendTo = "no_such_pose", .blend = .5}), nullptr);

  PuppetFrames headless = Provider(false);
  EXPECT_EQ(headless.Frame({.pose = "idle"}), nullptr);
  headless.Preload(*ClipLibrary::Parse(kSlashClip, "Roles/test/clips.yaml"));
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(cache.pending(), 0);
}

TEST_F(PuppetFramesTest, PreloadQueuesEveryPoseFrameOfTheClips) {
  PuppetFrames frames = Provider(true);
  frames.Preload(*ClipLibrary::Parse(kSlashClip, "Roles/test/clips.yaml"));
  EXPECT_EQ(cache.size(), 4u);  // three keys and the in-between; the picture frame is not ours
  ASSERT_TRUE(cache.Finish(10));
  EXPECT_TRUE(cache.IsReady(frames.Frame({.pose = "slash", .smear = true})));
}

TEST_F(PuppetFramesTest, AnimatorShowsPosesAndAsksAheadForTheRestOfTheClip) {
  Runtime rt;
  Object* fighter = rt.CreateObject("fighter");
  auto* animator = fighter->AddComponent<Animator>();
  animator->SetClips(ClipLibrary::Parse(kSlashClip, "Roles/test/clips.yaml"));
  auto provider = std::make_shared<PuppetFrames>(Provider(true));
  animator->SetFrameProvider(provider);
  animator->Play("砍1", 0, true);
  animator->Advance(0);
  ASSERT_TRUE(animator->currentSprite());
  EXPECT_EQ(animator->currentSprite(), provider->Frame({.pose = "wind"}));
  // Only wind is showing, yet the clip's other three pose frames are already queued.
  EXPECT_EQ(cache.size(), 4u);
  ASSERT_TRUE(cache.Finish(10));
  // Wind ends at 0.08 and the smeared slash at 0.14, so 0.1 lands inside the second frame.
  animator->Advance(0.1f);
  EXPECT_EQ(animator->currentSprite(), provider->Frame({.pose = "slash", .smear = true}));
  EXPECT_TRUE(cache.IsReady(animator->currentSprite()));
}

}  // namespace
}  // namespace rift::puppet
