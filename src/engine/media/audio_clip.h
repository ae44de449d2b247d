// A sound: 16-bit stereo samples at the mixer's rate, from an .ogg or .wav file.
// Short sounds are decoded whole when loaded and held in memory. Long ones (music, ambience) keep only their file and
// the length its header gives: a voice that plays one decodes it as the sound card takes it, so a theme costs
// neither its megabytes of samples nor the decoding of minutes of music that a run may never play.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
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
  // Clips longer than this are streamed.
  static constexpr double kStreamAfterSeconds = 8.0;

  // Null (with a logged error) when the file cannot be read.
  static std::shared_ptr<AudioClip> FromFile(const std::string& file);
  // A clip made in code, e.g. a generated tone; `interleaved` holds kChannels samples a frame.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<int16_t> interleaved);
  ~AudioClip() override;

  const std::string& name() const { return name_; }
  // Seconds: the samples' for a clip in memory, the header's for a streamed one.
  float length() const;
  bool streamed() const { return !file_.empty(); }
  // The file a streamed clip is read from.
  const std::string& file() const { return file_; }
  // Every sample of the clip, decoded now for a streamed one (tests and tools).
  std::vector<int16_t> ReadAll() const;

  // The mixer's view of the samples of a clip in memory, created on first use; null without a device or streamed.
  Mix_Chunk* chunk();
  // A chunk of the samples from `seconds` on (for resuming mid-clip); the caller frees it with Mix_FreeChunk.
  Mix_Chunk* ChunkFrom(float seconds);
  // The samples of a clip in memory; empty for a streamed one.
  size_t frameCount() const { return samples_.size() / kChannels; }
  const std::vector<int16_t>& samples() const { return samples_; }

 private:
  AudioClip() = default;

  std::string name_;
  std::vector<int16_t> samples_;
  std::string file_;  // streamed clips only
  double headerLength_ = 0;
  Mix_Chunk* chunk_ = nullptr;
};

// Content names a clip by its resource path, e.g. `clip: Audio/UI/click`.
template <>
struct FieldTraits<std::shared_ptr<AudioClip>> {
  static void Load(std::shared_ptr<AudioClip>& value, const YAML::Node& node, LoadContext& ctx);
  static void Copy(const std::shared_ptr<AudioClip>& src, std::shared_ptr<AudioClip>& dst, CopyContext&) { dst = src; }
};

}  // namespace rift
