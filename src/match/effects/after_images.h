// After-images as an effect: on an effect template, it drops a tinted, fading copy of its combat object's current
// picture every `interval` seconds for as long as the effect lives, from the round's after-image pool. A flash step
// or a dash calls it as it calls any effect (`AddEffecter N`), and the images stop when the move's state ends and
// takes the effect with it.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/type.h"
#include "engine/render/draw.h"

namespace rift {

class BaseFighter;
class GhostShadowObject;

class AfterImages : public Component {
 public:
  static void Register(Type<AfterImages>& type);

  float interval = 0.04f;  // seconds between images; the first comes as the effect is made
  float fade = 0.25f;      // seconds an image takes to fade out
  // The tint of an image; its alpha is the image's at first.
  glm::vec4 color{0.55f, 0.8f, 1, 0.6f};
  int count = 0;  // images in all; 0: as many as the effect's life allows
  // Alpha tints the picture; Additive lays it over what is behind as light (a spirit's flash, a lightning step).
  BlendMode blend = BlendMode::Alpha;

  int dropped() const { return dropped_; }

  void Awake() override;
  void Update() override;

 private:
  BaseFighter* Owner() const;
  GhostShadowObject* Drop();

  float elapsed_ = 0;
  int dropped_ = 0;
};

}  // namespace rift
