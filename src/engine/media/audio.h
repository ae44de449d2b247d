// The sound output: the device, the mixer groups whose master volumes the settings set, and the voices that play.
//
// A voice's progress follows the runtime's unscaled clock, not the sound card, so `isPlaying` and `time` read the
// same with a device, with the dummy driver and with no device at all: a machine without sound logs once and runs
// silent with the same game logic. The mixer only renders what the clock says.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/field_traits.h"
#include "engine/core/object.h"

namespace rift {

class AudioClip;

// Every voice belongs to one group; the settings set the group's master volume (music and sound sliders).
enum class AudioGroup { Sound, Music };

struct VoiceSettings {
  std::shared_ptr<AudioClip> clip;
  AudioGroup group = AudioGroup::Sound;
  float volume = 1;  // before the group's volume
  bool loop = false;
  float startTime = 0;  // seconds into the clip
};

class Audio {
 public:
  // Opens the device (done at start, and on first use otherwise). Without one, logs once and runs silent.
  static void Open();
  // Stops every voice and releases the device; the next use opens it again.
  static void Close();
  static bool isOpen();
  static bool isSilent();

  static void SetGroupVolume(AudioGroup group, float volume);
  static float GroupVolume(AudioGroup group);

  // Fire-and-forget sound for menus and effects that have no source of their own.
  static void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1,
                          AudioGroup group = AudioGroup::Sound);

  // Voices, for sources. An id of 0 is no voice; a finished voice's id simply reads as not playing.
  static int Start(const VoiceSettings& settings);
  static void Stop(int voice);
  static void SetPaused(int voice, bool paused);
  static bool IsPlaying(int voice);  // started, not stopped and not past its end; true while paused
  static bool IsPaused(int voice);
  static float Time(int voice);  // seconds into the clip
  static void Seek(int voice, float seconds);
  static void SetVolume(int voice, float volume);
  // The level the mixer is given for a voice, 0 to 1 (voice volume times group volume), or -1 for no voice.
  static float OutputVolume(int voice);
  // The mixer channel a voice renders on, or -1 (silent run, clip still decoding, finished).
  static int Channel(int voice);
  static void StopAll();
  static int voiceCount();

  // What the mixer plays now, in the order it started: each unfinished voice's clip, group and level.
  struct PlayingVoice {
    std::string clip;
    AudioGroup group;
    float level;  // as OutputVolume
  };
  static std::vector<PlayingVoice> Playing();

  // Brings the mixer in line with the clock: starts voices whose clip finished decoding, ends finished ones.
  // Runs once a frame by itself.
  static void Service();
};

template <>
struct FieldTraits<AudioGroup> {
  static void Load(AudioGroup& value, const YAML::Node& node, LoadContext& ctx);
  static void Copy(const AudioGroup& src, AudioGroup& dst, CopyContext&) { dst = src; }
};

}  // namespace rift
