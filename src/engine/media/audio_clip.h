// A sound in memory: 16-bit stereo samples at the mixer's rate, decoded from an .ogg or .wav file.
// Short sounds decode at once; long ones (music) report their length from the file header at once and decode the
// samples on a worker thread, so loading a theme never stalls a frame. Sources play a clip as soon as it is ready.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/field_traits.h"
#include "engine/core/object.h"
#include "engine/scene/resources.h"

struct Mix_Chunk;

namespace rift {

class AudioClip final : public Resource {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;
  // Clips longer than this decode in the background.
  static constexpr double kStreamAfterSeconds = 8.0;

  // Null (with a logged error) when the file cannot be read.
  static std::shared_ptr<AudioClip> FromFile(const std::string& file);
  // A clip made in code, e.g. a generated tone; `interleaved` holds kChannels samples a frame.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<int16_t> interleaved);
  ~AudioClip() override;

  const std::string& name() const { return name_; }
  // Seconds; exact once ready, the header's figure before.
  float length() const;
  bool isReady() const { return ready_.load(std::memory_order_acquire); }
  // Blocks until the samples are decoded (tests and tools).
  void WaitReady() const;

  // The mixer's view of the samples, created on first use once ready; null before or without a device.
  Mix_Chunk* chunk();
  // A chunk of the samples from `seconds` on (for resuming mid-clip); the caller frees it with Mix_FreeChunk.
  Mix_Chunk* ChunkFrom(float seconds);
  size_t frameCount() const { return isReady() ? samples_.size() / kChannels : 0; }
  const std::vector<int16_t>& samples() const { return samples_; }

 private:
  AudioClip() = default;
  void DecodeRest(std::string file);

  std::string name_;
  std::vector<int16_t> samples_;  // written by the decoder until ready, read-only after
  double headerLength_ = 0;
  std::atomic<bool> ready_{false};
  std::atomic<bool> cancel_{false};
  std::thread decoder_;
  Mix_Chunk* chunk_ = nullptr;
};

// Content names a clip by its resource path, e.g. `clip: Audio/UI/click`.
template <>
struct FieldTraits<std::shared_ptr<AudioClip>> {
  static void Load(std::shared_ptr<AudioClip>& value, const YAML::Node& node, LoadContext& ctx);
  static void Copy(const std::shared_ptr<AudioClip>& src, std::shared_ptr<AudioClip>& dst, CopyContext&) { dst = src; }
};

}  // namespace rift
