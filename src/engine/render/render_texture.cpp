/*
 * Gives a texture a framebuffer so that it can be drawn into, and reads its pixels back. Create
 * sets size and format, then Allocate makes the GL objects; a second framebuffer with a stencil is
 * added on first request. Release frees them all, both after a failed allocation and on
 * destruction. Without a GPU the object carries just its size and format, and its framebuffer
 * stays 0.
 */
#include "engine/render/render_texture.h"

#include <epoxy/gl.h>

#include <map>

#include "engine/core/log.h"
#include "engine/render/gpu.h"

namespace rift {

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, PixelFormat format) {
  auto texture = std::make_shared<RenderTexture>();
  texture->width_ = width;
  texture->height_ = height;
  texture->format_ = format;
  // Comes before the size check and the allocation, so without a GPU the caller still gets an
  // object, not null.
  if (!Gpu::Available()) return texture;
  if (width <= 0 || height <= 0 || !texture->Allocate()) return nullptr;
  return texture;
}

// Needs width_, height_ and format_ set beforehand.
bool RenderTexture::Allocate() {
  auto plain = Texture::Create(width_, height_, format_);
  // Take over the GL texture of the plain one, so that it is not deleted with it.
  std::swap(id_, plain->id_);
  // The generation goes along with the id, because Release compares it to decide whether the GL
  // names are still its own.
  std::swap(generation_, plain->generation_);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id_, 0);
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status == GL_FRAMEBUFFER_COMPLETE) {
    // Fresh texture storage has undefined contents, so it starts out transparent black.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Drains errors raised by a format the driver refuses; the status already tells the failure, and
  // a later check would blame them on other code.
  while (glGetError() != GL_NO_ERROR) {
  }
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    Release();
    return false;
  }
  return true;
}

unsigned RenderTexture::maskFramebuffer() {
  // Returns the one already made, or 0 when there is no framebuffer at all.
  if (maskFramebuffer_ || !framebuffer_) return maskFramebuffer_ ? maskFramebuffer_ : framebuffer_;
  // May be called in the middle of drawing, so the caller's binding is put back at the end.
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenRenderbuffers(1, &stencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width_, height_);
  glGenFramebuffers(1, &maskFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, maskFramebuffer_);
  // The same colour texture as in the plain framebuffer, so what is drawn through either lands in
  // one picture.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
  } else {
    // Drawn unmasked rather than not at all.
    Log::Error("无法为渲染贴图创建模板缓冲: {}x{}", width_, height_);
    glDeleteFramebuffers(1, &maskFramebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
    // Zero makes the return below fall back to the plain framebuffer, and a later call tries
    // again.
    maskFramebuffer_ = stencil_ = 0;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  Gpu::CheckError("RenderTexture::maskFramebuffer");
  return maskFramebuffer_ ? maskFramebuffer_ : framebuffer_;
}

bool RenderTexture::SupportsFormat(PixelFormat format) {
  if (!Gpu::Available()) return format != PixelFormat::RGBA16F;
  static std::map<std::pair<int, PixelFormat>, bool> known;
  // Keyed by generation as well, since a new context may answer differently. Refusals are
  // remembered too.
  auto key = std::make_pair(Gpu::Generation(), format);
  if (auto it = known.find(key); it != known.end()) return it->second;
  // A 4x4 trial allocation; the destructor frees it on return.
  RenderTexture probe;
  probe.width_ = probe.height_ = 4;
  probe.format_ = format;
  bool ok = probe.Allocate();
  known[key] = ok;
  return ok;
}

RenderTexture::~RenderTexture() { Release(); }

void RenderTexture::Release() {
  // After a change of generation these names belong to a context that is gone, and deleting them
  // could hit objects of the new one.
  bool live = Gpu::Available() && generation_ == Gpu::Generation();
  if (live) {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (maskFramebuffer_) glDeleteFramebuffers(1, &maskFramebuffer_);
    if (stencil_) glDeleteRenderbuffers(1, &stencil_);
    if (id_) glDeleteTextures(1, &id_);
  }
  framebuffer_ = maskFramebuffer_ = stencil_ = id_ = 0;
}

// Gives four bytes a pixel, top row first, whatever the format; without a framebuffer the picture
// is all zeros. Waits for the GPU to finish drawing.
std::vector<uint8_t> RenderTexture::ReadPixels() const {
  std::vector<uint8_t> rgba(static_cast<size_t>(width_) * height_ * 4);
  if (!framebuffer_) return rgba;
  std::vector<uint8_t> rows(rgba.size());
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  size_t row = static_cast<size_t>(width_) * 4;
  // GL returns the bottom row first, so rows are turned over: with height 3, output row 0 comes
  // from row 2.
  for (int y = 0; y < height_; ++y) std::copy_n(rows.data() + row * (height_ - 1 - y), row, rgba.data() + row * y);
  Gpu::CheckError("RenderTexture::ReadPixels");
  return rgba;
}

}  // namespace rift
