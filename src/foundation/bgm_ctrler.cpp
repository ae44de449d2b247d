/*
 * Plays a scene's theme on an audio source it adds at wake-up, and copies the current music
 * setting into that source on every fixed step.
 */
#include "foundation/bgm_ctrler.h"

#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "foundation/global_data.h"

namespace rift {

void BGMCtrler::Register(Type<BGMCtrler>& type) { type.Field("BGM", &BGMCtrler::BGM); }
RIFT_REGISTER(BGMCtrler, Component);

void BGMCtrler::Awake() {
  AudioSource* s = object().AddComponent<AudioSource>();
  s->playOnAwake = false;
  s->group = AudioGroup::Music;
  s->loop = true;
  s->clip = BGM;
  s->volume = MusicVolume();
  _source = s;
  if (BGM) s->Play();
}

void BGMCtrler::FixedUpdate() {
  if (AudioSource* s = _source.get()) s->volume = MusicVolume();
}

float BGMCtrler::MusicVolume() {
  GlobalData* hub = GlobalData::I();
  // GlobalData creates its configuration some time after waking, so the hub and its config are
  // tested separately.
  return hub && hub->config ? hub->config->MusicValue() : 1.0f;
}

}  // namespace rift
