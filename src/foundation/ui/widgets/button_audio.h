// Plays a sound through the UI hub whenever its button is clicked.
#pragma once
#include <memory>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class AudioClip;
class Button;

class ButtonAudio final : public Component {
 public:
  static void Register(Type<ButtonAudio>& type);
  void Awake() override;
  void PlayAudio();

  Ref<Button> button;
  std::shared_ptr<AudioClip> clip;
};

}  // namespace rift
