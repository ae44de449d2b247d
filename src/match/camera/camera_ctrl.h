// The fight scene's camera: it knows both sides' leaders, picks the default focus by mode, shows the midpoint of
// the two leaders when nothing is focused, scales the view to a fixed world width (wider while a giant is in view),
// and goes back to the default view once a timed zoom has run out.
#pragma once
#include <string_view>

#include "engine/core/sequence.h"
#include "engine/core/tween.h"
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
  // Rolls the view about its axis to `degrees` (counter-clockwise) over `duration` seconds of game time; the
  // stage and fighters turn with it, the HUD does not. The default view stops a running roll and levels it.
  void SetCameraRotation(float degrees, float duration);
  float rotation() const { return object().localRotation; }
  void RenderCameraZoom() override;
  // The midpoint view of both leaders.
  void RenderDefaultCamera();
  // Above the floor only while a leader flies so high that its head would pass under the top bars: then as high as
  // keeps that head in view, yet never so high that the other leader's feet leave the bottom or the view passes the
  // top of the arena's backdrop.
  float RestingY() const override;
  // The top of the shown arena's farthest layer, the sky behind everything.
  float StageTop() const;
  // Half the widest view that this backdrop still fills at every place the camera may go.
  float BackdropHalfWidth() const;

  // How far above its feet a fighter's head reaches, and the share of the view's height that the bars cover at
  // its top and that is kept free under the feet at its bottom.
  static constexpr float kFighterHeight = 5.6f;
  // That reach for one fighter: more for one drawn larger than life.
  static float HeightOf(Object& fighter);
  static constexpr float kTopShare = 0.13f;
  static constexpr float kBottomShare = 0.04f;
  // A fighter too tall for the plain view widens it, at most this much, so that the player keeps this share of the
  // view under its feet instead of the camera rising until the floor sinks to the bottom edge.
  static constexpr float kMostWiden = 1.5f;
  static constexpr float kWidenedFloorShare = 0.25f;
  static constexpr float kWidenPerSecond = 1.0f;
  // The width the view eases towards: 1 while everyone in view fits the plain view.
  float WantedWiden() const;

  void FixedUpdate() override;
  void Update() override;

 private:
  Sequence RenderZoom(float zoomDuration, float zoomAmount);
  // The view's half-height at a zoom, before any widening.
  float PlainHalfHeight(float zoomAmount) const;
  template <class Visit>
  void ForEachEnemyInView(Visit visit) const;

  Ref<Object> _defaultFocusTarget;
  // The farthest layer's pictures: their top, and their sides from the layer's own x.
  struct Backdrop {
    float top = 0, left = 0, right = 0, factor = 0;
    bool any = false;
  };
  const Backdrop& MeasuredBackdrop() const;
  // The arena whose backdrop was measured last, and what was found.
  mutable Ref<MapMain> measuredMap_;
  mutable Backdrop backdrop_;
  bool _isResetZoom = false;
  float _resetTime = 0;
  SequenceHandle zoomCoroutine_;
  Tween roll_;
};

}  // namespace rift
