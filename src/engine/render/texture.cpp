/*
 * Holds pictures as GL textures, or in plain memory when there is no context, and works out the uv
 * corners of sprites cut from them. Pixels are either uploaded at once or left to a source that
 * Realise runs later. ReleaseIdle deletes the GL copy of idle renewable textures and puts their
 * source back, so that they can be filled again. Callers give rows top first; they are flipped
 * before SubImage, the one step that sends pixels to GL. An id is deleted only while its
 * generation matches the current context.
 */
#include "engine/render/texture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/log.h"
#include "engine/render/gpu.h"

namespace rift {
namespace {

struct GlFormat {
  GLenum internal;
  GLenum format;
  GLenum type;
};

// Allocation and upload both ask here, so the two agree on the channel order. The answer for RGBA8
// depends on the current context; the BGRA extension takes the same unsized name as internal
// format and as format.
GlFormat GlFormatOf(PixelFormat format) {
  switch (format) {
    case PixelFormat::RGBA8:
      if (Texture::StoredAsBgra()) return {GL_BGRA_EXT, GL_BGRA_EXT, GL_UNSIGNED_BYTE};
      return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    case PixelFormat::RGB8:
      return {GL_RGB8, GL_RGB, GL_UNSIGNED_BYTE};
    case PixelFormat::R8:
      return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    case PixelFormat::RGBA16F:
      return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT};
  }
  return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

// GL's first row is the bottom one; pictures come top row first.
std::vector<uint8_t> FlipRows(const uint8_t* data, int w, int h, int bpp) {
  std::vector<uint8_t> out(static_cast<size_t>(w) * h * bpp);
  size_t row = static_cast<size_t>(w) * bpp;
  // With h = 3, row 0 lands in row 2, row 1 stays and row 2 lands in row 0.
  for (int y = 0; y < h; ++y) std::memcpy(out.data() + row * (h - 1 - y), data + row * y, row);
  return out;
}

// The same, where the rows lie: a picture of a few megabytes is not copied once more on its way to the GPU.
void FlipRowsInPlace(uint8_t* data, int w, int h, int bpp) {
  const size_t row = static_cast<size_t>(w) * bpp;
  std::vector<uint8_t> spare(row);
  // The two indexes meet in the middle, so the centre row of an odd height is left alone.
  for (int top = 0, bottom = h - 1; top < bottom; ++top, --bottom) {
    uint8_t* a = data + row * top;
    uint8_t* b = data + row * bottom;
    std::memcpy(spare.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, spare.data(), row);
  }
}

long realisedCount = 0;

// RGBA rows turned into BGRA ones where they lie, for a texture stored so.
void SwapRedBlue(uint8_t* pixels, size_t count) {
  // `count` is in pixels, not bytes; green and alpha keep their places.
  for (size_t i = 0; i < count * 4; i += 4) std::swap(pixels[i], pixels[i + 2]);
}

// The GL texture of the size and format a texture was given, when there is a GL context.
void AllocateOnGpu(unsigned& id, int& generation, int width, int height, PixelFormat format) {
  if (!Gpu::Available()) return;
  GlFormat f = GlFormatOf(format);
  glGenTextures(1, &id);
  generation = Gpu::Generation();
  glBindTexture(GL_TEXTURE_2D, id);
  // The null pointer reserves storage without filling it: the contents are undefined until
  // SubImage writes them.
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(f.internal), width, height, 0, f.format, f.type, nullptr);
  // GL's default minifying filter reads mipmaps. None are made here, so without this line the
  // texture would be incomplete and could not be sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  Gpu::CheckError("Texture::Create");
}

}  // namespace

bool Texture::StoredAsBgra() {
  static int known = 0;
  static bool bgra = false;
  if (!Gpu::Available()) return false;
  // The extension is looked up once per context. Within one context the answer must not change, or
  // uploads would no longer match the storage made earlier.
  if (known != Gpu::Generation()) {
    known = Gpu::Generation();
    bgra = Gpu::Software() && epoxy_has_gl_extension("GL_EXT_texture_format_BGRA8888");
  }
  return bgra;
}

int Texture::BytesPerPixel(PixelFormat format) {
  switch (format) {
    case PixelFormat::RGBA8:
      return 4;
    case PixelFormat::RGB8:
      return 3;
    case PixelFormat::R8:
      return 1;
    case PixelFormat::RGBA16F:
      return 8;
  }
  return 4;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, PixelFormat format) {
  auto texture = std::make_shared<Texture>();
  texture->width_ = width;
  texture->height_ = height;
  texture->format_ = format;
  AllocateOnGpu(texture->id_, texture->generation_, width, height, format);
  return texture;
}

namespace {
// A source of the whole picture at once, as one band.
Texture::BandSource WholeBand(int width, int height, Texture::PixelSource pixels) {
  return [width, height, pixels = std::move(pixels)](const Texture::BandSink& band) {
    std::vector<uint8_t> rgba = pixels();
    // Checked before the band goes out, because the receiver gets a bare pointer and reads width *
    // height * 4 bytes from it. False makes Realise log the failure.
    if (rgba.size() != static_cast<size_t>(width) * height * 4) return false;
    band(0, height, rgba.data());
    return true;
  };
}
}  // namespace

std::shared_ptr<Texture> Texture::Deferred(int width, int height, PixelSource pixels) {
  auto texture = std::make_shared<Texture>();
  texture->width_ = width;
  texture->height_ = height;
  // Only the source is kept; with no renew_ and no place in the renewable list, ReleaseIdle never
  // takes this texture back.
  texture->source_ = WholeBand(width, height, std::move(pixels));
  return texture;
}

namespace {
// Renewable textures, looked over by ReleaseIdle.
std::vector<std::weak_ptr<Texture>>& RenewableTextures() {
  static std::vector<std::weak_ptr<Texture>> textures;
  return textures;
}
}  // namespace

std::shared_ptr<Texture> Texture::Renewable(int width, int height, PixelSource pixels) {
  return Renewable(width, height, WholeBand(width, height, std::move(pixels)));
}

std::shared_ptr<Texture> Texture::Renewable(int width, int height, BandSource bands) {
  auto texture = std::make_shared<Texture>();
  texture->width_ = width;
  texture->height_ = height;
  // The source is held twice: Realise uses up source_, while renew_ stays to restore it after each
  // release.
  texture->source_ = bands;
  texture->renew_ = std::move(bands);
  texture->lastUse_ = frame_;
  RenewableTextures().push_back(texture);
  return texture;
}

int Texture::ReleaseIdle(long frames) {
  ++frame_;
  // Looked over twice a second: an idle texture waits a little longer, and a frame walks no list.
  constexpr long kEvery = 30;
  // With a limit of 100 frames and a last use at frame 0, the look at frame 90 passes the texture
  // over and the one at 120 releases it.
  if (frame_ % kEvery) return 0;
  int released = 0;
  auto& textures = RenewableTextures();
  // The list holds weak pointers, so it keeps no texture alive; entries of destroyed ones are
  // dropped here.
  std::erase_if(textures, [](const std::weak_ptr<Texture>& t) { return t.expired(); });
  for (const auto& weak : textures) {
    std::shared_ptr<Texture> t = weak.lock();
    // Passed over: textures with no GL copy, those still waiting to be filled, and those used
    // lately. soon_ waives only the idle time.
    if (!t || !t->id_ || t->source_ || (!t->soon_ && frame_ - t->lastUse_ < frames)) continue;
    if (Gpu::Available() && t->generation_ == Gpu::Generation()) glDeleteTextures(1, &t->id_);
    // A zero id together with a restored source_ is the state of a texture not yet filled, so
    // Realise can run on it again.
    t->id_ = 0;
    t->soon_ = false;
    t->source_ = t->renew_;
    ++released;
  }
#ifdef __GLIBC__
  // The smaller copies lie in the C library's heap, between blocks still in use: their pages go back now.
  if (released) malloc_trim(0);
#endif
  return released;
}

long Texture::RealisedCount() { return realisedCount; }

void Texture::Realise() const {
  // Only the pixels were put off; the texture is the same object for whoever holds it.
  auto& self = const_cast<Texture&>(*this);
  BandSource source = std::move(self.source_);
  // A moved-from std::function has no promised state, so it is emptied by hand. This happens
  // before the source runs, since a set source_ is what makes Update call Realise.
  self.source_ = nullptr;
  ++realisedCount;
  AllocateOnGpu(self.id_, self.generation_, width_, height_, format_);
  const size_t row = static_cast<size_t>(width_) * 4;
  int filledTo = 0;
  const bool read = source([&](int top, int rows, uint8_t* data) {
    // A band that leaves the picture is dropped and does not count as filled: at height 100, top
    // 64 with 40 rows would end at 104.
    if (top < 0 || rows <= 0 || top + rows > height_) return;
    filledTo = std::max(filledTo, top + rows);
    // No GL texture was made, so the band is copied, still top row first, to its place in memory.
    if (!self.id_) {
      self.cpuPixels_.resize(row * static_cast<size_t>(height_));
      std::memcpy(self.cpuPixels_.data() + row * static_cast<size_t>(top), data, row * static_cast<size_t>(rows));
      return;
    }
    // This turns the rows within the band only; SubImage then places the band itself counted from
    // the bottom. The source's buffer is changed on the way.
    FlipRowsInPlace(data, width_, rows, 4);
    self.SubImage(0, top, width_, rows, data);
  });
  if (!read || filledTo != height_) Log::Error("贴图像素无法读取: {}x{}", width_, height_);
}

// Uses up `rgba`: it is moved away without GL, otherwise flipped and perhaps recoloured in place.
// It must hold exactly width * height * 4 bytes, which the caller checks.
void Texture::UploadWhole(std::vector<uint8_t>& rgba) {
  if (!id_) {
    cpuPixels_ = std::move(rgba);
    return;
  }
  FlipRowsInPlace(rgba.data(), width_, height_, 4);
  SubImage(0, 0, width_, height_, rgba.data());
}

void Texture::SubImage(int x, int y, int w, int h, uint8_t* bottomRowFirst) {
  GlFormat f = GlFormatOf(format_);
  if (format_ == PixelFormat::RGBA8 && f.format == GL_BGRA_EXT) SwapRedBlue(bottomRowFirst, static_cast<size_t>(w) * h);
  glBindTexture(GL_TEXTURE_2D, id_);
  // Rows are packed without padding. At GL's default alignment of 4, a row of RGB8 or R8 whose
  // bytes are not a multiple of 4 would be read askew; the default is put back afterwards.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // `y` counts from the top and GL from the bottom: in a texture 100 high, y = 10 with h = 20
  // starts at GL row 70.
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, height_ - y - h, w, h, f.format, f.type, bottomRowFirst);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  Gpu::CheckError("Texture::SubImage");
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t>&& rgba) {
  auto texture = Create(width, height, PixelFormat::RGBA8);
  // On a mismatch the caller still gets a texture of the asked size, not null, but no pixels are
  // uploaded.
  if (rgba.size() != static_cast<size_t>(width) * height * 4) {
    Log::Error("贴图像素数量不符: {}x{}", width, height);
    return texture;
  }
  std::vector<uint8_t> pixels = std::move(rgba);
  texture->UploadWhole(pixels);
  return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const uint8_t* rgba, bool premultiplied) {
  auto texture = Create(width, height, PixelFormat::RGBA8);
  if (premultiplied) {
    texture->Update(0, 0, width, height, rgba);
    return texture;
  }
  std::vector<uint8_t> pm(rgba, rgba + static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < pm.size(); i += 4) {
    unsigned a = pm[i + 3];
    // Adding 127 rounds to the nearest value: 201 at alpha 128 is 25728 / 255 = 100.9 and gives
    // 101, where plain division would give 100.
    for (int c = 0; c < 3; ++c) pm[i + c] = static_cast<uint8_t>((pm[i + c] * a + 127) / 255);
  }
  texture->Update(0, 0, width, height, pm.data());
  return texture;
}

Texture::~Texture() {
  if (id_ && Gpu::Available() && generation_ == Gpu::Generation()) glDeleteTextures(1, &id_);
}

void Texture::Update(int x, int y, int w, int h, const uint8_t* data) {
  // A waiting source is run first; run later, it would write over this update.
  if (source_) Realise();
  if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > width_ || y + h > height_) {
    Log::Error("贴图更新超出范围: {}x{} 在 ({}, {}), 贴图 {}x{}", w, h, x, y, width_, height_);
    return;
  }
  int bpp = BytesPerPixel(format_);
  // The first update makes a zero-filled picture; later ones keep the size, so pixels outside
  // their rectangle survive.
  if (!id_) {
    // Headless: keep the pixels, cheaply, for whoever inspects them.
    cpuPixels_.resize(static_cast<size_t>(width_) * height_ * bpp);
    for (int row = 0; row < h; ++row)
      std::memcpy(cpuPixels_.data() + (static_cast<size_t>(y + row) * width_ + x) * bpp,
                  data + static_cast<size_t>(row) * w * bpp, static_cast<size_t>(w) * bpp);
    return;
  }
  // `data` belongs to the caller and is const, so the flip, and any channel swap in SubImage, work
  // on a copy.
  SubImage(x, y, w, h, FlipRows(data, w, h, bpp).data());
}

void Texture::SetFilter(bool linear) {
  if (!glId()) return;
  glBindTexture(GL_TEXTURE_2D, id_);
  GLint mode = linear ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
}

void Texture::SetWrap(bool repeat) {
  if (!glId()) return;
  glBindTexture(GL_TEXTURE_2D, id_);
  GLint mode = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture> texture, float pixelsPerUnit, glm::vec2 pivot) {
  auto sprite = std::make_shared<Sprite>();
  // The size is read before the pointer is moved away on the next line; `texture` must not be
  // null.
  sprite->rect = {0, 0, texture->width(), texture->height()};
  sprite->texture = std::move(texture);
  sprite->pixelsPerUnit = pixelsPerUnit;
  sprite->pivot = pivot;
  return sprite;
}

glm::vec2 Sprite::uvMin() const {
  // Without a texture or with an empty one the corners are 0 and 1, which avoids dividing by zero.
  // Otherwise a rect at x = 64, 128 wide, in a texture 256 wide spans u from 0.25 to 0.75.
  if (!texture || texture->width() == 0 || texture->height() == 0) return {0, 0};
  return glm::vec2(rect.x, rect.y) / glm::vec2(texture->width(), texture->height());
}

glm::vec2 Sprite::uvMax() const {
  if (!texture || texture->width() == 0 || texture->height() == 0) return {1, 1};
  return glm::vec2(rect.x + rect.z, rect.y + rect.w) / glm::vec2(texture->width(), texture->height());
}

}  // namespace rift
