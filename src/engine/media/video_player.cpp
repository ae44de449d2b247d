/*
 * Plays a clip by moving its own clock and copying the picture due at that time into a texture.
 * Prepare starts a decoder, Update polls it until FinishPrepare can show the first picture, and
 * from then on Update advances time_, shows frames and handles the end. LateUpdate draws the
 * texture over or behind a camera's view unless the mode leaves it to others. Listeners run in the
 * middle of these steps and may call back into the player, so its state is tested again after
 * events.
 */
#include "engine/media/video_player.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/video_clip.h"
#include "engine/media/video_decoder.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace rift {
namespace {

// How long a frame may wait for the decoder before the old picture stays up; a short stall beats a skipped frame.
constexpr double kMaxFrameWait = 0.1;
// Preparing shows the first picture, which the worker has just decoded.
constexpr double kFirstFrameWait = 1.0;

}  // namespace

void VideoPlayer::Register(Type<VideoPlayer>& type) {
  type.Field("clip", &VideoPlayer::clip)
      .Field("playOnAwake", &VideoPlayer::playOnAwake)
      .Field("isLooping", &VideoPlayer::isLooping)
      .Field("playbackSpeed", &VideoPlayer::playbackSpeed)
      .Field("renderMode", &VideoPlayer::renderMode)
      .Field("targetCamera", &VideoPlayer::targetCamera)
      .Field("aspectRatio", &VideoPlayer::aspectRatio)
      .Field("useUnscaledTime", &VideoPlayer::useUnscaledTime)
      .Field("canPlay", &VideoPlayer::canPlay)
      .Event("Prepare", &VideoPlayer::Prepare)
      .Event("Play", &VideoPlayer::Play)
      .Event("Pause", &VideoPlayer::Pause)
      .Event("Stop", &VideoPlayer::Stop);
}
RIFT_REGISTER(VideoPlayer, Component);

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

// Does nothing when this clip is already prepared or on its way; otherwise the old decoder is
// replaced, which waits for its worker to end.
void VideoPlayer::Prepare() {
  if (!canPlay) return;
  if (!clip) {
    Log::Warning("{}：没有视频可准备", object().Path());
    return;
  }
  if (clip == preparedClip_ && (preparing_ || prepared_)) return;
  decoder_ = std::make_unique<VideoDecoder>(clip->file());
  preparedClip_ = clip;
  preparing_ = true;
  prepared_ = false;
  frame_ = -1;
  time_ = 0;
}

void VideoPlayer::FinishPrepare() {
  preparing_ = false;
  if (decoder_->failed()) {
    lastError_ = decoder_->error();
    Log::Error("视频无法播放 {}：{}", preparedClip_->name(), lastError_);
    decoder_.reset();
    // Forgetting the clip lets a later Prepare try it again. The event comes last, when the state
    // is already consistent for listeners.
    preparedClip_.reset();
    playing_ = playWhenPrepared_ = false;
    errorReceived.Raise(*this);
    return;
  }
  const auto& info = decoder_->info();
  if (!targetTexture && (!ownTexture_ || ownTexture_->width() != info.width || ownTexture_->height() != info.height))
    ownTexture_ = Texture::Create(info.width, info.height);
  prepared_ = true;
  ShowFrameAt(time_, kFirstFrameWait);
  prepareCompleted.Raise(*this);
  // A prepareCompleted listener may have called Stop, which clears both flags.
  if (playWhenPrepared_ && prepared_) {
    playWhenPrepared_ = false;
    started.Raise(*this);
  }
}

// Before preparation is done, this only records the wish, and FinishPrepare raises started; on a
// prepared player started is raised here.
void VideoPlayer::Play() {
  if (!canPlay || !clip) return;
  if (clip != preparedClip_ || (!prepared_ && !preparing_)) Prepare();
  // Read before the flags change, so that a Play on a running player does not raise started again.
  bool wasPlaying = isPlaying();
  playing_ = true;
  paused_ = false;
  if (!prepared_) {
    playWhenPrepared_ = true;
    return;
  }
  if (!wasPlaying) started.Raise(*this);
}

void VideoPlayer::Pause() {
  if (prepared_ || preparing_) paused_ = true;
}

void VideoPlayer::Stop() {
  decoder_.reset();
  preparedClip_.reset();
  preparing_ = prepared_ = playing_ = paused_ = playWhenPrepared_ = false;
  frame_ = -1;
  time_ = 0;
}

long VideoPlayer::frameCount() const { return clip ? clip->frameCount() : 0; }
double VideoPlayer::length() const { return clip ? clip->length() : 0; }

// A seek during preparation works too: FinishPrepare shows the picture at time_.
void VideoPlayer::SetTime(double seconds) {
  time_ = std::clamp(seconds, 0.0, length());
  if (!decoder_) return;
  decoder_->Seek(time_);
  if (prepared_) ShowFrameAt(time_, kFirstFrameWait);
}

// Frame 50 at 25 frames per second goes to 2 seconds.
void VideoPlayer::SetFrame(long frame) {
  if (clip && clip->frameRate() > 0) SetTime(frame / clip->frameRate());
}

std::shared_ptr<Texture> VideoPlayer::texture() const { return targetTexture ? targetTexture : ownTexture_; }

void VideoPlayer::ShowFrameAt(double seconds, double maxWait) {
  auto picture = decoder_->TakeFrameAt(seconds, maxWait);
  // No picture means that none is newer or the decoder is late; the texture and frame_ stay as
  // they are.
  if (!picture) return;
  const auto& info = decoder_->info();
  if (auto target = texture(); target && target->width() == info.width && target->height() == info.height)
    target->Update(0, 0, info.width, info.height, picture->rgba.data());
  frame_ = std::lround(picture->time * info.frameRate);
}

void VideoPlayer::OnEnable() {
  if (playOnAwake && clip) Play();
}

void VideoPlayer::OnDisable() {
  // A disabled player keeps what it prepared; its clock stands still and it draws nothing.
}

void VideoPlayer::Update() {
  if (!canPlay) {
    if (decoder_) Stop();
    return;
  }
  if (preparing_ && decoder_->ready()) FinishPrepare();
  if (!prepared_ || !isPlaying()) return;
  const TimeState& t = Runtime::Get().time;
  time_ += (useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime) * playbackSpeed;
  ShowFrameAt(time_, kMaxFrameWait);
  // The end needs both: the clock at or past the length and the last decoded picture taken.
  if (time_ < length() || !decoder_->finished()) return;
  loopPointReached.Raise(*this);
  // A listener may have stopped, paused or rewound the player.
  if (!decoder_ || !isPlaying() || time_ < length()) return;
  if (isLooping) {
    // Keeps the overshoot so that loops stay in step: at length 10, a time of 10.03 becomes 0.03.
    // The lower bound avoids dividing by zero for a clip without length.
    time_ = std::fmod(time_, std::max(length(), 1e-3));
    decoder_->Seek(0);
    ShowFrameAt(time_, kFirstFrameWait);
  } else {
    playing_ = false;  // the last picture stays up
  }
}

void VideoPlayer::LateUpdate() {
  if (prepared_ && renderMode != VideoRenderMode::RenderTexture) Submit();
}

void VideoPlayer::Submit() {
  Renderer* renderer = Renderer::Get();
  Camera* camera = targetCamera ? targetCamera.get() : Camera::Main();
  std::shared_ptr<Texture> picture = texture();
  if (!renderer || !camera || !picture || picture->height() == 0) return;

  // Where the picture goes in the camera's view (0 to 1) and which part of it shows.
  glm::vec2 lo{0, 0}, hi{1, 1}, uvLo{0, 0}, uvHi{1, 1};
  // Above 1 the picture is wider than the view: 16:9 in a 4:3 view gives 1.333.
  float ratio = (static_cast<float>(picture->width()) / picture->height()) / camera->aspect();
  if (aspectRatio == VideoAspectRatio::FitOutside) {
    // Fills the view and crops the excess: at 1.333, a width share of 0.75 shows, from 0.125 to
    // 0.875.
    glm::vec2 shown = ratio > 1 ? glm::vec2(1 / ratio, 1) : glm::vec2(1, ratio);
    uvLo = (1.0f - shown) * 0.5f;
    uvHi = uvLo + shown;
  } else if (aspectRatio == VideoAspectRatio::FitInside) {
    // Shows the whole picture and leaves bars: at 1.333 the height shrinks to 0.75, from 0.125 to
    // 0.875.
    glm::vec2 size = ratio > 1 ? glm::vec2(1, 1 / ratio) : glm::vec2(ratio, 1);
    lo = (1.0f - size) * 0.5f;
    hi = lo + size;
  }
  // The sprite knows which way up the texture's rows run.
  auto whole = Sprite::Whole(picture);
  // Takes a corner (0 to 1) into the visible part, then into the sprite's own range.
  auto uv = [&](glm::vec2 f) { return glm::mix(whole->uvMin(), whole->uvMax(), glm::mix(uvLo, uvHi, f)); };

  DrawCommand command;
  command.texture = picture.get();
  // Builds two triangles; place turns view fractions into the coordinates the chosen submit call
  // takes.
  auto quad = [&](auto place) {
    const glm::vec2 corners[6] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    for (glm::vec2 c : corners) command.vertices.push_back({place(glm::mix(lo, hi, c)), uv(c), glm::vec4(1)});
  };
  if (renderMode == VideoRenderMode::CameraNearPlane) {
    glm::ivec4 rect = camera->PixelRect();
    quad([&](glm::vec2 f) { return glm::vec2(rect.x, rect.y) + f * glm::vec2(rect.z, rect.w); });
    renderer->SubmitScreen(std::move(command), glm::vec2(camera->TargetSize()), camera->targetTexture);
  } else {
    command.sortingLayer = INT_MIN;  // behind every world layer
    quad([&](glm::vec2 f) { return glm::vec2(camera->ViewportToWorldPoint(f)); });
    renderer->SubmitWorld(std::move(command), object().layer);
  }
}

// An unknown name is reported and the value keeps its earlier setting.
void FieldTraits<VideoRenderMode>::Load(VideoRenderMode& value, const YAML::Node& node, LoadContext& ctx) {
  const std::string name = node.IsScalar() ? node.Scalar() : std::string();
  if (name == "CameraFarPlane") {
    value = VideoRenderMode::CameraFarPlane;
  } else if (name == "CameraNearPlane") {
    value = VideoRenderMode::CameraNearPlane;
  } else if (name == "RenderTexture") {
    value = VideoRenderMode::RenderTexture;
  } else {
    ctx.Error(node, "未知的视频绘制方式：" + name);
  }
}

// As with the render mode, a bad name leaves the value unchanged.
void FieldTraits<VideoAspectRatio>::Load(VideoAspectRatio& value, const YAML::Node& node, LoadContext& ctx) {
  const std::string name = node.IsScalar() ? node.Scalar() : std::string();
  if (name == "FitInside") {
    value = VideoAspectRatio::FitInside;
  } else if (name == "FitOutside") {
    value = VideoAspectRatio::FitOutside;
  } else if (name == "Stretch") {
    value = VideoAspectRatio::Stretch;
  } else {
    ctx.Error(node, "未知的视频比例方式：" + name);
  }
}

}  // namespace rift
