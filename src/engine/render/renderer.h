// The drawing engine of a window: collects what the world's renderers and the UI submit, sorts and batches it,
// draws every camera and then the screen pass, once a frame from the runtime's Draw phase.
// Cameras and renderer components are found by walking the scenes in tree order, so they need no registration.
//
// World commands sort by sorting group, sorting layer, sorting order, then depth (larger z first), then the order
// they were collected in. Screen commands are drawn after all cameras, in the order they were submitted.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw.h"

namespace rift {

class Camera;
class PostPipeline;
class RenderTexture;
class Window;

// A picture read back from the GPU: RGBA rows, top row first.
struct FrameImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  // x from the left, y from the top.
  glm::u8vec4 At(int x, int y) const;
  bool SavePng(const std::string& path) const;
};

class Renderer {
 public:
  // Draws into `window` (headless: keeps accepting work and draws nothing) and hooks itself on Phase::Draw of the
  // current runtime. One renderer at a time.
  explicit Renderer(Window& window);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  static Renderer* Get();

  Window& window() const { return window_; }
  bool drawing() const;

  // World drawing for this frame only, from drawers that are not renderer components. `objectLayer` is matched
  // against each camera's culling mask.
  void SubmitWorld(DrawCommand command, int objectLayer = 0);
  // Screen drawing for this frame: positions in design pixels of a canvas of `canvasSize`, y up from the bottom
  // left, stretched over the whole window (or over `target` when given). Clip rectangles are in the same pixels.
  // With `camera` (one that draws to the screen) the command is drawn right after that camera's world, before its
  // post-processing and the cameras after it; otherwise in the screen pass after every camera.
  void SubmitScreen(DrawCommand command, glm::vec2 canvasSize, const std::shared_ptr<RenderTexture>& target = nullptr,
                    const Camera* camera = nullptr);

  // Draws the frame now: every enabled camera by depth, then the screen pass; then presents when `present` is set.
  // The Draw phase hook calls this; tests may call it directly.
  void RenderFrame();
  // Waits until the GPU has carried out everything drawn so far (for timing frames).
  void Finish();
  // Off: the finished frame stays in the back buffer for ReadPixels. Under the offscreen driver (the lab, tests)
  // the frame is drawn into a texture of the window's size instead, always readable, and never presented.
  bool present = true;
  // Saves the next finished frame to `path` before it is presented.
  void RequestScreenshot(std::string path);

  // The last finished frame; on a visible window only until it has been presented.
  FrameImage ReadPixels() const;
  bool SavePng(const std::string& path) const { return ReadPixels().SavePng(path); }

  struct Stats {
    int cameras = 0;
    int commands = 0;
    int drawCalls = 0;
    int vertices = 0;
  };
  const Stats& stats() const { return stats_; }
  // The post-processing of the cameras that have it on, and what it ran last frame.
  PostPipeline& post() const;

  // Draws `commands` (already in drawing order) with `viewProjection` into the bound target; used by the passes
  // and by effects that draw into a render texture by hand. `clipScale` maps clip rectangles to target pixels.
  void DrawCommands(const std::vector<const DrawCommand*>& commands, const glm::mat4& viewProjection,
                    glm::ivec4 viewport, glm::vec2 clipScale);

 private:
  struct Impl;
  Window& window_;
  std::unique_ptr<Impl> impl_;
  Stats stats_;
};

}  // namespace rift
