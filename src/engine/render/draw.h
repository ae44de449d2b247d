// What drawers hand to the renderer: textured, tinted quads (or small meshes) with a sort key and a clip.
// Sprite renderers, particles, UI and video all submit these; the renderer batches them by texture and material.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/render_fields.h"

namespace rift {

class Texture;
class Material;
class MaterialPropertyBlock;

struct Vertex {
  glm::vec2 position;  // world units for world drawing, design pixels for screen drawing
  glm::vec2 uv;
  glm::vec4 color;  // premultiplied
};

// A screen-space clip: scissor rectangle in design pixels, and/or a stencil mask depth for non-rectangular masks.
struct Clip {
  bool scissor = false;
  glm::vec4 rect{0, 0, 0, 0};  // x, y, w, h; y up from the bottom
  int stencilRef = 0;          // 0: no stencil test
};

enum class BlendMode { Alpha, Additive, Multiply, Screen };

struct DrawCommand {
  const Texture* texture = nullptr;  // null: white
  // Keeps the picture alive until the command is drawn: an interface element destroyed, or its text set anew,
  // after it was submitted must not take its picture away from under the frame.
  std::shared_ptr<const Texture> hold;
  const Material* material = nullptr;  // null: the default sprite material
  // Per-drawer values over the material's (a renderer's property block); null: none.
  const MaterialPropertyBlock* properties = nullptr;
  BlendMode blend = BlendMode::Alpha;
  bool opaque = false;           // every pixel covers what is behind it fully: drawn without blending
  std::vector<Vertex> vertices;  // triangles, three vertices each
  // World drawing sorts by layer, then order, then depth (larger z draws first); screen drawing keeps
  // submission order within a canvas.
  int sortingLayer = 0;
  int sortingOrder = 0;
  float depth = 0;
  Clip clip;
  // Writes the stencil instead of colour: a mask shape for the commands that follow with this ref.
  // A mask of ref n is drawn only inside the mask of ref n-1, so masks nest. `popsStencil` takes the shape away
  // again (ref n back to n-1) once the masked commands are drawn. The stencil is cleared at each camera and canvas.
  bool writesStencil = false;
  bool popsStencil = false;
};

}  // namespace rift
