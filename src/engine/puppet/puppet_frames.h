// The animator's frame provider for drawn fighters: a clip frame that names a pose ("slash", or
// "run 0.04 blend run.pass 0.5" for an in-between) becomes a cached sprite of one look at one scale.
//
// Frames are rasterised on worker threads. Preload a look's clips while loading; during play a frame not yet
// painted shows the previous picture for the moment it takes. A run that draws nothing paints nothing.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/frame_provider.h"
#include "engine/puppet/look.h"
#include "engine/puppet/pose.h"
#include "engine/puppet/puppet_cache.h"

namespace rift {
class ClipLibrary;
}

namespace rift::puppet {

// What a frame asks for: a pose, maybe blended towards another, maybe with its strike trail.
struct PoseFrame {
  std::string pose;
  std::string blendTo;
  double blend = 0;
  bool smear = false;
};

// Reads the pose name and the frame's tags ("blend <pose> <t>", "smear"); false when the tags make no sense.
bool ParseFrame(std::string_view pose, const std::vector<std::string>& tags, PoseFrame& out);

class PuppetFrames : public FrameProvider {
 public:
  struct Settings {
    std::shared_ptr<const Look> look;
    std::shared_ptr<const PoseLibrary> poses;
    double scale = 1;  // pixels per puppet unit: the size the fighter is shown at
    // Whether anything is drawn; by default, whether a window with a picture is open.
    std::optional<bool> drawing;
    PuppetCache* cache = nullptr;  // the shared cache when null
  };
  explicit PuppetFrames(Settings settings);

  std::shared_ptr<Sprite> Resolve(const AnimationFrame& frame, const Animator& animator) override;
  // The sprite of one frame; null when the pose is unknown or nothing is drawn.
  std::shared_ptr<Sprite> Frame(const PoseFrame& want, const std::shared_ptr<Sprite>& standIn = nullptr);
  // A face, portrait or cut-in of the look in a pose at `scale` pixels per puppet unit; null when the pose is
  // unknown or nothing is drawn. The caller holds it: the cache finds it again only while someone does.
  std::shared_ptr<Sprite> Portrait(double scale, const Crop& crop = {}, std::string_view pose = "portrait");
  // Queues every pose frame of the clips, so the fight never shows a stand-in.
  void Preload(const ClipLibrary& clips);

  bool drawing() const { return drawing_; }
  PuppetCache& cache() { return *cache_; }

 private:
  std::string KeyOf(const PoseFrame& want) const;

  Settings settings_;
  bool drawing_ = false;
  PuppetCache* cache_;
};

}  // namespace rift::puppet
