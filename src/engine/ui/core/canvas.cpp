/*
 * Fits root canvases to the window and decides the order in which canvases draw. The stored screen
 * size goes through CanvasScaler to give pixels per canvas unit; UpdateRootTransform then writes
 * that scale and the matching size into the object and its RectTransform, from which layout and
 * screen mapping follow. OnEnable and OnDisable keep a shared list of enabled canvases, and
 * DrawOrder filters and sorts it. The screen size and the serial counter are shared by all
 * canvases.
 */
#include "engine/ui/core/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/core/ui_renderer.h"

namespace rift {
namespace {

glm::ivec2 gScreenSize{1920, 1080};
long gEnableSerial = 0;

std::vector<Ref<Canvas>>& Enabled() {
  static std::vector<Ref<Canvas>> canvases;
  return canvases;
}

}  // namespace

void Canvas::Register(Type<Canvas>& type) {
  type.Field("sortingOrder", &Canvas::sortingOrder)
      .Field("overrideSorting", &Canvas::overrideSorting)
      .Field("renderMode", &Canvas::renderMode)
      .Field("worldCamera", &Canvas::worldCamera);
}

// The root's mode and camera decide, even for a nested canvas whose own fields differ. The walk
// upwards passes over nested canvases until it meets the root.
const Camera* Canvas::drawingCamera() const {
  const Canvas* root = isRootCanvas() ? this : nullptr;
  for (const Object* o = object().parent(); !root && o; o = o->parent())
    if (const Canvas* c = o->GetComponent<Canvas>(); c && c->isRootCanvas()) root = c;
  if (!root || root->renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
  const Camera* camera = root->worldCamera.get();
  if (!camera || !camera->isActiveAndEnabled() || camera->targetTexture) return nullptr;
  return camera;
}
RIFT_REGISTER(Canvas, Component);

void CanvasScaler::Register(Type<CanvasScaler>& type) {
  type.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .Field("scaleFactor", &CanvasScaler::scaleFactor);
}
RIFT_REGISTER(CanvasScaler, Component);

float CanvasScaler::ScaleFactorFor(glm::vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  // A zero or negative size would make the division or the logarithms below meaningless, so the
  // scale falls back to 1.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
  // A 1440x1080 screen with a 1920x1080 reference gives ratios 0.75 and 1: Expand picks 0.75,
  // Shrink picks 1.
  glm::vec2 ratio = screen / referenceResolution;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::Shrink:
      return std::max(ratio.x, ratio.y);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blend in log space, so that halfway between doubling and halving is no change.
  float w = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // With ratios 0.75 and 1 and w = 0.5 this gives about 0.866, the geometric mean, not the plain
  // average 0.875.
  return std::exp2(std::log2(ratio.x) * (1 - w) + std::log2(ratio.y) * w);
}

glm::ivec2 Canvas::screenSize() { return gScreenSize; }
// A 0x0 size is stored as 1x1, which keeps the screen ratios above zero.
void Canvas::SetScreenSize(glm::ivec2 size) { gScreenSize = glm::max(size, glm::ivec2(1)); }

bool Canvas::isRootCanvas() const {
  for (Object* o = object().parent(); o; o = o->parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

float Canvas::scaleFactor() const {
  // The search starts on this object, which holds a canvas, so the result is not null.
  if (!isRootCanvas()) return RootCanvasOf(object())->scaleFactor();
  auto* scaler = GetComponent<CanvasScaler>();
  return scaler ? scaler->ScaleFactorFor(glm::vec2(gScreenSize)) : 1.0f;
}

glm::vec2 Canvas::size() const {
  if (!isRootCanvas()) return rectTransform() ? rectTransform()->size() : glm::vec2(0.0f);
  return glm::vec2(gScreenSize) / scaleFactor();
}

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

void Canvas::UpdateRootTransform() {
  if (!isRootCanvas()) return;
  auto* rt = rectTransform();
  if (!rt) rt = object().AddComponent<RectTransform>();
  float scale = scaleFactor();
  rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.5f);
  // Size is in canvas units but position in pixels: at 3840x2160 with scale 2 the size is
  // 1920x1080 and the centre (1920, 1080).
  rt->sizeDelta = glm::vec2(gScreenSize) / scale;
  rt->anchoredPosition = glm::vec2(gScreenSize) * 0.5f;
  Object& o = object();
  o.localRotation = 0;
  o.localScale = glm::vec3(scale, scale, 1.0f);
  rt->SyncTransform();
}

void Canvas::Awake() {
  if (!rectTransform()) object().AddComponent<RectTransform>();
  UpdateRootTransform();
}

void Canvas::OnEnable() {
  // Enabling again takes a new serial, so the canvas moves behind its equals in the list and draws
  // after them.
  enableSerial_ = ++gEnableSerial;
  Enabled().push_back(Ref<Canvas>(this));
  UpdateRootTransform();
  if (isRootCanvas()) UiRenderer::Install();
}

void Canvas::OnDisable() {
  auto& list = Enabled();
  std::erase_if(list, [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

std::vector<Canvas*> Canvas::DrawOrder() {
  auto& list = Enabled();
  // Expired references go first, because the loop below dereferences each entry.
  std::erase_if(list, [](const Ref<Canvas>& c) { return !c; });
  std::vector<Canvas*> out;
  for (auto& c : list)
    if (c->isActiveAndEnabled() && c->drawsSeparately()) out.push_back(c.get());
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->enableSerial_ < b->enableSerial_;
  });
  return out;
}

}  // namespace rift
