#include "engine/puppet/puppet_cache.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/scene/resources.h"
#include "render_fixture.h"

namespace rift::test {
namespace {

TEST_F(RenderTest, PicturesLoadAsTexturesAndSpritesWithTheirSidecar) {
  auto panel = Resources::Load<Sprite>("Art/Test/panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->rect, glm::vec4(0, 0, 64, 64));
  EXPECT_EQ(panel->border, glm::vec4(18, 18, 18, 18));
  EXPECT_FLOAT_EQ(panel->pixelsPerUnit, 64);
  // The texture of the same file is the sprite's, not a second upload.
  EXPECT_EQ(Resources::Load<Texture>("Art/Test/panel").get(), panel->texture.get());
  auto disc = Resources::Load<Sprite>("Art/Test/rune_disc");
  ASSERT_NE(disc, nullptr);
  EXPECT_FLOAT_EQ(disc->pixelsPerUnit, 100);  // no sidecar: the defaults
  EXPECT_EQ(Resources::Load<Sprite>("Art/Test/missing"), nullptr);

  // Named by path in content; a wrong path is reported.
  LoadContext ctx("test.yaml", nullptr);
  std::shared_ptr<Sprite> sprite;
  FieldTraits<std::shared_ptr<Sprite>>::Load(sprite, YAML::Load("Art/Test/rune_disc"), ctx);
  EXPECT_EQ(sprite, disc);
  FieldTraits<std::shared_ptr<Sprite>>::Load(sprite, YAML::Load("Art/Test/missing"), ctx);
  EXPECT_EQ(sprite, nullptr);
  EXPECT_EQ(ctx.errorCount(), 1);

  // Pictures are premultiplied when read: the disc's clear corner is zero in every channel; its centre is the star.
  AddCamera({0, 0, 0, 1});
  Object* o = rt.CreateObject("Disc");
  o->localScale = {10, 10, 1};  // 1.28 units, drawn 12.8 units wide
  o->AddComponent<SpriteRenderer>()->sprite = disc;
  FrameImage image = Draw();
  EXPECT_TRUE(Near(WorldPixel(image, 0, 0), {246, 195, 82, 255}, 3));
  EXPECT_TRUE(Near(WorldPixel(image, 6.2f, 6.2f), {0, 0, 0, 255}));
}

// A picture opaque but for its margins is drawn in two parts, its opaque core without blending and the frame around
// it blended, and looks as it does drawn whole.
TEST_F(RenderTest, APictureWithAnOpaqueCoreIsDrawnInTwoPartsThatLookAsOne) {
  auto backdrop = Resources::Load<Sprite>("Art/Test/backdrop");
  ASSERT_NE(backdrop, nullptr);
  EXPECT_FALSE(backdrop->opaque);
  // 160x100: soft ends a pixel wide and 20 rows of mist over the top, then a pixel more on each side.
  const glm::vec4 core = backdrop->core * glm::vec4(160, 100, 160, 100);
  EXPECT_NEAR(core.x, 2, 1);
  EXPECT_NEAR(core.z, 158, 1);
  EXPECT_NEAR(core.y, 1, 0.5);
  EXPECT_NEAR(core.w, 79, 1);
  // A clear pane inside leaves no core, and a picture opaque to its edges needs none.
  auto frame = Resources::Load<Sprite>("Art/Test/window_frame");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->core, glm::vec4(0));

  AddCamera({0.6f, 0.2f, 0.3f, 1});
  Object* o = rt.CreateObject("Backdrop");
  o->localScale = {15, 15, 1};  // 1.6 by 1 units, drawn 24 by 15
  o->localRotation = 20;
  auto* sprite = o->AddComponent<SpriteRenderer>();
  sprite->sprite = backdrop;
  FrameImage split = Draw();
  EXPECT_EQ(renderer->stats().commands, 2);
  auto whole = std::make_shared<Sprite>(*backdrop);
  whole->core = {};
  sprite->sprite = whole;
  FrameImage one = Draw();
  EXPECT_EQ(renderer->stats().commands, 1);
  int most = 0;
  for (size_t i = 0; i < split.rgba.size(); ++i) most = std::max(most, std::abs(int(split.rgba[i]) - int(one.rgba[i])));
  EXPECT_LE(most, 1);
  EXPECT_TRUE(Near(WorldPixel(split, 0, -4.5f), {0x4E, 0x6B, 0x3A, 255}));
}

TEST_F(RenderTest, PicturesNobodyHoldsAreLetGoAtASceneChangeAndPaintedOnesToo) {
  auto held = Resources::Load<Sprite>("Art/Test/panel");
  std::weak_ptr<Sprite> dropped = Resources::Load<Sprite>("Art/Test/rune_disc");
  // A puppet's painted picture reads the same kind; the puppet cache keeps it only while someone holds it.
  std::weak_ptr<Sprite> painted = Resources::Load<Sprite>("Art/Roles/Luffy/face");
  auto heldFace = Resources::Load<Sprite>("Art/Roles/Ichigo/face");
  ASSERT_TRUE(held && !dropped.expired() && !painted.expired() && heldFace);
  // Its painting runs on a worker, which must not outlive the look it reads.
  ASSERT_TRUE(puppet::PuppetCache::Shared().Finish(30));
  Resources::ReleaseSceneResources();
  EXPECT_TRUE(dropped.expired());
  EXPECT_TRUE(painted.expired());
  EXPECT_EQ(Resources::Load<Sprite>("Art/Test/panel"), held);
  EXPECT_EQ(Resources::Load<Sprite>("Art/Roles/Ichigo/face"), heldFace);
  EXPECT_NE(Resources::Load<Sprite>("Art/Test/rune_disc"), nullptr);  // and read again when wanted
  // One picture let go at once (what a cover showed), when nobody else holds it.
  std::weak_ptr<Sprite> cover = Resources::Load<Sprite>("Art/Test/rune_disc");
  Resources::Release("Art/Test/rune_disc", typeid(Sprite));
  Resources::Release("Art/Test/panel", typeid(Sprite));
  EXPECT_TRUE(cover.expired());
  EXPECT_EQ(Resources::Load<Sprite>("Art/Test/panel"), held);
  // Painted again when wanted again.
  auto face = Resources::Load<Sprite>("Art/Roles/Luffy/face");
  ASSERT_NE(face, nullptr);
  ASSERT_TRUE(puppet::PuppetCache::Shared().Finish(30));
  EXPECT_TRUE(puppet::PuppetCache::Shared().IsReady(face));
  EXPECT_NE(face->texture, nullptr);
}

TEST_F(RenderTest, MaterialsLoadFromFilesAndShadersFromTheirName) {
  EXPECT_NE(Shader::Find("Sprite"), nullptr);
  EXPECT_EQ(Shader::Find("NoSuchShader"), nullptr);
  auto material = Resources::Load<Material>("Art/Test/glow");
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->shader()->name(), "Sprite");
  EXPECT_FLOAT_EQ(material->GetFloat("_Strength"), 0.75f);
  EXPECT_EQ(material->GetColor("_Tint"), glm::vec4(1, 0.5f, 0, 1));
  EXPECT_NE(material->GetTexture("_Mask"), nullptr);
}

// Returns 0 when a headless run behaves: sizes kept, pixels kept, nothing uploaded or drawn.
int RunHeadless() {
  Runtime rt;
  auto window = Window::Open({.width = 640, .height = 360, .headless = true});
  if (!window || !window->headless() || window->size() != glm::ivec2(640, 360)) return 1;
  Renderer renderer(*window);
  const uint8_t pixels[8] = {255, 0, 0, 255, 0, 0, 0, 0};
  auto texture = Texture::FromPixels(2, 1, pixels, false);
  if (texture->width() != 2 || texture->glId() != 0 || texture->cpuPixels().size() != 8) return 2;
  if (!RenderTexture::Create(32, 32) || Material::Default() == nullptr) return 3;
  auto* sprite = rt.CreateObject("S")->AddComponent<SpriteRenderer>();
  sprite->sprite = Sprite::Whole(texture);
  rt.CreateObject("C")->AddComponent<Camera>();
  rt.Frame(0.1);
  if (renderer.stats().drawCalls != 0 || renderer.ReadPixels().width != 0) return 4;
  return 0;
}

TEST(Headless, TexturesKeepSizeAndPixelsAndNothingDraws) {
  // In a fresh process, so that the GL context of the other tests is neither inherited nor disturbed.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(RunHeadless()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace rift::test
