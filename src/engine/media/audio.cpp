#include "engine/media/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_decoder.h"

namespace rift {
namespace {

constexpr int kFirstChannels = 16;
constexpr int kDeviceBufferFrames = 1024;

struct Voice {
  VoiceSettings settings;
  double startClock = 0;  // the clock when the voice was at `startPosition`
  float startPosition = 0;
  bool paused = false;
  float pausedPosition = 0;
  int channel = -1;
  Mix_Chunk* partial = nullptr;  // owned: the rest of the clip when rendering starts mid-way
  bool loopAfterPartial = false;
};

struct Mixer {
  bool open = false;
  bool silent = false;
  float groupVolume[2] = {1, 1};
  std::map<int, Voice> voices;  // by id, so in the order they started
  int nextId = 1;
  int channels = 0;
  // The runtime whose frames service the mixer; its hook holds the token, so the token expiring means it is gone.
  const Runtime* clockOwner = nullptr;
  std::weak_ptr<int> hookToken;
};

Mixer& M() {
  static Mixer mixer;
  return mixer;
}

double Now() {
  if (Runtime::Exists()) return Runtime::Get().time.unscaledTime;
  using Clock = std::chrono::steady_clock;
  static const Clock::time_point origin = Clock::now();
  return std::chrono::duration<double>(Clock::now() - origin).count();
}

float Unclamped(const Voice& v) {
  if (v.paused) return v.pausedPosition;
  return v.startPosition + static_cast<float>(Now() - v.startClock);
}

float Position(const Voice& v) {
  float t = Unclamped(v);
  float length = v.settings.clip->length();
  if (length <= 0) return 0;
  if (v.settings.loop) return std::fmod(t, length);
  return std::min(t, length);
}

bool Finished(const Voice& v) { return !v.settings.loop && Unclamped(v) >= v.settings.clip->length(); }

float Output(const Voice& v) {
  return std::clamp(v.settings.volume, 0.0f, 1.0f) * M().groupVolume[static_cast<int>(v.settings.group)];
}

void ApplyVolume(const Voice& v) {
  if (v.channel >= 0) Mix_Volume(v.channel, static_cast<int>(std::lround(Output(v) * MIX_MAX_VOLUME)));
}

void Release(Voice& v) {
  if (v.channel >= 0) Mix_HaltChannel(v.channel);
  if (v.partial) Mix_FreeChunk(v.partial);
  v.channel = -1;
  v.partial = nullptr;
  v.loopAfterPartial = false;
}

int FreeChannel() {
  Mixer& m = M();
  std::vector<bool> used(m.channels, false);
  for (auto& [id, v] : m.voices)
    if (v.channel >= 0) used[v.channel] = true;
  for (int c = 0; c < m.channels; ++c)
    if (!used[c] && !Mix_Playing(c)) return c;
  int first = m.channels;
  m.channels = std::max(kFirstChannels, m.channels * 2);
  Mix_AllocateChannels(m.channels);
  return first;
}

// A streamed voice renders on a channel that plays silence without end, its effect putting the file's samples in
// place of the silence as the sound card takes them; the channel's volume applies after the effect. The effect and
// its end run on the audio thread, which the mixer locks while a channel is started, halted or its effect removed.
struct StreamedVoice {
  std::unique_ptr<AudioDecoder::Stream> stream;
  bool loop = false;
};

void FillFromStream(int, void* buffer, int bytes, void* data) {
  auto& voice = *static_cast<StreamedVoice*>(data);
  auto* out = static_cast<int16_t*>(buffer);
  const size_t frames = static_cast<size_t>(bytes) / (sizeof(int16_t) * AudioClip::kChannels);
  size_t done = voice.stream->Read(out, frames);
  // At the end a looping voice starts over at once, so the loop has no seam.
  if (done < frames && voice.loop && voice.stream->Seek(0)) done += voice.stream->Read(out + done * 2, frames - done);
  std::fill(out + done * AudioClip::kChannels, out + frames * AudioClip::kChannels, int16_t{0});
}

void EndStream(int, void* data) { delete static_cast<StreamedVoice*>(data); }

Mix_Chunk* Silence() {
  static std::vector<int16_t> zeros(static_cast<size_t>(kDeviceBufferFrames) * 4 * AudioClip::kChannels, 0);
  static Mix_Chunk* chunk =
      Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(zeros.data()), static_cast<Uint32>(zeros.size() * sizeof(int16_t)));
  return chunk;
}

// Plays a streamed clip from `at` seconds on `channel`; the channel's result of Mix_PlayChannel, or -1.
int PlayStreamed(const Voice& v, int channel, float at) {
  std::string error;
  auto voice = std::make_unique<StreamedVoice>();
  voice->stream = AudioDecoder::Stream::Open(v.settings.clip->file(), AudioClip::kRate, error);
  voice->loop = v.settings.loop;
  if (!voice->stream || (at > 0 && !voice->stream->Seek(at))) {
    Log::Warning("无法播放声音 {}：{}", v.settings.clip->name(), error);
    return -1;
  }
  // The effect is set before the channel starts, so its first block is already the file's.
  if (!Mix_RegisterEffect(channel, FillFromStream, EndStream, voice.get())) return -1;
  // The effect owns the voice from here, and frees it when it is removed with the channel's end.
  static_cast<void>(voice.release());
  const int played = Mix_PlayChannel(channel, Silence(), -1);
  if (played < 0) Mix_UnregisterEffect(channel, FillFromStream);
  return played;
}

// Starts rendering a voice where the clock says it is, when there is a device.
void Render(Voice& v) {
  Mixer& m = M();
  if (!m.open || m.silent || v.channel >= 0 || v.paused) return;
  float at = Position(v);
  if (!v.settings.loop && at >= v.settings.clip->length()) return;
  int channel = FreeChannel();
  // Starting late by less than this is not heard, and the whole-clip chunk loops without a seam.
  constexpr float kInaudibleLateness = 0.01f;
  int played;
  if (v.settings.clip->streamed()) {
    played = PlayStreamed(v, channel, at < kInaudibleLateness ? 0 : at);
  } else if (at < kInaudibleLateness) {
    Mix_Chunk* whole = v.settings.clip->chunk();
    if (!whole) return;
    played = Mix_PlayChannel(channel, whole, v.settings.loop ? -1 : 0);
  } else {
    v.partial = v.settings.clip->ChunkFrom(at);
    if (!v.partial) return;
    v.loopAfterPartial = v.settings.loop;
    played = Mix_PlayChannel(channel, v.partial, 0);
  }
  if (played < 0) {
    Log::Warning("无法播放声音 {}：{}", v.settings.clip->name(), Mix_GetError());
    Release(v);
    return;
  }
  v.channel = channel;
  ApplyVolume(v);
}

void EnsureServiced() {
  Mixer& m = M();
  if (!Runtime::Exists()) return;
  Runtime& rt = Runtime::Get();
  if (m.clockOwner == &rt && !m.hookToken.expired()) return;
  // Voices keep time on their runtime's clock; a new runtime starts from a quiet mixer.
  Audio::StopAll();
  auto token = std::make_shared<int>(0);
  rt.AddPhaseHook(
      Phase::Input, [token] { Audio::Service(); }, &m);
  m.clockOwner = &rt;
  m.hookToken = token;
}

Voice* Find(int id) {
  auto it = M().voices.find(id);
  return it == M().voices.end() ? nullptr : &it->second;
}

}  // namespace

void Audio::Open() {
  Mixer& m = M();
  if (m.open) return;
  m.open = true;
  m.silent = false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
    Log::Warning("没有声音设备，静音运行：{}", SDL_GetError());
    m.silent = true;
    return;
  }
  if (Mix_OpenAudioDevice(AudioClip::kRate, AUDIO_S16SYS, AudioClip::kChannels, kDeviceBufferFrames, nullptr, 0) < 0) {
    Log::Warning("没有声音设备，静音运行：{}", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m.silent = true;
    return;
  }
  m.channels = kFirstChannels;
  Mix_AllocateChannels(m.channels);
}

void Audio::Close() {
  Mixer& m = M();
  StopAll();
  if (m.open && !m.silent) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  m.open = false;
  m.silent = false;
  m.channels = 0;
}

bool Audio::isOpen() { return M().open; }
bool Audio::isSilent() { return M().silent; }

void Audio::SetGroupVolume(AudioGroup group, float volume) {
  M().groupVolume[static_cast<int>(group)] = std::clamp(volume, 0.0f, 1.0f);
  for (auto& [id, v] : M().voices)
    if (v.settings.group == group) ApplyVolume(v);
}

float Audio::GroupVolume(AudioGroup group) { return M().groupVolume[static_cast<int>(group)]; }

void Audio::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume, AudioGroup group) {
  Start({.clip = clip, .group = group, .volume = volume});
}

int Audio::Start(const VoiceSettings& settings) {
  if (!settings.clip) return 0;
  Open();
  EnsureServiced();
  Mixer& m = M();
  int id = m.nextId++;
  Voice& v = m.voices[id];
  v.settings = settings;
  v.startClock = Now();
  v.startPosition = std::max(0.0f, settings.startTime);
  Render(v);
  return id;
}

void Audio::Stop(int voice) {
  if (Voice* v = Find(voice)) {
    Release(*v);
    M().voices.erase(voice);
  }
}

void Audio::SetPaused(int voice, bool paused) {
  Voice* v = Find(voice);
  if (!v || v->paused == paused) return;
  if (paused) {
    v->pausedPosition = Unclamped(*v);
    v->paused = true;
    if (v->channel >= 0) Mix_Pause(v->channel);
  } else {
    v->paused = false;
    v->startPosition = v->pausedPosition;
    v->startClock = Now();
    if (v->channel >= 0)
      Mix_Resume(v->channel);
    else
      Render(*v);
  }
}

bool Audio::IsPlaying(int voice) {
  Voice* v = Find(voice);
  return v && !Finished(*v);
}

bool Audio::IsPaused(int voice) {
  Voice* v = Find(voice);
  return v && v->paused;
}

float Audio::Time(int voice) {
  Voice* v = Find(voice);
  return v ? Position(*v) : 0.0f;
}

void Audio::Seek(int voice, float seconds) {
  Voice* v = Find(voice);
  if (!v) return;
  Release(*v);
  seconds = std::max(0.0f, seconds);
  if (v->paused) {
    v->pausedPosition = seconds;
    return;
  }
  v->startPosition = seconds;
  v->startClock = Now();
  Render(*v);
}

void Audio::SetVolume(int voice, float volume) {
  Voice* v = Find(voice);
  if (!v || v->settings.volume == volume) return;
  v->settings.volume = volume;
  ApplyVolume(*v);
}

float Audio::OutputVolume(int voice) {
  Voice* v = Find(voice);
  return v ? Output(*v) : -1.0f;
}

int Audio::Channel(int voice) {
  Voice* v = Find(voice);
  return v ? v->channel : -1;
}

void Audio::StopAll() {
  for (auto& [id, v] : M().voices) Release(v);
  M().voices.clear();
}

int Audio::voiceCount() { return static_cast<int>(M().voices.size()); }

std::vector<Audio::PlayingVoice> Audio::Playing() {
  std::vector<PlayingVoice> out;
  for (auto& [id, v] : M().voices)
    if (!Finished(v)) out.push_back({v.settings.clip->name(), v.settings.group, Output(v)});
  return out;
}

void Audio::Service() {
  Mixer& m = M();
  for (auto it = m.voices.begin(); it != m.voices.end();) {
    Voice& v = it->second;
    if (Finished(v)) {
      Release(v);
      it = m.voices.erase(it);
      continue;
    }
    if (v.channel < 0) {
      Render(v);
    } else if (v.loopAfterPartial && !Mix_Playing(v.channel)) {
      // The rest of a clip that was resumed mid-way ran out: loop the whole clip from here on.
      Mix_FreeChunk(v.partial);
      v.partial = nullptr;
      v.loopAfterPartial = false;
      if (Mix_Chunk* whole = v.settings.clip->chunk()) Mix_PlayChannel(v.channel, whole, -1);
    }
    ++it;
  }
}

void FieldTraits<AudioGroup>::Load(AudioGroup& value, const YAML::Node& node, LoadContext& ctx) {
  const std::string name = node.IsScalar() ? node.Scalar() : std::string();
  if (name == "Music") {
    value = AudioGroup::Music;
  } else if (name == "Sound") {
    value = AudioGroup::Sound;
  } else {
    ctx.Error(node, "声音分组只能是 Music 或 Sound：" + name);
  }
}

}  // namespace rift
