/*
 * Checks the geometry and the pictures that images and text produce, without drawing to a screen.
 * Markup is compared as strings, image fills by the area and corners of their triangles, and text
 * by the pixels of its rendered bitmap. PopulateMesh does the work in the last two: it fills a
 * mesh and, for text, also chooses the picture that currentRender then returns. The tests clear a
 * reused mesh before they measure it, so that vertices of an earlier call are not counted.
 */
#include "engine/ui/graphics/rich_text.h"
#include "engine/ui/graphics/text.h"
#include "ui_fixture.h"

namespace rift::test {
namespace {

// Reads the vertices in threes, each three a triangle, and adds half the absolute cross product of
// two sides. Winding does not matter, but pieces that overlap count twice, so a matching total
// also speaks against overlaps.
float MeshArea(const UiMesh& mesh) {
  float area = 0;
  for (size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
    glm::vec2 a = mesh.vertices[i].position, b = mesh.vertices[i + 1].position, c = mesh.vertices[i + 2].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

TEST(RichTextMarkup, ConvertsTagsAndEscapesEverythingElse) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Pango takes sizes in 1/1024 units, so 40 becomes 40960. Its alpha has 16 bits, so the byte
  // 0x80 becomes 128 * 257 = 32896. An unknown tag is shown as plain text, a missing end tag is
  // added and a stray one is dropped.
  const Case cases[] = {
      {"普通", "普通"},
      {"<color=#FF8800>绝境</color>反制", "<span foreground=\"#FF8800\">绝境</span>反制"},
      {"<color=red>封印</color>", "<span foreground=\"#FF0000\">封印</span>"},
      {"<color=#FF000080>半</color>", "<span foreground=\"#FF0000\" fgalpha=\"32896\">半</span>"},
      {"<size=40>大</size>", "<span size=\"40960\">大</span>"},
      {"<b><i>x</i></b>", "<b><i>x</i></b>"},
      {"<s> 45  </s>23", "<s> 45  </s>23"},
      {"a < b & c > d", "a &lt; b &amp; c &gt; d"},
      {"<u>不认识</u>", "&lt;u&gt;不认识&lt;/u&gt;"},
      {"<b>没关", "<b>没关</b>"},
      {"多余</i>的", "多余的"},
      // Loosely nested: closing the outer tag closes and reopens the inner one.
      {"<b>1<i>2</b>3</i>", "<b>1<i>2</i></b><i>3</i>"},
  };
  for (const Case& c : cases) EXPECT_EQ(RichText::ToPangoMarkup(c.in), c.out) << c.in;
  // The scale multiplies the size before the conversion: 20 * 2 * 1024 = 40960.
  EXPECT_EQ(RichText::ToPangoMarkup("<size=20>x</size>", 2.0f), "<span size=\"40960\">x</span>");
  // With rich text off, even known tags are escaped and so appear as typed.
  EXPECT_EQ(RichText::ToPangoMarkup("<b>x</b>", 1.0f, false), "&lt;b&gt;x&lt;/b&gt;");
  EXPECT_EQ(RichText::StripTags("<color=#FFFFFF>第<size=50>3</size>波</color>"), "第3波");
}

class Fills : public UiFixture {};

TEST_F(Fills, LinearAndRadialFillsCoverTheirShareOfTheRectangle) {
  Image* image = MakeImage("bar", {0, 0}, {200, 100});
  image->type = Image::ImageType::Filled;
  UiMesh mesh;
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
    float area;
  };
  // The whole rectangle is 200 * 100 = 20000 and a quadrant 5000. The amount 0.625 is two and a
  // half quadrants, or 12500, so the half quadrant must be cut along its diagonal. A true 45
  // degree cut would not halve it, as the quadrant is wider than it is high.
  const Case cases[] = {
      {Image::FillMethod::Horizontal, Image::Left, 0.5f, 10000},
      {Image::FillMethod::Vertical, Image::Top, 0.25f, 5000},
      {Image::FillMethod::Radial360, Image::RadialTop, 0.25f, 5000},
      {Image::FillMethod::Radial360, Image::RadialBottom, 0.625f, 12500},
      {Image::FillMethod::Radial360, Image::RadialLeft, 1.0f, 20000},
      {Image::FillMethod::Radial360, Image::RadialRight, 0.0f, 0},
  };
  for (const Case& c : cases) {
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillAmount = c.amount;
    mesh.Clear();
    image->PopulateMesh(mesh, {});
    EXPECT_NEAR(MeshArea(mesh), c.area, 1.0f) << static_cast<int>(c.method) << " " << c.origin << " " << c.amount;
  }
  // A right-origin bar keeps its right edge and grows leftwards.
  image->fillMethod = Image::FillMethod::Horizontal;
  image->fillOrigin = Image::Right;
  // 0.3 of 200 is 60, so the left edge must lie 60 units in from the right edge at 100.
  image->fillAmount = 0.3f;
  mesh.Clear();
  image->PopulateMesh(mesh, {});
  float minX = 1e9f;
  for (auto& v : mesh.vertices) minX = std::min(minX, v.position.x);
  EXPECT_NEAR(minX, 100 - 60, 1e-3f);

  // A quarter clockwise from the top sweeps the top-right quadrant only.
  image->fillMethod = Image::FillMethod::Radial360;
  image->fillOrigin = Image::RadialTop;
  image->fillAmount = 0.25f;
  mesh.Clear();
  image->PopulateMesh(mesh, {});
  // The origin is the middle of the image, so the top-right quadrant is where neither coordinate
  // is negative. The small margin allows for rounding.
  for (auto& v : mesh.vertices) EXPECT_TRUE(v.position.x >= -1e-3f && v.position.y >= -1e-3f);
}

TEST_F(Fills, NineSliceKeepsCornersAtTheirOwnSize) {
  auto sprite = std::make_shared<Sprite>();
  sprite->rect = {0, 0, 64, 64};
  sprite->border = {16, 16, 16, 16};
  Image* panel = MakeImage("panel", {0, 0}, {400, 200});
  panel->sprite = sprite;
  panel->type = Image::ImageType::Sliced;
  UiMesh mesh;
  panel->PopulateMesh(mesh, {});
  // Nine pieces, each of two triangles with three vertices of their own.
  ASSERT_EQ(mesh.vertices.size(), 9u * 6);
  // The bottom-left piece: 16 by 16 units with the corner's uv, whatever the panel's size.
  glm::vec2 lo = mesh.vertices[0].position, hi = mesh.vertices[2].position;
  EXPECT_EQ(hi - lo, glm::vec2(16, 16));
  // A border of 16 in a sprite 64 wide ends at 16 / 64 = 0.25.
  EXPECT_NEAR(mesh.vertices[2].uv.x, 0.25f, 1e-6f);
  // Too small for both borders: they shrink together and no piece turns inside out.
  panel->rectTransform()->sizeDelta = {20, 200};
  mesh.Clear();
  panel->PopulateMesh(mesh, {});
  for (size_t i = 0; i < mesh.vertices.size(); i += 6)
    EXPECT_GE(mesh.vertices[i + 2].position.x, mesh.vertices[i].position.x);
  // The area alone would catch a flipped piece too: it would count as positive and push the total
  // above 4000.
  EXPECT_NEAR(MeshArea(mesh), 20 * 200, 0.5f);
}

class TextPictures : public UiFixture {};

TEST_F(TextPictures, ChineseTextRastersAtScreenSizeAndIsCachedByContent) {
  auto* r = MakeRect("label", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 100});
  Text* text = r->gameObject()->AddComponent<Text>();
  text->text = "<color=#F6C352>裂界</color>斗士 123";
  text->fontSize = 40;
  text->outlineWidth = 3;
  UiMesh mesh;
  // The vector is the scale from canvas units to pixels, and 1 makes the bitmap's width comparable
  // with the canvas size below.
  text->PopulateMesh(mesh, {glm::vec2(1.0f)});
  const TextRender* first = text->currentRender();
  ASSERT_NE(first, nullptr);
  ASSERT_GT(first->bitmap.width, 0);
  int width1 = first->bitmap.width;
  // Some pixels carry the gold of the tag, some the ink of the outline.
  bool gold = false, ink = false;
  for (size_t i = 0; i < first->bitmap.rgba.size(); i += 4) {
    const uint8_t* p = &first->bitmap.rgba[i];
    // Only fully opaque pixels count, which leaves out the blended edges. The tag's colour is 246,
    // 195, 82, well inside these limits.
    gold = gold || (p[3] == 255 && p[0] > 230 && p[1] > 180 && p[2] < 110);
    ink = ink || (p[3] == 255 && p[0] < 40 && p[2] < 60);
  }
  EXPECT_TRUE(gold);
  EXPECT_TRUE(ink);

  // Same content, same picture; an alpha change reuses it, a colour change makes a new one.
  mesh.Clear();
  text->color.a = 0.5f;
  text->PopulateMesh(mesh, {glm::vec2(1.0f)});
  // The same address means that the picture was reused and not rendered again.
  EXPECT_EQ(text->currentRender(), first);
  text->color = {1, 0, 0, 1};
  text->PopulateMesh(mesh, {glm::vec2(1.0f)});
  EXPECT_NE(text->currentRender(), first);

  // Twice the on-screen scale: twice the pixels, the same size in canvas units.
  mesh.Clear();
  text->PopulateMesh(mesh, {glm::vec2(2.0f)});
  EXPECT_NEAR(text->currentRender()->bitmap.width, width1 * 2, 8);
  float quadWidth = mesh.vertices[2].position.x - mesh.vertices[0].position.x;
  // The larger bitmap is drawn at the old size: the quad stays about as wide as the first picture
  // was in pixels.
  EXPECT_NEAR(quadWidth, width1, 4);
}

TEST_F(TextPictures, OverflowModesKeepTextInsideItsBox) {
  auto* r = MakeRect("label", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 40});
  Text* text = r->gameObject()->AddComponent<Text>();
  // Seventeen full-width characters at size 30 need about 510 units on one line, far more than the
  // box's 200. That is why wrapping is off.
  text->text = "这是一段放不下的很长很长的说明文字";
  text->fontSize = 30;
  text->wrap = false;
  text->overflow = TextOverflow::Ellipsis;
  UiMesh mesh;
  text->PopulateMesh(mesh, {glm::vec2(1.0f)});
  EXPECT_LE(text->currentRender()->bitmap.logicalSize.x, 200.5f);
  text->overflow = TextOverflow::Shrink;
  text->PopulateMesh(mesh, {glm::vec2(1.0f)});
  // Fitting 510 units into 200 needs a scale of about 0.4, so a value under 0.6 shows that the
  // text really shrank and was not just cut.
  EXPECT_LT(text->currentRender()->bitmap.appliedScale, 0.6f);
  EXPECT_LE(text->currentRender()->bitmap.logicalSize.x, 200.5f);
  text->overflow = TextOverflow::Overflow;
  text->PopulateMesh(mesh, {glm::vec2(1.0f)});
  // Here nothing holds the text back, which also proves that the two modes above had something to
  // fit.
  EXPECT_GT(text->currentRender()->bitmap.logicalSize.x, 400);
}

}  // namespace
}  // namespace rift::test
