// Base of the controls a player works: it shows normal, highlighted, pressed, selected and disabled states by
// tinting its graphic and/or scaling, and can be selected and submitted from code (keyboard navigation is the
// game's own).
#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/type.h"
#include "engine/ui/events/event_handlers.h"

namespace rift {

class Graphic;

struct ColorBlock {
  glm::vec4 normalColor{1.0f};
  glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float fadeDuration = 0.1f;
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// What the global sound hook hears about.
enum class UiFeedback { Hover, Click };

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None, ColorTint, Scale, ColorTintAndScale };
  static void Register(Type<Selectable>& type);

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Ref<Graphic> targetGraphic;  // the graphic on the same object when unset
  ColorBlock colors;
  float highlightedScale = 1.04f;
  float pressedScale = 0.94f;

  // Interactable, and no canvas group above turns interaction off.
  bool IsInteractable() const;
  void SetInteractable(bool value);
  SelectionState currentState() const;
  // Makes this the event system's selected control.
  void Select();

  // The one hook that hears every hover and click of every control, so the game can play its sounds.
  using FeedbackHook = std::function<void(Selectable&, UiFeedback)>;
  static int AddFeedbackHook(FeedbackHook hook);
  static void RemoveFeedbackHook(int id);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  static void Feedback(Selectable& s, UiFeedback kind);
  // Shows the current state; `instant` skips the fade.
  void ApplyState(bool instant);
  int pressedPointers_ = 0;
  int hoveringPointers_ = 0;
  bool selected_ = false;

 private:
  SelectionState shown_ = SelectionState::Normal;
  bool shownOnce_ = false;
};

}  // namespace rift
