// Waits `startOutTime`, then fades the images and sprite renderers of its object over `finishTime`; the object goes
// when one of them reaches 0. Rich-text labels keep their colour.
#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class AN_FadeOut final : public Component {
 public:
  static void Register(Type<AN_FadeOut>& type);
  void Awake() override;
  void Update() override;

  float LoopTime = 0;
  float startOutTime = 1;
  float finishTime = 1;

 private:
  std::vector<Ref<Component>> faded_;
};

}  // namespace rift
