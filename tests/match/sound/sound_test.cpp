// The fight's sound service and the menus' music: volumes from the settings, the scaling of cut-ins, looping by
// restart, no music in training, and menu music that follows the music setting while it plays.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/runtime.h"
#include "engine/media/audio.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "foundation/bgm_ctrler.h"
#include "foundation/global_data.h"
#include "match/sound/sound_ctrl.h"

namespace rift {
namespace {

std::shared_ptr<AudioClip> Tone(const char* name, float seconds) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * AudioClip::kRate) * AudioClip::kChannels);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(6000 * std::sin(i / 2 * 2 * M_PI * 330 / AudioClip::kRate));
  return AudioClip::FromSamples(name, std::move(samples));
}

class Sound : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::Open();
    hub = rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
    hub->GameMode = 11;
    hub->config->MusicValue(0.6f);
    hub->config->SoundValue(0.8f);
  }
  void TearDown() override { Audio::StopAll(); }
  SoundCtrl* MakeSoundCtrl() { return rt.CreateObject("Sound")->AddComponent<SoundCtrl>(); }
  void Advance(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += TimeState::kStep) rt.Frame(TimeState::kStep);
  }

  Runtime rt;
  GlobalData* hub = nullptr;
};

TEST_F(Sound, VolumesComeFromTheSettingsAndScalingCompoundsUntilReset) {
  SoundCtrl* sound = MakeSoundCtrl();
  ASSERT_TRUE(sound->ambientSoundAudio && sound->bgmAudio && sound->utilSource && sound->utilIgnoreVolumeRateSource);
  rt.Frame(TimeState::kStep);  // Start resets the volumes
  EXPECT_FLOAT_EQ(sound->ambientSoundAudio->volume, 0.6f);
  EXPECT_FLOAT_EQ(sound->bgmAudio->volume, 0.6f);
  EXPECT_FLOAT_EQ(sound->utilSource->volume, 0.8f);
  EXPECT_FLOAT_EQ(sound->utilIgnoreVolumeRateSource->volume, 0.8f);

  // Two cut-ins at once: a hundredth, with the exempt source untouched.
  sound->SetVolume(0.1f);
  sound->SetVolume(0.1f);
  EXPECT_NEAR(sound->ambientSoundAudio->volume, 0.006f, 1e-6);
  EXPECT_NEAR(sound->bgmAudio->volume, 0.006f, 1e-6);
  EXPECT_NEAR(sound->utilSource->volume, 0.008f, 1e-6);
  EXPECT_FLOAT_EQ(sound->utilIgnoreVolumeRateSource->volume, 0.8f);
  sound->SetBgmVolume(0.5f);
  EXPECT_NEAR(sound->bgmAudio->volume, 0.003f, 1e-6);
  EXPECT_NEAR(sound->ambientSoundAudio->volume, 0.006f, 1e-6);

  // Settings changed meanwhile are what the reset brings back.
  hub->config->MusicValue(0.3f);
  sound->ResetVolume();
  EXPECT_FLOAT_EQ(sound->ambientSoundAudio->volume, 0.3f);
  EXPECT_FLOAT_EQ(sound->bgmAudio->volume, 0.3f);
  EXPECT_FLOAT_EQ(sound->utilSource->volume, 0.8f);

  // The mixer hears it: a one-shot on the plain source is scaled, one on the exempt source is not.
  auto blip = Tone("blip", 1);
  sound->SetVolume(0.5f);
  sound->PlayOnce(blip, false);
  sound->PlayOnce(blip, true);
  rt.Frame(TimeState::kStep);
  EXPECT_EQ(Audio::voiceCount(), 2);
}

TEST_F(Sound, MusicAndAmbienceRestartWhenTheyEndButTrainingHasNoMusic) {
  struct Case {
    int mode;
    bool music;
  };
  for (Case c : {Case{11, true}, Case{40, false}}) {
    SCOPED_TRACE(c.mode);
    hub->GameMode = c.mode;
    SoundCtrl* sound = MakeSoundCtrl();
    sound->SetAmbientSound(Tone("wind", 0.3f));
    sound->SetBGM(Tone("theme", 0.3f));
    sound->SetBGM(nullptr);  // a missing clip keeps the current one
    ASSERT_TRUE(sound->bgmAudio->clip);
    Advance(0.1);
    EXPECT_TRUE(sound->ambientSoundAudio->isPlaying());
    EXPECT_EQ(sound->bgmAudio->isPlaying(), c.music);
    EXPECT_FALSE(sound->ambientSoundAudio->loop);  // restarted, not looped
    // Past the clip's end the next physics step starts it again from the top.
    Advance(0.3);
    EXPECT_TRUE(sound->ambientSoundAudio->isPlaying());
    EXPECT_LT(sound->ambientSoundAudio->time(), 0.2f);
    EXPECT_EQ(sound->bgmAudio->isPlaying(), c.music);
    rt.Destroy(&sound->object());
    rt.Frame(TimeState::kStep);
  }
}

TEST_F(Sound, MenuMusicLoopsAndFollowsTheMusicSettingAtOnce) {
  Object* silent = rt.CreateObject("Music");
  auto* none = silent->AddComponent<BGMCtrler>();
  ASSERT_NE(none->source(), nullptr);
  EXPECT_FALSE(none->source()->isPlaying());  // no theme: nothing plays
  rt.Destroy(silent);

  // As content makes it: the theme is set, then the component wakes.
  auto theme = Tone("menu", 0.5f);
  Object* menu = rt.CreateObject("Music");
  menu->SetActive(false);
  auto* music = menu->AddComponent<BGMCtrler>();
  music->BGM = theme;
  menu->SetActive(true);
  AudioSource* source = music->source();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->group, AudioGroup::Music);
  EXPECT_FLOAT_EQ(source->volume, 0.6f);

  hub->config->MusicValue(0.25f);
  Advance(0.04);
  EXPECT_FLOAT_EQ(source->volume, 0.25f);
  rt.Frame(0);
  EXPECT_NEAR(source->outputVolume(), 0.25f, 1e-4);
  Advance(0.6);  // past its end it goes on
  EXPECT_TRUE(source->isPlaying());
  hub->config->MusicValue(0);
  Advance(0.04);
  EXPECT_FLOAT_EQ(source->outputVolume(), 0);
}

}  // namespace
}  // namespace rift
