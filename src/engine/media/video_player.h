// Plays a video clip into a texture: for a UI picture, or drawn full-screen behind or over what a camera shows.
//
// Preparing opens the clip and decodes ahead on a worker thread; `prepareCompleted` arrives on the main thread
// once the first picture is ready. The clock is the game's scaled time unless `useUnscaledTime` is set (a video
// that pauses the game by setting the time scale to 0 plays on unscaled time). With `canPlay` off (the
// compatibility mode) the player refuses to prepare or play, and nothing it does touches the game.
// The clip's sound track is not played.
#pragma once
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/type.h"
#include "engine/media/player_event.h"

namespace rift {

class Camera;
class Texture;
class VideoClip;
class VideoDecoder;

enum class VideoRenderMode {
  CameraFarPlane,   // full-screen behind everything the camera draws
  CameraNearPlane,  // full-screen over the camera's picture
  RenderTexture,    // into `targetTexture` (or the player's own texture) for a UI picture
};

// How the picture fits the camera's view when their shapes differ.
enum class VideoAspectRatio {
  FitInside,   // all of the picture, with bars
  FitOutside,  // the whole view, cropping the picture
  Stretch,
};

class VideoPlayer : public Component {
 public:
  static void Register(Type<VideoPlayer>& type);
  VideoPlayer();
  ~VideoPlayer() override;

  std::shared_ptr<VideoClip> clip;
  bool playOnAwake = true;
  bool isLooping = false;
  float playbackSpeed = 1;
  VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;
  std::shared_ptr<Texture> targetTexture;
  Ref<Camera> targetCamera;  // null: the main camera
  VideoAspectRatio aspectRatio = VideoAspectRatio::FitOutside;
  bool useUnscaledTime = false;
  // Off: Prepare and Play do nothing (compatibility mode).
  bool canPlay = true;

  PlayerEvent<VideoPlayer> prepareCompleted;
  PlayerEvent<VideoPlayer> started;
  PlayerEvent<VideoPlayer> loopPointReached;  // the clip reached its end (whether it loops or not)
  PlayerEvent<VideoPlayer> errorReceived;     // the clip could not be opened; see lastError()

  void Prepare();
  // Plays from the current time, preparing first when needed.
  void Play();
  void Pause();
  // Stops, rewinds and lets go of the decoder; the next Play prepares again.
  void Stop();

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isPrepared() const { return prepared_; }
  // The picture shown (-1 before the first), out of `frameCount`.
  long frame() const { return frame_; }
  void SetFrame(long frame);
  long frameCount() const;
  double time() const { return time_; }
  void SetTime(double seconds);
  double length() const;
  const std::string& lastError() const { return lastError_; }
  // What the pictures are written into: `targetTexture`, or the player's own once prepared.
  std::shared_ptr<Texture> texture() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void FinishPrepare();
  void ShowFrameAt(double seconds, double maxWait);
  void Submit();

  std::unique_ptr<VideoDecoder> decoder_;
  std::shared_ptr<VideoClip> preparedClip_;
  std::shared_ptr<Texture> ownTexture_;
  bool preparing_ = false;
  bool prepared_ = false;
  bool playing_ = false;
  bool paused_ = false;
  bool playWhenPrepared_ = false;
  bool startedRaised_ = false;
  long frame_ = -1;
  double time_ = 0;
  std::string lastError_;
};

template <>
struct FieldTraits<VideoRenderMode> {
  static void Load(VideoRenderMode& value, const YAML::Node& node, LoadContext& ctx);
  static void Copy(const VideoRenderMode& src, VideoRenderMode& dst, CopyContext&) { dst = src; }
};
template <>
struct FieldTraits<VideoAspectRatio> {
  static void Load(VideoAspectRatio& value, const YAML::Node& node, LoadContext& ctx);
  static void Copy(const VideoAspectRatio& src, VideoAspectRatio& dst, CopyContext&) { dst = src; }
};

}  // namespace rift
