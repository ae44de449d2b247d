#include "match/camera/camera_ctrl.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/body/base_fighter.h"
#include "fighter/fighter_main.h"
#include "foundation/utils.h"
#include "match/game_ctrl.h"
#include "match/game_mode.h"
#include "match/sound/video_player_list.h"
#include "match/stage/map_main.h"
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
    pos.y = Utils::Num_Attract(RestingY(), pos.y, step);
  } else {
    pos.x = ClampToLimits(MidPoint, limits);
    pos.y = RestingY();
  }
  self.SetWorldPosition(pos);
}

float CameraCtrl::StageTop() const {
  MapMain* map = MapMain::I();
  if (!map) return 0;
  if (measuredMap_.get() == map) return stageTop_;
  measuredMap_ = map;
  // The farthest layer is the one that moves most with the camera.
  Object* backdrop = nullptr;
  float farthest = -1e9f;
  for (size_t i = 0; i < map->Lays.size(); ++i)
    if (Object* layer = map->Lays[i].get(); layer && map->LayerFactor(i) > farthest) {
      farthest = map->LayerFactor(i);
      backdrop = layer;
    }
  stageTop_ = 0;
  if (!backdrop) return stageTop_;
  std::vector<SpriteRenderer*> pictures;
  backdrop->GetComponentsInChildren(pictures, true);
  bool any = false;
  for (SpriteRenderer* r : pictures) {
    glm::vec4 b = r->LocalBounds();
    if (b.w <= b.y) continue;
    float scale = r->object().WorldScale2().y;
    float top = r->object().WorldPosition().y + std::max(b.y * scale, b.w * scale);
    stageTop_ = any ? std::max(stageTop_, top) : top;
    any = true;
  }
  return stageTop_;
}

float CameraCtrl::HeightOf(Object& fighter) {
  // A giant is his drawing scaled up: the head reaches as far above the feet as the drawing is tall.
  Object* body = &fighter;
  if (auto* shell = fighter.GetComponent<BaseFighter>(); shell && shell->FighterObject)
    body = shell->FighterObject.get();
  const Object* drawing = body->Find("Sprite");
  return kFighterHeight * (drawing ? std::max(1.0f, std::abs(drawing->WorldScale2().y)) : 1.0f);
}

float CameraCtrl::RestingY() const {
  Camera* main = mainCamera();
  if (!main) return 0;
  float half = main->orthographicSize;
  float head = -1e9f, feet = 1e9f;
  for (const Ref<Object>& leader : {P1Fighter, P2Fighter})
    if (Object* f = leader.get()) {
      float y = f->WorldPosition().y;
      head = std::max(head, y + HeightOf(*f));
      feet = std::min(feet, y);
    }
  if (feet > head) return 0;
  // A wave fight follows the player alone: the enemies in view keep their heads under the bars too.
  if (!P2Fighter)
    if (GameCtrl* game = GameCtrl::I()) {
      const float x = object().WorldPosition().x, halfWidth = half * main->aspect();
      for (const Ref<BaseFighter>& other : game->FighterList)
        if (BaseFighter* f = other.get(); f && std::abs(f->object().WorldPosition().x - x) < halfWidth)
          head = std::max(head, f->object().WorldPosition().y + HeightOf(f->object()));
    }
  float rise = head + 2 * half * kTopShare - half;
  rise = std::min(rise, feet - 2 * half * kBottomShare + half);
  rise = std::min(rise, StageTop() - half);
  return std::max(0.0f, rise);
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
