// A texture that cameras and the renderer draw into, made and released at run time.
#pragma once
#include <memory>

#include "engine/render/texture.h"

namespace rift {

class RenderTexture : public Texture {
 public:
  // Null when the format cannot be drawn into on this device. Headless runs get one that keeps only its size.
  static std::shared_ptr<RenderTexture> Create(int width, int height, PixelFormat format = PixelFormat::RGBA8);
  static bool SupportsFormat(PixelFormat format);
  ~RenderTexture() override;

  // Frees the GPU memory at once; the object keeps its size but draws and samples nothing afterwards.
  void Release();
  bool isCreated() const { return framebuffer_ != 0; }
  // Draws into the texture. It holds no stencil: a processor rasteriser shades a target without one in its cheap
  // 8-bit path, where the shader and the blending allow.
  unsigned framebuffer() const { return framebuffer_; }
  // Draws into the same texture with a stencil of its own, made on first use, for masked drawing. The stencil keeps
  // what was last drawn into it, as on screen: a pass clears it first.
  unsigned maskFramebuffer();

  // Reads the pixels back as RGBA rows, top row first (for tests and effects that inspect a picture).
  std::vector<uint8_t> ReadPixels() const;

 private:
  friend class Renderer;
  bool Allocate();
  unsigned framebuffer_ = 0;
  unsigned maskFramebuffer_ = 0;
  unsigned stencil_ = 0;
};

}  // namespace rift
