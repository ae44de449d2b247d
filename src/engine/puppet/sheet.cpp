/*
 * Draws puppet poses onto one large Cairo surface and saves it as a PNG: black silhouettes, clip
 * strips with boxes, or a contact sheet with a portrait. Each writer works out its cell grid
 * first, because the surface size is fixed at creation, then fills the cells in order. CellPose
 * resolves a cell, the painter rasterises it directly without the sprite cache, and Stamp sets the
 * result down by its pivot. Cell sizes are in puppet units times the scale, while title columns
 * are in pixels. Finish must come last, since it frees both the context and the surface.
 */
#include "engine/puppet/sheet.h"

#include <cairo.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/puppet/painter.h"

namespace rift::puppet {

namespace {

// Ends a drawing and writes it. The picture is written beside its file and renamed over it once whole, so that a
// failed write leaves no file (or the one that was there) and is reported, and another run writing the same file at
// the same time never leaves half of one picture in the other's place. A drawing that ran out of memory or was never
// made (too large a surface) is a failure too, not a blank picture.
bool Finish(cairo_t* c, cairo_surface_t* surface, const std::string& pngPath) {
  // Cairo errors stick to the context and surface, so one check here covers all the drawing before
  // it. It has to come before the context is destroyed.
  bool ok = cairo_status(c) == CAIRO_STATUS_SUCCESS && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(c);
  // Process 4242 writes "a.png" as "a.png.4242.part". Staying in the same folder lets the rename
  // replace the target in one step.
  const std::string aside = pngPath + "." + std::to_string(getpid()) + ".part";
  ok = ok && cairo_surface_write_to_png(surface, aside.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  ok = ok && std::rename(aside.c_str(), pngPath.c_str()) == 0;
  // Removing a file that was never created just fails, and that result is ignored.
  if (!ok) std::remove(aside.c_str());
  return ok;
}

// With `flat`, every painted pixel is black at its own coverage: the outline alone.
void Stamp(cairo_t* c, const PuppetImage& image, double x, double y, bool flat = false) {
  if (image.empty()) return;
  // Our RGBA bytes back to Cairo's native premultiplied ARGB words.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  // Cairo requires a flush before its pixels are touched directly and a dirty mark afterwards, or
  // it may draw from stale data.
  cairo_surface_flush(s);
  uint8_t* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int row = 0; row < image.height; ++row) {
    uint32_t* dst = reinterpret_cast<uint32_t*>(data + row * stride);
    // Source rows are tightly packed at four bytes a pixel, while the target rows follow Cairo's
    // stride.
    const uint8_t* src = image.rgba.data() + size_t(row) * image.width * 4;
    // The bytes FF 80 00 FF become the word FFFF8000, or FF000000 when flat. A flat pixel with
    // alpha 80 becomes 80000000, which is still valid premultiplied colour because black has no
    // colour part to scale.
    for (int i = 0; i < image.width; ++i)
      dst[i] = flat ? uint32_t(src[i * 4 + 3]) << 24
                    : uint32_t(src[i * 4 + 3]) << 24 | uint32_t(src[i * 4]) << 16 | uint32_t(src[i * 4 + 1]) << 8 |
                          src[i * 4 + 2];
  }
  cairo_surface_mark_dirty(s);
  // Place the picture so its pivot lands on (x, y).
  cairo_set_source_surface(c, s, x - image.pivotX * image.width, y - (1 - image.pivotY) * image.height);
  cairo_paint(c);
  // The context holds its own reference to the source, so ours can go now.
  cairo_surface_destroy(s);
}

// The pose of a cell, blended and with its trail; false when a pose is unknown.
bool CellPose(const Look& look, const PoseLibrary& poses, const PoseFrame& cell, Pose& out) {
  const std::optional<Pose> a = ResolvePose(look, poses, cell.pose);
  // Without a second pose the first is blended with itself, so one path serves both cases.
  const std::optional<Pose> b = cell.blendTo.empty() ? a : ResolvePose(look, poses, cell.blendTo);
  if (!a || !b) return false;
  out = Blend(*a, *b, cell.blend);
  if (cell.smear && out.smear.empty()) out.smear = !a->smear.empty() ? a->smear : "slash";
  return true;
}

void SetColour(cairo_t* c, SheetBox::Kind kind, double alpha) {
  switch (kind) {
    case SheetBox::Kind::Hurt:
      cairo_set_source_rgba(c, 0.25, 0.85, 0.45, alpha);
      break;
    case SheetBox::Kind::Hit:
      cairo_set_source_rgba(c, 0.95, 0.2, 0.2, alpha);
      break;
    case SheetBox::Kind::Push:
      cairo_set_source_rgba(c, 0.95, 0.8, 0.2, alpha);
      break;
    case SheetBox::Kind::Pull:
      cairo_set_source_rgba(c, 0.7, 0.35, 0.95, alpha);
      break;
    case SheetBox::Kind::Plain:
      cairo_set_source_rgba(c, 0.3, 0.7, 0.95, alpha);
      break;
  }
}

// (x, y) is the left end of the text's baseline, not its top corner, so callers add room above for
// the letters.
void Caption(cairo_t* c, const std::string& text, double x, double y, double size) {
  cairo_select_font_face(c, "Noto Sans CJK SC", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(c, size);
  cairo_move_to(c, x, y);
  cairo_show_text(c, text.c_str());
}

// A hand-drawn frame at the sheet's scale, its pivot on the cell's, kept inside the cell.
void StampPicture(cairo_t* c, const StripPicture& picture, double unit, double pivotX, double pivotY, double cellX,
                  double cellY, double cellW, double cellH) {
  // On failure Cairo returns an error surface rather than null, so the status test and the destroy
  // below work either way. An unreadable picture leaves the cell without one.
  cairo_surface_t* image = cairo_image_surface_create_from_png(picture.png.c_str());
  if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS && picture.pixelsPerUnit > 0) {
    const double s = unit / picture.pixelsPerUnit;
    const double w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    // The save and restore keep the clip and the scaling from reaching later cells.
    cairo_save(c);
    cairo_rectangle(c, cellX, cellY, cellW, cellH);
    cairo_clip(c);
    // The move comes before the scaling, so its offsets are in sheet pixels. With 32 sheet pixels
    // to a world unit and a picture at 64, s is 0.5; a picture 128 wide with pivotX 0.5 then
    // starts 32 pixels left of the pivot. pivotY counts up from the bottom, hence 1 - pivotY.
    cairo_translate(c, pivotX - w * picture.pivotX * s, pivotY - h * (1 - picture.pivotY) * s);
    cairo_scale(c, s, s);
    cairo_set_source_surface(c, image, 0, 0);
    cairo_paint(c);
    cairo_restore(c);
  }
  cairo_surface_destroy(image);
}

}  // namespace

bool WriteSilhouettes(const std::vector<SilhouetteRow>& rows, const PoseLibrary& poses, const std::string& pngPath,
                      double scale) {
  const double cellW = 520 * scale, cellH = 700 * scale, titleW = 150;
  // Starting at one cell, and counting at least one row below, gives an empty list a real surface
  // too. At scale 0.3 a cell is 156 by 210, so three rows with at most four cells make 774 by 630.
  size_t widest = 1;
  for (const SilhouetteRow& row : rows) widest = std::max(widest, row.cells.size());
  const int width = int(titleW + cellW * double(widest)),
            height = int(cellH * double(std::max<size_t>(1, rows.size())));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* c = cairo_create(surface);
  cairo_set_source_rgb(c, 0.93, 0.92, 0.88);
  cairo_paint(c);
  for (size_t r = 0; r < rows.size(); ++r) {
    const SilhouetteRow& row = rows[r];
    const double top = double(r) * cellH, floor = top + cellH * 0.92;
    cairo_set_source_rgb(c, 0.2, 0.2, 0.25);
    Caption(c, row.title, 10, top + cellH / 2, 22);
    cairo_set_source_rgba(c, 0, 0, 0, 0.12);
    cairo_rectangle(c, titleW, floor, cellW * double(row.cells.size()), 2);
    cairo_fill(c);
    // A row without a look still gets its title and floor line.
    for (size_t i = 0; i < row.cells.size() && row.look; ++i) {
      Pose pose;
      // An unknown pose leaves a gap, and later cells keep their places.
      if (!CellPose(*row.look, poses, row.cells[i], pose)) continue;
      pose.smear.clear();  // the body, not the swing's trail
      Figure figure(*row.look, pose);
      const double x = titleW + (double(i) + 0.5) * cellW;
      // The pivot goes kPivotHeight units above the floor line and 40 units left of the cell's
      // centre; both shifts scale with the figure.
      Stamp(c, Paint(figure, *row.look, {.scale = scale}), x - 40 * scale, floor - kPivotHeight * scale, true);
    }
  }
  return Finish(c, surface, pngPath);
}

bool WriteStrips(const Look& look, const PoseLibrary& poses, const std::vector<Strip>& strips,
                 const std::string& pngPath, const StripOptions& o) {
  const double cellW = 520 * o.scale, cellH = 560 * o.scale, titleW = 170;
  // At least one column, since the row counts divide by it.
  const int columns = std::max(1, o.maxFrames);
  int rows = 0, widest = 1;
  for (const Strip& strip : strips) {
    // An empty strip still takes one row for its title. The division rounds up: with 12 columns,
    // 12 frames need one row and 13 need two.
    const int n = std::max<int>(1, int(strip.frames.size()));
    rows += (n + columns - 1) / columns;
    widest = std::max(widest, std::min(n, columns));
  }
  const int width = int(titleW + cellW * widest), height = int(std::max(1, rows) * cellH);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* c = cairo_create(surface);
  cairo_set_source_rgb(c, 0x56 / 255.0, 0x5A / 255.0, 0x78 / 255.0);
  cairo_paint(c);
  const double unit = kUnitsPerWorldUnit * o.scale;  // pixels per world unit
  int row = 0;
  for (const Strip& strip : strips) {
    const double top = row * cellH;
    cairo_set_source_rgba(c, 0x17 / 255.0, 0x12 / 255.0, 0x2E / 255.0, 0.5);
    // The title panel covers only the strip's first row, not the rows it wraps onto.
    cairo_rectangle(c, 0, top, titleW, cellH);
    cairo_fill(c);
    cairo_set_source_rgb(c, 1, 1, 1);
    Caption(c, strip.title, 10, top + 30, 20);
    for (size_t i = 0; i < strip.frames.size(); ++i) {
      const StripFrame& frame = strip.frames[i];
      // The division is done in whole numbers before the conversion: with 12 columns, frame 13
      // goes one row down in column 1. At scale 0.3 its centre is at 170 + 1.5 * 156 = 404.
      const double y0 = (row + double(i / columns)) * cellH, x = titleW + (i % columns + 0.5) * cellW;
      const double floor = y0 + cellH * 0.88;
      cairo_rectangle(c, x - cellW / 2, floor, cellW, cellH * 0.12);
      cairo_set_source_rgba(c, 0x17 / 255.0, 0x12 / 255.0, 0x2E / 255.0, 0.22);
      cairo_fill(c);
      cairo_set_source_rgba(c, 0, 0, 0, 0.25);
      cairo_set_line_width(c, 1);
      // The half-pixel inset centres the one-pixel line on a pixel, so it stays sharp where cell
      // edges are whole numbers.
      cairo_rectangle(c, x - cellW / 2 + 0.5, y0 + 0.5, cellW - 1, cellH - 1);
      cairo_stroke(c);
      const double pivotX = x - 40 * o.scale, pivotY = floor - kPivotHeight * o.scale;
      Pose pose;
      // A frame whose pose is unknown falls through to its hand-drawn picture, if it has one.
      if (frame.drawn && CellPose(look, poses, frame.pose, pose)) {
        Figure figure(look, pose);
        Stamp(c, Paint(figure, look, {.scale = o.scale, .smear = !pose.smear.empty()}), pivotX, pivotY);
      } else if (!frame.picture.png.empty()) {
        StampPicture(c, frame.picture, unit, pivotX, pivotY, x - cellW / 2, y0, cellW, cellH);
      }
      for (const SheetBox& box : frame.boxes) {
        // Boxes have y up and Cairo has y down, so the top edge is found by subtracting. With 30
        // pixels to a unit, a box centred at y 1 with height 2 starts 60 pixels above the pivot
        // and ends level with it.
        const double bx = pivotX + (box.x - box.width / 2) * unit, by = pivotY - (box.y + box.height / 2) * unit;
        cairo_rectangle(c, bx, by, box.width * unit, box.height * unit);
        SetColour(c, box.kind, 0.22);
        // Keeps the path, so that the stroke below outlines the same rectangle.
        cairo_fill_preserve(c);
        SetColour(c, box.kind, 0.95);
        cairo_set_line_width(c, 2);
        cairo_stroke(c);
        if (!box.label.empty()) Caption(c, box.label, bx + 3, by + 14, 12);
      }
      cairo_set_source_rgba(c, 1, 1, 1, 0.8);
      Caption(c, std::to_string(i), x - cellW / 2 + 4, y0 + 16, 13);
    }
    // Must match the count that sized the surface, or strips would overlap or run off its end.
    row += (std::max<int>(1, int(strip.frames.size())) + columns - 1) / columns;
  }
  return Finish(c, surface, pngPath);
}

bool WriteSheet(const Look& look, const PoseLibrary& poses, const std::vector<PoseFrame>& cells,
                const std::string& pngPath, const SheetOptions& o) {
  const double cellW = 560 * o.scale, cellH = 640 * o.scale, portrait = 130 * o.portraitScale;
  // Rounds up, so 20 cells in 8 columns take three rows. The caller must give at least one column.
  // With no cells the portrait panel alone sets the height.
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
  // A look without this pose keeps the plain coloured panel. The crop is 124 units wide, so it
  // fits the panel's 130 at the same scale.
  if (const std::optional<Pose> bust = ResolvePose(look, poses, "portrait")) {
    Figure figure(look, *bust);
    Stamp(c, Paint(figure, look, {.scale = o.portraitScale, .crop = Crop{.halfWidth = 62, .halfHeight = 62}}),
          portrait / 2, portrait * 0.62);
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    Pose pose;
    if (!CellPose(look, poses, cells[i], pose)) continue;
    // Dividing whole numbers picks the row, and the remainder picks the column.
    const double x = portrait + (i % o.columns + 0.5) * cellW, floor = (i / o.columns) * cellH + cellH * 0.86;
    cairo_rectangle(c, x - cellW / 2, floor, cellW, cellH * 0.14);
    cairo_set_source_rgba(c, 0x17 / 255.0, 0x12 / 255.0, 0x2E / 255.0, 0.22);
    cairo_fill(c);
    Figure figure(look, pose);
    PuppetImage image = Paint(figure, look, {.scale = o.scale, .smear = !pose.smear.empty()});
    Stamp(c, image, x - 40 * o.scale, floor - kPivotHeight * o.scale);
  }
  return Finish(c, surface, pngPath);
}

}  // namespace rift::puppet
