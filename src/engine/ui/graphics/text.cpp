/*
 * Turns a label's fields into a TextStyle and shows the picture TextRaster makes from it as one
 * quad. StyleAt is where canvas units become pixels: drawing calls it at the screen's scale,
 * measuring at scale 1. PopulateMesh leaves the picture in render_, from which mainTexture hands
 * out the texture.
 */
#include "engine/ui/graphics/text.h"

#include <algorithm>

#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/rich_text.h"

namespace rift {

void Text::Register(Type<Text>& type) {
  type.Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("fontStyle", &Text::fontStyle)
      .Field("alignment", &Text::alignment)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("richText", &Text::richText)
      .Field("wrap", &Text::wrap)
      .Field("overflow", &Text::overflow)
      .Field("outlineWidth", &Text::outlineWidth)
      .Field("outlineColor", &Text::outlineColor)
      .Field("shadowOffset", &Text::shadowOffset)
      .Field("shadowColor", &Text::shadowColor)
      .Field("thicken", &Text::thicken);
}
RIFT_REGISTER(Text, Graphic);

std::string Text::visibleText() const { return richText ? RichText::StripTags(text) : text; }

TextStyle Text::StyleAt(glm::vec2 pixelScale) const {
  // One scale for the glyphs: the larger axis, so a squashed label is never blurred.
  float s = std::max({pixelScale.x, pixelScale.y, 1e-3f});
  TextStyle style;
  // An override is taken as finished markup: it is neither escaped nor scaled by `s`.
  style.markup = hasOverride_ ? markupOverride_ : RichText::ToPangoMarkup(text, s, richText);
  style.font = font;
  style.pixelSize = fontSize * s;
  style.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
  style.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
  if (auto* rt = rectTransform()) style.box = rt->rect().size() * s;
  style.wrap = wrap;
  // Relies on TextAnchor running row by row: MiddleRight is 5, giving column 2 (right) and row 1
  // (middle).
  int a = static_cast<int>(alignment);
  style.horizontal = a % 3;
  style.vertical = a / 3;
  style.lineSpacing = lineSpacing;
  style.overflow = overflow;
  style.color = glm::vec3(color);
  style.outlineWidth = outlineWidth * s;
  style.outlineColor = outlineColor;
  // Canvas y points up, picture y down: (2, -2) at scale 1.5 becomes (3, 3).
  style.shadowOffset = glm::vec2(shadowOffset.x, -shadowOffset.y) * s;
  style.shadowColor = shadowColor;
  style.thicken = thicken;
  return style;
}

void Text::PopulateMesh(UiMesh& mesh, const MeshContext& context) {
  auto* rt = rectTransform();
  if (!rt || (text.empty() && (!hasOverride_ || markupOverride_.empty()))) {
    render_.reset();
    return;
  }
  // Has to be the same scale StyleAt picks, as the picture's pixels are divided by it below.
  renderScale_ = std::max({context.pixelScale.x, context.pixelScale.y, 1e-3f});
  render_ = TextRaster::Render(StyleAt(context.pixelScale));
  const TextBitmap& b = render_->bitmap;
  // Text without ink, such as spaces, needs no quad.
  if (b.width <= 0) return;
  Rect r = rt->rect();
  float s = renderScale_;
  // The picture is placed from the box's top-left corner, y down; textures keep a picture's top row at v = 1.
  glm::vec2 topLeft(r.x, r.y + r.height);
  // With the box's top at 100, scale 2, offset.y 4 and height 20, the quad runs from y 88 to 98.
  glm::vec2 lo(topLeft.x + b.offset.x / s, topLeft.y - (b.offset.y + b.height) / s);
  glm::vec2 hi(topLeft.x + (b.offset.x + b.width) / s, topLeft.y - b.offset.y / s);
  mesh.AddQuad(lo, hi, {0, 0}, {1, 1});
}

std::shared_ptr<const Texture> Text::mainTexture() const { return render_ ? render_->texture() : nullptr; }

glm::vec2 Text::preferredSize() const {
  if (text.empty()) return glm::vec2(0.0f);
  TextStyle style = StyleAt(glm::vec2(1.0f));
  return TextRaster::Measure(style, 0);
}

float Text::PreferredHeightFor(float width) const {
  if (text.empty()) return 0;
  // A width of 0 measures the lines unwrapped.
  return TextRaster::Measure(StyleAt(glm::vec2(1.0f)), wrap ? width : 0).y;
}

}  // namespace rift
