// GPU pictures and the sprites cut from them.
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/resources.h"

#include "engine/render/render_fields.h"

namespace rift {

enum class PixelFormat { RGBA8, RGB8, R8, RGBA16F };

// An image on the GPU. Created on the main thread; a run without a display keeps only the size and pixels.
class Texture : public Resource {
 public:
  static std::shared_ptr<Texture> Create(int width, int height, PixelFormat format = PixelFormat::RGBA8);
  // Rows top first, as pictures are stored. Premultiplied or straight alpha as `premultiplied` says; straight
  // alpha is premultiplied here, since every shader expects premultiplied colours.
  static std::shared_ptr<Texture> FromPixels(int width, int height, const uint8_t* rgba, bool premultiplied = true);
  // Premultiplied pixels, top row first, that the texture may consume: they are turned over where they lie
  // instead of into a second copy of the picture.
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t>&& rgba);
  // A picture of a known size whose pixels (premultiplied, top row first) are read only when something first needs
  // them: its first draw, or a look at cpuPixels(). A picture that is never drawn is never read.
  using PixelSource = std::function<std::vector<uint8_t>()>;
  static std::shared_ptr<Texture> Deferred(int width, int height, PixelSource pixels);
  // The same pixels handed over a band of rows at a time, from the top: `band(top, rows, data)` once a band, whose
  // rows the texture may reorder in place; false when not all of them could be read. A large picture read this way
  // never lies whole in memory beside its copy on the device.
  using BandSink = std::function<void(int top, int rows, uint8_t* data)>;
  using BandSource = std::function<bool(const BandSink& band)>;
  // The same, for pixels that are cheap to make again: once the texture has gone undrawn for a while, ReleaseIdle
  // lets go of its GL copy and the next draw reads the source again. Its pixels are the source's alone: an Update
  // goes with the copy, and the new one has the filter and wrap that a texture starts with.
  static std::shared_ptr<Texture> Renewable(int width, int height, PixelSource pixels);
  static std::shared_ptr<Texture> Renewable(int width, int height, BandSource bands);
  // Main thread, once a drawn frame: renewable textures not drawn in the last `frames` frames give back their GL
  // copy. Returns how many did.
  static int ReleaseIdle(long frames = kIdleFrames);
  static constexpr long kIdleFrames = 120;
  // For a renewable texture that its holder stops showing (a screen closed, a scene hidden under a loading cover):
  // its GL copy goes at the next look-over of ReleaseIdle, within half a second, unless something draws it before
  // then. A texture already drawn in this frame stays.
  void LetGoSoon() const {
    if (renew_ && lastUse_ != frame_) soon_ = true;
  }
  ~Texture() override;

  int width() const { return width_; }
  int height() const { return height_; }
  PixelFormat format() const { return format_; }
  unsigned glId() const {
    if (source_) Realise();
    lastUse_ = frame_;
    soon_ = false;
    return id_;
  }
  // The pixels have been read (always, unless made Deferred and not needed yet).
  bool realised() const { return !source_; }
  // How many deferred pictures have had their pixels read in this run.
  static long RealisedCount();
  // Replaces a rectangle: x from the left, y from the top, rows top first, in the texture's own layout
  // (4 bytes a pixel for RGBA8, 3 for RGB8, 1 for R8; RGBA8 data is taken as premultiplied).
  void Update(int x, int y, int w, int h, const uint8_t* rgba);
  // The pixels as last given, top row first; kept only by headless runs, where nothing is uploaded.
  const std::vector<uint8_t>& cpuPixels() const {
    if (source_) Realise();
    return cpuPixels_;
  }
  static int BytesPerPixel(PixelFormat format);
  // Whether RGBA8 textures (render textures too) hold their texels in BGRA order on this context. A processor
  // rasteriser shades pictures and targets of that order in its cheap 8-bit path, so there they are kept so and
  // their pixels reordered on upload; what is read back stays RGBA.
  static bool StoredAsBgra();
  void SetFilter(bool linear);
  void SetWrap(bool repeat);

 protected:
  friend class RenderTexture;
  int width_ = 0;
  int height_ = 0;
  PixelFormat format_ = PixelFormat::RGBA8;
  unsigned id_ = 0;
  std::vector<uint8_t> cpuPixels_;
  int generation_ = 0;  // the GL context the texture was made in

 private:
  // Main thread: makes the texture and hands it the source's pixels.
  void Realise() const;
  // The whole picture from pixels that may be reordered in place, RGBA8.
  void UploadWhole(std::vector<uint8_t>& rgba);
  // Writes rows given bottom row first into the GL texture, at (x, y) counted from the top. The rows are the
  // caller's scratch copy: they may be reordered for the texture's storage.
  void SubImage(int x, int y, int w, int h, uint8_t* bottomRowFirst);
  mutable BandSource source_;
  BandSource renew_;  // for a renewable texture, its source, kept
  mutable long lastUse_ = 0;
  mutable bool soon_ = false;     // LetGoSoon: let go at the next look-over if not drawn since
  static inline long frame_ = 0;  // drawn frames counted by ReleaseIdle
};

// A rectangle of a texture with a pivot; `pixelsPerUnit` sets its world size. `border` (left, bottom, right, top,
// in pixels) is kept for nine-slice drawing.
class Sprite : public Resource {
 public:
  std::shared_ptr<Texture> texture;
  glm::vec4 rect{0, 0, 0, 0};  // x, y, w, h in texture pixels, y from the bottom
  glm::vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  glm::vec4 border{0, 0, 0, 0};
  // The part of the rect that holds any visible pixel, as fractions of it (left, bottom, right, top), and whether
  // every pixel inside that part is fully opaque. Quads are cut to it, so clear margins cost no fill, and opaque
  // pictures are drawn without blending.
  glm::vec4 visible{0, 0, 1, 1};
  bool opaque = false;
  // For a picture that is not opaque to its edges, a rectangle inside `visible` (the same fractions) whose pixels
  // are all opaque, away from the edge by a pixel; empty when there is none worth drawing apart. A plain sprite
  // draws it without blending, and only the frame around it blended.
  glm::vec4 core{0, 0, 0, 0};
  static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100,
                                       glm::vec2 pivot = {0.5f, 0.5f});
  glm::vec2 sizeInUnits() const { return glm::vec2(rect.z, rect.w) / pixelsPerUnit; }
  // uv corners: min (left, bottom) and max (right, top)
  glm::vec2 uvMin() const;
  glm::vec2 uvMax() const;
};

}  // namespace rift
