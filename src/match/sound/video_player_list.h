// The fight camera's pool of full-screen video players. A clip is prepared on the player that already holds it,
// else on a free one, else on a new player added to the camera object; playing a prepared clip stops the game until
// it ends.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class Camera;
class VideoClip;
class VideoPlayerCtrler;

class VideoPlayerList : public Component {
 public:
  static void Register(Type<VideoPlayerList>& type);
  // The list of the fight camera, if there is one.
  static VideoPlayerList* I();

  Ref<Camera> targetCamera;  // what new players draw to
  std::vector<Ref<VideoPlayerCtrler>> videoPlayerCtrlers;

  void PreloadVideo(const std::shared_ptr<VideoClip>& clip);
  void PlayPreloadedVideo(const std::shared_ptr<VideoClip>& clip);
  // The first player that has finished preparing `clip`, or none.
  VideoPlayerCtrler* GetPrepareTheVideoCtrler(const std::shared_ptr<VideoClip>& clip) const;
  // The first player that holds no clip, or none.
  VideoPlayerCtrler* GetFreeCtrler() const;
  VideoPlayerCtrler* AddVideoPlayerCtrler();
};

}  // namespace rift
