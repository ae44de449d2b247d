#include "foundation/ui/widgets/escape_layer.h"

#include <algorithm>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "foundation/ui/widgets/key_navigator.h"

namespace rift {

namespace {

std::vector<Ref<EscapeLayer>>& Open() {
  static std::vector<Ref<EscapeLayer>> layers;
  return layers;
}

// The step (of which runtime) whose Escape press a layer took, so neither the layer beneath nor the screen under
// them takes it too.
struct Taken {
  const Runtime* runtime = nullptr;
  long step = -1;
  bool IsNow() const { return runtime == &Runtime::Get() && step == Runtime::Get().time.stepCount; }
} g_taken;

}  // namespace

void EscapeLayer::Register(Type<EscapeLayer>& type) { type.Field("onEscape", &EscapeLayer::onEscape); }
RIFT_REGISTER(EscapeLayer, Component);

void EscapeLayer::OnEnable() {
  OnDisable();
  Open().push_back(this);
}

void EscapeLayer::OnDisable() {
  std::erase_if(Open(), [this](const Ref<EscapeLayer>& layer) { return !layer || layer.get() == this; });
}

EscapeLayer* EscapeLayer::Top() {
  auto& layers = Open();
  std::erase_if(layers, [](const Ref<EscapeLayer>& layer) { return !layer || !layer->isActiveAndEnabled(); });
  return layers.empty() ? nullptr : layers.back().get();
}

void EscapeLayer::Release(Object& window) {
  if (EscapeLayer* layer = window.GetComponent<EscapeLayer>()) layer->SetEnabled(false);
  // Its keys go back to the screen beneath at once too: a closing window has nothing left to focus, and an arrow
  // pressed while it shrinks away would otherwise be lost.
  if (KeyNavigator* keys = window.GetComponent<KeyNavigator>()) keys->SetEnabled(false);
}

bool EscapeLayer::TakesEscape() { return AnyOpen() || g_taken.IsNow(); }

void EscapeLayer::FixedUpdate() {
  if (!Input::Exists() || !Input::Get().GetKeyDown(KeyCode::Escape) || !isTop() || g_taken.IsNow()) return;
  g_taken = {&Runtime::Get(), Runtime::Get().time.stepCount};
  onEscape.Invoke();
}

}  // namespace rift
