#include "foundation/ui/an_transition.h"

#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/core/rect_transform.h"
#include "foundation/ui/ui_tween.h"
#include "foundation/ui/ui_utils.h"

namespace rift {

namespace {
Ref<AN_Transition> g_instance;
constexpr glm::vec2 kReference{1920, 1080};
// The bar starts this far left of its place at the reference width, just off the screen with its slanted edge.
constexpr float kBarTravel = 4250;
// How much wider than the screen the layers are, so the slanted bar ends never show while it covers.
constexpr float kOverhang = 3.5f;
// A fade-in layer outlives its fade by this much, so that the fade-out layer is up before it goes.
constexpr float kHandOver = 0.1f;
}  // namespace

void AN_Transition::Register(Type<AN_Transition>& type) {
  type.Field("canvasScaler", &AN_Transition::canvasScaler)
      .Field("blackBar", &AN_Transition::blackBar)
      .Event("FadeOutBlack", &AN_Transition::FadeOutBlack)
      .Event("FadeOutWhite", &AN_Transition::FadeOutWhite)
      .Event("FadeOutBlackBar", &AN_Transition::FadeOutBlackBar);
}
RIFT_REGISTER(AN_Transition, Component);

AN_Transition* AN_Transition::I() {
  if (!g_instance && Runtime::Exists()) g_instance = Runtime::Get().FindObjectOfType<AN_Transition>();
  return g_instance.get();
}

// Kept at once: created before the first scene loads, it must outlive that switch, which comes before its Start.
void AN_Transition::Awake() { Runtime::Get().DontDestroyOnLoad(&object()); }

void AN_Transition::Start() {
  AN_Transition* first = I();
  if (first && first != this) {
    Runtime::Get().Destroy(&object());
    return;
  }
  g_instance = this;
  // Every run opens on a white screen that fades out.
  speed = 1;
  FadeOutWhite();
}

glm::vec2 AN_Transition::GetScale() const {
  if (CanvasScaler* scaler = canvasScaler.get()) return scaler->referenceResolution;
  return kReference;
}

float AN_Transition::BarTravel() const {
  float width = GetScale().x;
  if (RectTransform* rect = object().GetComponent<RectTransform>()) width = std::max(width, rect->size().x);
  return kBarTravel * width / kReference.x;
}

Image* AN_Transition::CreateLayer(const char* name, glm::vec4 color, const std::shared_ptr<Sprite>& sprite) {
  Object* made = UIUtils::CreatImage(name, &object());
  auto* image = made->GetComponent<Image>();
  image->color = color;
  image->sprite = sprite;
  auto* rect = made->GetComponent<RectTransform>();
  // Centred and much wider than the screen: the bar's slanted ends stay outside while it covers.
  glm::vec2 canvas = GetScale();
  if (RectTransform* own = object().GetComponent<RectTransform>()) canvas = glm::max(canvas, own->size());
  rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
  rect->sizeDelta = {kOverhang * canvas.x, canvas.y};
  rect->anchoredPosition = {0, 0};
  return image;
}

void AN_Transition::FadeIn(const char* name, glm::vec4 color, float time, bool isFadeOut, const char* fadeOut) {
  speed = time;
  Image* layer = CreateLayer(name, {color.r, color.g, color.b, 0}, nullptr);
  FadeGraphic(layer, color.a, speed);
  StartSequence(DeleteAfter(Ref<Object>(&layer->object()), speed + kHandOver));
  if (isFadeOut) Invoke(fadeOut, speed + kHandOver);
}

void AN_Transition::FadeOut(const char* name, glm::vec4 color) {
  Image* layer = CreateLayer(name, color, nullptr);
  FadeGraphic(layer, 0.0f, speed);
  StartSequence(DeleteAfter(Ref<Object>(&layer->object()), speed));
}

void AN_Transition::FadeInBlack(float time, bool isFadeOut) {
  FadeIn("Black", {0, 0, 0, 1}, time, isFadeOut, "FadeOutBlack");
}
void AN_Transition::FadeOutBlack() { FadeOut("Black", {0, 0, 0, 1}); }
void AN_Transition::FadeInWhite(float time, bool isFadeOut) {
  FadeIn("White", {1, 1, 1, 1}, time, isFadeOut, "FadeOutWhite");
}
void AN_Transition::FadeOutWhite() { FadeOut("White", {1, 1, 1, 1}); }

void AN_Transition::SlideBar(RectTransform* rect, float from, float to) {
  rect->anchoredPosition.x = from;
  Ref<RectTransform> target(rect);
  // Whole units only: a bar edge between pixels shimmers on its way over the screen.
  Tween::Value(rect, from, to, speed, [target](float x) {
    if (RectTransform* r = target.get()) r->anchoredPosition.x = std::round(x);
  });
}

void AN_Transition::FadeInBlackBar(float time, bool isFadeOut) {
  speed = time;
  Image* bar = CreateLayer("BlackBar", {1, 1, 1, 1}, blackBar);
  RectTransform* rect = bar->object().GetComponent<RectTransform>();
  SlideBar(rect, -BarTravel(), 0);
  StartSequence(DeleteAfter(Ref<Object>(&bar->object()), speed + kHandOver));
  if (isFadeOut) Invoke("FadeOutBlackBar", speed + kHandOver);
}

void AN_Transition::FadeOutBlackBar() {
  Image* bar = CreateLayer("BlackBar", {1, 1, 1, 1}, blackBar);
  RectTransform* rect = bar->object().GetComponent<RectTransform>();
  SlideBar(rect, 0, BarTravel());
  StartSequence(DeleteAfter(Ref<Object>(&bar->object()), speed));
}

bool AN_Transition::IsWiping() const {
  if (IsInvoking("FadeOutBlackBar")) return true;
  for (const auto& layer : object().children())
    if (layer->name() == "BlackBar" && layer->activeSelf()) return true;
  return false;
}

Sequence AN_Transition::DeleteAfter(Ref<Object> obj, float delay) {
  co_await WaitSeconds{delay};
  if (Object* o = obj.get()) Runtime::Get().Destroy(o);
}

}  // namespace rift
