/*
 * Plays the scene's looping and one-shot sounds through four sources created in Awake, two in the
 * music group and two in the sound group. Setting a clip only swaps it; FixedUpdate starts a loop
 * whenever its source has a clip and is not playing. Volumes are written straight to the sources,
 * so temporary scaling lasts until ResetVolume assigns the settings again.
 */
#include "match/sound/sound_ctrl.h"

#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "foundation/global_data.h"
#include "foundation/singleton.h"
#include "match/game_mode.h"

namespace rift {

RIFT_REGISTER(SoundCtrl, Component);

void SoundCtrl::Register(Type<SoundCtrl>& type) {
  type.Field("ambientSoundClip", &SoundCtrl::ambientSoundClip)
      .Field("bgmClip", &SoundCtrl::bgmClip)
      .Field("stepClips", &SoundCtrl::stepClips);
}

SoundCtrl* SoundCtrl::I() { return FindSingleInstance(instance_); }

void SoundCtrl::Awake() {
  auto add = [this](AudioGroup group) {
    AudioSource* s = object().AddComponent<AudioSource>();
    // The loops are started by LoopPlayAudio and the other two sources by PlayOnce.
    s->playOnAwake = false;
    s->group = group;
    return s;
  };
  ambientSoundAudio = add(AudioGroup::Music);
  bgmAudio = add(AudioGroup::Music);
  utilSource = add(AudioGroup::Sound);
  utilIgnoreVolumeRateSource = add(AudioGroup::Sound);
  SetAmbientSound(ambientSoundClip);
  SetBGM(bgmClip);
}

void SoundCtrl::FixedUpdate() {
  LoopPlayAudio(ambientSoundAudio.get());
  // While GameMode::IsTraining(0) holds, music is not started or restarted here; ambient sound
  // still is.
  if (!GameMode::IsTraining(0)) LoopPlayAudio(bgmAudio.get());
}

// Stopping on a change lets the next FixedUpdate start the new clip, while setting the same clip
// again plays on undisturbed. Null silences the ambient sound, unlike SetBGM.
void SoundCtrl::SetAmbientSound(std::shared_ptr<AudioClip> audio) {
  if (AudioSource* s = ambientSoundAudio.get()) {
    if (s->clip != audio) s->Stop();
    s->clip = std::move(audio);
  }
}

void SoundCtrl::SetBGM(std::shared_ptr<AudioClip> audio) {
  AudioSource* s = bgmAudio.get();
  if (!s || !audio) return;
  if (s->clip != audio) s->Stop();
  s->clip = std::move(audio);
}

void SoundCtrl::ResetVolume() {
  GlobalData* hub = GlobalData::I();
  // Without GlobalData both groups play at full volume.
  float music = hub ? hub->config->MusicValue() : 1.0f;
  float sound = hub ? hub->config->SoundValue() : 1.0f;
  for (AudioSource* s : {ambientSoundAudio.get(), bgmAudio.get()})
    if (s) s->volume = music;
  for (AudioSource* s : {utilSource.get(), utilIgnoreVolumeRateSource.get()})
    if (s) s->volume = sound;
}

// Multiplies the present volume: 0.8 scaled twice by 0.5 gives 0.2. A rate of 0 cannot be scaled
// back, only reset.
void SoundCtrl::SetVolume(float volumeRate) {
  for (AudioSource* s : {ambientSoundAudio.get(), bgmAudio.get(), utilSource.get()})
    if (s) s->volume *= volumeRate;
}

void SoundCtrl::SetBgmVolume(float volumeRate) {
  if (AudioSource* s = bgmAudio.get()) s->volume *= volumeRate;
}

void SoundCtrl::PlayOnce(const std::shared_ptr<AudioClip>& clip, bool isIgnoreVolumeRate) {
  AudioSource* s = isIgnoreVolumeRate ? utilIgnoreVolumeRateSource.get() : utilSource.get();
  if (s && clip) s->PlayOneShot(clip);
}

void SoundCtrl::LoopPlayAudio(AudioSource* audio) {
  if (audio && audio->clip && !audio->isPlaying()) audio->Play();
}

}  // namespace rift
