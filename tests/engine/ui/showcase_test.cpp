// Draws a screen of every kind of control through the real renderer, at 16:9 and at a wide phone's 19.5:9, checks
// a few pixels, and leaves the pictures in the working folder to look at.
#include "engine/app/window.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_query.h"
#include "ui_fixture.h"

namespace rift::test {
namespace {

const glm::vec4 kInk{0.082f, 0.059f, 0.141f, 1};
const glm::vec4 kGold{0.965f, 0.765f, 0.322f, 1};

// A rounded panel picture: fill, a lighter edge, 16-pixel corners kept whole by nine-slicing.
std::shared_ptr<Sprite> PanelSprite(glm::u8vec4 fill, glm::u8vec4 edge) {
  constexpr int n = 64, radius = 14, line = 3;
  std::vector<uint8_t> px(n * n * 4);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Distance to the rounded rectangle's outline, for a soft edge.
      float cx = std::clamp(x + 0.5f, float(radius), float(n - radius)),
            cy = std::clamp(y + 0.5f, float(radius), float(n - radius));
      float d = radius - std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      float coverage = std::clamp(d, 0.0f, 1.0f);
      glm::u8vec4 c = d < line ? edge : fill;
      uint8_t* p = &px[(y * n + x) * 4];
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = static_cast<uint8_t>(c.a * coverage);
    }
  auto sprite = Sprite::Whole(Texture::FromPixels(n, n, px.data(), false));
  sprite->border = {16, 16, 16, 16};
  return sprite;
}

class Showcase : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    if (!Window::Current()) {
      std::string error;
      window_ = Window::Open({.width = 1920, .height = 1080, .resizable = false}, &error);
      ASSERT_NE(window_, nullptr) << error;
    }
    renderer = std::make_unique<Renderer>(*Window::Current());
    renderer->present = false;
  }
  void TearDown() override { renderer.reset(); }

  Text* Label(Object* parent, const std::string& text, float size, glm::vec2 pos, glm::vec2 box,
              TextAnchor align = TextAnchor::MiddleCenter) {
    auto* r = MakeRect("label", parent, glm::vec2(0.5f), glm::vec2(0.5f), pos, box);
    auto* t = r->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = align;
    t->raycastTarget = false;
    return t;
  }

  void Build() {
    auto panelSprite = PanelSprite({44, 36, 82, 240}, {108, 95, 168, 255});
    auto buttonSprite = PanelSprite({217, 48, 47, 255}, {255, 160, 120, 255});

    auto* back = MakeRect("backdrop", nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    back->gameObject()->AddComponent<Image>()->color = {0.09f, 0.07f, 0.18f, 1};

    Text* title = Label(canvasObject, "裂界<color=#F6C352>斗士</color>", 120, {0, 400}, {1200, 170});
    title->font = "Smiley Sans";
    title->outlineWidth = 6;
    title->outlineColor = kInk;
    title->thicken = 0.026f;
    title->shadowColor = {0.23f, 0.06f, 0.31f, 0.6f};
    title->shadowOffset = {0, -8};

    // Panel on the left with two buttons and a text field.
    Image* panel = MakeImage("panel", {-560, -60}, {640, 600});
    panel->sprite = panelSprite;
    panel->type = Image::ImageType::Sliced;
    const char* captions[] = {"开始游戏", "设置"};
    for (int i = 0; i < 2; ++i) {
      Image* b = MakeImage(captions[i], {0, 170 - i * 140.0f}, {420, 110}, panel->gameObject());
      b->sprite = buttonSprite;
      b->type = Image::ImageType::Sliced;
      b->gameObject()->AddComponent<Button>();
      Text* t = Label(b->gameObject(), captions[i], 52, {0, 0}, {420, 110});
      t->font = "Smiley Sans";
      t->outlineWidth = 4;
      t->outlineColor = kInk;
      t->thicken = 0.026f;
    }
    Image* fieldBack = MakeImage("name", {0, -160}, {480, 80}, panel->gameObject());
    fieldBack->color = {0.05f, 0.04f, 0.12f, 1};
    auto* fieldText = MakeRect("text", fieldBack->gameObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    fieldText->SetOffsetMin({20, 0});
    fieldText->SetOffsetMax({-20, 0});
    auto* field = fieldBack->gameObject()->AddComponent<InputField>();
    field->textComponent = fieldText->gameObject()->AddComponent<Text>();
    field->textComponent->alignment = TextAnchor::MiddleLeft;
    field->textComponent->fontSize = 34;
    field->textComponent->raycastTarget = false;
    field->SetTextWithoutNotify("玩家一");
    Text* hint = Label(panel->gameObject(), "<size=26>名字</size> <i>最多八个字</i>", 26, {-10, -240}, {480, 40},
                       TextAnchor::MiddleLeft);
    hint->color = {0.8f, 0.78f, 0.95f, 1};

    // Radial cooldown clock.
    Image* ring = MakeImage("ring", {0, -80}, {260, 260});
    ring->color = {0.17f, 0.14f, 0.32f, 1};
    Image* clock = MakeImage("clock", {0, 0}, {230, 230}, ring->gameObject());
    clock->color = kGold;
    clock->type = Image::ImageType::Filled;
    clock->fillMethod = Image::FillMethod::Radial360;
    clock->fillOrigin = Image::RadialTop;
    clock->fillAmount = 0.65f;
    Text* percent = Label(ring->gameObject(), "65", 72, {0, 0}, {200, 120});
    percent->font = "Smiley Sans";
    percent->outlineWidth = 4;
    percent->outlineColor = kInk;

    // A scrolling list in a window on the right, scrolled so the first row is cut at the top.
    Image* view = MakeImage("list", {560, -60}, {520, 600});
    view->sprite = panelSprite;
    view->type = Image::ImageType::Sliced;
    view->gameObject()->AddComponent<RectMask2D>();
    auto* content = MakeRect("content", view->gameObject(), {0, 1}, {1, 1}, {0, 40}, {0, 8 * 110});
    content->pivot = {0.5f, 1};
    for (int i = 0; i < 8; ++i) {
      auto* row = MakeRect("row", content->gameObject(), {0, 1}, {1, 1}, {0, -60 - i * 110.0f}, {-40, 96});
      row->gameObject()->AddComponent<Image>()->color =
          i % 2 ? glm::vec4(0.2f, 0.17f, 0.38f, 1) : glm::vec4(0.26f, 0.22f, 0.47f, 1);
      Label(row->gameObject(), fmt::format("第{}关  <color=#36D69A>★★★</color>", i + 1), 36, {0, 0}, {440, 96});
    }
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;

    EventSystem::current().SetSelectedGameObject(fieldBack->gameObject());
  }

  FrameImage Shot(glm::ivec2 size, const std::string& file) {
    Window::Current()->SetSize(size.x, size.y);
    UseScreen(Window::Current()->drawableSize());
    for (int i = 0; i < 3; ++i) rt.Frame(1.0 / 60);
    FrameImage image = renderer->ReadPixels();
    image.SavePng(file);
    return image;
  }
  // The pixel at canvas point p (y up) of a frame.
  glm::u8vec4 At(const FrameImage& image, glm::vec2 p) {
    glm::vec2 s = p * canvas->scaleFactor();
    return image.At(static_cast<int>(s.x), image.height - 1 - static_cast<int>(s.y));
  }

  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer;
};

TEST_F(Showcase, DrawsEveryControlCrispAtSixteenNineAndOnAWidePhone) {
  Build();
  for (glm::ivec2 size : {glm::ivec2(1920, 1080), glm::ivec2(2340, 1080)}) {
    SCOPED_TRACE(size.x);
    FrameImage image = Shot(size, fmt::format("ui_showcase_{}x{}.png", size.x, size.y));
    ASSERT_EQ(image.width, size.x);
    glm::vec2 c = canvas->size() * 0.5f;
    // The clock is filled clockwise from the top: gold at the upper right, the ring's colour at the upper left.
    glm::u8vec4 filled = At(image, c + glm::vec2(60, -20));
    glm::u8vec4 empty = At(image, c + glm::vec2(-60, 10));
    EXPECT_GT(filled.r, 200);
    EXPECT_LT(empty.r, 80);
    // The list's window cuts its first row: above the window there is only the backdrop.
    glm::u8vec4 above = At(image, c + glm::vec2(560, 250));
    EXPECT_LT(std::abs(int(above.r) - 23), 4);
    // Texts and controls are where a player sees them.
    auto texts = UiQuery::VisibleTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "开始游戏"), texts.end());
    UiControlInfo start;
    ASSERT_TRUE(UiQuery::FindControl("开始游戏", start));
    EXPECT_EQ(start.object->name(), "开始游戏");
  }
}

}  // namespace
}  // namespace rift::test
