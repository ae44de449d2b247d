// The general fight camera: a follow step toward a focus target inside x limits taken from the arena, the view
// size with its zoom punches, and the render texture that a second camera draws into for post-processing.
#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class Camera;
class RenderTexture;

class BaseCamera : public Component {
 public:
  static void Register(Type<BaseCamera>& type);

  static constexpr float defaultZoom = 8.5f;
  // A limit this far out counts as no limit.
  static constexpr float kOpenLimit = 999.0f;

  // Draws into `rt`; its view size always follows the main camera's.
  Ref<Camera> PostProcessingCamera;
  std::shared_ptr<RenderTexture> rt;
  int defaultRTwidth = 600;
  // Extra view size added by zoom punches.
  float shakeZoom = 0;
  bool isAllowIgnoreBottomX = false;
  // Horizontal screen factor: the design width of 1280 at the design height, against the real screen.
  float BottomRatio = 1.5f;
  // Units per second; negative jumps to the target, 0 holds a focused camera still.
  float transitionSpeed = 15;
  // The followed object; none gives the midpoint view of both fighters.
  Ref<Object> currentfocusTarget;
  bool isAllowFollowYPos = false;
  glm::vec2 foucusOffset{0, 0};
  // Lead ahead of the target in its facing direction.
  bool isDyDirect = false;
  float directDistance = 8;

  float zoom() const { return _zoom; }
  void SetZoom(float value) { _zoom = value; }
  // x = right limit (largest camera x), y = left limit (smallest camera x); open while the limits are ignored.
  // A widened view keeps its wider edges inside the arena too.
  glm::vec2 CameraBottomX() const;
  // How much wider than its zoom asks the view is drawn (1 for the plain view).
  float viewWiden() const { return _viewWiden; }
  void SetCameraBottomX(glm::vec2 limits) { _CameraBottomX = limits; }

  // The camera on this object, the one that draws the fight.
  Camera* mainCamera() const;

  virtual void InitialCamera();
  virtual void RenderCameraZoom();
  // The height the camera settles at while it follows no target's height; 0 for the plain camera.
  virtual float RestingY() const { return 0; }

  void SetFocusTarget(Object* target, bool isDirect);
  // The x limits from the shown arena's walls at the current view size.
  void ResetCameraBottomX();
  // One zoom punch, or `time` punches in a row; only while screen shake is on, scaled by its strength.
  void ShakeZoom(float zoomDuration, float zoomAmount);
  void ShakeZoomLoop(float zoomDuration, float zoomAmount, int time);
  // One follow step toward the target.
  void RenderCamera(Object* target, bool IsDirect);

  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 protected:
  // The screen's width over its height.
  static float ScreenAspect();
  // Keeps x inside the limits; an arena narrower than the view keeps the camera halfway between them.
  static float ClampToLimits(float x, glm::vec2 limits);
  static float ShakeStrength();
  Sequence RenderShakeZoom(float zoomDuration, float amount);
  void SetUpRenderTexture();

  float _zoom = defaultZoom;
  glm::vec2 _CameraBottomX{kOpenLimit, -kOpenLimit};
  // The half-width the limits were measured with, at the plain view's size.
  float _bottomReach = 0;
  float _viewWiden = 1;
};

}  // namespace rift
