#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/render_fixture.h"
#include "engine/render/shader.h"
#include "foundation/ui/effects/dissolve.h"

namespace rift::test {
namespace {

// A 128x128 picture, left half red and right half blue, drawn 16 units wide at the origin.
SpriteRenderer* AddPicture(Runtime& rt, const char* shader) {
  std::vector<uint8_t> pixels(128 * 128 * 4);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      uint8_t* p = &pixels[(y * 128 + x) * 4];
      p[0] = x < 64 ? 255 : 0;
      p[2] = x < 64 ? 0 : 255;
      p[3] = 255;
    }
  Object* o = rt.CreateObject("Picture");
  o->localScale = {2, 2, 1};
  auto* renderer = o->AddComponent<SpriteRenderer>();
  renderer->sprite = Sprite::Whole(Texture::FromPixels(128, 128, pixels.data(), false), 16);
  auto material = Material::Create(shader);
  EXPECT_NE(material, nullptr) << shader;
  renderer->SetSharedMaterial(material);
  return renderer;
}

int CountLit(const FrameImage& image) {
  int lit = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      glm::u8vec4 p = image.At(x, y);
      if (p.r + p.g + p.b > 30) ++lit;
    }
  return lit;
}

TEST_F(RenderTest, EveryEffectShaderIsFoundAndCompiles) {
  for (const char* name : {Dissolve::kShader, "RotationalBlur", "Fade"}) {
    auto shader = Shader::Find(name);
    ASSERT_NE(shader, nullptr) << name;
    EXPECT_TRUE(shader->isCurrent()) << name;
  }
}

// Each effect at rest leaves the picture as it is, and at its far end the expected thing happens.
TEST_F(RenderTest, EffectShadersLeaveThePictureAloneAtRest) {
  AddCamera();
  SpriteRenderer* picture = AddPicture(rt, Dissolve::kShader);
  picture->material().SetColor("_OutLineColor", {1, 0.6f, 0.1f, 1});
  FrameImage whole = Draw();
  EXPECT_TRUE(Near(WorldPixel(whole, -4, 0), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(WorldPixel(whole, 4, 0), {0, 0, 255, 255}));
  const int full = CountLit(whole);

  picture->material().SetFloat("_DissolveAmount", 0.5f);
  const int half = CountLit(Draw());
  EXPECT_GT(half, full / 10);
  EXPECT_LT(half, full * 9 / 10);
  picture->material().SetFloat("_DissolveAmount", 1.1f);
  EXPECT_EQ(CountLit(Draw()), 0);
  // The vertical dissolve eats the top first.
  picture->material().SetFloat("_DissolveAmount", 0);
  picture->material().SetFloat("_VerticalDissolve", 0.5f);
  FrameImage top = Draw();
  EXPECT_TRUE(Near(WorldPixel(top, -4, 7), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(WorldPixel(top, -4, -7), {255, 0, 0, 255}));

  picture->SetSharedMaterial(Material::Create("Fade"));
  EXPECT_EQ(CountLit(Draw()), full);
  picture->material().SetFloat("_FadeAmount", 1);
  EXPECT_EQ(CountLit(Draw()), 0);

  // Unblurred, the red and blue halves meet sharply; a strong spin mixes them at the picture's top edge.
  picture->SetSharedMaterial(Material::Create("RotationalBlur"));
  FrameImage sharp = Draw();
  EXPECT_TRUE(Near(WorldPixel(sharp, -0.5f, 7), {255, 0, 0, 255}));
  picture->material().SetFloat("_BlurStrength", 0.2f);
  FrameImage blurred = Draw();
  glm::u8vec4 mixed = WorldPixel(blurred, -0.5f, 7);
  EXPECT_GT(mixed.b, 40);
  EXPECT_GT(mixed.r, 40);
  EXPECT_TRUE(Near(WorldPixel(blurred, -4, 0), {255, 0, 0, 255}, 8));
}

}  // namespace
}  // namespace rift::test
