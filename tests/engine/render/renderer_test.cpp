#include <functional>

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/sorting_group.h"
#include "render_fixture.h"

namespace rift::test {
namespace {

constexpr glm::vec4 kRed{1, 0, 0, 1};
constexpr glm::vec4 kGreen{0, 1, 0, 1};
constexpr glm::vec4 kBlue{0, 0, 1, 1};

TEST_F(RenderTest, SpriteShowsAtItsPlaceInItsColour) {
  AddCamera({0, 0, 0, 1});
  SpriteRenderer* s = AddSprite(kRed, {5, 0, 0});
  s->sprite->pivot = {0, 0};  // bottom-left corner at (5, 0): covers x 5..9, y 0..4
  AddSprite({0, 0, 1, 0.5f}, {-5, -2, 0});

  FrameImage image = Draw();
  ASSERT_EQ(image.width, kWidth);
  EXPECT_TRUE(Near(WorldPixel(image, 5.2f, 0.2f), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(WorldPixel(image, 8.8f, 3.8f), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(WorldPixel(image, 4.8f, 2), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(WorldPixel(image, 7, 4.2f), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(WorldPixel(image, 7, -0.2f), {0, 0, 0, 255}));
  // Half-transparent blue over black, centred on its pivot.
  EXPECT_TRUE(Near(WorldPixel(image, -5, -2), {0, 0, 128, 255}));
  EXPECT_TRUE(Near(WorldPixel(image, -6.8f, -3.8f), {0, 0, 128, 255}));
  EXPECT_TRUE(Near(WorldPixel(image, -7.2f, -2), {0, 0, 0, 255}));
}

TEST_F(RenderTest, CameraPositionViewportAndCullingMask) {
  Camera* camera = AddCamera({0.2f, 0.2f, 0.2f, 1});
  camera->object().localPosition = {3, 0, -10};
  camera->rect = {0.5f, 0, 0.5f, 1};  // right half of the window: 200x200 pixels, still ten pixels a unit
  AddSprite(kGreen, {3, 0, 0}, 2);
  SpriteRenderer* hidden = AddSprite(kRed, {5, 0, 0}, 2);
  hidden->object().layer = 5;
  camera->cullingMask = ~(1u << 5);

  FrameImage image = Draw();
  EXPECT_TRUE(Near(image.At(300, 100), {0, 255, 0, 255}));   // the camera's centre is the viewport's
  EXPECT_TRUE(Near(image.At(350, 100), {51, 51, 51, 255}));  // culled by layer
  EXPECT_TRUE(Near(image.At(100, 100), {0, 0, 0, 255}));     // outside the viewport: cleared black
  EXPECT_FLOAT_EQ(camera->ScreenToWorldPoint({300, 100}).x, 3);
  EXPECT_NEAR(camera->WorldToScreenPoint({4, 1, 0}).x, 310, 1e-3);
}

// Two overlapping sprites; which one shows where they overlap.
struct OverlapCase {
  const char* name;
  const char* layerA;
  int orderA;
  float zA;
  const char* layerB;
  int orderB;
  float zB;
  bool aOnTop;
};

class SortingTest : public RenderTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(SortingTest, LayerThenOrderThenDepthDecideOverlap) {
  const OverlapCase& c = GetParam();
  AddCamera();
  SpriteRenderer* a = AddSprite(kRed, {0, 0, c.zA});
  a->sortingLayerName = c.layerA;
  a->sortingOrder = c.orderA;
  SpriteRenderer* b = AddSprite(kBlue, {1, 0, c.zB});
  b->sortingLayerName = c.layerB;
  b->sortingOrder = c.orderB;
  FrameImage image = Draw();
  EXPECT_TRUE(Near(WorldPixel(image, 0.5f, 0), c.aOnTop ? glm::u8vec4{255, 0, 0, 255} : glm::u8vec4{0, 0, 255, 255}));
  EXPECT_TRUE(Near(WorldPixel(image, -1.5f, 0), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(WorldPixel(image, 2.5f, 0), {0, 0, 255, 255}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortingTest,
    ::testing::Values(OverlapCase{"SameKeyLaterDrawsOver", "Default", 0, 0, "Default", 0, 0, false},
                      OverlapCase{"LayerBeatsOrder", "Effect", -5, 0, "Fighter", 50, 0, true},
                      OverlapCase{"OrderWithinLayer", "Fighter", 3, 0, "Fighter", 2, 0, true},
                      OverlapCase{"NearerZOnTop", "Default", 0, -1, "Default", 0, 2, true},
                      OverlapCase{"OrderBeatsZ", "Default", 0, 5, "Default", -1, -5, true},
                      OverlapCase{"UnknownLayerIsDefault", "Nowhere", 1, 0, "Default", 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, SortingGroupSortsItsSubtreeAsOneUnit) {
  AddCamera();
  // The group sits in front as a whole although its child asks for a low order; a sprite outside the group with
  // a higher order than the child still draws behind the group.
  Object* group = rt.CreateObject("Group");
  auto* sg = group->AddComponent<SortingGroup>();
  sg->sortingLayerName = "Fighter";
  sg->sortingOrder = 10;
  SpriteRenderer* inner = AddSprite(kRed, {0, 0, 0}, 4, "Inner");
  inner->object().SetParent(group);
  inner->sortingOrder = -100;
  SpriteRenderer* innerTop = AddSprite(kGreen, {2, 0, 0}, 2, "InnerTop");
  innerTop->object().SetParent(group);
  innerTop->sortingOrder = -99;
  SpriteRenderer* outside = AddSprite(kBlue, {1, 0, 0}, 4, "Outside");
  outside->sortingLayerName = "Fighter";
  outside->sortingOrder = 9;

  FrameImage image = Draw();
  EXPECT_TRUE(Near(WorldPixel(image, 0.5f, 0), {255, 0, 0, 255}));  // group over the outsider
  EXPECT_TRUE(Near(WorldPixel(image, 2.5f, 0), {0, 255, 0, 255}));  // inside, order still counts
  EXPECT_TRUE(Near(WorldPixel(image, 2.5f, 1.5f), {0, 0, 255, 255}));

  sg->sortingOrder = 8;
  image = Draw();
  EXPECT_TRUE(Near(WorldPixel(image, 0.5f, 0), {0, 0, 255, 255}));
}

TEST_F(RenderTest, PictureTexelsKeepTheirColoursThroughUploadDrawAndReadBack) {
  // A processor rasteriser's textures hold their texels in another order than the pixels given and read back.
  AddCamera({0, 0, 0, 1});
  const uint8_t pixels[] = {255, 0,   0, 255, 0, 0,   255, 255,   // top row: red, blue
                            255, 255, 0, 255, 0, 255, 0,   255};  // bottom row: yellow, green
  auto texture = Texture::FromPixels(2, 2, pixels);
  const uint8_t cyan[] = {0, 255, 255, 255};
  texture->Update(1, 1, 1, 1, cyan);  // bottom right
  texture->SetFilter(false);
  Object* o = rt.CreateObject("Picture");
  o->AddComponent<SpriteRenderer>()->sprite = Sprite::Whole(texture, 0.5f);  // 4x4 units about the origin

  FrameImage image = Draw();
  EXPECT_TRUE(Near(WorldPixel(image, -1, 1), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(WorldPixel(image, 1, 1), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(WorldPixel(image, -1, -1), {255, 255, 0, 255}));
  EXPECT_TRUE(Near(WorldPixel(image, 1, -1), {0, 255, 255, 255}));
}

TEST_F(RenderTest, RenderTextureIsDrawnIntoThenSampled) {
  auto target = RenderTexture::Create(64, 32);
  ASSERT_NE(target, nullptr);
  EXPECT_TRUE(RenderTexture::SupportsFormat(PixelFormat::RGBA8));
  // The off-screen camera sees only layer 3; the screen camera sees everything else.
  Camera* offscreen = AddCamera({0, 0, 0, 0});
  offscreen->targetTexture = target;
  offscreen->orthographicSize = 1;  // 2 units high, 4 wide
  offscreen->cullingMask = 1u << 3;
  offscreen->depth = -1;
  SpriteRenderer* green = AddSprite(kGreen, {-1, 0, 0}, 2);  // fills the left half of the texture
  green->object().layer = 3;
  Camera* screen = AddCamera({0, 0, 0, 1});
  screen->cullingMask = ~(1u << 3);
  Object* quad = rt.CreateObject("Quad");
  quad->localScale = {8, 8, 1};
  auto* shown = quad->AddComponent<SpriteRenderer>();
  shown->sprite = Sprite::Whole(target, 64);  // 1x0.5 units, scaled to 8x4

  FrameImage image = Draw();
  std::vector<uint8_t> texels = target->ReadPixels();
  ASSERT_EQ(texels.size(), 64u * 32 * 4);
  EXPECT_EQ(texels[(16 * 64 + 10) * 4 + 1], 255);  // left half green
  EXPECT_EQ(texels[(16 * 64 + 50) * 4 + 3], 0);    // right half clear
  EXPECT_TRUE(Near(WorldPixel(image, -2, 0), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(WorldPixel(image, 2, 0), {0, 0, 0, 255}));

  target->Release();
  EXPECT_FALSE(target->isCreated());
  Draw();  // a released target is skipped, not drawn into
}

TEST_F(RenderTest, ScissorAndStencilClipScreenDrawing) {
  AddCamera({0, 0, 0, 1});
  // A canvas of 800x400 design pixels over the 400x200 window.
  auto quad = [](glm::vec4 rect, glm::vec4 color) {
    DrawCommand c;
    glm::vec2 a(rect.x, rect.y), b(rect.x + rect.z, rect.y + rect.w);
    Vertex v0{a, {0, 0}, color}, v1{{b.x, a.y}, {1, 0}, color}, v2{b, {1, 1}, color}, v3{{a.x, b.y}, {0, 1}, color};
    c.vertices = {v0, v1, v2, v0, v2, v3};
    return c;
  };
  glm::vec2 canvas(800, 400);
  DrawCommand clipped = quad({0, 0, 800, 400}, kRed);
  clipped.clip.scissor = true;
  clipped.clip.rect = {100, 100, 200, 100};  // window pixels 50..150 x, 50..100 from the bottom
  renderer->SubmitScreen(clipped, canvas);
  // A mask on the right, then a quad that only shows inside it, then the mask taken away again.
  DrawCommand mask = quad({500, 0, 100, 400}, {1, 1, 1, 1});
  mask.writesStencil = true;
  mask.clip.stencilRef = 1;
  renderer->SubmitScreen(mask, canvas);
  DrawCommand masked = quad({400, 100, 400, 200}, kGreen);
  masked.clip.stencilRef = 1;
  renderer->SubmitScreen(masked, canvas);
  DrawCommand pop = mask;
  pop.popsStencil = true;
  renderer->SubmitScreen(pop, canvas);
  DrawCommand after = quad({400, 0, 400, 50}, kBlue);
  after.clip.stencilRef = 1;  // nothing is masked any more, so nothing shows
  renderer->SubmitScreen(after, canvas);

  FrameImage image = Draw();
  auto at = [&](int x, int yFromBottom) { return image.At(x, kHeight - 1 - yFromBottom); };
  EXPECT_TRUE(Near(at(100, 75), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(at(40, 75), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(at(100, 110), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(at(275, 100), {0, 255, 0, 255}));  // inside mask and quad
  EXPECT_TRUE(Near(at(225, 100), {0, 0, 0, 255}));    // quad, outside the mask
  EXPECT_TRUE(Near(at(275, 10), {0, 0, 0, 255}));     // mask, outside the quad; the mask draws no colour
  EXPECT_TRUE(Near(at(275, 20), {0, 0, 0, 255}));     // after the pop
  EXPECT_EQ(renderer->stats().drawCalls, 5);
}

TEST_F(RenderTest, BlendModesMixWithWhatIsBelow) {
  struct Case {
    BlendMode mode;
    glm::vec4 color;
    glm::u8vec4 expected;  // over a background of 50% grey
  };
  const Case cases[] = {
      {BlendMode::Alpha, {1, 0, 0, 0.5f}, {191, 64, 64, 255}},
      {BlendMode::Additive, {0.25f, 0.25f, 0, 1}, {191, 191, 128, 255}},
      {BlendMode::Multiply, {0.5f, 1, 0, 1}, {64, 128, 0, 255}},
      {BlendMode::Screen, {0.5f, 0, 1, 1}, {191, 128, 255, 255}},
  };
  AddCamera({0.5f, 0.5f, 0.5f, 1});
  for (size_t i = 0; i < std::size(cases); ++i) {
    SpriteRenderer* s = AddSprite(cases[i].color, {-6.0f + 4.0f * static_cast<float>(i), 0, 0}, 2);
    s->blend = cases[i].mode;
  }
  FrameImage image = Draw();
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_TRUE(Near(WorldPixel(image, -6.0f + 4.0f * static_cast<float>(i), 0), cases[i].expected, 3))
        << static_cast<int>(cases[i].mode);
}

TEST_F(RenderTest, MaterialsPropertyBlocksAndBatching) {
  auto shader =
      Shader::FromSource("Tint",
                         "#version 300 es\n"
                         "uniform mat4 uViewProjection; in vec2 aPosition; in vec2 aUv; in vec4 aColor;\n"
                         "out vec4 vColor;\n"
                         "void main() { vColor = aColor; gl_Position = uViewProjection * vec4(aPosition, 0, 1); }",
                         "#version 300 es\nprecision mediump float;\n"
                         "uniform vec4 _Tint; uniform float _Gain; in vec4 vColor; out vec4 fragColor;\n"
                         "void main() { fragColor = vec4(vColor.rgb * _Tint.rgb * _Gain, 1.0); }");
  ASSERT_NE(shader, nullptr);
  auto shared = Material::Create(shader);
  shared->SetColor("_Tint", {0, 1, 0, 1});
  shared->SetFloat("_Gain", 1);
  AddCamera();
  SpriteRenderer* plain = AddSprite({1, 1, 1, 1}, {-6, 0, 0}, 2);
  plain->SetSharedMaterial(shared);
  SpriteRenderer* blocked = AddSprite({1, 1, 1, 1}, {-2, 0, 0}, 2);
  blocked->SetSharedMaterial(shared);
  blocked->propertyBlock().SetColor("_Tint", {1, 0, 0, 1});
  SpriteRenderer* own = AddSprite({1, 1, 1, 1}, {2, 0, 0}, 2);
  own->SetSharedMaterial(shared);
  own->material().SetFloat("_Gain", 0.5f);  // a copy: the shared material keeps its gain
  // Default-material sprites with the same texture go out in one draw call.
  auto white = Solid({255, 255, 255, 255});
  for (int i = 0; i < 20; ++i)
    AddSprite({1, 1, 1, 1}, {6, -8.0f + static_cast<float>(i) * 0.8f, 0}, 0.5f)->sprite = white;

  FrameImage image = Draw();
  EXPECT_TRUE(Near(WorldPixel(image, -6, 0), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(WorldPixel(image, -2, 0), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(WorldPixel(image, 2, 0), {0, 128, 0, 255}));
  EXPECT_FLOAT_EQ(shared->GetFloat("_Gain"), 1);
  EXPECT_EQ(renderer->stats().drawCalls, 4);
}

// A picture keeps its top row on top whichever way its pixels reach the GPU: copied, handed over to be turned where
// they lie, or read when first drawn. Three rows, so that an odd middle row is checked too.
TEST_F(RenderTest, PicturesKeepTheirTopRowUpHoweverTheyAreUploaded) {
  const std::vector<uint8_t> rows = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255};  // red, green, blue from the top
  const std::vector<std::pair<const char*, std::function<std::shared_ptr<Texture>()>>> ways = {
      {"copied", [&] { return Texture::FromPixels(1, 3, rows.data()); }},
      {"handed over", [&] { return Texture::FromPixels(1, 3, std::vector<uint8_t>(rows)); }},
      {"read when drawn", [&] { return Texture::Deferred(1, 3, [&] { return rows; }); }},
      {"read in bands",
       [&] {
         return Texture::Renewable(1, 3, [&](const Texture::BandSink& band) {
           std::vector<uint8_t> top(rows.begin(), rows.begin() + 8), last(rows.begin() + 8, rows.end());
           band(0, 2, top.data());
           band(2, 1, last.data());
           return true;
         });
       }},
  };
  AddCamera();
  Object* o = rt.CreateObject("Strip");
  auto* r = o->AddComponent<SpriteRenderer>();
  o->localScale = {4, 4, 1};  // four units a row
  for (const auto& [way, make] : ways) {
    SCOPED_TRACE(way);
    r->sprite = Sprite::Whole(make(), 1);
    r->sprite->texture->SetFilter(false);
    FrameImage image = Draw();
    EXPECT_TRUE(Near(WorldPixel(image, 0, 4), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(WorldPixel(image, 0, 0), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(WorldPixel(image, 0, -4), {0, 0, 255, 255}));
  }
}

// A renewable picture gives its GL copy back once it has not been drawn for a while, and is read again, the same,
// when drawn next; one drawn meanwhile keeps its copy.
TEST_F(RenderTest, AnIdleRenewablePictureIsReadAgainWhenNextDrawn) {
  const std::vector<uint8_t> rows = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255};
  int reads = 0;
  auto texture = Texture::Renewable(1, 3, [&] {
    ++reads;
    return rows;
  });
  AddCamera();
  Object* o = rt.CreateObject("Strip");
  auto* r = o->AddComponent<SpriteRenderer>();
  o->localScale = {4, 4, 1};
  r->sprite = Sprite::Whole(texture, 1);
  auto shows = [&] {
    texture->SetFilter(false);  // a GL setting, made again with the copy
    FrameImage image = Draw();
    return Near(WorldPixel(image, 0, 4), {255, 0, 0, 255}) && Near(WorldPixel(image, 0, -4), {0, 0, 255, 255});
  };
  EXPECT_TRUE(shows());
  EXPECT_EQ(reads, 1);
  for (long i = 0; i < Texture::kIdleFrames / 2; ++i) Texture::ReleaseIdle();
  EXPECT_TRUE(shows());
  for (long i = 0; i < Texture::kIdleFrames / 2 + 30; ++i) Texture::ReleaseIdle();
  EXPECT_EQ(reads, 1) << "drawn within the idle frames";
  EXPECT_TRUE(texture->realised());
  for (long i = 0; i < Texture::kIdleFrames + 30; ++i) Texture::ReleaseIdle();
  EXPECT_FALSE(texture->realised());
  EXPECT_TRUE(shows());
  EXPECT_EQ(reads, 2);
}

// A full-screen opaque rectangle of the screen pass (a loading cover) hides what is drawn to the screen before it:
// the scene and the screen commands under it are not drawn, and their renewable pictures go at the next
// look-over; what lies over it is drawn. A cover that is translucent or leaves a margin hides nothing.
TEST_F(RenderTest, AFullScreenOpaqueCoverHidesWhatLiesUnderIt) {
  int reads = 0;
  auto texture = Texture::Renewable(1, 1, [&] {
    ++reads;
    return std::vector<uint8_t>{255, 0, 0, 255};
  });
  AddCamera({0, 0, 0, 1});
  Object* o = rt.CreateObject("Behind");
  o->AddComponent<SpriteRenderer>()->sprite = Sprite::Whole(texture, 1);
  o->localScale = {4, 4, 1};
  const glm::vec2 canvas(800, 400);
  auto quad = [](glm::vec4 rect, glm::vec4 color, bool opaque) {
    DrawCommand c;
    glm::vec2 a(rect.x, rect.y), b(rect.x + rect.z, rect.y + rect.w);
    Vertex v0{a, {0, 0}, color}, v1{{b.x, a.y}, {1, 0}, color}, v2{b, {1, 1}, color}, v3{{a.x, b.y}, {0, 1}, color};
    c.vertices = {v0, v1, v2, v0, v2, v3};
    c.opaque = opaque;
    return c;
  };
  struct Case {
    const char* name;
    DrawCommand cover;
    bool hides;
  };
  const std::vector<Case> cases = {
      {"opaque over the whole canvas", quad({0, 0, 800, 400}, kGreen, true), true},
      {"larger than the canvas", quad({-100, -50, 1000, 500}, kGreen, true), true},
      {"translucent", quad({0, 0, 800, 400}, {0, 0.5f, 0, 0.5f}, false), false},
      {"with a margin", quad({0, 0, 800, 390}, kGreen, true), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Draw();  // the picture is drawn and read
    const int readsBefore = reads;
    FrameImage image;
    for (long i = 0; i < 40; ++i) {
      renderer->SubmitScreen(quad({0, 0, 100, 100}, kBlue, true), canvas);  // under the cover
      renderer->SubmitScreen(c.cover, canvas);
      renderer->SubmitScreen(quad({700, 300, 100, 100}, kBlue, false), canvas);  // over it
      image = Draw();
    }
    auto at = [&](int x, int yFromBottom) { return image.At(x, kHeight - 1 - yFromBottom); };
    EXPECT_TRUE(Near(at(375, 175), {0, 0, 255, 255}));  // over the cover
    if (c.hides) {
      EXPECT_TRUE(Near(WorldPixel(image, 0, 0), {0, 255, 0, 255}));
      EXPECT_TRUE(Near(at(25, 25), {0, 255, 0, 255}));
      EXPECT_EQ(renderer->stats().drawCalls, 2);
      EXPECT_FALSE(texture->realised()) << "let go while hidden";
    } else {
      EXPECT_TRUE(texture->realised());
      EXPECT_EQ(reads, readsBefore);
    }
  }
}

TEST_F(RenderTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
  // 8x8 picture, one-pixel red border, blue middle; drawn 8x4 units at one unit a pixel... scaled to pixels.
  std::vector<uint8_t> pixels(8 * 8 * 4);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      bool edge = x < 2 || y < 2 || x >= 6 || y >= 6;
      uint8_t* p = &pixels[(y * 8 + x) * 4];
      p[0] = edge ? 255 : 0, p[1] = 0, p[2] = edge ? 0 : 255, p[3] = 255;
    }
  auto sprite = Sprite::Whole(Texture::FromPixels(8, 8, pixels.data()), 1);
  sprite->border = {2, 2, 2, 2};
  sprite->texture->SetFilter(false);
  AddCamera();
  Object* o = rt.CreateObject("Panel");
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sprite = sprite;
  r->drawMode = SpriteDrawMode::Sliced;
  r->size = {16, 8};  // borders stay two units wide
  FrameImage image = Draw();
  EXPECT_TRUE(Near(WorldPixel(image, -7.5f, 0), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(WorldPixel(image, -5.5f, 0), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(WorldPixel(image, 5.5f, 3.5f), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(WorldPixel(image, 5.5f, 1.5f), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(WorldPixel(image, 0, -3.5f), {255, 0, 0, 255}));
}

// A screen command drawn through a camera lies under what the cameras after it draw; an overlay lies over them,
// and so does a command meant for a camera that draws into a texture instead of the screen.
TEST_F(RenderTest, ScreenDrawingThroughACameraLiesUnderTheCamerasAfterIt) {
  Camera* fight = AddCamera({0, 0, 0, 1});
  fight->cullingMask = ~(1u << 5);
  Camera* over = AddCamera();
  over->depth = 1;
  over->clearFlags = CameraClear::Nothing;
  over->cullingMask = 1u << 5;
  AddSprite({0, 1, 0, 1}, {0, 0, 0}, 4)->object().layer = 5;  // what the later camera lays over the fight
  Camera* mirror = AddCamera();
  mirror->depth = -1;
  mirror->targetTexture = RenderTexture::Create(32, 32);
  const glm::vec2 canvas(400, 200);
  DrawCommand band;
  const glm::vec4 red{1, 0, 0, 1};
  band.vertices = {{{0, 80}, {0, 0}, red}, {{400, 80}, {1, 0}, red},  {{400, 120}, {1, 1}, red},
                   {{0, 80}, {0, 0}, red}, {{400, 120}, {1, 1}, red}, {{0, 120}, {0, 1}, red}};
  struct Case {
    const char* name;
    const Camera* through;
    glm::u8vec4 centre;
  };
  for (const Case& c :
       {Case{"through the fight camera", fight, {0, 255, 0, 255}}, Case{"an overlay", nullptr, {255, 0, 0, 255}},
        Case{"through a camera drawing into a texture", mirror, {255, 0, 0, 255}}}) {
    SCOPED_TRACE(c.name);
    renderer->SubmitScreen(band, canvas, nullptr, c.through);
    FrameImage image = Draw();
    EXPECT_TRUE(Near(WorldPixel(image, 0, 0), c.centre));
    EXPECT_TRUE(Near(WorldPixel(image, 15, 0), {255, 0, 0, 255}));  // beside the sprite the band shows either way
  }
}

}  // namespace
}  // namespace rift::test
