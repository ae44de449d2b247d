/*
 * Ties a button's click to the UI hub's one-shot sound; without a hub the click stays silent.
 */
#include "foundation/ui/widgets/button_audio.h"

#include "engine/media/audio_clip.h"
#include "engine/ui/controls/button.h"
#include "foundation/ui/ui_utils_ctrler.h"

namespace rift {

void ButtonAudio::Register(Type<ButtonAudio>& type) {
  type.Field("button", &ButtonAudio::button)
      .Field("clip", &ButtonAudio::clip)
      .Event("PlayAudio", &ButtonAudio::PlayAudio);
}
RIFT_REGISTER(ButtonAudio, Component);

void ButtonAudio::Awake() {
  // A button linked in content wins; the one on this object is just the fallback.
  if (!button) button = object().GetComponent<Button>();
  if (Button* b = button.get()) b->onClick.AddListener([this] { PlayAudio(); }, this);
}

void ButtonAudio::PlayAudio() {
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->PlayAudioOnce(clip);
}

}  // namespace rift
