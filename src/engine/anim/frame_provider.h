// Turns the frames of a clip into sprites. Pictures come from resource paths; pose names are drawn by whoever
// registers a provider (the puppet renderer), so hand-drawn frames and drawn poses mix without code changes here.
#pragma once
#include <memory>
#include <string_view>

namespace rift {

class Animator;
class Sprite;
struct AnimationFrame;

class FrameProvider {
 public:
  virtual ~FrameProvider() = default;
  // The sprite for a frame of a clip played by `animator`, or null when this provider has none for it.
  // Called when the shown frame changes; a provider caches what is costly to make.
  virtual std::shared_ptr<Sprite> Resolve(const AnimationFrame& frame, const Animator& animator) = 0;
};

// A picture frame from the resource cache ("Art/Fx/spark_1"), or null when there is none.
std::shared_ptr<Sprite> LoadPictureFrame(std::string_view path);

}  // namespace rift
