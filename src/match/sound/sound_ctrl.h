// The fight scene's sound: the arena's ambient loop, the music, and two sources for one-shot sounds, one of them
// exempt from the temporary volume scaling of cut-ins and cinematic moves.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/type.h"

namespace rift {

class AudioClip;
class AudioSource;

class SoundCtrl : public Component {
 public:
  static void Register(Type<SoundCtrl>& type);
  static SoundCtrl* I();

  std::shared_ptr<AudioClip> ambientSoundClip, bgmClip;
  std::vector<std::shared_ptr<AudioClip>> stepClips;  // footsteps, picked at random
  Ref<AudioSource> utilSource, utilIgnoreVolumeRateSource, bgmAudio, ambientSoundAudio;

  void Awake() override;
  void Start() override { ResetVolume(); }
  void FixedUpdate() override;

  void SetAmbientSound(std::shared_ptr<AudioClip> audio);
  // A missing clip keeps the current one.
  void SetBGM(std::shared_ptr<AudioClip> audio);
  // Ambient and music at the music setting, both one-shot sources at the sound setting.
  void ResetVolume();
  // Scales ambient, music and the plain one-shot source; repeated calls compound until ResetVolume.
  void SetVolume(float volumeRate);
  void SetBgmVolume(float volumeRate);
  void PlayOnce(const std::shared_ptr<AudioClip>& clip, bool isIgnoreVolumeRate = false);
  // Looping sounds are restarted once they stop rather than set to loop.
  static void LoopPlayAudio(AudioSource* audio);

 private:
  static inline Ref<SoundCtrl> instance_;
};

}  // namespace rift
