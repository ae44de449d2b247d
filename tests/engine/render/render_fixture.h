// Off-screen drawing for tests: one window per test process, a fresh runtime and renderer per test, and helpers
// that build small scenes and read pixels back.
#pragma once
#include <gtest/gtest.h>

#include "engine/app/window.h"
#include "engine/core/runtime.h"
#include "engine/core/type.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace rift::test {

class RenderTest : public ::testing::Test {
 protected:
  // 400x200 pixels seen by a camera 10 units high: ten pixels a unit, the world origin at pixel (200, 100).
  static constexpr int kWidth = 400;
  static constexpr int kHeight = 200;

  void SetUp() override {
    static std::unique_ptr<Window> window = [] {
      std::string error;
      auto w = Window::Open({.width = kWidth, .height = kHeight, .resizable = false}, &error);
      if (!w) ADD_FAILURE() << error;
      return w;
    }();
    ASSERT_NE(window, nullptr);
    window->SetSize(kWidth, kHeight);
    renderer = std::make_unique<Renderer>(*window);
    renderer->present = false;
  }
  void TearDown() override { renderer.reset(); }

  Camera* AddCamera(glm::vec4 background = {0, 0, 0, 1}) {
    Object* o = rt.CreateObject("Camera");
    auto* camera = o->AddComponent<Camera>();
    camera->orthographicSize = 10;
    camera->backgroundColor = background;
    return camera;
  }

  static std::shared_ptr<Sprite> Solid(glm::u8vec4 rgba, int size = 1, float pixelsPerUnit = 1) {
    std::vector<uint8_t> pixels(static_cast<size_t>(size) * size * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) std::copy_n(&rgba[0], 4, pixels.begin() + i);
    return Sprite::Whole(Texture::FromPixels(size, size, pixels.data(), false), pixelsPerUnit);
  }

  // A square sprite of `units` at (x, y, z), white texture tinted by `color`.
  SpriteRenderer* AddSprite(glm::vec4 color, glm::vec3 position, float units = 4, const std::string& name = "Sprite") {
    Object* o = rt.CreateObject(name);
    o->localPosition = position;
    o->localScale = glm::vec3(units, units, 1);
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->sprite = Solid({255, 255, 255, 255});
    sprite->color = color;
    return sprite;
  }

  // Pixel of the world point (x, y) under the test camera.
  static glm::ivec2 PixelOf(float x, float y) {
    return {static_cast<int>(kWidth / 2 + x * 10), static_cast<int>(kHeight / 2 - y * 10)};
  }
  glm::u8vec4 WorldPixel(const FrameImage& image, float x, float y) const {
    glm::ivec2 p = PixelOf(x, y);
    return image.At(p.x, p.y);
  }

  FrameImage Draw() {
    rt.Frame(1.0 / 60);
    return renderer->ReadPixels();
  }

  Runtime rt;
  std::unique_ptr<Renderer> renderer;
};

// Colours compared with a little slack for rounding in blending.
inline ::testing::AssertionResult Near(glm::u8vec4 actual, glm::u8vec4 expected, int slack = 2) {
  for (int i = 0; i < 4; ++i)
    if (std::abs(int(actual[i]) - int(expected[i])) > slack)
      return ::testing::AssertionFailure()
             << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", " << int(actual.a)
             << "), expected (" << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b) << ", "
             << int(expected.a) << ")";
  return ::testing::AssertionSuccess();
}

}  // namespace rift::test
