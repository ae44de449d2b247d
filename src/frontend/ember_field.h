// Embers drifting up over a screen's background: small glowing sparks that rise, sway and flicker, each starting
// again at the bottom once it has faded. They give the still menus some life without any cost to the layout.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class Image;
class Sprite;

class EmberField final : public Component {
 public:
  static void Register(Type<EmberField>& type);
  void Start() override;
  void Update() override;

  std::shared_ptr<Sprite> sprite;
  int count = 40;
  glm::vec2 area{2400, 1300};    // the field, centred on the object
  glm::vec2 sizeRange{16, 44};   // diameter in canvas units
  glm::vec2 riseSpeed{40, 110};  // canvas units a second
  glm::vec2 lifeRange{3, 7};     // seconds
  glm::vec4 color{1, 0.78f, 0.5f, 0.85f};

 private:
  struct Ember {
    Ref<Image> image;
    glm::vec2 position;
    float speed;
    float size;
    float life;
    float age;
    float sway;
  };
  void Respawn(Ember& ember, bool anywhere);
  std::vector<Ember> embers_;
};

}  // namespace rift
