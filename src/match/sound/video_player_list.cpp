/*
 * Keeps a growing pool of video players on its own object, each paired with a controller that
 * holds at most one preloaded clip. PreloadVideo picks or creates a pair and starts the
 * preparation, and PlayPreloadedVideo later finds the pair by its clip. The preparation has to be
 * finished by then, otherwise nothing is played.
 */
#include "match/sound/video_player_list.h"

#include "engine/core/log.h"
#include "engine/media/video_player.h"
#include "engine/render/camera.h"
#include "match/camera/camera_ctrl.h"
#include "match/sound/video_player_ctrler.h"

namespace rift {

void VideoPlayerList::Register(Type<VideoPlayerList>& type) {
  type.Field("targetCamera", &VideoPlayerList::targetCamera);
}
RIFT_REGISTER(VideoPlayerList, Component);

VideoPlayerList* VideoPlayerList::I() {
  CameraCtrl* camera = CameraCtrl::I();
  return camera ? camera->videoPlayerList.get() : nullptr;
}

void VideoPlayerList::PreloadVideo(const std::shared_ptr<VideoClip>& clip) {
  // Tested before the search so that compatibility mode does not add players that would stay
  // unused.
  if (!VideoPlayerCtrler::isEnable()) return;
  VideoPlayerCtrler* ctrler = nullptr;
  // A clip still being prepared is not prepared twice.
  for (const Ref<VideoPlayerCtrler>& c : videoPlayerCtrlers)
    if (c && clip && c->preloadVideoClip == clip) {
      ctrler = c.get();
      break;
    }
  if (!ctrler) ctrler = GetFreeCtrler();
  if (!ctrler) ctrler = AddVideoPlayerCtrler();
  if (ctrler) ctrler->PreloadVideo(clip);
}

void VideoPlayerList::PlayPreloadedVideo(const std::shared_ptr<VideoClip>& clip) {
  // A clip still being prepared is not found either: the request is logged and dropped, not
  // queued.
  if (VideoPlayerCtrler* ctrler = GetPrepareTheVideoCtrler(clip)) {
    ctrler->PlayVideo(clip, true);
  } else {
    Log::Warning("并没有预加载该视频");
  }
}

VideoPlayerCtrler* VideoPlayerList::GetPrepareTheVideoCtrler(const std::shared_ptr<VideoClip>& clip) const {
  // A free controller holds an empty clip, so a null argument could otherwise match it.
  if (!clip) return nullptr;
  for (const Ref<VideoPlayerCtrler>& c : videoPlayerCtrlers)
    if (c && c->preloadVideoClip == clip && c->isPreloaded()) return c.get();
  return nullptr;
}

VideoPlayerCtrler* VideoPlayerList::GetFreeCtrler() const {
  for (const Ref<VideoPlayerCtrler>& c : videoPlayerCtrlers)
    if (c && !c->preloadVideoClip) return c.get();
  return nullptr;
}

VideoPlayerCtrler* VideoPlayerList::AddVideoPlayerCtrler() {
  auto* player = object().AddComponent<VideoPlayer>();
  player->playOnAwake = false;
  // Must be set before Initial, which saves this camera as the fallback for showing.
  player->targetCamera = targetCamera;
  // Fills the screen, cropping the clip; runs on real time, since a video may stop the game while it plays.
  player->aspectRatio = VideoAspectRatio::FitOutside;
  player->renderMode = VideoRenderMode::CameraNearPlane;
  player->useUnscaledTime = true;
  player->canPlay = VideoPlayerCtrler::isEnable();
  auto* ctrler = object().AddComponent<VideoPlayerCtrler>();
  // Initial also hides the new player, overriding the camera and render mode set above until
  // PlayVideo shows it.
  ctrler->Initial(player);
  videoPlayerCtrlers.emplace_back(ctrler);
  return ctrler;
}

}  // namespace rift
