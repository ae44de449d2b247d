// The fight scene's camera: it knows both sides' leaders, picks the default focus by mode, shows the midpoint of
// the two leaders when nothing is focused, scales the view to a fixed world width, and goes back to the default
// view once a timed zoom has run out.
#pragma once
#include <string_view>

#include "engine/core/sequence.h"
#include "match/camera/base_camera.h"

namespace rift {

class MapMain;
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
  // Above the floor only while a leader flies so high that its head would pass under the top bars: then as high as
  // keeps that head in view, yet never so high that the other leader's feet leave the bottom or the view passes the
  // top of the arena's backdrop.
  float RestingY() const override;
  // The top of the shown arena's farthest layer, the sky behind everything.
  float StageTop() const;

  // How far above its feet a fighter's head reaches, and the share of the view's height that the bars cover at
  // its top and that is kept free under the feet at its bottom.
  static constexpr float kFighterHeight = 5.6f;
  // That reach for one fighter: more for one drawn larger than life.
  static float HeightOf(Object& fighter);
  static constexpr float kTopShare = 0.13f;
  static constexpr float kBottomShare = 0.04f;

  void FixedUpdate() override;
  void Update() override;

 private:
  Sequence RenderZoom(float zoomDuration, float zoomAmount);

  Ref<Object> _defaultFocusTarget;
  // The arena whose backdrop top was measured last, and that top.
  mutable Ref<MapMain> measuredMap_;
  mutable float stageTop_ = 0;
  bool _isResetZoom = false;
  float _resetTime = 0;
  SequenceHandle zoomCoroutine_;
};

}  // namespace rift
