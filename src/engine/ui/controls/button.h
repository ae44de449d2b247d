// A push button: a click (press and release on it), or a submit from code, runs its onClick list.
#pragma once
#include "engine/ui/controls/selectable.h"
#include "engine/ui/controls/ui_event.h"

namespace rift {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  static void Register(Type<Button>& type);

  UiEvent<> onClick;

  // Clicks it from code, as a player would (nothing when it is not interactable).
  void Press();

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit() override;
};

}  // namespace rift
