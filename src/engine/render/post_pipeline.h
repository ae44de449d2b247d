// The passes of post-processing, run by the renderer right after a camera with `postProcessing` has drawn.
//
// The camera draws straight into its target as it always does; only what shows costs anything:
//   - nothing active: no pass at all;
//   - bloom alone: a chain of small passes from a quarter size down (its first level read from the view, or from a
//     half-size copy where the view has no texture or the screen blur needs the copy), and one added pass (on a
//     processor rasteriser only the chain's first level is drawn, the rest is summed in memory);
//   - any of chromatic aberration, grain, lift/gamma/gain, motion blur and the filter overlays (blur, gray,
//     invert): one copy of the view and one final pass that does them all, bloom added in the same pass;
//   - layer overlays (post_overlay.h): one blended pass each while they show.
// What the last frame ran is kept in `report` for tests and the lab.
//
// Materials may also read the picture drawn so far behind them: a shader with a `_GrabTexture` sampler gets a
// copy of the target's view made just before it draws (`_GrabTexture_TexelSize`: 1/width, 1/height, width,
// height of that copy).
#pragma once
#include <glm/glm.hpp>
#include <memory>

namespace rift {

class Camera;
class Renderer;
class Texture;

class PostPipeline {
 public:
  explicit PostPipeline(Renderer& renderer);
  ~PostPipeline();
  PostPipeline(const PostPipeline&) = delete;
  PostPipeline& operator=(const PostPipeline&) = delete;

  // Runs the effects that show over what `camera` drew into `framebuffer` within `viewport` (target pixels);
  // `view` is the texture behind the framebuffer, null when it has none (the window's own).
  void Apply(const Camera& camera, unsigned framebuffer, glm::ivec4 viewport, const Texture* view = nullptr);

  // A copy of `viewport` of `framebuffer` as it is now, for materials that read the picture behind them.
  const Texture* Grab(unsigned framebuffer, glm::ivec4 viewport);

  struct Report {
    bool bloom = false;
    bool finalPass = false;  // the combined pass of every effect but bloom alone
    bool motionBlur = false;
    bool blur = false;
    int layers = 0;
    int passes = 0;       // drawn passes and copies, bloom's chain included
    float glowShare = 0;  // the share of the view the glow was laid over
  };
  // On a processor rasteriser, lay the glow only over the cells of the view that it lights, rather than over all
  // of it; the picture is the same.
  bool glowByCells = true;
  // Take the glow's first level straight from the view's texture, four filtered taps a texel, rather than from a
  // half-size copy made first: one pass less, and on a processor rasteriser one wait less for all of its threads.
  // The picture is the same within rounding.
  bool glowFromView = true;
  // On a processor rasteriser, work out the glow's chain of small levels in memory rather than drawing it level by
  // level; the picture is the same within rounding.
  bool chainInMemory = true;
  // Summed over the cameras of the last frame; cleared when the renderer starts a frame.
  Report report;
  void BeginFrame();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rift
