/*
 * Draws a posed figure with cairo and cuts the result down to its visible pixels. Paint sizes a
 * surface to the figure and its trail, or hands over to PaintCrop for a window round the head;
 * both set up a transform from puppet units to pixels, call PaintFigure, then let Trim copy the
 * pixels out and turn the pivot into a fraction of the trimmed picture. PaintFigure depends on its
 * order: ink outlines go straight onto the surface, the parts go into a separate group, and that
 * group then serves as the mask for the rim light.
 */
#include "engine/puppet/painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "engine/puppet/smear.h"

namespace rift::puppet {

namespace {

void SetColour(cairo_t* c, Colour k, double alpha = 1) { cairo_set_source_rgba(c, k.r, k.g, k.b, alpha); }

// Adds to cairo's current path without clearing it, so two calls in a row make one compound shape.
// The skips drop whole curves from either end: six curves with skipStart 1 and skipEnd 2 leave
// curves 1 to 3. When nothing would be left, the path stays as it was.
void AddPath(cairo_t* c, const Path& path, Point shift = 0, bool close = true, size_t skipStart = 0,
             size_t skipEnd = 0) {
  if (path.size() <= skipStart + skipEnd) return;
  const size_t last = path.size() - skipEnd;
  Point a = path[skipStart].a + shift;
  cairo_move_to(c, a.real(), a.imag());
  for (size_t i = skipStart; i < last; ++i) {
    Point b = path[i].b + shift, d = path[i].c + shift, e = path[i].d + shift;
    cairo_curve_to(c, b.real(), b.imag(), d.real(), d.imag(), e.real(), e.imag());
  }
  if (close) cairo_close_path(c);
}

// The shadow colour of a fill: skin, dark cloth and pale cloth each take their own multiplier.
Colour ShadowOf(Colour k, bool skin) {
  if (skin) return Multiply(k, ink::kShadowSkin);
  return Multiply(k, k.Sum() < 2.3 ? ink::kShadow : ink::kShadowPale);
}

void PaintSmear(cairo_t* c, const std::vector<SmearShape>& shapes) {
  for (const SmearShape& s : shapes) {
    cairo_new_path(c);
    if (s.glow > 0) {
      // A glow ignores the shape's path and stroke: it is a disc of radius glow whose colour fades
      // to clear at the edge.
      cairo_pattern_t* g =
          cairo_pattern_create_radial(s.centre.real(), s.centre.imag(), 0, s.centre.real(), s.centre.imag(), s.glow);
      cairo_pattern_add_color_stop_rgba(g, 0, s.colour.r, s.colour.g, s.colour.b, s.alpha);
      cairo_pattern_add_color_stop_rgba(g, 1, s.colour.r, s.colour.g, s.colour.b, 0);
      cairo_arc(c, s.centre.real(), s.centre.imag(), s.glow, 0, 2 * kPi);
      cairo_set_source(c, g);
      cairo_fill(c);
      // The context keeps its own reference to its source, so this gives up only the one held
      // here.
      cairo_pattern_destroy(g);
      continue;
    }
    AddPath(c, s.path);
    SetColour(c, s.colour, s.alpha);
    if (s.stroke > 0) {
      cairo_set_line_width(c, s.stroke);
      cairo_stroke(c);
    } else {
      cairo_fill(c);
    }
  }
}

struct Box {
  // Starts inside out, so the first point added sets all four sides.
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  void Add(Point z, double margin = 0) {
    x0 = std::min(x0, z.real() - margin), y0 = std::min(y0, z.imag() - margin);
    x1 = std::max(x1, z.real() + margin), y1 = std::max(y1, z.imag() + margin);
  }
};

// The figure itself, already placed and scaled on `c`.
void PaintFigure(cairo_t* c, const Figure& figure, Colour rim, double scale) {
  // Widths are in puppet units and the context is scaled, so multiplying by scale^-0.38 leaves
  // scale^0.62 in pixels. The 5.6 outline is 5.6 pixels wide at scale 1 and about 13.2 at scale 4,
  // not 22.4.
  const double lw = std::pow(scale, -0.38);
  // Negative y is up here, so adding this moves a shape forward and up.
  const Point upForward(0.62, -0.78);
  cairo_set_line_join(c, CAIRO_LINE_JOIN_MITER);
  cairo_set_miter_limit(c, 3);
  const auto& parts = figure.parts();

  // 1. The outer outline: every part stroked wide in ink before anything is filled, so the fills leave only
  // the silhouette and the edges where a part stands over the one behind it.
  SetColour(c, ink::kOutline);
  cairo_set_line_width(c, 5.6 * lw);
  for (const Part& p : parts) {
    if (!p.outlined) continue;
    AddPath(c, p.path, Point(-0.4, 0.6) * lw);
    cairo_stroke(c);
  }

  // The parts get a transparent layer of their own, so the ATOP steps below see only parts already
  // painted, not the outline or the trail beneath.
  cairo_push_group(c);
  for (const Part& p : parts) {
    // 2. Cast: the part's shape dropped onto what is already there, never onto empty space.
    if (p.cast > 0) {
      // ATOP leaves the layer's alpha unchanged. The first part therefore casts on nothing, and
      // later ones darken only what stands behind them.
      cairo_set_operator(c, CAIRO_OPERATOR_ATOP);
      AddPath(c, p.path, Point(-0.35, 0.9) * p.cast);
      SetColour(c, ink::kCast, 0.34);
      cairo_fill(c);
      cairo_set_operator(c, CAIRO_OPERATOR_OVER);
    }
    // 3. Fill, then patches, self-shadow, shadow marks and flat marks, all clipped to the part.
    AddPath(c, p.path);
    SetColour(c, p.colour);
    cairo_fill(c);
    if (!p.decorations.empty() || p.depth > 0 || p.far) {
      cairo_save(c);
      AddPath(c, p.path);
      cairo_clip(c);
      bool anyShadow = false;
      for (const Decoration& d : p.decorations) {
        if (d.mode == Decoration::Mode::Shadow) anyShadow = true;
        if (d.mode != Decoration::Mode::Patch && d.mode != Decoration::Mode::Lined) continue;
        AddPath(c, d.path);
        SetColour(c, d.colour);
        // The path is kept so that a Lined mark can stroke the same shape. A Patch leaves it
        // unused, which is why it is cleared below before the next mark.
        cairo_fill_preserve(c);
        if (d.mode == Decoration::Mode::Lined) {
          SetColour(c, ink::kOutline);
          cairo_set_line_width(c, 1.1 * lw);
          cairo_stroke(c);
        }
        cairo_new_path(c);
      }
      Colour shadow = ShadowOf(p.colour, p.skin);
      // Multiplying by shadow over fill turns the plain fill into exactly its shadow colour: a
      // fill of 0.8 with a shadow of 0.6 gives 0.75, and 0.8 * 0.75 is 0.6. Patches darken by the
      // same proportion. A zero channel takes 1, which avoids dividing by zero and stays zero when
      // multiplied.
      auto ratio = [](double a, double b) { return b > 0 ? a / b : 1.0; };
      cairo_set_operator(c, CAIRO_OPERATOR_MULTIPLY);
      cairo_set_source_rgb(c, ratio(shadow.r, p.colour.r), ratio(shadow.g, p.colour.g), ratio(shadow.b, p.colour.b));
      if (p.depth > 0) {
        // The shape minus itself shifted up and forward: light comes from the front and above.
        cairo_save(c);
        // Under the even-odd rule the overlap of the two copies counts twice and stays unpainted.
        // That leaves a crescent on the side away from the light, while the sliver of the shifted
        // copy beyond the part is cut off by the clip.
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        AddPath(c, p.path, upForward * p.depth);
        AddPath(c, p.path);
        cairo_fill(c);
        cairo_restore(c);
      }
      if (anyShadow) {
        cairo_save(c);
        // Shadow marks are kept inside the shifted shape, the area the crescent left alone.
        // Without this clip a mark reaching into the crescent would be multiplied twice and come
        // out too dark.
        if (p.depth > 0) {
          AddPath(c, p.path, upForward * p.depth);
          cairo_clip(c);
        }
        for (const Decoration& d : p.decorations) {
          if (d.mode != Decoration::Mode::Shadow) continue;
          AddPath(c, d.path);
          cairo_fill(c);
        }
        cairo_restore(c);
      }
      cairo_set_operator(c, CAIRO_OPERATOR_OVER);
      for (const Decoration& d : p.decorations) {
        if (d.mode != Decoration::Mode::Flat) continue;
        AddPath(c, d.path);
        SetColour(c, d.colour);
        cairo_fill(c);
      }
      if (p.far) {
        // Painted last within the clip, so a far part darkens as a whole, marks and shadows
        // included.
        cairo_set_operator(c, CAIRO_OPERATOR_MULTIPLY);
        SetColour(c, p.skin ? ink::kFarSkin : ink::kFar);
        cairo_paint(c);
        cairo_set_operator(c, CAIRO_OPERATOR_OVER);
      }
      cairo_restore(c);
    }
    // 4. Inner line, tinted from the fill.
    if (p.line > 0) {
      // A line with skipped curves is left open; closing it would draw a straight stroke across
      // the gap.
      bool partial = p.lineSkipStart || p.lineSkipEnd;
      AddPath(c, p.path, 0, !partial, p.lineSkipStart, p.lineSkipEnd);
      SetColour(c, Mix(Multiply(p.colour, Hex("553355")), ink::kOutline, 0.55));
      cairo_set_line_width(c, 1.7 * p.line * lw);
      cairo_stroke(c);
    }
  }
  // A cool dusk over the lower body keeps the face the brightest thing on the fighter.
  double x0, y0, x1, y1;
  figure.Bounds(x0, y0, x1, y1);
  const double hy = figure.headCentre().imag();
  // The fade ends at least 260 units below the head's centre, so a low or lying figure does not
  // squeeze it into a hard band. Above the start the first stop's zero alpha carries on, leaving
  // the face untouched.
  cairo_pattern_t* dusk = cairo_pattern_create_linear(0, hy + 50, -40, std::max(y1, hy + 260));
  cairo_pattern_add_color_stop_rgba(dusk, 0, .16, .06, .36, 0);
  cairo_pattern_add_color_stop_rgba(dusk, 1, .16, .06, .36, .15);
  cairo_set_source(c, dusk);
  cairo_set_operator(c, CAIRO_OPERATOR_ATOP);
  cairo_paint(c);
  cairo_pattern_destroy(dusk);
  cairo_set_operator(c, CAIRO_OPERATOR_OVER);
  // Popping also brings back the drawing state from before the push. The pattern is owned here and
  // used several times below, so it is released only after the rim.
  cairo_pattern_t* body = cairo_pop_group(c);
  cairo_set_source(c, body);
  cairo_paint(c);

  // 5. Rim: the silhouette shifted back, minus itself shifted further, kept inside the body.
  cairo_push_group(c);
  cairo_save(c);
  cairo_translate(c, 1.2 * lw, 0.5 * lw);
  SetColour(c, rim);
  cairo_mask(c, body);
  cairo_restore(c);
  cairo_set_operator(c, CAIRO_OPERATOR_DEST_OUT);
  cairo_save(c);
  // With lw at 1, a back edge at x = 0 is first covered from 1.2 onward and then cleared from 3.9
  // onward, leaving a band about 2.7 wide. DEST_IN afterwards trims whatever lies outside the
  // body.
  cairo_translate(c, 3.9 * lw, 1.7 * lw);
  cairo_mask(c, body);
  cairo_restore(c);
  cairo_set_operator(c, CAIRO_OPERATOR_DEST_IN);
  cairo_set_source(c, body);
  cairo_paint(c);
  cairo_pop_group_to_source(c);
  cairo_paint_with_alpha(c, 0.72);
  cairo_pattern_destroy(body);
}

// Copies the opaque part of the surface out as RGBA; `pivot` is in surface pixels and comes back normalised.
PuppetImage Trim(cairo_surface_t* surface, Point pivot) {
  // Cairo may still hold drawing back, so it must be flushed before the pixels are read directly.
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const uint8_t* data = cairo_image_surface_get_data(surface);
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      // Any alpha above zero counts, so faint glow and soft edges stay in the picture.
      if (row[x] >> 24) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
    }
  }
  PuppetImage out;
  // No visible pixel was found; the image goes back with zero size, which its empty() reports.
  if (x1 < 0) return out;
  out.width = x1 - x0 + 1;
  out.height = y1 - y0 + 1;
  out.rgba.resize(size_t(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + (y + y0) * stride) + x0;
    uint8_t* dst = out.rgba.data() + size_t(y) * out.width * 4;
    for (int x = 0; x < out.width; ++x) {
      // Cairo keeps premultiplied ARGB in native words; the sprite shader wants premultiplied RGBA bytes.
      uint32_t p = row[x];
      dst[x * 4 + 0] = (p >> 16) & 0xFF;
      dst[x * 4 + 1] = (p >> 8) & 0xFF;
      dst[x * 4 + 2] = p & 0xFF;
      dst[x * 4 + 3] = p >> 24;
    }
  }
  out.pivotX = (pivot.real() - x0) / out.width;
  // Rows count down but the pivot counts up: a pivot 25 rows below the top of a 100-row picture
  // gives 0.75. It can fall outside 0 to 1 when the trimmed picture does not reach it.
  out.pivotY = 1 - (pivot.imag() - y0) / out.height;
  return out;
}

Colour RimOf(const Look& look, const std::optional<Colour>& rim) {
  return rim.value_or(Mix(look.Get("effect"), ink::kWhite, 0.55));
}

}  // namespace

namespace {

PuppetImage PaintCrop(const Figure& figure, const Look& look, double scale, const Crop& crop,
                      const std::optional<Colour>& rim) {
  const Point centre = figure.headCentre() + Point(crop.offsetX, crop.offsetY);
  const int width = int(std::ceil(crop.halfWidth * 2 * scale)), height = int(std::ceil(crop.halfHeight * 2 * scale));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* c = cairo_create(surface);
  // These apply to a point in reverse order: the window's centre moves to the origin, is scaled,
  // then lands in the middle of the surface.
  cairo_translate(c, width / 2.0, height / 2.0);
  cairo_scale(c, scale, scale);
  cairo_translate(c, -centre.real(), -centre.imag());
  PaintFigure(c, figure, RimOf(look, rim), scale);
  cairo_destroy(c);
  // Repeats the transform above by hand for the head. With the default crop at scale 3 the surface
  // is 360 wide and the head sits at x = 180 - 6 = 174.
  const Point head = (figure.headCentre() - centre) * scale + Point(width / 2.0, height / 2.0);
  PuppetImage image = Trim(surface, head);
  image.pixelsPerUnit = kUnitsPerWorldUnit * scale;
  cairo_surface_destroy(surface);
  return image;
}

}  // namespace

PuppetImage Paint(const Figure& figure, const Look& look, const PaintOptions& options) {
  const double scale = options.scale;
  if (options.crop) return PaintCrop(figure, look, scale, *options.crop, options.rim);
  Box box;
  double x0, y0, x1, y1;
  figure.Bounds(x0, y0, x1, y1);
  box.Add(Point(x0, y0));
  box.Add(Point(x1, y1));
  std::vector<SmearShape> smear;
  if (options.smear) smear = BuildSmear(figure.smear(), look.Get("effect"));
  // The figure's bounds know nothing of the trail, so its glows and stroke widths widen the box or
  // they would be cut off at the surface's edge.
  for (const SmearShape& s : smear) {
    if (s.glow > 0) box.Add(s.centre, s.glow);
    for (const Bezier& b : s.path)
      for (Point z : {b.a, b.b, b.c}) box.Add(z, s.stroke);
  }
  // Rounded outward to whole pixels. The same left and top go into the translation and the pivot,
  // so both must change together.
  const int left = int(std::floor(box.x0 * scale)), top = int(std::floor(box.y0 * scale));
  const int width = int(std::ceil(box.x1 * scale)) - left, height = int(std::ceil(box.y1 * scale)) - top;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, width), std::max(1, height));
  cairo_t* c = cairo_create(surface);
  cairo_translate(c, -left, -top);
  cairo_scale(c, scale, scale);
  // Drawn first so that the trail lies behind the figure.
  PaintSmear(c, smear);
  PaintFigure(c, figure, RimOf(look, options.rim), scale);
  cairo_destroy(c);
  // The pivot: kPivotHeight above the feet, which stand on y = 0.
  PuppetImage image = Trim(surface, Point(-left, -kPivotHeight * scale - top));
  image.pixelsPerUnit = kUnitsPerWorldUnit * scale;
  cairo_surface_destroy(surface);
  return image;
}

}  // namespace rift::puppet
