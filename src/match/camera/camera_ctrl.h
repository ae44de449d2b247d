// The fight scene's camera: it knows both sides' leaders, picks the default focus by mode, shows the midpoint of
// the two leaders when nothing is focused, scales the view to a fixed world width, and goes back to the default
// view once a timed zoom has run out.
#pragma once
#include <string_view>

#include "engine/core/sequence.h"
#include "match/camera/base_camera.h"

namespace rift {

class VideoPlayerList;

class CameraCtrl : public BaseCamera {
 public:
  static void Register(Type<CameraCtrl>& type);
  static CameraCtrl* I();

  // The world width the view shows at the default zoom; 0 leaves the view size to the zoom alone.
  float FOVWidth = 0;
  Ref<Object> P1Fighter;
  Ref<Object> P2Fighter;
  // Drawn over the fight; its size follows the main camera every frame.
  Ref<Camera> overlayCamera;
  // The full-screen video players of the fight, on this object.
  Ref<VideoPlayerList> videoPlayerList;
  float MidPoint = 0;

  Object* defaultFocusTarget() const { return _defaultFocusTarget.get(); }
  bool isResetZoom() const { return _isResetZoom; }
  float resetTime() const { return _resetTime; }

  using BaseCamera::InitialCamera;
  // New leaders for a round or a relay: limits from the arena, the default focus target, then the two targets.
  void InitialCamera(Object* defaultFocusTarget, Object* transform1, Object* transform2);
  void InitialTarget(Object* transform1, Object* transform2);
  // Every public follow setting back to its default, zoom 8.5, and the focus the mode asks for.
  void SetDefaultFocus();
  void SetDefaultFocusTeam(std::string_view id);
  void SetDefaultFocusTarget(Object* target) { _defaultFocusTarget = target; }
  // Zooms to `zoomAmount` over `zoomDuration` and goes back to the default view `displayTimeMax` after it ends.
  void ZoomCamera(float zoomDuration, float zoomAmount, float displayTimeMax);
  // Zooms back to the default size; focus and a pending return are left alone.
  void RestoreZoom(float zoomDuration);
  void RenderCameraZoom() override;
  // The midpoint view of both leaders.
  void RenderDefaultCamera();

  void FixedUpdate() override;
  void Update() override;

 private:
  Sequence RenderZoom(float zoomDuration, float zoomAmount);

  Ref<Object> _defaultFocusTarget;
  bool _isResetZoom = false;
  float _resetTime = 0;
  SequenceHandle zoomCoroutine_;
};

}  // namespace rift
