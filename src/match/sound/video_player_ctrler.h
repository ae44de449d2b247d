// One pooled full-screen video player of the fight. A clip is prepared ahead of its moment and later played over
// the fight, optionally with the game stopped (time scale 0) until it ends; at its end the player rewinds and keeps
// the clip prepared, so one player stays bound to one clip. In compatibility mode no video is prepared or played.
#pragma once
#include <memory>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class Camera;
class VideoClip;
class VideoPlayer;

class VideoPlayerCtrler : public Component {
 public:
  static void Register(Type<VideoPlayerCtrler>& type);

  std::shared_ptr<VideoClip> preloadVideoClip;  // the clip being prepared or prepared
  bool isAutoplayPreloaded = false;             // play as soon as the preparation completes
  bool isPlayVideoPause = false;                // whether that playback stops the game

  VideoPlayer* videoPlayer() const { return _videoPlayer.get(); }
  bool isPreloaded() const { return _isPreloaded; }
  bool isInitialized() const { return _isInitialized; }
  // The current playback stopped the game.
  bool isPause() const { return _isPause; }
  // Video is off in compatibility mode.
  static bool isEnable();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Once only: keeps the player and listens for the end of its clips.
  void Initial(VideoPlayer* player);
  void PreloadVideo(const std::shared_ptr<VideoClip>& clip);
  void PlayVideo(const std::shared_ptr<VideoClip>& clip, bool isPause);

 private:
  void OnVideoPrepared();
  void OnVideoFinished();
  void OnVideoFailed();
  // Full-screen over the fight camera, or drawn nowhere.
  void Show(bool shown);
  // Gives the game its time back when this playback stopped it.
  void EndPause();

  Ref<VideoPlayer> _videoPlayer;
  // What the player was made to draw to, for a scene without a fight camera.
  Ref<Camera> camera_;
  bool _isInitialized = false;
  bool _isPause = false;
  bool _isPreloaded = false;
};

}  // namespace rift
