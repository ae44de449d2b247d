// Lays out and rasterises text with Pango and Cairo, and caches the pictures by everything that shapes them.
//
// Layouts run at 72 dots an inch, so a font size is a pixel size. A picture holds only the inked area (plus
// outline and shadow), placed by an offset from the top-left corner of the text's box.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace rift {

class Texture;

enum class TextOverflow {
  Overflow,  // lines run past the box
  Truncate,  // lines below the box are cut
  Ellipsis,  // the text that does not fit ends in "…"
  Shrink,    // the font shrinks until the text fits
};

// Everything that decides how a text looks, in screen pixels.
struct TextStyle {
  std::string markup;  // Pango markup (RichText::ToPangoMarkup)
  std::string font = "Noto Sans CJK SC Medium";
  float pixelSize = 28;
  bool bold = false;
  bool italic = false;
  glm::vec2 box{0.0f};  // the box the text is laid out in
  bool wrap = true;
  int horizontal = 0;  // 0 left, 1 centre, 2 right
  int vertical = 0;    // 0 top, 1 middle, 2 bottom
  float lineSpacing = 1.0f;
  TextOverflow overflow = TextOverflow::Overflow;
  glm::vec3 color{1.0f};  // the colour of text outside colour tags
  float outlineWidth = 0;
  glm::vec4 outlineColor{0, 0, 0, 1};
  glm::vec2 shadowOffset{0.0f};  // x right, y down
  glm::vec4 shadowColor{0, 0, 0, 0};
  float thicken = 0;  // extra ink around each glyph, as a fraction of the font size

  std::string Key() const;
};

// A rasterised text: premultiplied RGBA rows from the top, and where it sits in the box (y down).
struct TextBitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  glm::vec2 offset{0.0f};
  glm::vec2 logicalSize{0.0f};  // the laid-out size of the text itself
  float appliedScale = 1.0f;    // below 1 when the text was shrunk to fit
};

// A cached picture of a text and, once drawn, its texture.
class TextRender {
 public:
  TextBitmap bitmap;
  // Made on first use on the main thread; null while there are no pixels.
  std::shared_ptr<const Texture> texture();

 private:
  std::shared_ptr<Texture> texture_;
};

// A caret's place in a laid-out text: the top of the line at that place, in pixels from the box's top-left.
struct TextCaret {
  glm::vec2 top{0.0f};
  float height = 0;
};

namespace TextRaster {
// The picture for a style; the same style returns the same picture while anyone holds it.
std::shared_ptr<TextRender> Render(const TextStyle& style);
// The laid-out size of a text in pixels: width unbounded, or wrapped at `wrapWidth` when it is above 0.
glm::vec2 Measure(const TextStyle& style, float wrapWidth);
// Where the caret goes before byte `byteIndex` of the text (tags removed).
TextCaret CaretAt(const TextStyle& style, int byteIndex);
// The byte of the text (tags removed) whose caret place is nearest to a point in the box.
int IndexAt(const TextStyle& style, glm::vec2 point);
// How many pictures the cache holds alive, for tests and the lab.
size_t CachedCount();
}  // namespace TextRaster

}  // namespace rift
