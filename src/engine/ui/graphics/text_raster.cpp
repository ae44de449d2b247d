/*
 * Lays out Pango markup and paints it with Cairo into a premultiplied RGBA picture. Render looks a
 * style up by its key and paints only when no live picture is found; the cache holds weak
 * references, so a picture lives as long as a caller keeps it. Its texture is made later, when
 * first asked for. Measuring and caret queries lay the style out anew without painting. Positions
 * are pixels from the box's top-left corner, y down.
 */
#include "engine/ui/graphics/text_raster.h"

#include <cairo.h>
#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace rift {
namespace {

// The shared Pango context of the main thread, at 72 dots an inch so that points are pixels.
PangoContext* Context() {
  // Built on first use and kept until the program ends. Pango copies the font options, so they can
  // be destroyed at once.
  static PangoContext* context = [] {
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* c = pango_font_map_create_context(map);
    pango_cairo_context_set_resolution(c, 72.0);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    // Unhinted metrics keep a text's line breaks the same at every scale.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(c, options);
    cairo_font_options_destroy(options);
    return c;
  }();
  return context;
}

// Layouts are GObjects, so they are released by unref and not by delete.
struct LayoutDeleter {
  void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

// Scales the sizes written in the markup along with the base size, for shrinking.
std::string ScaleMarkupSizes(const std::string& markup, float k) {
  if (k == 1.0f) return markup;
  std::string out;
  size_t at = 0;
  static const std::string kSize = "size=\"";
  for (size_t found; (found = markup.find(kSize, at)) != std::string::npos;) {
    size_t start = found + kSize.size();
    size_t end = markup.find('"', start);
    if (end == std::string::npos) break;
    long value = std::strtol(markup.c_str() + start, nullptr, 10);
    // Only the number is replaced: copying stops after the opening quote and resumes at the
    // closing one. size="2048" at 0.5 becomes size="1024".
    out.append(markup, at, start - at);
    // At least 1, so that a strong shrink never writes a size of 0.
    out += std::to_string(std::max(1L, std::lround(value * k)));
    at = end;
  }
  out.append(markup, at, std::string::npos);
  return out;
}

// Builds a layout the caller owns. `scale` changes the glyph sizes but not wrapWidth or the box,
// which is what lets shrinking fit text into a fixed box. A wrapWidth of 0 means no wrapping.
LayoutPtr MakeLayout(const TextStyle& style, float scale, float wrapWidth, bool ellipsize) {
  LayoutPtr layout(pango_layout_new(Context()));
  PangoFontDescription* font = pango_font_description_from_string(style.font.c_str());
  // Pango counts 1024 units to a pixel: 28 pixels at scale 0.5 make 14336. The size never goes
  // below one pixel.
  pango_font_description_set_absolute_size(font, std::max(1.0f, style.pixelSize * scale) * PANGO_SCALE);
  // Comes after the font string is parsed, so bold replaces a weight named there.
  if (style.bold) pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
  if (style.italic) pango_font_description_set_style(font, PANGO_STYLE_ITALIC);
  pango_layout_set_font_description(layout.get(), font);
  pango_font_description_free(font);
  std::string markup = ScaleMarkupSizes(style.markup, scale);
  GError* error = nullptr;
  // A trial parse, because pango_layout_set_markup has no way to return an error.
  if (!pango_parse_markup(markup.c_str(), -1, 0, nullptr, nullptr, nullptr, &error)) {
    // Our own conversion writes valid markup; anything else shows as plain text rather than nothing.
    Log::Warning("文本标记无效: {}", error ? error->message : "");
    if (error) g_error_free(error);
    pango_layout_set_text(layout.get(), markup.c_str(), -1);
  } else {
    pango_layout_set_markup(layout.get(), markup.c_str(), -1);
  }
  if (wrapWidth > 0) {
    pango_layout_set_width(layout.get(), static_cast<int>(wrapWidth * PANGO_SCALE));
    // Breaks between words, and inside a word only when it is too long for a line.
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  }
  static constexpr PangoAlignment kAlign[3] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
  pango_layout_set_alignment(layout.get(), kAlign[std::clamp(style.horizontal, 0, 2)]);
  if (style.lineSpacing != 1.0f) pango_layout_set_line_spacing(layout.get(), std::max(0.1f, style.lineSpacing));
  if (ellipsize) {
    // Pango needs a width to ellipsize against, so unwrapped text borrows the box's.
    if (wrapWidth <= 0 && style.box.x > 0)
      pango_layout_set_width(layout.get(), static_cast<int>(style.box.x * PANGO_SCALE));
    pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
    if (style.box.y > 0) pango_layout_set_height(layout.get(), static_cast<int>(style.box.y * PANGO_SCALE));
  }
  return layout;
}

// The logical size covers advances and line heights, not just ink, so spaces count too.
glm::vec2 LogicalSize(PangoLayout* layout) {
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  return {logical.width, logical.height};
}

// Sizes come in whole pixels while boxes may be fractional, so half a pixel over still fits: 100
// fits in 99.6.
bool Fits(glm::vec2 size, glm::vec2 box) { return size.x <= box.x + 0.5f && size.y <= box.y + 0.5f; }

void SetSource(cairo_t* cr, glm::vec4 c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Where the layout's origin sits in the box. A wrapped layout aligns its lines itself across the box width.
glm::vec2 LayoutOrigin(const TextStyle& style, const PangoRectangle& logical, float wrapWidth, bool ellipsize) {
  glm::vec2 origin(0.0f);
  if (wrapWidth <= 0 && !(ellipsize && style.box.x > 0)) {
    // A box 200 wide with 120 of text leaves 80, so centred text starts at 40. When the text is
    // wider than the box, room is negative and centred text spills out evenly on both sides.
    float room = style.box.x - logical.width;
    origin.x = style.horizontal == 1 ? room * 0.5f : style.horizontal == 2 ? room : 0.0f;
    // Takes out the layout's own starting offset. With a width set, that offset holds Pango's
    // alignment and has to stay, hence the condition above.
    origin.x -= logical.x;
  }
  float roomY = style.box.y - logical.height;
  origin.y = (style.vertical == 1 ? roomY * 0.5f : style.vertical == 2 ? roomY : 0.0f) - logical.y;
  return glm::round(origin);
}

// The layout of a style as drawn (without shrinking), and its origin in the box.
LayoutPtr PlacedLayout(const TextStyle& style, glm::vec2& origin) {
  // These two choices have to match those in Rasterise, or the caret drifts away from the drawn
  // glyphs.
  float wrapWidth = style.wrap && style.box.x > 0 ? style.box.x : 0;
  bool ellipsize = style.overflow == TextOverflow::Ellipsis;
  LayoutPtr layout = MakeLayout(style, 1.0f, wrapWidth, ellipsize);
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);
  origin = LayoutOrigin(style, logical, wrapWidth, ellipsize);
  return layout;
}

// Lays the text out, shrinks it if asked, finds the pixels it touches, then paints shadow, outline
// and glyphs in that order, each over the one before. Text without ink returns early with only its
// logical size and scale filled in.
TextBitmap Rasterise(const TextStyle& style) {
  TextBitmap out;
  float wrapWidth = style.wrap && style.box.x > 0 ? style.box.x : 0;
  bool ellipsize = style.overflow == TextOverflow::Ellipsis;
  float scale = 1.0f;
  LayoutPtr layout = MakeLayout(style, scale, wrapWidth, ellipsize);
  if (style.overflow == TextOverflow::Shrink && !Fits(LogicalSize(layout.get()), style.box)) {
    // Largest scale that fits, by halving the interval; a tenth of the size is the floor.
    float lo = 0.1f, hi = 1.0f;
    // Seven halvings narrow the 0.9 interval to about 0.007. `lo` moves only to scales that fit:
    // the first trial is 0.55, and if that fits the next is 0.775.
    for (int i = 0; i < 7; ++i) {
      float mid = (lo + hi) * 0.5f;
      LayoutPtr trial = MakeLayout(style, mid, wrapWidth, false);
      (Fits(LogicalSize(trial.get()), style.box) ? lo : hi) = mid;
    }
    // Takes `lo` because the last trial may have been too large; the layout is built again to
    // match it.
    scale = lo;
    layout = MakeLayout(style, scale, wrapWidth, false);
  }
  out.appliedScale = scale;

  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout.get(), &ink, &logical);
  out.logicalSize = {logical.width, logical.height};

  glm::vec2 origin = LayoutOrigin(style, logical, wrapWidth, ellipsize);

  // Thickening is a fraction of the font size and shrinks with it; the outline keeps its width. At
  // 40 pixels, thicken 0.05 and outline 2 give a stroke of 4 and a margin of 6.
  float stroke = style.outlineWidth + style.thicken * style.pixelSize * scale;
  float margin = std::ceil(stroke + 2.0f);
  glm::vec2 lo = origin + glm::vec2(ink.x, ink.y) - margin;
  glm::vec2 hi = origin + glm::vec2(ink.x + ink.width, ink.y + ink.height) + margin;
  if (style.shadowColor.a > 0) {
    // Each side grows only when the shadow falls that way: an offset of (3, -3) extends the right
    // and the top.
    lo = glm::min(lo, lo + style.shadowOffset);
    hi = glm::max(hi, hi + style.shadowOffset);
  }
  if (style.overflow == TextOverflow::Truncate && style.box.y > 0) hi.y = std::min(hi.y, style.box.y + margin);
  // Whole pixels, rounded outwards, keep the picture on the box's pixel grid without cutting off
  // ink.
  lo = glm::floor(lo);
  hi = glm::ceil(hi);
  if (ink.width <= 0 || ink.height <= 0 || hi.x <= lo.x || hi.y <= lo.y) return out;

  out.width = static_cast<int>(hi.x - lo.x);
  out.height = static_cast<int>(hi.y - lo.y);
  out.offset = lo;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, out.width, out.height);
  cairo_t* cr = cairo_create(surface);
  // Moves box position `lo` to the picture's first pixel, so everything below can draw in box
  // positions.
  cairo_translate(cr, -lo.x, -lo.y);
  if (style.overflow == TextOverflow::Truncate && style.box.y > 0) {
    // Whole lines only: cut below the last line that ends inside the box.
    int bottom = 0;
    PangoLayoutIter* it = pango_layout_get_iter(layout.get());
    do {
      PangoRectangle line;
      pango_layout_iter_get_line_extents(it, nullptr, &line);
      int lineBottom = (line.y + line.height) / PANGO_SCALE;
      if (origin.y + lineBottom <= style.box.y + 0.5f) bottom = lineBottom;
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
    // The margin leaves room for the outline of the last line kept.
    cairo_rectangle(cr, lo.x, lo.y, hi.x - lo.x, origin.y + bottom + margin - lo.y);
    cairo_clip(cr);
  }
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

  auto strokedPath = [&](glm::vec2 at, float width, glm::vec4 color) {
    cairo_save(cr);
    cairo_move_to(cr, at.x, at.y);
    pango_cairo_layout_path(cr, layout.get());
    SetSource(cr, color);
    if (width > 0) {
      // A stroke is centred on its path and half of it lies inside the glyph, so double the width
      // puts `width` outside. The path is preserved for the fill that follows.
      cairo_set_line_width(cr, width * 2);
      cairo_stroke_preserve(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
  };
  if (style.shadowColor.a > 0) strokedPath(origin + style.shadowOffset, stroke, style.shadowColor);
  if (style.outlineWidth > 0) strokedPath(origin, stroke, style.outlineColor);
  // Thickening draws the coloured glyphs a few times around their place, keeping the colours of the markup.
  float t = style.thicken * style.pixelSize * scale * 0.5f;
  std::vector<glm::vec2> passes{{0, 0}};
  if (t > 0.05f) passes = {{-t, 0}, {t, 0}, {0, -t}, {0, t}, {0, 0}};
  for (glm::vec2 p : passes) {
    cairo_move_to(cr, origin.x + p.x, origin.y + p.y);
    // Colours in the markup take precedence over this one. It has no alpha, which the style does
    // not carry, so fading a label needs no new picture.
    cairo_set_source_rgb(cr, style.color.r, style.color.g, style.color.b);
    pango_cairo_show_layout(cr, layout.get());
  }
  cairo_destroy(cr);
  // Cairo requires a flush before its pixels are read directly.
  cairo_surface_flush(surface);

  // Cairo keeps premultiplied 0xAARRGGBB words; textures take premultiplied bytes in RGBA order.
  out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
  const uint8_t* data = cairo_image_surface_get_data(surface);
  // Cairo may pad its rows, while the output is packed tightly, so the two row sizes are kept
  // apart.
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < out.height; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    uint8_t* dst = out.rgba.data() + static_cast<size_t>(y) * out.width * 4;
    for (int x = 0; x < out.width; ++x) {
      // Shifting whole words works on either byte order: 0x80402010 gives the bytes 40, 20, 10, 80
      // in hex.
      uint32_t p = row[x];
      dst[x * 4 + 0] = (p >> 16) & 0xFF;
      dst[x * 4 + 1] = (p >> 8) & 0xFF;
      dst[x * 4 + 2] = p & 0xFF;
      dst[x * 4 + 3] = (p >> 24) & 0xFF;
    }
  }
  // `data` belongs to the surface, so this waits until the copy is done.
  cairo_surface_destroy(surface);
  return out;
}

std::map<std::string, std::weak_ptr<TextRender>>& Cache() {
  static std::map<std::string, std::weak_ptr<TextRender>> cache;
  return cache;
}

}  // namespace

// Equal keys share one picture, so a field that changes the look has to be part of the key.
// Position is not in it: equal labels in different places share.
std::string TextStyle::Key() const {
  return fmt::format("{}|{}|{}|{}{}|{}x{}|{}|{}{}|{}|{}|{},{},{}|{}|{},{},{},{}|{},{}|{},{},{},{}|{}", markup, font,
                     pixelSize, bold, italic, box.x, box.y, wrap, horizontal, vertical, lineSpacing,
                     static_cast<int>(overflow), color.r, color.g, color.b, outlineWidth, outlineColor.r,
                     outlineColor.g, outlineColor.b, outlineColor.a, shadowOffset.x, shadowOffset.y, shadowColor.r,
                     shadowColor.g, shadowColor.b, shadowColor.a, thicken);
}

std::shared_ptr<const Texture> TextRender::texture() {
  // Made once and then kept. An empty picture gets no texture, and a failed creation is tried
  // again on the next call.
  if (!texture_ && bitmap.width > 0) {
    texture_ = Texture::FromPixels(bitmap.width, bitmap.height, bitmap.rgba.data(), true);
    if (texture_) texture_->SetFilter(true);
  }
  return texture_;
}

std::shared_ptr<TextRender> TextRaster::Render(const TextStyle& style) {
  auto& cache = Cache();
  std::string key = style.Key();
  // An entry whose picture has died counts as a miss and is painted again.
  if (auto it = cache.find(key); it != cache.end())
    if (auto live = it->second.lock()) return live;
  // Drop entries nobody holds any more before adding, so the map does not grow with every text ever shown.
  std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
  auto render = std::make_shared<TextRender>();
  render->bitmap = Rasterise(style);
  // The map stores only a weak reference; the returned pointer is what keeps the picture alive.
  cache[key] = render;
  return render;
}

// Ignores the style's box and its overflow mode: the result is the full-size text, wrapped only by
// wrapWidth.
glm::vec2 TextRaster::Measure(const TextStyle& style, float wrapWidth) {
  LayoutPtr layout = MakeLayout(style, 1.0f, wrapWidth, false);
  return LogicalSize(layout.get());
}

TextCaret TextRaster::CaretAt(const TextStyle& style, int byteIndex) {
  glm::vec2 origin;
  LayoutPtr layout = PlacedLayout(style, origin);
  const char* text = pango_layout_get_text(layout.get());
  // The index counts bytes of the text left after the markup is parsed, so tags do not count.
  byteIndex = std::clamp(byteIndex, 0, static_cast<int>(std::strlen(text)));
  PangoRectangle strong;
  pango_layout_get_cursor_pos(layout.get(), byteIndex, &strong, nullptr);
  // From Pango units to pixels: a strong.x of 20480 is 20. The caret is at least one pixel high.
  return {origin + glm::vec2(strong.x, strong.y) / static_cast<float>(PANGO_SCALE),
          std::max(1.0f, static_cast<float>(strong.height) / PANGO_SCALE)};
}

int TextRaster::IndexAt(const TextStyle& style, glm::vec2 point) {
  glm::vec2 origin;
  LayoutPtr layout = PlacedLayout(style, origin);
  glm::vec2 p = (point - origin) * static_cast<float>(PANGO_SCALE);
  int index = 0, trailing = 0;
  // A point outside the text still gives the nearest index, so the returned flag is not needed.
  pango_layout_xy_to_index(layout.get(), static_cast<int>(p.x), static_cast<int>(p.y), &index, &trailing);
  // Past the middle of a character the caret goes after it.
  const char* text = pango_layout_get_text(layout.get());
  const char* at = text + index;
  // `trailing` counts characters, not bytes: the right half of a two-byte character at index 0
  // gives 2. The end of the text stops the walk.
  for (; trailing > 0 && *at; --trailing) at = g_utf8_next_char(at);
  return static_cast<int>(at - text);
}

size_t TextRaster::CachedCount() {
  auto& cache = Cache();
  // Sweeps first, so that the count covers only pictures still held.
  std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
  return cache.size();
}

}  // namespace rift
