#include "engine/puppet/sheet.h"

#include <cairo.h>

#include <algorithm>

#include "engine/puppet/painter.h"

namespace rift::puppet {

namespace {

void Stamp(cairo_t* c, const PuppetImage& image, double x, double y) {
  if (image.empty()) return;
  // Our RGBA bytes back to Cairo's native premultiplied ARGB words.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  cairo_surface_flush(s);
  uint8_t* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int row = 0; row < image.height; ++row) {
    uint32_t* dst = reinterpret_cast<uint32_t*>(data + row * stride);
    const uint8_t* src = image.rgba.data() + size_t(row) * image.width * 4;
    for (int i = 0; i < image.width; ++i)
      dst[i] =
          uint32_t(src[i * 4 + 3]) << 24 | uint32_t(src[i * 4]) << 16 | uint32_t(src[i * 4 + 1]) << 8 | src[i * 4 + 2];
  }
  cairo_surface_mark_dirty(s);
  // Place the picture so its pivot lands on (x, y).
  cairo_set_source_surface(c, s, x - image.pivotX * image.width, y - (1 - image.pivotY) * image.height);
  cairo_paint(c);
  cairo_surface_destroy(s);
}

}  // namespace

bool WriteSheet(const Look& look, const PoseLibrary& poses, const std::vector<PoseFrame>& cells,
                const std::string& pngPath, const SheetOptions& o) {
  const double cellW = 560 * o.scale, cellH = 640 * o.scale, portrait = 130 * o.portraitScale;
  const int rows = int((cells.size() + o.columns - 1) / o.columns);
  const int width = int(portrait + cellW * o.columns), height = int(std::max(portrait * 1.3, cellH * rows));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* c = cairo_create(surface);
  cairo_set_source_rgb(c, 0x56 / 255.0, 0x5A / 255.0, 0x78 / 255.0);
  cairo_paint(c);
  // Portrait panel in the effect colour, dark at the top.
  const Colour fx = look.Get("effect");
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, portrait * 1.3);
  Colour top = Mix(fx, ink::kOutline, 0.7);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, fx.r, fx.g, fx.b);
  cairo_rectangle(c, 0, 0, portrait, portrait * 1.3);
  cairo_set_source(c, g);
  cairo_fill(c);
  cairo_pattern_destroy(g);
  if (const std::optional<Pose> bust = ResolvePose(look, poses, "portrait")) {
    Figure figure(look, *bust);
    Stamp(c, Paint(figure, look, {.scale = o.portraitScale, .crop = Crop{.halfWidth = 62, .halfHeight = 62}}),
          portrait / 2, portrait * 0.62);
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    const PoseFrame& cell = cells[i];
    const std::optional<Pose> a = ResolvePose(look, poses, cell.pose);
    const std::optional<Pose> b = cell.blendTo.empty() ? a : ResolvePose(look, poses, cell.blendTo);
    if (!a || !b) continue;
    Pose pose = Blend(*a, *b, cell.blend);
    if (cell.smear && pose.smear.empty()) pose.smear = !a->smear.empty() ? a->smear : "slash";
    const double x = portrait + (i % o.columns + 0.5) * cellW, floor = (i / o.columns) * cellH + cellH * 0.86;
    cairo_rectangle(c, x - cellW / 2, floor, cellW, cellH * 0.14);
    cairo_set_source_rgba(c, 0x17 / 255.0, 0x12 / 255.0, 0x2E / 255.0, 0.22);
    cairo_fill(c);
    Figure figure(look, pose);
    PuppetImage image = Paint(figure, look, {.scale = o.scale, .smear = !pose.smear.empty()});
    Stamp(c, image, x - 40 * o.scale, floor - kPivotHeight * o.scale);
  }
  cairo_destroy(c);
  bool ok = cairo_surface_write_to_png(surface, pngPath.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace rift::puppet
