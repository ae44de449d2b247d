/*
 * Builds clips from files or from samples made in code, and lends their samples to SDL_mixer
 * without copying them. A non-empty `file_` marks a clip as streamed, and such a clip holds no
 * samples, so both chunk methods give null for it. The loader registered at the end connects
 * FromFile to the resource system, through which content fields find their clips.
 */
#include "engine/media/audio_clip.h"

#include <SDL_mixer.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/media/audio_decoder.h"

namespace rift {

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& file) {
  std::string error;
  double header = AudioDecoder::ProbeLength(file, error);
  if (header < 0) {
    Log::Error("无法读取声音 {}：{}", file, error);
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::filesystem::path(file).stem().string();
  clip->headerLength_ = header;
  // A probe that finds no length returns 0, so such a file is decoded whole, as is one of exactly
  // 8 seconds.
  if (header > kStreamAfterSeconds) {
    clip->file_ = file;
    return clip;
  }
  if (!AudioDecoder::Decode(file, kRate, clip->samples_, nullptr, error)) {
    Log::Error("无法解码声音 {}：{}", file, error);
    return nullptr;
  }
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<int16_t> interleaved) {
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  clip->samples_ = std::move(interleaved);
  // Drops a trailing half frame: 5 samples become 4.
  clip->samples_.resize(clip->samples_.size() / kChannels * kChannels);
  clip->headerLength_ = static_cast<double>(clip->samples_.size()) / (kRate * kChannels);
  return clip;
}

AudioClip::~AudioClip() {
  // Frees only the chunk's header, as the samples belong to `samples_`, which is still alive here.
  if (chunk_) Mix_FreeChunk(chunk_);
}

float AudioClip::length() const {
  if (streamed()) return static_cast<float>(headerLength_);
  return static_cast<float>(static_cast<double>(samples_.size()) / (kRate * kChannels));
}

std::vector<int16_t> AudioClip::ReadAll() const {
  if (!streamed()) return samples_;
  std::vector<int16_t> out;
  std::string error;
  if (!AudioDecoder::Decode(file_, kRate, out, nullptr, error)) Log::Error("无法解码声音 {}：{}", file_, error);
  return out;
}

Mix_Chunk* AudioClip::chunk() {
  // The chunk points into `samples_`, so that vector must not be resized afterwards. A failed
  // creation leaves null and is tried again on the next call.
  if (!chunk_ && !samples_.empty())
    chunk_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples_.data()),
                               static_cast<Uint32>(samples_.size() * sizeof(int16_t)));
  return chunk_;
}

Mix_Chunk* AudioClip::ChunkFrom(float seconds) {
  // 0.5 seconds is frame 22050, which starts at sample 44100.
  size_t frame = static_cast<size_t>(std::max(0.0f, seconds) * kRate);
  if (frame >= frameCount()) return nullptr;
  return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples_.data() + frame * kChannels),
                           static_cast<Uint32>((frameCount() - frame) * kChannels * sizeof(int16_t)));
}

void FieldTraits<std::shared_ptr<AudioClip>>::Load(std::shared_ptr<AudioClip>& value, const YAML::Node& node,
                                                   LoadContext& ctx) {
  // Cleared first, so every failure below leaves no clip.
  value = nullptr;
  if (node.IsNull() || (node.IsScalar() && node.Scalar().empty())) return;
  if (!node.IsScalar()) {
    ctx.Error(node, "需要一个声音路径");
    return;
  }
  value = Resources::Load<AudioClip>(node.Scalar());
  if (!value) ctx.Error(node, "找不到声音：" + node.Scalar());
}

namespace {

// Sound files are decoded in `decode`, which runs on a loading worker for asynchronous loads.
const bool audioLoaderRegistered = [] {
  Resources::RegisterLoader(Resources::Loader{
      .type = typeid(AudioClip),
      .extensions = {".ogg", ".wav"},
      .decode = [](const std::string& file) -> std::shared_ptr<void> { return AudioClip::FromFile(file); },
      .finish = [](std::shared_ptr<void> decoded, const std::string&) -> std::shared_ptr<Resource> {
        // Valid because `decode` made the void pointer from a shared_ptr of this same type; null
        // stays null.
        return std::static_pointer_cast<AudioClip>(decoded);
      },
      .releaseWithScene = true});
  return true;
}();

}  // namespace

}  // namespace rift
