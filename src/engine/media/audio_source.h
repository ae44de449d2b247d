// A sound player on an object: one clip it plays, pauses and loops, plus any number of one-shot sounds on top.
// Volume and mute are plain fields that scripts set at any time; the source hands them to the mixer every frame.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"
#include "engine/media/audio.h"

namespace rift {

class AudioClip;

class AudioSource : public Component {
 public:
  static void Register(Type<AudioSource>& type);

  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;
  AudioGroup group = AudioGroup::Sound;

  // Plays the clip from its start (restarting it when it plays already).
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // True from Play until the clip ends or is stopped, also while paused; one-shots do not count.
  bool isPlaying() const;
  // Seconds into the clip.
  float time() const;
  void SetTime(float seconds);
  // Plays a clip once over whatever this source plays, at volume times `volumeScale`.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
  // The mixer level of the main clip, 0 to 1, with group volume and mute applied; 0 when nothing plays.
  float outputVolume() const;
  // The mixer voice of the main clip (0 when none), for tools and tests that look at the mixer.
  int voice() const { return voice_; }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  float Level(float scale) const { return mute ? 0.0f : volume * scale; }
  void Sync();

  struct OneShot {
    int voice;
    float scale;
  };
  int voice_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace rift
