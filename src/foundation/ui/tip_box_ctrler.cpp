/*
 * Runs a dialog from opening to removal: Awake grows it from nothing, InitialTipBoxButton makes
 * and connects its buttons, and Destroy or DestroyAtOnce ends it. The flag closing_ is set once
 * and never cleared, and it turns guarded actions, Escape and a repeated Destroy into no-ops.
 * InitialTipBoxButton is meant to be called once per box, as each call adds more buttons and
 * listeners.
 */
#include "foundation/ui/tip_box_ctrler.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/text.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "foundation/ui/widgets/escape_layer.h"

namespace rift {

namespace {
constexpr float kOpenSeconds = 0.25f;
constexpr float kCloseSeconds = 0.5f;
constexpr float kButtonScale = 1.3f;
}  // namespace

void TipBoxCtrler::Register(Type<TipBoxCtrler>& type) {
  type.Field("buttonTemplate", &TipBoxCtrler::buttonTemplate)
      .Field("textMesh", &TipBoxCtrler::textMesh)
      .Event("Destroy", &TipBoxCtrler::Destroy)
      .Event("Escape", &TipBoxCtrler::Escape);
}
RIFT_REGISTER(TipBoxCtrler, Component);

void TipBoxCtrler::Awake() {
  // Opens on real time, so that a box asked for from the pause menu opens while the game stands still.
  Object& o = object();
  // The full scale must be saved before it is zeroed, since it is the tween's target. Only x and y
  // grow; z keeps its value.
  glm::vec3 full = o.localScale;
  o.localScale = {0, 0, full.z};
  Tween::Scale(&o, full, kOpenSeconds).SetUpdate(true);
}

std::function<void()> TipBoxCtrler::Guard(std::function<void()> action) {
  // The wrapper may outlive the box, so it holds a Ref and not a bare pointer. Both checks are
  // made when the action is called, not when it is wrapped.
  Ref<TipBoxCtrler> self(this);
  return [self, action = std::move(action)] {
    if (TipBoxCtrler* box = self.get(); box && !box->closing_) action();
  };
}

ButtonCtrler* TipBoxCtrler::CreatButton(glm::vec2 pos) {
  if (!buttonTemplate || !buttonTemplate->root) {
    Log::Error("{}: 提示框缺少按钮模板", object().name());
    return nullptr;
  }
  Object* made = Runtime::Get().Instantiate(*buttonTemplate->root, &object());
  if (auto* rect = made->GetComponent<RectTransform>()) rect->anchoredPosition = pos;
  return made->GetComponent<ButtonCtrler>();
}

void TipBoxCtrler::InitialTipBoxButton(std::function<void()> call, bool isAllowCancel, bool isAllowUseAirButton) {
  // The backdrop is the first button of the box, found before the dialog's own buttons exist.
  airButton = object().GetComponentInChildren<Button>(true);
  // An empty call stays empty and is not wrapped: the test of confirm below can then recognise a
  // notice, and Guard never calls an empty std::function, which would throw.
  std::function<void()> confirm = call ? Guard(std::move(call)) : std::function<void()>{};
  auto close = [this] { Destroy(); };

  ButtonCtrler* ok = nullptr;
  if (isAllowCancel) {
    ok = CreatButton({200, -150});
    if (ButtonCtrler* cancel = CreatButton({-200, -150})) {
      cancel->object().localScale *= kButtonScale;
      cancel->Initial("取消", 1, close);
      cancelButton = cancel;
    }
  } else {
    ok = CreatButton({0, -150});
    // Added ahead of the close listener at the end, because close sets closing_ and Guard would
    // then drop the action.
    if (airButton && isAllowUseAirButton && confirm) airButton->onClick.AddListener(confirm, this);
  }
  if (ok) {
    ok->object().localScale *= kButtonScale;
    ok->Initial("确认", 0, confirm);
    // Close follows the action here too, for the same reason as on the backdrop.
    ok->AddAction(close);
    confirmButton = ok;
  }
  if (airButton && isAllowUseAirButton) airButton->onClick.AddListener(close, this);
}

void TipBoxCtrler::Escape() {
  if (closing_) return;
  if (cancelButton) {
    Destroy();
  } else if (airButton && airButton->onClick.listenerCount() > 0) {
    // Invoking the click event runs the same listeners as a real click outside the dialog.
    airButton->onClick.Invoke();
  }
}

void TipBoxCtrler::Destroy() {
  if (closing_) return;
  closing_ = true;
  EscapeLayer::Release(object());
  // The buttons stay visible while the box shrinks, so they are switched off for that time.
  for (Button* b : {airButton.get(), confirmButton ? confirmButton->button.get() : nullptr,
                    cancelButton ? cancelButton->button.get() : nullptr})
    if (b) b->interactable = false;
  StartSequence(RenderDestroy());
}

void TipBoxCtrler::DestroyAtOnce() {
  // If Destroy has already begun, it has released the escape layer, and only the removal is left
  // to do.
  if (!closing_) EscapeLayer::Release(object());
  closing_ = true;
  Runtime::Get().Destroy(&object());
}

Sequence TipBoxCtrler::RenderDestroy() {
  Object& o = object();
  Tween::Scale(&o, {0, 0, o.localScale.z}, kCloseSeconds).SetUpdate(true);
  // The shrink runs on real time; the object itself goes on game time, so a paused game keeps it until it resumes.
  co_await WaitSeconds{kCloseSeconds};
  Runtime::Get().Destroy(&object());
}

}  // namespace rift
