// A video file (.webm or .mp4) under the asset root, with what its header says about it. The pictures are decoded
// by the player that plays it, so one clip can play on several players at once.
#pragma once
#include <memory>
#include <string>

#include "engine/core/field_traits.h"
#include "engine/core/object.h"
#include "engine/scene/resources.h"

namespace rift {

class VideoClip final : public Resource {
 public:
  // Reads the header; null (with a logged error) when the file holds no readable video.
  static std::shared_ptr<VideoClip> FromFile(const std::string& file);

  const std::string& file() const { return file_; }
  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  double frameRate() const { return frameRate_; }
  long frameCount() const { return frameCount_; }
  double length() const { return length_; }

 private:
  std::string file_;
  std::string name_;
  int width_ = 0;
  int height_ = 0;
  double frameRate_ = 0;
  long frameCount_ = 0;
  double length_ = 0;
};

// Content names a clip by its resource path, e.g. `clip: Video/intro`.
template <>
struct FieldTraits<std::shared_ptr<VideoClip>> {
  static void Load(std::shared_ptr<VideoClip>& value, const YAML::Node& node, LoadContext& ctx);
  static void Copy(const std::shared_ptr<VideoClip>& src, std::shared_ptr<VideoClip>& dst, CopyContext&) { dst = src; }
};

}  // namespace rift
