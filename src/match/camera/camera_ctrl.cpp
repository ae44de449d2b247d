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
  roll_.Kill();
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

void CameraCtrl::SetCameraRotation(float degrees, float duration) {
  roll_.Kill();
  if (duration <= 0) {
    object().localRotation = degrees;
    return;
  }
  roll_ = Tween::Rotate(&object(), degrees, duration).SetEase(Ease::OutQuad);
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

float CameraCtrl::PlainHalfHeight(float zoomAmount) const {
  Camera* main = mainCamera();
  if (!main) return zoomAmount;
  float s = FOVWidth * 0.5f / main->aspect() / defaultZoom;
  return std::max(s, 1.0f) * zoomAmount;
}

void CameraCtrl::RenderCameraZoom() {
  Camera* main = mainCamera();
  if (!main) return;
  main->orthographicSize = PlainHalfHeight(shakeZoom + zoom()) * _viewWiden;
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

const CameraCtrl::Backdrop& CameraCtrl::MeasuredBackdrop() const {
  MapMain* map = MapMain::I();
  if (!map) {
    backdrop_ = {};
    measuredMap_ = nullptr;
    return backdrop_;
  }
  if (measuredMap_.get() == map) return backdrop_;
  measuredMap_ = map;
  backdrop_ = {};
  // The farthest layer is the one that moves most with the camera.
  Object* layer = nullptr;
  float farthest = -1e9f;
  for (size_t i = 0; i < map->Lays.size(); ++i)
    if (Object* l = map->Lays[i].get(); l && map->LayerFactor(i) > farthest) {
      farthest = map->LayerFactor(i);
      layer = l;
    }
  if (!layer) return backdrop_;
  backdrop_.factor = farthest;
  std::vector<SpriteRenderer*> pictures;
  layer->GetComponentsInChildren(pictures, true);
  const float layerX = layer->WorldPosition().x;
  for (SpriteRenderer* r : pictures) {
    glm::vec4 b = r->LocalBounds();
    if (b.w <= b.y) continue;
    glm::vec2 scale = r->object().WorldScale2();
    glm::vec3 at = r->object().WorldPosition();
    float top = at.y + std::max(b.y * scale.y, b.w * scale.y);
    float left = at.x - layerX + std::min(b.x * scale.x, b.z * scale.x);
    float right = at.x - layerX + std::max(b.x * scale.x, b.z * scale.x);
    if (!backdrop_.any) backdrop_ = {top, left, right, farthest, true};
    backdrop_.top = std::max(backdrop_.top, top);
    backdrop_.left = std::min(backdrop_.left, left);
    backdrop_.right = std::max(backdrop_.right, right);
  }
  return backdrop_;
}

float CameraCtrl::StageTop() const { return MeasuredBackdrop().top; }

float CameraCtrl::BackdropHalfWidth() const {
  // The backdrop trails the camera by its layer's factor, so it covers less of the view the farther the camera
  // goes from the arena's middle: the narrowest cover between the camera's limits is what the view may show.
  const Backdrop& sky = MeasuredBackdrop();
  if (!sky.any) return kOpenLimit;
  auto coverAt = [&](float x) {
    float lag = (1 - sky.factor) * x;
    return std::min(sky.right - lag, lag - sky.left);
  };
  float left = _CameraBottomX.y, right = _CameraBottomX.x;
  if (left > right || std::abs(left) >= kOpenLimit || std::abs(right) >= kOpenLimit)
    return coverAt(object().WorldPosition().x);
  return std::min(coverAt(left), coverAt(right));
}

float CameraCtrl::HeightOf(Object& fighter) {
  // A giant is his drawing scaled up: the head reaches as far above the feet as the drawing is tall.
  Object* body = &fighter;
  if (auto* shell = fighter.GetComponent<BaseFighter>(); shell && shell->FighterObject)
    body = shell->FighterObject.get();
  const Object* drawing = body->Find("Sprite");
  return kFighterHeight * (drawing ? std::max(1.0f, std::abs(drawing->WorldScale2().y)) : 1.0f);
}

template <class Visit>
void CameraCtrl::ForEachEnemyInView(Visit visit) const {
  // A wave fight follows the player alone; the enemies it sends stand in the list of the fight's fighters.
  Camera* main = mainCamera();
  GameCtrl* game = GameCtrl::I();
  if (P2Fighter || !main || !game) return;
  const float x = object().WorldPosition().x, halfWidth = main->orthographicSize * main->aspect();
  for (const Ref<BaseFighter>& other : game->FighterList)
    if (BaseFighter* f = other.get(); f && std::abs(f->object().WorldPosition().x - x) < halfWidth) visit(f->object());
}

float CameraCtrl::WantedWiden() const {
  float tallest = 0;
  for (const Ref<Object>& leader : {P1Fighter, P2Fighter})
    if (Object* f = leader.get()) tallest = std::max(tallest, HeightOf(*f));
  ForEachEnemyInView([&](Object& f) { tallest = std::max(tallest, HeightOf(f)); });
  // The view that holds the tallest one standing on the floor, its head under the bars and the floor still well
  // above the bottom edge; past the widest view the camera rises for the rest, as it does for a leap.
  // The widest view is also bounded by the backdrop, which must still fill it to the sides and above.
  Camera* main = mainCamera();
  const float plain = PlainHalfHeight(zoom());
  if (!main || plain <= 0) return 1;
  const float needed = tallest / (2 * (1 - kTopShare - kWidenedFloorShare));
  float most = std::min(kMostWiden, BackdropHalfWidth() / (plain * main->aspect()));
  if (MeasuredBackdrop().any) most = std::min(most, StageTop() / plain);
  return std::clamp(needed / plain, 1.0f, std::max(1.0f, most));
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
  // The enemies in view keep their heads under the bars too.
  ForEachEnemyInView([&](Object& f) { head = std::max(head, f.WorldPosition().y + HeightOf(f)); });
  float rise = head + 2 * half * kTopShare - half;
  rise = std::min(rise, feet - 2 * half * kBottomShare + half);
  rise = std::min(rise, StageTop() - half);
  return std::max(0.0f, rise);
}

void CameraCtrl::FixedUpdate() {
  _viewWiden = Utils::Num_Attract(WantedWiden(), _viewWiden, kWidenPerSecond * TimeState::kStep);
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
