// A picture on a canvas: a sprite drawn whole, nine-sliced, tiled, or filled (a bar or a radial clock).
#pragma once
#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/core/graphic.h"

namespace rift {

class Image : public Graphic {
 public:
  enum class ImageType { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Where a fill starts. Horizontal: Left, Right; vertical: Bottom, Top; radial: Bottom, Right, Top, Left.
  enum FillOrigin {
    Left = 0,
    Right = 1,
    Bottom = 0,
    Top = 1,
    RadialBottom = 0,
    RadialRight = 1,
    RadialTop = 2,
    RadialLeft = 3
  };
  static void Register(Type<Image>& type);

  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool fillCenter = true;  // sliced: draw the middle piece
  bool preserveAspect = false;
  // Scales the sprite's borders and tiles: 2 makes them half as large on screen.
  float pixelsPerUnitMultiplier = 1.0f;

  // Sizes the rectangle to the sprite's own size in canvas units.
  void SetNativeSize();

  void PopulateMesh(UiMesh& mesh, const MeshContext& context) override;
  std::shared_ptr<const Texture> mainTexture() const override { return sprite ? sprite->texture : nullptr; }
  // A whole opaque picture, or a plain rectangle.
  bool opaqueMesh() const override {
    return (type == ImageType::Simple || (type == ImageType::Sliced && fillCenter)) && (!sprite || sprite->opaque);
  }
  // A hidden picture gives its copy on the device back soon, unless shown elsewhere.
  void OnDisable() override;
  glm::vec2 preferredSize() const override { return nativeSize(); }
  // The sprite's size in canvas units (100 sprite pixels per unit make one canvas unit a pixel).
  glm::vec2 nativeSize() const;
  // The size `sprite` shows at on its own, in the rectangle's units.
  static glm::vec2 NativeSizeOf(const Sprite& sprite);

 private:
  void AddSimple(UiMesh& mesh, Rect r) const;
  void AddSliced(UiMesh& mesh, Rect r) const;
  void AddTiled(UiMesh& mesh, Rect r) const;
  void AddFilled(UiMesh& mesh, Rect r) const;
  Rect AspectFitted(Rect r) const;
};

// The uv corners of a sprite within its texture (the whole texture without a sprite).
void SpriteUv(const Sprite* sprite, glm::vec2& uvMin, glm::vec2& uvMax);
// A radial fill as a fan of triangles in the unit square [-1, 1]: the swept part of the square, starting at the
// origin's edge middle and turning clockwise or not. Points come in triangles around the centre.
std::vector<glm::vec2> RadialFillPolygon(float amount, int origin, bool clockwise);

}  // namespace rift
