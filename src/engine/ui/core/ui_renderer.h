// Turns canvases into draw commands for the renderer's screen pass, in canvas units with y up.
//
// The canvases are submitted once a frame from the runtime's animation phase, so that they are in the renderer's
// hands before it draws; changes made by late scripts show on the next frame.
#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/draw.h"

namespace rift {

class Camera;
class Canvas;

// One canvas's commands, in the order they draw.
struct CanvasDrawList {
  int sortingOrder = 0;
  glm::vec2 size{0.0f};            // the canvas in canvas units
  float scaleFactor = 1;           // screen pixels per canvas unit
  const Camera* camera = nullptr;  // the camera it is drawn through; none for an overlay
  std::vector<DrawCommand> commands;
};

namespace UiRenderer {
CanvasDrawList Build(Canvas& canvas);
// Every canvas that draws, lowest sort order first.
std::vector<CanvasDrawList> BuildAll();
// Hooks the submission into the current runtime (done when a canvas is enabled).
void Install();
// Hands every canvas to the renderer, when there is one that draws.
void Submit();
}  // namespace UiRenderer

}  // namespace rift
