/*
 * Checks sound playback through SDL_mixer, the decoding of WAV and Ogg files, and the loading and
 * release of clips as resources. Audio is global state, so the fixture reopens it on SDL's dummy
 * driver for each test and closes it afterwards. Playback positions follow game time, which
 * Advance feeds in as frames, while the long music test waits in real time for what the mixer puts
 * out. Tone and WriteWav make sounds with known samples, and the music file is compared with its
 * own full decode.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "fixtures/test_paths.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/audio.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_decoder.h"
#include "engine/media/audio_source.h"

namespace rift {
namespace {

// Builds a 440 Hz sine with the same value in both channels. The cast to whole frames comes before
// the multiplication by the channel count, so the buffer never ends in half a frame: 0.5 seconds
// at 44100 Hz give 22050 frames and 44100 values.
std::shared_ptr<AudioClip> Tone(float seconds) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * AudioClip::kRate) * AudioClip::kChannels);
  // The integer division i / 2 turns the value index into a frame index, so values 0 and 1 share
  // one phase, as do 2 and 3.
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(8000 * std::sin(i / 2 * 2 * M_PI * 440 / AudioClip::kRate));
  return AudioClip::FromSamples("tone", std::move(samples));
}

// A ramp from -10000 to 9900 in steps of 100 that repeats every 200 frames. Frame 777 has
// remainder 177 and so the value 7700. The range can be negated without overflow.
int16_t WavSample(int i) { return static_cast<int16_t>(i % 200 * 100 - 10000); }

// A 16-bit WAV whose channels carry the same ramp (the right one negated), optionally with a tag chunk before the
// samples as some tools write it.
void WriteWav(const std::string& file, int rate, int frames, int channels = 1, bool tagChunk = false) {
  std::ofstream out(file, std::ios::binary);
  // Both helpers write the bytes as they lie in memory. WAV fields are little-endian, so this
  // needs a little-endian machine.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t bytes = frames * channels * 2;
  // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for the
  // data header make 36, plus the samples. The tag chunk adds 14: an 8 byte header, 5 bytes of
  // content and 1 of padding.
  out.write("RIFF", 4), u32(36 + bytes + (tagChunk ? 14 : 0)), out.write("WAVEfmt ", 8);
  u32(16), u16(1), u16(channels), u32(rate), u32(rate * 2 * channels), u16(2 * channels), u16(16);
  // The chunk states 5 bytes but occupies 6. A reader that skips only the stated size lands on the
  // padding byte and misses the data chunk.
  if (tagChunk) out.write("LIST", 4), u32(5), out.write("INFOx\0", 6);  // odd size, padded
  out.write("data", 4), u32(bytes);
  for (int i = 0; i < frames; ++i) {
    u16(static_cast<uint16_t>(WavSample(i)));
    if (channels == 2) u16(static_cast<uint16_t>(-WavSample(i)));
  }
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dummy driver consumes sound at real speed like a card, without making any.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL reads the driver variable when the device is opened, so anything still open has to be
    // closed first for the new setting to count.
    Audio::Close();
    Audio::Open();
    // Group volumes are static, and a test may have changed them; without the reset the expected
    // volumes would depend on test order.
    Audio::SetGroupVolume(AudioGroup::Sound, 1);
    Audio::SetGroupVolume(AudioGroup::Music, 1);
  }
  void TearDown() override { Audio::Close(); }
  // Runs whole frames until the time is covered. The small tolerance keeps rounding in the sum
  // from adding a frame: 0.4 seconds at 0.05 are 8 frames, not 9.
  void Advance(double seconds, double frame = 0.05) {
    for (double t = 0; t < seconds - 1e-9; t += frame) rt.Frame(frame);
  }
  // Puts each source on an object of its own. The runtime keeps the component, so the pointer is
  // good only until that object is destroyed.
  AudioSource* Source(std::shared_ptr<AudioClip> clip) {
    auto* s = rt.CreateObject("speaker")->AddComponent<AudioSource>();
    s->clip = std::move(clip);
    return s;
  }
  Runtime rt;
};

TEST_F(AudioTest, ClipPlaysUntilItsLengthThenFreesItsChannel) {
  ASSERT_FALSE(Audio::isSilent()) << "the tests run on the dummy driver";
  AudioSource* s = Source(Tone(0.5f));
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_GE(Audio::Channel(s->voice()), 0);
  Advance(0.4);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.4f, 1e-4);
  // The total is now 0.55 seconds, past the clip's 0.5, and the position goes back to zero instead
  // of staying at the end.
  Advance(0.15);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0.0f);
  // The voice count is checked one frame after the end, which leaves the voice that frame to be
  // released. Stop, further down, must free it at once.
  rt.Frame(0.05);
  EXPECT_EQ(Audio::voiceCount(), 0);

  s->Play();
  Advance(0.1);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(Audio::voiceCount(), 0);
}

TEST_F(AudioTest, PauseHoldsTimeAndLoopingWraps) {
  AudioSource* s = Source(Tone(0.5f));
  s->Play();
  Advance(0.2);
  s->Pause();
  // Longer than the clip itself, so a clock that ran on during the pause would end playback. A
  // paused source still counts as playing.
  Advance(1.0);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.2f, 1e-4);
  s->UnPause();
  Advance(0.2);
  EXPECT_NEAR(s->time(), 0.4f, 1e-4);

  s->loop = true;
  // Play on a source that is already running starts it over at zero, so 1.2 seconds of a 0.5
  // second loop end at 0.2.
  s->Play();
  Advance(1.2);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.2f, 1e-4);
  // Seeking a looping source renders the rest of the clip, then loops the whole clip again.
  s->SetTime(0.45f);
  // From 0.45, another 0.2 seconds reach 0.65, which wraps to 0.15.
  Advance(0.2);
  EXPECT_NEAR(s->time(), 0.15f, 1e-4);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_GE(Audio::Channel(s->voice()), 0);
}

TEST_F(AudioTest, GroupVolumeAndMuteReachTheMixer) {
  AudioSource* s = Source(Tone(2));
  s->group = AudioGroup::Music;
  s->volume = 0.8f;
  Audio::SetGroupVolume(AudioGroup::Music, 0.5f);
  s->Play();
  int channel = Audio::Channel(s->voice());
  ASSERT_GE(channel, 0);
  // Source volume times group volume: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(s->outputVolume(), 0.4f);
  // A volume of -1 only asks SDL_mixer for the current value. With a maximum of 128, 0.4 gives
  // 51.2, rounded to 51.
  EXPECT_EQ(Mix_Volume(channel, -1), std::lround(0.4 * MIX_MAX_VOLUME));

  Audio::SetGroupVolume(AudioGroup::Sound, 0.1f);  // another group: no effect
  EXPECT_FLOAT_EQ(s->outputVolume(), 0.4f);
  // A group change reaches a playing channel at once, with no frame between. Changes to the
  // source's own fields are checked after a frame.
  Audio::SetGroupVolume(AudioGroup::Music, 1);
  EXPECT_EQ(Mix_Volume(channel, -1), std::lround(0.8 * MIX_MAX_VOLUME));

  // Fields set by scripts reach the mixer within the frame.
  s->volume = 0.25f;
  rt.Frame(0.02);
  EXPECT_EQ(Mix_Volume(channel, -1), std::lround(0.25 * MIX_MAX_VOLUME));
  s->mute = true;
  rt.Frame(0.02);
  EXPECT_EQ(Mix_Volume(channel, -1), 0);
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, OneShotsPlayOverTheMainClipAndEndWithTheSource) {
  AudioSource* s = Source(Tone(1));
  s->Play();
  s->PlayOneShot(Tone(0.2f), 0.5f);
  Audio::PlayOneShot(Tone(0.3f));
  // Each one-shot has a voice of its own beside the main clip: one main, one from the source, one
  // from the menu.
  EXPECT_EQ(Audio::voiceCount(), 3);
  Advance(0.25);
  EXPECT_EQ(Audio::voiceCount(), 2);  // the source's one-shot ended; the menu one-shot still plays
  s->PlayOneShot(Tone(1));
  // Destroying the object ends its main clip and its new one-shot, although both have time left.
  // The menu one-shot belongs to no source and stays: it has played 0.27 of its 0.3 seconds after
  // the next frame.
  rt.Destroy(&s->object());
  rt.Frame(0.02);
  EXPECT_EQ(Audio::voiceCount(), 1);
  Advance(0.1);
  EXPECT_EQ(Audio::voiceCount(), 0);
}

TEST_F(AudioTest, WithoutADeviceEverythingWorksSilently) {
  Audio::Close();
  setenv("SDL_AUDIODRIVER", "no-such-device", 1);
  int warnings = 0;
  // The listener is attached only around Open, so the count covers just the failed opening. It
  // refers to a local variable and must be removed before the test returns.
  int listener = Log::AddListener([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
  Audio::Open();
  Log::RemoveListener(listener);

  EXPECT_TRUE(Audio::isSilent());
  EXPECT_EQ(warnings, 1);
  AudioSource* s = Source(Tone(0.5f));
  s->Play();
  // There is no mixer channel, yet the source plays on, because its position comes from the frames
  // and not from the card.
  EXPECT_EQ(Audio::Channel(s->voice()), -1);
  Advance(0.3);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.3f, 1e-4);
  s->Pause();
  Advance(0.5);
  s->UnPause();
  // Played time is 0.3 + 0.25 = 0.55 seconds, past the end; the half second of pause does not
  // count.
  Advance(0.25);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, FilesAreConvertedToTheMixerFormat) {
  struct Case {
    int rate, channels;
    bool tagChunk;
  };
  // A quarter of a second each: resampled mono, mono at the mixer's rate behind a tag chunk, stereo.
  for (Case c : {Case{22050, 1, false}, Case{44100, 1, true}, Case{44100, 2, false}}) {
    SCOPED_TRACE(::testing::Message() << c.rate << " Hz, " << c.channels << " channel(s)");
    auto file = std::filesystem::temp_directory_path() / "rift_audio_test.wav";
    WriteWav(file.string(), c.rate, c.rate / 4, c.channels, c.tagChunk);
    auto clip = AudioClip::FromFile(file.string());
    // Removed before any check, so a failed assertion leaves no file behind and the clip has to
    // manage without it.
    std::filesystem::remove(file);
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->streamed());  // short: decoded whole, at once
    EXPECT_EQ(clip->name(), "rift_audio_test");
    EXPECT_NEAR(clip->length(), 0.25f, 0.002f);
    // At 22050 Hz the file has 5512 frames, which resampling about doubles. The margin of 40
    // frames allows for the resampler's edges.
    EXPECT_NEAR(static_cast<double>(clip->frameCount()), 11025, 40);
    const auto& s = clip->samples();
    if (c.channels == 1) {
      EXPECT_EQ(s[2000], s[2001]);  // both stereo channels carry the mono signal
    }
    if (c.rate == AudioClip::kRate) {  // at the mixer's rate the samples come through unchanged
      // The first two frames, one in the middle and the last of 11025. Tag bytes read as sound
      // would shift the samples and show up here.
      for (int i : {0, 1, 777, 11024}) {
        EXPECT_EQ(s[i * 2], WavSample(i));
        EXPECT_EQ(s[i * 2 + 1], c.channels == 2 ? -WavSample(i) : WavSample(i));
      }
    }
  }

  EXPECT_FALSE(AudioClip::FromFile("/nonexistent/sound.ogg"));
  EXPECT_FALSE(AudioClip::FromFile("/nonexistent/sound.wav"));
}

// What the mixer sends to the sound card, as the dummy driver takes it.
std::mutex heardMutex;
std::vector<int16_t> heard;
// Runs on SDL's audio thread while the test thread reads the same buffer, so both sides take the
// mutex. The size arrives in bytes, two for each sample.
void Hear(void*, Uint8* stream, int bytes) {
  std::lock_guard lock(heardMutex);
  const auto* samples = reinterpret_cast<const int16_t*>(stream);
  heard.insert(heard.end(), samples, samples + bytes / 2);
}

// The first sample that is not silent, from `from` on.
size_t FirstSound(const std::vector<int16_t>& samples, size_t from = 0) {
  while (from < samples.size() && samples[from] == 0) ++from;
  // With nothing but silence this is the size of the buffer, so a caller that adds the wanted
  // length finds it too short.
  return from;
}

TEST_F(AudioTest, LongMusicIsPlayedAsItIsDecoded) {
  auto clip = AudioClip::FromFile(std::string(rift::testing::kBuildAssets) + "/Audio/Music/title_theme.ogg");
  ASSERT_TRUE(clip);
  EXPECT_TRUE(clip->streamed());
  EXPECT_TRUE(clip->samples().empty());  // nothing of it is held
  EXPECT_GT(clip->length(), 60.0f);      // from the header
  const std::vector<int16_t> whole = clip->ReadAll();
  EXPECT_NEAR(clip->length(), static_cast<float>(whole.size() / 2) / AudioClip::kRate, 0.05f);

  {
    std::lock_guard lock(heardMutex);
    heard.clear();
  }
  // Installed before Play, so the beginning of the music cannot be missed.
  Mix_SetPostMix(Hear, nullptr);
  AudioSource* s = Source(clip);
  s->loop = true;
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_GE(Audio::Channel(s->voice()), 0);
  // The card takes the music as the file holds it, sample for sample, from its first sound on.
  const size_t wanted = static_cast<size_t>(AudioClip::kRate) / 4 * 2;
  const size_t start = FirstSound(whole);
  // Waits at most about two seconds of real time plus overhead. No frame is run meanwhile, so
  // decoding has to keep up without the game loop.
  for (int i = 0; i < 400; ++i) {
    {
      std::lock_guard lock(heardMutex);
      if (FirstSound(heard) + wanted <= heard.size()) break;
    }
    SDL_Delay(5);
  }
  // Detached before the mutex is taken. SDL_mixer locks the audio thread out for this call, and a
  // callback waiting for a mutex held here would deadlock with it.
  Mix_SetPostMix(nullptr, nullptr);
  std::lock_guard lock(heardMutex);
  const size_t first = FirstSound(heard);
  ASSERT_LE(first + wanted, heard.size());
  ASSERT_LE(start + wanted, whole.size());
  // Exact equality needs playback at full volume, which relies on the group volumes set in SetUp.
  EXPECT_TRUE(std::equal(heard.begin() + first, heard.begin() + first + wanted, whole.begin() + start));
}

TEST_F(AudioTest, AStreamGoesWhereItIsSentAndStartsOverAfterItsEnd) {
  const std::string file = std::string(rift::testing::kBuildAssets) + "/Audio/Music/title_theme.ogg";
  std::vector<int16_t> whole;
  std::string error;
  ASSERT_TRUE(AudioDecoder::Decode(file, AudioClip::kRate, whole, nullptr, error)) << error;
  auto stream = AudioDecoder::Stream::Open(file, AudioClip::kRate, error);
  ASSERT_TRUE(stream) << error;
  constexpr size_t kFrames = 4410;
  std::vector<int16_t> part(kFrames * 2);
  // Anywhere in it: the same samples as the whole file holds there.
  for (double at : {10.0, 31.5, 0.0}) {
    SCOPED_TRACE(at);
    ASSERT_TRUE(stream->Seek(at));
    ASSERT_EQ(stream->Read(part.data(), kFrames), kFrames);
    // Seconds to an index into interleaved values: 31.5 * 44100 = 1389150 frames, so index
    // 2778300.
    const size_t from = static_cast<size_t>(std::llround(at * AudioClip::kRate)) * 2;
    int worst = 0;
    for (size_t i = 0; i < part.size(); ++i) worst = std::max(worst, std::abs(part[i] - whole[from + i]));
    EXPECT_EQ(worst, 0);
  }
  // Read to its end, the stream holds every sample; sent back to its start, it begins again.
  ASSERT_TRUE(stream->Seek(0));
  // Read counts frames and returns 0 at the end, hence the doubling below. The empty error text
  // tells a true end from a decoding failure.
  size_t total = 0;
  while (size_t got = stream->Read(part.data(), kFrames)) total += got;
  EXPECT_EQ(total * 2, whole.size());
  EXPECT_TRUE(stream->error().empty());
  ASSERT_TRUE(stream->Seek(0));
  ASSERT_EQ(stream->Read(part.data(), kFrames), kFrames);
  EXPECT_TRUE(std::equal(part.begin(), part.end(), whole.begin()));
  EXPECT_FALSE(AudioDecoder::Stream::Open("/nonexistent/sound.ogg", AudioClip::kRate, error));
}

TEST_F(AudioTest, ContentNamesClipsByPathAndGroupByName) {
  LoadContext ctx("speaker.yaml", nullptr);
  std::shared_ptr<AudioClip> clip;
  FieldTraits<std::shared_ptr<AudioClip>>::Load(clip, YAML::Load("Audio/UI/click"), ctx);
  ASSERT_TRUE(clip);
  EXPECT_GT(clip->length(), 0.03f);
  EXPECT_EQ(Resources::Load<AudioClip>("Audio/UI/click"), clip);  // cached

  AudioGroup group = AudioGroup::Sound;
  FieldTraits<AudioGroup>::Load(group, YAML::Load("Music"), ctx);
  EXPECT_EQ(group, AudioGroup::Music);
  EXPECT_EQ(ctx.errorCount(), 0);

  // The failed load must clear the clip that was loaded before, and each unknown name adds one
  // error to the context.
  FieldTraits<std::shared_ptr<AudioClip>>::Load(clip, YAML::Load("Audio/UI/no_such_sound"), ctx);
  FieldTraits<AudioGroup>::Load(group, YAML::Load("Voices"), ctx);
  EXPECT_FALSE(clip);
  EXPECT_EQ(ctx.errorCount(), 2);
}

TEST_F(AudioTest, SoundsNobodyHoldsAreLetGoAtASceneChange) {
  auto held = Resources::Load<AudioClip>("Audio/UI/click");
  // The temporary shared pointer is gone after this statement, which leaves only the cache's
  // reference.
  std::weak_ptr<AudioClip> dropped = Resources::Load<AudioClip>("Audio/UI/back");
  auto script = Resources::Load<TextAsset>("Config/hitEffectConfig");
  ASSERT_TRUE(held && script);
  ASSERT_FALSE(dropped.expired());  // the cache alone keeps it
  Resources::ReleaseSceneResources();
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(Resources::Load<AudioClip>("Audio/UI/click"), held);
  // Other kinds stay cached whoever holds them.
  std::weak_ptr<TextAsset> text = script;
  // From here the cache alone holds the text, the same position in which the dropped clip was
  // released.
  script.reset();
  Resources::ReleaseSceneResources();
  EXPECT_FALSE(text.expired());
}

}  // namespace
}  // namespace rift
