/*
 * Keeps one mixer voice for the source's clip and a list of voices for its one-shot sounds, and
 * forwards control to the mixer by voice number. Pausing, seeking and the position query reach the
 * clip's voice alone. Volume and mute take effect through Sync, which LateUpdate runs, so
 * one-shots follow later changes too. Disabling stops both kinds.
 */
#include "engine/media/audio_source.h"

#include "engine/media/audio_clip.h"

namespace rift {

void AudioSource::Register(Type<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("mute", &AudioSource::mute)
      .Field("group", &AudioSource::group)
      .Event("Play", &AudioSource::Play)
      .Event("Stop", &AudioSource::Stop)
      .Event("Pause", &AudioSource::Pause)
      .Event("UnPause", &AudioSource::UnPause);
}
RIFT_REGISTER(AudioSource, Component);

void AudioSource::Play() {
  Audio::Stop(voice_);
  voice_ = Audio::Start({.clip = clip, .group = group, .volume = Level(1), .loop = loop});
}

void AudioSource::Stop() {
  Audio::Stop(voice_);
  voice_ = 0;
}

void AudioSource::Pause() { Audio::SetPaused(voice_, true); }
void AudioSource::UnPause() { Audio::SetPaused(voice_, false); }

bool AudioSource::isPlaying() const { return Audio::IsPlaying(voice_); }
float AudioSource::time() const { return Audio::Time(voice_); }

void AudioSource::SetTime(float seconds) { Audio::Seek(voice_, seconds); }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  // Forgets one-shots that have ended, so the list does not grow with every sound played.
  std::erase_if(oneShots_, [](const OneShot& s) { return !Audio::IsPlaying(s.voice); });
  // A 0 from Start means no voice, so there is nothing to track.
  if (int v = Audio::Start({.clip = oneShot, .group = group, .volume = Level(volumeScale)}))
    oneShots_.push_back({v, volumeScale});
}

float AudioSource::outputVolume() const { return std::max(0.0f, Audio::OutputVolume(voice_)); }

void AudioSource::Sync() {
  Audio::SetVolume(voice_, Level(1));
  for (const OneShot& s : oneShots_) Audio::SetVolume(s.voice, Level(s.scale));
}

void AudioSource::OnEnable() {
  // Starts at every enable, not just the first, since OnDisable has stopped the clip.
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
  for (const OneShot& s : oneShots_) Audio::Stop(s.voice);
  oneShots_.clear();
}

void AudioSource::LateUpdate() { Sync(); }

void AudioSource::OnDestroy() { OnDisable(); }

}  // namespace rift
