// Base of everything that draws on a canvas: a colour, a mesh in local units, and whether pointers hit it.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"
#include "engine/render/draw.h"
#include "engine/ui/core/ui_geometry.h"

namespace rift {

class RectTransform;
class Texture;

// Triangles in the graphic's local units; vertex colours are straight (not premultiplied) and are multiplied by
// the graphic's colour when drawn.
struct UiMesh {
  std::vector<Vertex> vertices;
  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    vertices.push_back(a), vertices.push_back(b), vertices.push_back(c);
  }
  // An axis-aligned quad from lo to hi with uv from uvLo to uvHi.
  void AddQuad(glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi, glm::vec4 color = glm::vec4(1.0f));
  // A quad from four corners (bottom-left, top-left, top-right, bottom-right) with their uv.
  void AddQuad(const glm::vec2 pos[4], const glm::vec2 uv[4], glm::vec4 color = glm::vec4(1.0f));
  void Clear() { vertices.clear(); }
};

// What a graphic may need to know about how it will show: how many screen pixels one local unit covers.
struct MeshContext {
  glm::vec2 pixelScale{1.0f};
};

class Graphic : public Component {
 public:
  static void Register(Type<Graphic>& type);

  glm::vec4 color{1.0f};
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // Fills the mesh in local units. The default is the rectangle, untextured.
  virtual void PopulateMesh(UiMesh& mesh, const MeshContext& context);
  virtual std::shared_ptr<const Texture> mainTexture() const { return nullptr; }
  // Every pixel of the mesh is opaque where its colour is: it hides what lies behind it.
  virtual bool opaqueMesh() const { return false; }
  // The colour the mesh is multiplied by (a text bakes its colours into its picture and keeps only the alpha).
  virtual glm::vec4 drawColor() const { return color; }
  // Whether a point in local units counts as a hit (inside the rectangle by default).
  virtual bool HitTest(glm::vec2 local) const;
  // The size the graphic would like, for layout (its picture's or its text's).
  virtual glm::vec2 preferredSize() const { return glm::vec2(0.0f); }

  // The colour of transitions, multiplied with `color`. Fades in real time, so paused menus still respond.
  void CrossFadeColor(glm::vec4 target, float duration);
  glm::vec4 tint() const;

 private:
  glm::vec4 tintFrom_{1.0f};
  glm::vec4 tintTo_{1.0f};
  double tintStart_ = 0;
  float tintDuration_ = 0;
};

}  // namespace rift
