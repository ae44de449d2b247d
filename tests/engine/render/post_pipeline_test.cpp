// Post-processing drawn for real: every shader compiles, nothing runs at rest, and each kind of pass changes the
// picture the way it should.
#include <filesystem>

#include "engine/render/gpu.h"
#include "engine/render/material.h"
#include "engine/render/post_overlay.h"
#include "engine/render/post_pipeline.h"
#include "engine/render/post_volume.h"
#include "engine/render/shader.h"
#include "engine/scene/resources.h"
#include "render_fixture.h"

namespace rift::test {
namespace {

TEST_F(RenderTest, EveryShaderOfTheGameCompiles) {
  int found = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Resources::Root() + "/Shaders")) {
    if (entry.path().extension() != ".frag") continue;
    ++found;
    std::string name = entry.path().stem().string();
    auto shader = Shader::Find(name);
    ASSERT_NE(shader, nullptr) << name;
    EXPECT_TRUE(shader->isCurrent()) << name;
  }
  EXPECT_GE(found, 8);
}

// The programs the renderer and the post-processing make from one source by defines: each alone and the final
// pass's with all of its effects at once (a name used twice, or a value one of them leaves out, shows here).
TEST_F(RenderTest, EveryVariantOfTheSharedShadersCompiles) {
  for (const char* name :
       {"Sprite:ALPHA_CLIP", "PostBloom:PREFILTER", "PostBloom:PREFILTER,FROM_VIEW", "PostBloom:DOWN", "PostBloom:UP",
        "PostBloom:BLUR_RING", "PostBloom:COMPOSITE", "PostFinal:MOTION", "PostFinal:CHROMATIC", "PostFinal:BLUR",
        "PostFinal:BLOOM", "PostFinal:GRADE", "PostFinal:GRAIN", "PostFinal:MOTION,CHROMATIC,BLUR,BLOOM,GRADE,GRAIN"}) {
    auto shader = Shader::Find(name);
    ASSERT_NE(shader, nullptr) << name;
    EXPECT_TRUE(shader->isCurrent()) << name;
  }
  EXPECT_NE(Shader::Find("PostBloom:UP")->program(), Shader::Find("PostBloom:DOWN")->program());
}

class PostTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    camera = AddCamera({0, 0, 0, 1});
    camera->postProcessing = true;
    volume = rt.CreateObject("Volume")->AddComponent<PostVolume>();
    volume->profile.bloom.emplace();
    volume->profile.bloom->active = false;
    volume->profile.motionBlur.emplace();
    volume->profile.motionBlur->active = false;
    volume->profile.chromaticAberration.emplace();
  }
  // An overlay whose material (of `shader`) holds `floats`.
  Material& AddOverlay(const char* shader, bool layer = false) {
    Object* o = rt.CreateObject("Overlay");
    auto* renderer = o->AddComponent<SpriteRenderer>();
    renderer->SetSharedMaterial(Material::Create(shader));
    o->AddComponent<PostOverlay>()->layer = layer;
    return renderer->material();
  }
  const PostPipeline::Report& report() const { return renderer->post().report; }

  Camera* camera = nullptr;
  PostVolume* volume = nullptr;
};

TEST_F(PostTest, AtRestNothingRunsAndThePictureIsUntouched) {
  AddSprite({1, 0, 0, 1}, {0, 0, 0});
  Material& filter = AddOverlay("PostFinal");
  filter.SetFloat("_Gray_Amount", 1);
  filter.SetFloat("_Invert_Amount", 0);
  filter.SetFloat("_BlurAmount", 0);
  AddOverlay("ScreenShine", true).SetVector("_Range", {0.2f, 0.2f, 0, 0});
  FrameImage image = Draw();
  EXPECT_EQ(report().passes, 0);
  EXPECT_TRUE(Near(WorldPixel(image, 0, 0), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(WorldPixel(image, 5, 0), {0, 0, 0, 255}));
}

TEST_F(PostTest, BloomGlowsAroundBrightThingsOnlyWhileOn) {
  volume->profile.bloom->threshold = 0.5f;
  AddSprite({1, 1, 1, 1}, {0, 0, 0}, 2);
  AddSprite({0.3f, 0.3f, 0.3f, 1}, {10, 0, 0}, 2);  // too dark to glow
  FrameImage off = Draw();
  volume->profile.bloom->active = true;
  FrameImage on = Draw();
  EXPECT_TRUE(report().bloom);
  EXPECT_FALSE(report().finalPass);  // bloom alone is added, without the full pass
  EXPECT_TRUE(Near(WorldPixel(off, 1.6f, 0), {0, 0, 0, 255}));
  EXPECT_GT(WorldPixel(on, 1.6f, 0).r, 10);  // a glow just outside the white square
  EXPECT_TRUE(Near(WorldPixel(on, 11.6f, 0), {0, 0, 0, 255}, 3));
  EXPECT_TRUE(Near(WorldPixel(on, 10, 0), WorldPixel(off, 10, 0), 3));
}

// Laid only over the cells of the view that it lights, the glow gives the picture it gives laid over everything.
TEST_F(PostTest, TheGlowOverItsCellsIsTheGlowOverTheWholeView) {
  volume->profile.bloom->threshold = 0.5f;
  volume->profile.bloom->active = true;
  AddSprite({1, 1, 1, 1}, {-12, 3, 0}, 2);
  AddSprite({1, 0.8f, 0.3f, 1}, {9, -6, 0}, 1);
  AddSprite({0.3f, 0.3f, 0.3f, 1}, {0, 0, 0}, 6);  // too dark to glow
  renderer->post().glowByCells = false;
  FrameImage whole = Draw();
  EXPECT_EQ(report().glowShare, 1);
  renderer->post().glowByCells = true;
  FrameImage cells = Draw();
  if (!Gpu::Software()) GTEST_SKIP() << "the glow is laid by cells only on a processor rasteriser";
  EXPECT_GT(report().glowShare, 0.05f);
  EXPECT_LT(report().glowShare, 0.6f);
  ASSERT_EQ(cells.rgba.size(), whole.rgba.size());
  int most = 0;
  for (size_t i = 0; i < cells.rgba.size(); ++i)
    most = std::max(most, std::abs(int(cells.rgba[i]) - int(whole.rgba[i])));
  EXPECT_LE(most, 1);
  EXPECT_GT(WorldPixel(cells, -10.4f, 3).r, 10);  // the glow is there, just outside the white square
}

// Read from the view itself, the glow's first level is the one read from the half-size copy, and it takes a pass
// less; with the screen blur, which needs the copy, the copy is still made. The squares sit across the 4x4 blocks
// of the view, and one is no whole number of pixels wide, so the taps' averages are tried where pixels differ.
TEST_F(PostTest, TheGlowReadFromTheViewIsTheGlowReadFromItsHalfCopy) {
  volume->profile.bloom->threshold = 0.4f;
  volume->profile.bloom->active = true;
  volume->profile.bloom->intensity = 2;
  AddSprite({1, 1, 1, 1}, {-12.3f, 3.1f, 0}, 2.05f);
  AddSprite({1, 0.6f, 0.2f, 1}, {9.2f, -6.4f, 0}, 0.7f);
  AddSprite({0.2f, 0.9f, 1, 1}, {3, 5, 0}, 0.4f);
  Material& blur = AddOverlay("PostFinal");
  for (auto [downscale, blurAmount] :
       {std::pair{BloomDownscale::Quarter, 0.0f}, {BloomDownscale::Half, 0.0f}, {BloomDownscale::Quarter, 0.01f}}) {
    SCOPED_TRACE(blurAmount > 0 ? "with the screen blur" : downscale == BloomDownscale::Half ? "half" : "quarter");
    volume->profile.bloom->downscale = downscale;
    blur.SetFloat("_BlurAmount", blurAmount);
    renderer->post().glowFromView = false;
    FrameImage copied = Draw();
    const int copiedPasses = report().passes;
    renderer->post().glowFromView = true;
    FrameImage read = Draw();
    EXPECT_TRUE(report().bloom);
    if (blurAmount > 0)
      EXPECT_EQ(report().passes, copiedPasses);
    else
      EXPECT_EQ(report().passes, copiedPasses - 1);
    ASSERT_EQ(read.rgba.size(), copied.rgba.size());
    int most = 0, glowing = 0, apart = 0;
    for (size_t i = 0; i < read.rgba.size(); ++i) {
      const int difference = std::abs(int(read.rgba[i]) - int(copied.rgba[i]));
      most = std::max(most, difference);
      apart += difference > 2;  // more than the copy's rounding to 8 bits, the glow doubled
      glowing += copied.rgba[i] > 8 && copied.rgba[i] < 250;
    }
    // The scaled copy does not weigh the two pixels of each pair quite evenly, so where a solid square's sharp
    // edge falls inside a pair the glow differs a little along that edge; everywhere else it is the same.
    EXPECT_LE(most, 40);
    EXPECT_LT(apart, static_cast<int>(read.rgba.size() / 100));
    EXPECT_GT(glowing, 1000);
  }
}

// Worked out in memory, the glow's chain gives the picture its passes draw, with the full pass too.
TEST_F(PostTest, TheChainInMemoryIsTheChainDrawn) {
  if (!Gpu::Software()) GTEST_SKIP() << "the chain is worked out in memory only on a processor rasteriser";
  volume->profile.bloom->threshold = 0.4f;
  volume->profile.bloom->active = true;
  volume->profile.bloom->intensity = 2;
  volume->profile.bloom->scatter = 0.8f;
  AddSprite({1, 1, 1, 1}, {-12, 3, 0}, 2);
  AddSprite({1, 0.6f, 0.2f, 1}, {9, -6, 0}, 1);
  AddSprite({0.2f, 0.9f, 1, 1}, {3, 5, 0}, 0.4f);
  for (bool withFullPass : {false, true}) {
    SCOPED_TRACE(withFullPass ? "with the full pass" : "bloom alone");
    volume->profile.chromaticAberration->active = withFullPass;
    volume->profile.chromaticAberration->intensity = withFullPass ? 0.01f : 0;
    renderer->post().chainInMemory = false;
    FrameImage drawn = Draw();
    const int drawnPasses = report().passes;
    renderer->post().chainInMemory = true;
    FrameImage worked = Draw();
    EXPECT_EQ(report().finalPass, withFullPass);
    EXPECT_LT(report().passes, drawnPasses);
    ASSERT_EQ(worked.rgba.size(), drawn.rgba.size());
    int most = 0, glowing = 0;
    for (size_t i = 0; i < worked.rgba.size(); ++i) {
      most = std::max(most, std::abs(int(worked.rgba[i]) - int(drawn.rgba[i])));
      glowing += drawn.rgba[i] > 8 && drawn.rgba[i] < 250;
    }
    EXPECT_LE(most, 4);        // the drawn chain rounds each level to 8 bits, and the glow is doubled
    EXPECT_GT(glowing, 1000);  // the glow spreads well beyond the squares, so the levels below the first count
  }
}

TEST_F(PostTest, FilterOverlaysGrayAndInvertWhatTheCameraDrew) {
  struct Case {
    const char* property;
    float value, rest;
    glm::u8vec4 red;    // what the red square becomes
    glm::u8vec4 black;  // what the black background becomes
  };
  AddSprite({1, 0, 0, 1}, {0, 0, 0});
  for (const Case& c : {Case{"_Gray_Amount", 0, 1, {54, 54, 54, 255}, {0, 0, 0, 255}},
                        Case{"_Invert_Amount", 1, 0, {0, 255, 255, 255}, {255, 255, 255, 255}}}) {
    SCOPED_TRACE(c.property);
    Material& filter = AddOverlay("PostFinal");
    filter.SetFloat(c.property, c.value);
    FrameImage image = Draw();
    EXPECT_TRUE(report().finalPass);
    EXPECT_TRUE(Near(WorldPixel(image, 0, 0), c.red, 4));
    EXPECT_TRUE(Near(WorldPixel(image, 5, 0), c.black, 4));
    filter.SetFloat(c.property, c.rest);
    EXPECT_TRUE(Near(WorldPixel(Draw(), 0, 0), {255, 0, 0, 255}));
    EXPECT_EQ(report().passes, 0);
  }
}

TEST_F(PostTest, MotionBlurSmearsOnlyWhileTheCameraMoves) {
  volume->profile.motionBlur->active = true;
  volume->profile.motionBlur->intensity = 1;
  AddSprite({1, 1, 1, 1}, {0, 0, 0}, 4);
  Draw();
  FrameImage still = Draw();
  EXPECT_FALSE(report().motionBlur);
  EXPECT_EQ(report().passes, 0);
  // One unit (ten pixels) to the right since the last frame: the square's edge is smeared over those pixels.
  camera->object().localPosition.x += 1;
  FrameImage moving = Draw();
  EXPECT_TRUE(report().motionBlur);
  // Two pixels inside the square's right edge, which now stands at pixel 210.
  EXPECT_EQ(still.At(218, 100).r, 255);
  glm::u8vec4 smeared = moving.At(208, 100);
  EXPECT_LT(smeared.r, 230);
  EXPECT_GT(smeared.r, 30);
}

TEST_F(PostTest, ALayerDrawsOverTheViewWhileItsRangeIsOpen) {
  Material& shine = AddOverlay("ScreenShine", true);
  shine.SetColor("_Color1", {1, 1, 1, 1});
  shine.SetColor("_Color2", {1, 1, 1, 1});
  shine.SetVector("_Tiling", {1, 1, 0, 0});
  shine.SetFloat("_IsPolar", 1);
  shine.SetVector("_Range", {0, 0, 0, 0});
  Draw();
  EXPECT_EQ(report().layers, 0);
  shine.SetVector("_Range", {0, 1, 0, 0});
  FrameImage image = Draw();
  EXPECT_EQ(report().layers, 1);
  int lit = 0;
  for (int x = 0; x < kWidth; x += 4) lit += image.At(x, 2).r > 128;  // strokes run in from the edges
  EXPECT_GT(lit, 10);
  EXPECT_TRUE(Near(image.At(kWidth / 2, kHeight / 2), {0, 0, 0, 255}));  // and stop short of the middle
}

}  // namespace
}  // namespace rift::test
