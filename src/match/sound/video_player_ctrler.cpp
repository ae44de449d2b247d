/*
 * Takes one video player through preparing, showing, playing and rewinding a clip. PreloadVideo
 * starts the preparation and OnVideoPrepared marks it done, playing at once if autoplay is set.
 * PlayVideo shows the picture and may hold the game's time. The end of the clip, an error,
 * compatibility mode and destruction all pass through EndPause, so the hold does not outlive the
 * playback.
 */
#include "match/sound/video_player_ctrler.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/video_clip.h"
#include "engine/media/video_player.h"
#include "engine/render/camera.h"
#include "foundation/global_data.h"
#include "match/camera/camera_ctrl.h"

namespace rift {

void VideoPlayerCtrler::Register(Type<VideoPlayerCtrler>& type) {
  type.Field("_videoPlayer", &VideoPlayerCtrler::_videoPlayer)
      .Field("isAutoplayPreloaded", &VideoPlayerCtrler::isAutoplayPreloaded)
      .Field("isPlayVideoPause", &VideoPlayerCtrler::isPlayVideoPause);
}
RIFT_REGISTER(VideoPlayerCtrler, Component);

bool VideoPlayerCtrler::isEnable() {
  GlobalData* hub = GlobalData::I();
  // Without GlobalData or its config, video counts as enabled.
  return !(hub && hub->config && hub->config->isCompatibilityMode);
}

void VideoPlayerCtrler::Start() {
  // Serves a player assigned through the registered field. When Initial has already run, the
  // second call returns at its flag.
  if (_videoPlayer && isEnable()) Initial(_videoPlayer.get());
}

void VideoPlayerCtrler::Initial(VideoPlayer* player) {
  if (_isInitialized || !player) return;
  _isInitialized = true;
  _videoPlayer = player;
  // The camera must be saved before Show(false) below clears the player's target, or Show would
  // have no fallback.
  camera_ = player->targetCamera;
  player->loopPointReached.Add(*this, [this](VideoPlayer&) { OnVideoFinished(); });
  player->errorReceived.Add(*this, [this](VideoPlayer&) { OnVideoFailed(); });
  player->SetEnabled(true);
  Show(false);
}

void VideoPlayerCtrler::Update() {
  VideoPlayer* player = _videoPlayer.get();
  if (!player) return;
  // Compatibility mode switched on in the middle: the player lets its clip go, and a stopped game goes on.
  player->canPlay = isEnable();
  if (!player->canPlay) {
    // This branch repeats every frame while compatibility mode is on; EndPause acts only on the
    // first, as it clears its own flag.
    EndPause();
    Show(false);
    if (player->isPrepared() || player->isPlaying()) player->Stop();
  }
}

void VideoPlayerCtrler::OnDestroy() {
  EndPause();
  if (VideoPlayer* player = _videoPlayer.get()) {
    // The handlers capture this component, so they are taken off the player, which may outlive it.
    player->loopPointReached.Remove(*this);
    player->errorReceived.Remove(*this);
    player->prepareCompleted.Remove(*this);
  }
}

void VideoPlayerCtrler::PreloadVideo(const std::shared_ptr<VideoClip>& clip) {
  if (!isEnable()) return;
  // Asking again for the clip in hand changes nothing, whether it is ready or still preparing.
  if (clip && clip == preloadVideoClip) {
    Log::Info("已预加载视频：{}", clip->name());
    return;
  }
  if (!clip) {
    Log::Warning("clip为Null");
    return;
  }
  VideoPlayer* player = _videoPlayer.get();
  if (!player) return;
  player->SetEnabled(true);
  player->playOnAwake = false;
  player->clip = clip;
  preloadVideoClip = clip;
  _isPreloaded = false;
  // An earlier preparation may still have its handler waiting; removing it first keeps a single
  // one. The new handler is added before Prepare so that the completion cannot be missed.
  player->prepareCompleted.Remove(*this);
  player->prepareCompleted.Add(*this, [this](VideoPlayer&) { OnVideoPrepared(); });
  player->Prepare();
  Log::Info("开始预加载视频：{}", clip->name());
}

void VideoPlayerCtrler::OnVideoPrepared() {
  _isPreloaded = true;
  VideoPlayer* player = _videoPlayer.get();
  if (player) player->prepareCompleted.Remove(*this);
  if (preloadVideoClip) Log::Info("视频预加载完成：{}", preloadVideoClip->name());
  if (isAutoplayPreloaded) {
    PlayVideo(preloadVideoClip, isPlayVideoPause);
  } else if (player) {
    player->SetEnabled(true);
  }
}

void VideoPlayerCtrler::OnVideoFailed() {
  VideoPlayer* player = _videoPlayer.get();
  Log::Error("视频预加载失败：{}", player ? player->lastError() : std::string());
  // A clip that cannot be read leaves the player free for another one.
  if (player) player->prepareCompleted.Remove(*this);
  // An empty preloadVideoClip is what VideoPlayerList takes as a free player. EndPause follows
  // because the failing clip may be the one that stopped the game.
  preloadVideoClip.reset();
  EndPause();
  Show(false);
}

void VideoPlayerCtrler::PlayVideo(const std::shared_ptr<VideoClip>& clip, bool isPause) {
  if (!isEnable() || !clip) return;
  VideoPlayer* player = _videoPlayer.get();
  if (!player) return;
  player->SetEnabled(true);
  // Playing another clip drops the preloaded one along with its handler, so the old preparation
  // cannot report itself ready or start autoplay.
  if (clip != player->clip) {
    if (preloadVideoClip) Log::Info("清除预加载视频：{}", preloadVideoClip->name());
    player->clip = clip;
    preloadVideoClip.reset();
    player->prepareCompleted.Remove(*this);
  }
  Show(true);
  player->Play();
  Log::Info("播放视频：{}", clip->name());
  // A second call during a paused playback adds no second hold, which keeps each Hold matched by
  // one Release.
  if (isPause && !_isPause) {
    _isPause = true;
    Runtime::Get().time.Hold(this);
  }
}

void VideoPlayerCtrler::OnVideoFinished() {
  VideoPlayer* player = _videoPlayer.get();
  // A looping player reaches this point on each round and must stay visible, with any hold kept.
  if (!player || player->isLooping) return;
  EndPause();
  Show(false);
  player->Pause();
  player->SetFrame(0);
}

void VideoPlayerCtrler::EndPause() {
  if (!_isPause) return;
  _isPause = false;
  // The game goes on unless something else (the pause menu) still holds it.
  if (Runtime::Exists()) Runtime::Get().time.Release(this);
}

void VideoPlayerCtrler::Show(bool shown) {
  VideoPlayer* player = _videoPlayer.get();
  if (!player) return;
  // A player drawing to no camera keeps its picture to itself.
  if (shown) {
    // The fight camera is looked up at each showing and preferred; the camera saved in Initial is
    // used when there is none.
    CameraCtrl* fight = CameraCtrl::I();
    Camera* camera = fight ? fight->mainCamera() : nullptr;
    player->targetCamera = camera ? camera : camera_.get();
    player->renderMode = VideoRenderMode::CameraNearPlane;
  } else {
    player->targetCamera = nullptr;
    player->renderMode = VideoRenderMode::RenderTexture;
  }
}

}  // namespace rift
