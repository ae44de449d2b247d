// A window that Escape closes. Open layers stack in the order they were enabled; one press of Escape goes to the
// topmost layer only, and screens beneath them (the main menu's quit prompt) leave the key alone while any layer is
// open. A window that starts to close disables its layer (and its navigator), so the next press reaches the one
// below. Layers read the
// key in the physics step, as the screens beneath them do, so both see one press in the same step.
#pragma once
#include "engine/core/object.h"
#include "engine/core/type.h"
#include "engine/ui/controls/ui_event.h"

namespace rift {

class EscapeLayer final : public Component {
 public:
  static void Register(Type<EscapeLayer>& type);
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  // The topmost open layer; null when none is open.
  static EscapeLayer* Top();
  static bool AnyOpen() { return Top() != nullptr; }
  // Whether this step's Escape belongs to a layer: one is open, or one closed on it in this step already.
  static bool TakesEscape();
  bool isTop() const { return Top() == this; }
  // A window that starts to close gives up its layer and its key navigator, so that the next press of Escape, an
  // arrow or Enter reaches the one below.
  static void Release(Object& window);

  UiEvent<> onEscape;
};

}  // namespace rift
