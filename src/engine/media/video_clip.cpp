/*
 * Builds clips from a video's header and makes them loadable as resources. The loader registered
 * at start-up decodes through FromFile, and the field loader asks Resources for the clip by the
 * path in the content. No picture is decoded here.
 */
#include "engine/media/video_clip.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/media/video_decoder.h"

namespace rift {

std::shared_ptr<VideoClip> VideoClip::FromFile(const std::string& file) {
  VideoDecoder::Info info;
  std::string error;
  if (!VideoDecoder::Probe(file, info, error)) {
    Log::Error("无法读取视频 {}：{}", file, error);
    return nullptr;
  }
  auto clip = std::make_shared<VideoClip>();
  clip->file_ = file;
  clip->name_ = std::filesystem::path(file).stem().string();
  clip->width_ = info.width;
  clip->height_ = info.height;
  clip->frameRate_ = info.frameRate;
  clip->frameCount_ = info.frameCount;
  clip->length_ = info.length;
  return clip;
}

// An empty or null node means no clip and is no error; in every failing case the value ends up
// null.
void FieldTraits<std::shared_ptr<VideoClip>>::Load(std::shared_ptr<VideoClip>& value, const YAML::Node& node,
                                                   LoadContext& ctx) {
  value = nullptr;
  if (node.IsNull() || (node.IsScalar() && node.Scalar().empty())) return;
  if (!node.IsScalar()) {
    ctx.Error(node, "需要一个视频路径");
    return;
  }
  value = Resources::Load<VideoClip>(node.Scalar());
  if (!value) ctx.Error(node, "找不到视频：" + node.Scalar());
}

namespace {

const bool videoLoaderRegistered = [] {
  Resources::RegisterLoader(Resources::Loader{
      .type = typeid(VideoClip),
      .extensions = {".webm", ".mp4"},
      .decode = [](const std::string& file) -> std::shared_ptr<void> { return VideoClip::FromFile(file); },
      .finish = [](std::shared_ptr<void> decoded, const std::string&) -> std::shared_ptr<Resource> {
        // The cast is valid because decode above made the pointer from a VideoClip.
        return std::static_pointer_cast<VideoClip>(decoded);
      }});
  return true;
}();

}  // namespace

}  // namespace rift
