#include <gtest/gtest.h>

#include "fixtures/test_paths.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/puppet/painter.h"
#include "engine/puppet/puppet_cache.h"
#include "engine/puppet/puppet_frames.h"
#include "engine/puppet/puppet_sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace rift {
namespace {

const char* kClips = R"(
站立:
  frames: [idle 0.2, idle 0.2 blend idle.breathe 0.5]
  loop: loop
砍1:
  frames: [wind 0.08, slash 0.06 smear, slash_follow 0.2]
)";

class PuppetSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = Resources::Root();
    Resources::SetRoot(rift::testing::kSourceAssets);
  }
  void TearDown() override { Resources::SetRoot(previousRoot_); }

  // A drawn object as a fighter's Sprite child has it; it starts with the next frame.
  PuppetSprite* Make(const std::string& look, bool drawing) {
    Object* o = rt.CreateObject("Sprite");
    renderer = o->AddComponent<SpriteRenderer>();
    animator = o->AddComponent<Animator>();
    animator->SetClips(ClipLibrary::Parse(kClips, "Roles/test/clips.yaml"));
    auto* puppet = o->AddComponent<PuppetSprite>();
    puppet->look = look;
    puppet->scale = 0.3f;
    puppet->drawing = drawing;
    puppet->cache = &cache;
    return puppet;
  }

  Runtime rt;
  puppet::PuppetCache cache{2};
  SpriteRenderer* renderer = nullptr;
  Animator* animator = nullptr;

 private:
  std::string previousRoot_;
};

TEST_F(PuppetSpriteTest, PaintsEveryPoseOfTheClipsAheadAndShowsOnlyPaintedPictures) {
  PuppetSprite* puppet = Make("Puppets/lanren", true);
  rt.Frame(0.02);
  ASSERT_NE(puppet->frames(), nullptr);
  EXPECT_EQ(cache.size(), 5u);  // two idle pictures and the three of the strike, all asked for at once
  // Until its picture is painted the renderer shows nothing rather than an empty sprite.
  EXPECT_TRUE(!renderer->sprite || renderer->sprite->texture);

  ASSERT_TRUE(cache.Finish(10));
  rt.Frame(0.02);
  ASSERT_TRUE(renderer->sprite);
  EXPECT_EQ(renderer->sprite, animator->currentSprite());
  EXPECT_TRUE(renderer->sprite->texture);
  EXPECT_FLOAT_EQ(renderer->sprite->pixelsPerUnit, puppet::kUnitsPerWorldUnit * 0.3);
  auto idle = renderer->sprite;

  animator->Play("砍1");
  rt.Frame(0.1);
  EXPECT_NE(renderer->sprite, idle);
  EXPECT_EQ(renderer->sprite, animator->currentSprite());
  EXPECT_TRUE(cache.IsReady(renderer->sprite));  // painted ahead, so the strike shows at once
  EXPECT_EQ(cache.size(), 5u);
}

// A wave's enemies are painted from their template before the first one comes in: a copy that starts later shows
// its pictures at once, and asks for nothing more.
TEST_F(PuppetSpriteTest, ATemplatePaintsAheadWhatItsCopiesShow) {
  PuppetSprite* puppet = Make("Puppets/lanren", true);
  PuppetSprite::PreloadLooks(puppet->object());
  EXPECT_EQ(puppet->frames(), nullptr);  // the template itself has not started
  EXPECT_EQ(cache.size(), 5u);
  ASSERT_TRUE(cache.Finish(10));
  rt.Frame(0.02);
  ASSERT_TRUE(renderer->sprite);
  EXPECT_TRUE(cache.IsReady(renderer->sprite));
  EXPECT_EQ(cache.size(), 5u);
}

TEST_F(PuppetSpriteTest, NothingIsPaintedWithoutDrawingOrWithoutTheLook) {
  struct Case {
    const char* look;
    bool drawing;
    bool found;
  } cases[] = {{"Puppets/lanren", false, true}, {"Puppets/no_such_look", true, false}};
  for (const Case& c : cases) {
    PuppetSprite* puppet = Make(c.look, c.drawing);
    rt.Frame(0.02);
    rt.Frame(0.5);
    EXPECT_EQ(puppet->frames() != nullptr, c.found) << c.look;
    EXPECT_EQ(cache.size(), 0u) << c.look;
    EXPECT_EQ(renderer->sprite, nullptr) << c.look;
    EXPECT_EQ(animator->currentLabel(), "站立");  // the clips play all the same
  }
}

}  // namespace
}  // namespace rift
