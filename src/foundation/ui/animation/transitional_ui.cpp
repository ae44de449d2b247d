/*
 * Runs a panel from entrance to removal. Awake records the resting position and scale, starts the
 * entrance and wires the exit button; Exit then starts a sequence that plays the way out, waits
 * for it and destroys the target. Slides are measured from the recorded position. Without a
 * RectTransform both animations are skipped, but the removal still happens.
 */
#include "foundation/ui/animation/transitional_ui.h"

#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"

namespace rift {

void TransitionalUI::Register(Type<TransitionalUI>& type) {
  type.Field("rect", &TransitionalUI::rect)
      .Field("enterType", &TransitionalUI::enterType)
      .Field("exitType", &TransitionalUI::exitType)
      .Field("transitionTime", &TransitionalUI::transitionTime)
      .Field("exitButton", &TransitionalUI::exitButton)
      .Field("exitDestroyObj", &TransitionalUI::exitDestroyObj)
      .Event("Exit", &TransitionalUI::Exit);
}
RIFT_REGISTER(TransitionalUI, Component);

void TransitionalUI::Awake() {
  if (!rect) rect = object().GetComponent<RectTransform>();
  // Has to come before DOEnter, which shrinks or moves the panel: read afterwards, the rest state
  // would be a zero scale or a place off the screen.
  if (RectTransform* r = rect.get()) {
    home_ = r->anchoredPosition;
    homeScale_ = r->object().localScale;
  }
  DOEnter();
  // Exit is virtual, so the button runs a derived class's override.
  if (Button* b = exitButton.get()) b->onClick.AddListener([this] { Exit(); }, this);
}

glm::vec2 TransitionalUI::Offset(int side) const {
  Canvas* canvas = RootCanvasOf(rect ? rect->object() : object());
  glm::vec2 screen = canvas ? canvas->size() : glm::vec2(1920, 1080);
  switch (side) {
    case kTop:
      return {0, screen.y};
    case kBottom:
      return {0, -screen.y};
    case kRight:
      return {screen.x, 0};
    case kLeft:
      return {-screen.x, 0};
    default:
      return {0, 0};
  }
}

void TransitionalUI::DOEnter() {
  RectTransform* r = rect.get();
  if (!r) return;
  if (enterType == kScale) {
    r->object().localScale = glm::vec3(0);
    Tween::Scale(&r->object(), homeScale_, transitionTime);
  } else if (enterType >= kTop && enterType <= kLeft) {
    Ref<RectTransform> target(r);
    glm::vec2 from = home_ + Offset(enterType);
    r->anchoredPosition = from;
    Tween::Value(r, from, home_, transitionTime, [target](glm::vec2 p) {
      if (target) target->anchoredPosition = p;
    });
  }
}

void TransitionalUI::DOExit() {
  RectTransform* r = rect.get();
  if (!r) return;
  if (exitType == kScale) {
    Tween::Scale(&r->object(), glm::vec3(0), transitionTime);
  } else if (exitType >= kTop && exitType <= kLeft) {
    Ref<RectTransform> target(r);
    // Starts from where the panel is now rather than from home_, so a panel that has been moved
    // leaves without a jump.
    Tween::Value(r, r->anchoredPosition, home_ + Offset(exitType), transitionTime, [target](glm::vec2 p) {
      if (target) target->anchoredPosition = p;
    });
  }
}

void TransitionalUI::Exit() {
  if (exiting_) return;
  // Set before OnExit runs, so an Exit called from inside that callback returns at once.
  exiting_ = true;
  if (Button* b = exitButton.get()) b->object().SetActive(false);
  if (OnExit) OnExit();
  StartSequence(RenderExit());
}

Sequence TransitionalUI::RenderExit() {
  DOExit();
  // The same length as the exit tween, so the removal does not cut the animation short.
  co_await WaitSeconds{transitionTime};
  Object* target = exitDestroyObj ? exitDestroyObj.get() : &object();
  Runtime::Get().Destroy(target);
}

}  // namespace rift
