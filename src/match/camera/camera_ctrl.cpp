#include "match/camera/camera_ctrl.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "fighter/fighter_main.h"
#include "foundation/utils.h"
#include "match/game_ctrl.h"
#include "match/game_mode.h"
#include "match/sound/video_player_list.h"
#include "match/team_vo.h"

namespace rift {

RIFT_REGISTER(CameraCtrl, BaseCamera);

void CameraCtrl::Register(Type<CameraCtrl>& type) {
  type.Field("FOVWidth", &CameraCtrl::FOVWidth)
      .Field("P1Fighter", &CameraCtrl::P1Fighter)
      .Field("P2Fighter", &CameraCtrl::P2Fighter)
      .Field("overlayCamera", &CameraCtrl::overlayCamera)
      .Field("videoPlayerList", &CameraCtrl::videoPlayerList);
}

CameraCtrl* CameraCtrl::I() {
  static Ref<CameraCtrl> cached;
  if (!cached && Runtime::Exists()) cached = Runtime::Get().FindObjectOfType<CameraCtrl>();
  return cached.get();
}

void CameraCtrl::InitialCamera(Object* defaultFocusTarget, Object* transform1, Object* transform2) {
  ResetCameraBottomX();
  _defaultFocusTarget = defaultFocusTarget;
  InitialTarget(transform1, transform2);
}

void CameraCtrl::InitialTarget(Object* transform1, Object* transform2) {
  P1Fighter = transform1;
  P2Fighter = transform2;
  SetDefaultFocus();
}

void CameraCtrl::SetDefaultFocus() {
  _isResetZoom = false;
  isAllowIgnoreBottomX = false;
  isAllowFollowYPos = false;
  transitionSpeed = 15;
  SetZoom(defaultZoom);
  foucusOffset = {0, 0};
  object().localRotation = 0;
  if (GameMode::IsNetworkMode()) {
    // Each device follows its own player; until the room's players are known that is side "P1".
    SetFocusTarget(P1Fighter.get(), true);
  } else if (GameMode::IsVsCPU()) {
    SetFocusTarget(P1Fighter.get(), true);
  } else if (GameMode::IsVsPeople() || !_defaultFocusTarget) {
    SetFocusTarget(nullptr, false);
  } else {
    SetFocusTarget(_defaultFocusTarget.get(), true);
  }
}

void CameraCtrl::SetDefaultFocusTeam(std::string_view id) {
  GameCtrl* game = GameCtrl::I();
  TeamVO* team = game ? game->GetTeam(id) : nullptr;
  if (BaseFighter* leader = team ? team->Leader() : nullptr) _defaultFocusTarget = leader->gameObject();
}

void CameraCtrl::ZoomCamera(float zoomDuration, float zoomAmount, float displayTimeMax) {
  zoomCoroutine_.Stop();
  zoomCoroutine_ = StartSequence(RenderZoom(zoomDuration, zoomAmount));
  _isResetZoom = true;
  _resetTime = std::max(_resetTime, zoomDuration + displayTimeMax);
}

void CameraCtrl::RestoreZoom(float zoomDuration) { StartSequence(RenderZoom(zoomDuration, defaultZoom)); }

Sequence CameraCtrl::RenderZoom(float zoomDuration, float zoomAmount) {
  float from = zoom();
  float t = 0;
  while (t < zoomDuration) {
    SetZoom(from + std::clamp(t / zoomDuration, 0.0f, 1.0f) * (zoomAmount - from));
    t += Runtime::Get().time.deltaTime;
    co_await WaitFrame{};
  }
  SetZoom(zoomAmount);
}

void CameraCtrl::RenderCameraZoom() {
  Camera* main = mainCamera();
  if (!main) return;
  float s = FOVWidth * 0.5f / main->aspect() / defaultZoom;
  main->orthographicSize = std::max(s, 1.0f) * (shakeZoom + zoom());
  if (Camera* post = PostProcessingCamera.get()) post->orthographicSize = main->orthographicSize;
}

void CameraCtrl::RenderDefaultCamera() {
  Object* p1 = P1Fighter.get();
  Object* p2 = P2Fighter.get();
  if (!p1 || !p2) return;
  MidPoint = (p1->WorldPosition().x + p2->WorldPosition().x) * 0.5f;
  glm::vec2 limits = CameraBottomX();
  Object& self = object();
  glm::vec3 pos = self.WorldPosition();
  if (transitionSpeed >= 0) {
    float step = transitionSpeed * TimeState::kStep;
    pos.x = ClampToLimits(Utils::Num_Attract(MidPoint, pos.x, step), limits);
    pos.y = Utils::Num_Attract(0, pos.y, step);
  } else {
    pos.x = ClampToLimits(MidPoint, limits);
    pos.y = 0;
  }
  self.SetWorldPosition(pos);
}

void CameraCtrl::FixedUpdate() {
  BaseCamera::FixedUpdate();
  if (Object* focus = currentfocusTarget.get())
    RenderCamera(focus, isDyDirect);
  else
    RenderDefaultCamera();
}

void CameraCtrl::Update() {
  if (Camera* overlay = overlayCamera.get())
    if (Camera* main = mainCamera()) overlay->orthographicSize = main->orthographicSize;
  _resetTime = std::max(0.0f, _resetTime - Runtime::Get().time.deltaTime);
  if (_resetTime == 0 && _isResetZoom) {
    _isResetZoom = false;
    SetDefaultFocus();
  }
}

}  // namespace rift
