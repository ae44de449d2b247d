// A texture shown as it is, through a uv window: video frames, render targets, pictures made at run time.
#pragma once
#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/core/graphic.h"

namespace rift {

class RawImage : public Graphic {
 public:
  static void Register(Type<RawImage>& type);

  std::shared_ptr<Texture> texture;
  Rect uvRect{0, 0, 1, 1};

  void PopulateMesh(UiMesh& mesh, const MeshContext& context) override;
  std::shared_ptr<const Texture> mainTexture() const override { return texture; }
  glm::vec2 preferredSize() const override;
  void SetNativeSize();
};

}  // namespace rift
