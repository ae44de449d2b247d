// Makes a sprite dissolve away or appear through a dissolve material, and gives it back its own material after.
#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class Material;
class SpriteRenderer;

class Dissolve final : public Component {
 public:
  static void Register(Type<Dissolve>& type);
  void Awake() override;

  // `overall` drives the whole dissolve amount, `vertical` the top-down one; both may run together.
  Sequence Vanish(bool overall, bool vertical);
  Sequence Appear(bool overall, bool vertical);

  static constexpr const char* kShader = "Dissolve";
  float _dissolveTime = 0.5f;
  std::shared_ptr<Material> _material;
  Ref<SpriteRenderer> spriteRenderer;
  glm::vec4 _color{1, 1, 1, 1};  // the glowing edge
  std::shared_ptr<Material> _defaultMaterial;

 private:
  Sequence Run(bool overall, bool vertical, bool appear);
};

}  // namespace rift
