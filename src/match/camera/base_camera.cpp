/*
 * Moves a camera toward a focus target in fixed steps and sets its view size from a base zoom plus
 * a temporary punch. Awake prepares the screen factor and the post-processing texture, and it has
 * to run before ResetCameraBottomX, which turns the arena's walls into x limits with that factor.
 * FixedUpdate then moves the camera inside those limits and applies the size. Punches run as
 * sequences that write only shakeZoom, so the base zoom stays untouched and the next fixed step
 * picks the punch up.
 */
#include "match/camera/base_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/app/window.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/render_texture.h"
#include "fighter/body/base_fighter.h"
#include "foundation/global_data.h"
#include "foundation/host_services.h"
#include "foundation/utils.h"
#include "match/stage/map_main.h"

namespace rift {

RIFT_REGISTER(BaseCamera, Component);

void BaseCamera::Register(Type<BaseCamera>& type) {
  type.Field("PostProcessingCamera", &BaseCamera::PostProcessingCamera)
      .Field("defaultRTwidth", &BaseCamera::defaultRTwidth)
      .Field("shakeZoom", &BaseCamera::shakeZoom)
      .Field("isAllowIgnoreBottomX", &BaseCamera::isAllowIgnoreBottomX)
      .Field("transitionSpeed", &BaseCamera::transitionSpeed)
      .Field("currentfocusTarget", &BaseCamera::currentfocusTarget)
      .Field("isAllowFollowYPos", &BaseCamera::isAllowFollowYPos)
      .Field("foucusOffset", &BaseCamera::foucusOffset)
      .Field("isDyDirect", &BaseCamera::isDyDirect)
      .Field("directDistance", &BaseCamera::directDistance);
}

// The stored limits belong to the plain view, so a widened one gives up its extra half-width on
// both sides. With limits 20 and -20, a reach of 12 and a widening of 1.5, narrow is 6 and the
// result is 14 and -14.
glm::vec2 BaseCamera::CameraBottomX() const {
  if (isAllowIgnoreBottomX) return {kOpenLimit, -kOpenLimit};
  const float narrow = _bottomReach * (_viewWiden - 1);
  return {_CameraBottomX.x - narrow, _CameraBottomX.y + narrow};
}

Camera* BaseCamera::mainCamera() const { return GetComponent<Camera>(); }

// Each source is used only if the one before gave no positive size, which also keeps the division
// away from a zero height.
float BaseCamera::ScreenAspect() {
  glm::vec2 size{0, 0};
  if (auto& host = HostServices::Get(); host.screenSize) size = host.screenSize();
  if ((size.x <= 0 || size.y <= 0) && Window::Current()) size = Window::Current()->drawableSize();
  if (size.x <= 0 || size.y <= 0) size = GlobalData::GetDefaultScreenSize();
  return size.x / size.y;
}

float BaseCamera::ClampToLimits(float x, glm::vec2 limits) {
  float left = limits.y, right = limits.x;
  // std::clamp is undefined when its lower bound exceeds the upper, so crossed limits are handled
  // first: left 4 and right -2 give 1.
  if (left > right) return (left + right) * 0.5f;
  return std::clamp(x, left, right);
}

float BaseCamera::ShakeStrength() {
  // Without the hub (a bare fight) shake runs at full strength.
  GlobalData* hub = GlobalData::I();
  return hub && hub->config ? hub->config->fightShakeValue : 1.0f;
}

void BaseCamera::Awake() {
  BottomRatio = GlobalData::GetDefaultScreenSize().y * ScreenAspect() / 1280.0f;
  if (mainCamera())
    SetUpRenderTexture();
  else
    _zoom = defaultZoom;
}

void BaseCamera::SetUpRenderTexture() {
  Camera* main = mainCamera();
  if (!PostProcessingCamera) Log::Error("后处理摄像机未绑定，请手动绑定！");
  _zoom = main->orthographicSize;
  float e = ScreenAspect();
  int width = std::max(1, defaultRTwidth);
  int height = std::max(1, static_cast<int>(600.0f / e));
  float d = static_cast<float>(width) / static_cast<float>(height);
  // Fits the texture's shape into the screen without stretching: bars at the sides when it is
  // narrower, above and below when it is wider. A ratio of 1 on a screen of 2 gives x 0.25 and
  // width 0.5.
  glm::vec4 viewport = d <= e ? glm::vec4((1 - d / e) * 0.5f, 0, d / e, 1) : glm::vec4(0, (1 - e / d) * 0.5f, 1, e / d);
  if (RenderTexture::SupportsFormat(PixelFormat::RGBA16F)) {
    rt = RenderTexture::Create(width, height, PixelFormat::RGBA16F);
  } else {
    // A run that draws nothing has no device to fall short; only a real one is worth the warning.
    if (Gpu::Available()) Log::Warning("手机不支持ARGBHalf，已降级为ARGB32，虚化高光可能受影响");
    rt = RenderTexture::Create(width, height, PixelFormat::RGBA8);
  }
  if (!rt) Log::Error("rt未装载");
  if (Camera* post = PostProcessingCamera.get()) {
    post->rect = viewport;
    post->targetTexture = rt;
    post->orthographicSize = main->orthographicSize;
  }
}

void BaseCamera::OnDestroy() {
  // Detaches the texture before its release, so the second camera doesn't go on drawing into it.
  if (Camera* post = PostProcessingCamera.get()) post->targetTexture = nullptr;
  if (rt) rt->Release();
}

void BaseCamera::InitialCamera() { ResetCameraBottomX(); }

void BaseCamera::ResetCameraBottomX() {
  MapMain* map = MapMain::I();
  Camera* main = mainCamera();
  if (!map || !main) return;
  // Dividing by the widening brings the reach back to the plain view; CameraBottomX() applies the
  // widening itself and would otherwise count it twice.
  float reach = main->orthographicSize / _viewWiden * BottomRatio * main->rect.z;
  _bottomReach = reach;
  _CameraBottomX = {map->Map_RightBottom - reach + map->CameraBottomOffsetX.x + 6,
                    map->Map_LeftBottom + reach + map->CameraBottomOffsetX.y - 6};
}

void BaseCamera::RenderCameraZoom() {
  if (Camera* main = mainCamera()) {
    main->orthographicSize = shakeZoom + _zoom;
    if (Camera* post = PostProcessingCamera.get()) post->orthographicSize = main->orthographicSize;
  }
}

void BaseCamera::SetFocusTarget(Object* target, bool isDirect) {
  currentfocusTarget = target;
  isDyDirect = isDirect;
}

void BaseCamera::RenderCamera(Object* target, bool IsDirect) {
  if (!target) return;
  float dt = TimeState::kStep;
  glm::vec3 at = target->WorldPosition();
  float aimX = at.x;
  if (IsDirect) {
    if (auto* fighter = target->GetComponent<BaseFighter>())
      aimX += directDistance * static_cast<float>(fighter->direct());
    else
      aimX += target->localScale.x * directDistance;
  }
  glm::vec2 limits = CameraBottomX();
  float aimY = RestingY();
  if (Object* focus = currentfocusTarget.get()) {
    aimX += foucusOffset.x;
    if (isAllowFollowYPos) aimY = focus->WorldPosition().y + foucusOffset.y;
  }
  Object& self = object();
  glm::vec3 pos = self.WorldPosition();
  // Clamped after the lead and the focus offset are added, so neither can push the goal past the
  // limits. The height has no such bound.
  float goalX = ClampToLimits(aimX, limits);
  if (transitionSpeed > 0) {
    float step = transitionSpeed * dt;
    float distance = std::abs(goalX - pos.x);
    // The horizontal step shrinks within 10 units of the goal, so the camera slows as it arrives:
    // at 5 units away it is half the full step.
    pos.x = Utils::Num_Attract(goalX, pos.x, std::min(step, step * distance / 10.0f));
    pos.y = Utils::Num_Attract(aimY, pos.y, step);
  } else if (transitionSpeed < 0) {
    pos.x = goalX;
    pos.y = aimY;
  } else {
    return;
  }
  self.SetWorldPosition(pos);
}

void BaseCamera::FixedUpdate() {
  if (Object* focus = currentfocusTarget.get()) RenderCamera(focus, isDyDirect);
  RenderCameraZoom();
}

// Raises shakeZoom to its peak in the first half and back to 0 in the second. At zoom 8.5, an
// amount of 0.1 over 0.4 seconds adds 0.85 after 0.2 seconds. The peak is fixed at the start, so a
// later SetZoom doesn't change it.
Sequence BaseCamera::RenderShakeZoom(float zoomDuration, float amount) {
  float half = zoomDuration / 2;
  float peak = _zoom * amount;
  float t = 0;
  while (t < half) {
    shakeZoom = peak * std::clamp(t / half, 0.0f, 1.0f);
    t += Runtime::Get().time.deltaTime;
    co_await WaitFrame{};
  }
  shakeZoom = peak;
  t = 0;
  while (t < half) {
    shakeZoom = peak - std::clamp(t / half, 0.0f, 1.0f) * peak;
    t += Runtime::Get().time.deltaTime;
    co_await WaitFrame{};
  }
  // The loop can end before its last value reaches 0; without this a remainder would stay in the
  // view size.
  shakeZoom = 0;
}

void BaseCamera::ShakeZoom(float zoomDuration, float zoomAmount) {
  float strength = ShakeStrength();
  if (strength <= 0) return;
  StartSequence(RenderShakeZoom(zoomDuration, zoomAmount * strength));
}

void BaseCamera::ShakeZoomLoop(float zoomDuration, float zoomAmount, int time) {
  float strength = ShakeStrength();
  if (strength <= 0 || time <= 0) return;
  // The values go in as parameters because a coroutine keeps copies of those, while captures would
  // die with the temporary lambda at the first suspension.
  StartSequence([](BaseCamera* self, float duration, float amount, int count) -> Sequence {
    for (int i = 0; i < count; ++i) co_await self->RenderShakeZoom(duration, amount);
  }(this, zoomDuration, zoomAmount * strength, time));
}

}  // namespace rift
