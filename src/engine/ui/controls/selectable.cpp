/*
 * Reduces pointer, selection and interactable changes to one SelectionState and shows it as a
 * tint, a scale or both. The event handlers adjust two pointer counts and a selected flag, then
 * call ApplyState, which asks currentState for the result. Update compares that result with the
 * last one shown, so changes made elsewhere are picked up too. Separately, one hook list shared by
 * all controls receives their feedback.
 */
#include "engine/ui/controls/selectable.h"

#include <algorithm>
#include <vector>

#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/graphic.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/event_system.h"

namespace rift {

template <>
struct FieldTraits<ColorBlock> {
  // Keys left out of the map keep the value already in the block; a node that is not a map reports
  // an error and changes nothing.
  static void Load(ColorBlock& value, const YAML::Node& node, LoadContext& ctx) {
    if (!node.IsMap()) {
      ctx.Error(node, "需要一个映射");
      return;
    }
    auto color = [&](const char* key, glm::vec4& c) {
      if (node[key]) FieldTraits<glm::vec4>::Load(c, node[key], ctx);
    };
    color("normalColor", value.normalColor);
    color("highlightedColor", value.highlightedColor);
    color("pressedColor", value.pressedColor);
    color("selectedColor", value.selectedColor);
    color("disabledColor", value.disabledColor);
    if (node["fadeDuration"]) FieldTraits<float>::Load(value.fadeDuration, node["fadeDuration"], ctx);
  }
  static void Copy(const ColorBlock& src, ColorBlock& dst, CopyContext&) { dst = src; }
};

void Selectable::Register(Type<Selectable>& type) {
  type.Field("interactable", &Selectable::interactable)
      .Field("transition", &Selectable::transition)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("colors", &Selectable::colors)
      .Field("highlightedScale", &Selectable::highlightedScale)
      .Field("pressedScale", &Selectable::pressedScale)
      .Event("Select", &Selectable::Select);
}
RIFT_REGISTER(Selectable, Component);

namespace {

struct HookEntry {
  int id;
  Selectable::FeedbackHook hook;
};
// A function-local static is built on first use, so a hook can be added even during another source
// file's static initialisation.
std::vector<HookEntry>& Hooks() {
  static std::vector<HookEntry> hooks;
  return hooks;
}
int gNextHook = 0;

}  // namespace

int Selectable::AddFeedbackHook(FeedbackHook hook) {
  Hooks().push_back({++gNextHook, std::move(hook)});
  return gNextHook;
}

void Selectable::RemoveFeedbackHook(int id) {
  std::erase_if(Hooks(), [id](const HookEntry& e) { return e.id == id; });
}

void Selectable::Feedback(Selectable& s, UiFeedback kind) {
  // Hooks run from a copy, since one may add or remove hooks; a hook removed midway is still
  // called this round. One may also destroy the control, so the reference is tested before each
  // call.
  auto hooks = Hooks();
  Ref<Selectable> alive(&s);
  for (auto& h : hooks)
    if (alive) h.hook(s, kind);
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(object()); }

void Selectable::SetInteractable(bool value) {
  interactable = value;
  ApplyState(false);
}

SelectionState Selectable::currentState() const {
  // The first match wins. Pressed needs a pointer over the control as well, so dragging off a held
  // button drops it to Selected or Normal, and coming back shows Pressed again.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pressedPointers_ > 0 && hoveringPointers_ > 0) return SelectionState::Pressed;
  if (hoveringPointers_ > 0) return SelectionState::Highlighted;
  if (selected_) return SelectionState::Selected;
  return SelectionState::Normal;
}

void Selectable::Select() { EventSystem::current().SetSelectedGameObject(gameObject()); }

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyState(true); }

void Selectable::OnDisable() {
  // An exit or release may not arrive while disabled, and a leftover count would show the control
  // as hovered or pressed when it comes back.
  pressedPointers_ = hoveringPointers_ = 0;
  selected_ = false;
  if (auto* rt = GetComponent<RectTransform>()) rt->transitionScale = 1.0f;
  if (Graphic* g = targetGraphic.get()) g->CrossFadeColor(glm::vec4(1.0f), 0);
}

void Selectable::Update() {
  // Interactable can change from outside (a canvas group); keep the look in step.
  if (!shownOnce_ || currentState() != shown_) ApplyState(false);
}

void Selectable::ApplyState(bool instant) {
  SelectionState state = currentState();
  shown_ = state;
  shownOnce_ = true;
  bool tint = transition == Transition::ColorTint || transition == Transition::ColorTintAndScale;
  bool scale = transition == Transition::Scale || transition == Transition::ColorTintAndScale;
  if (Graphic* g = targetGraphic.get(); g && tint) {
    // Indexed by SelectionState, so the order must match the enum: Pressed is 2 and picks
    // pressedColor.
    static constexpr glm::vec4 ColorBlock::*kColors[] = {&ColorBlock::normalColor, &ColorBlock::highlightedColor,
                                                         &ColorBlock::pressedColor, &ColorBlock::selectedColor,
                                                         &ColorBlock::disabledColor};
    g->CrossFadeColor(colors.*kColors[static_cast<int>(state)], instant ? 0.0f : colors.fadeDuration);
  }
  if (auto* rt = GetComponent<RectTransform>(); rt && scale) {
    rt->transitionScale = state == SelectionState::Pressed       ? pressedScale
                          : state == SelectionState::Highlighted ? highlightedScale
                                                                 : 1.0f;
  }
}

void Selectable::OnPointerEnter(PointerEventData&) {
  // Counted even while not interactable, so a control enabled under a resting pointer shows
  // Highlighted. Only the first pointer to arrive gives hover feedback.
  ++hoveringPointers_;
  if (IsInteractable() && hoveringPointers_ == 1) Feedback(*this, UiFeedback::Hover);
  ApplyState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  // Stops at 0: after OnDisable clears the counts, a late exit would otherwise give -1 and the
  // next enter would reach only 0.
  hoveringPointers_ = std::max(0, hoveringPointers_ - 1);
  ApplyState(false);
}

void Selectable::OnPointerDown(PointerEventData&) {
  ++pressedPointers_;
  ApplyState(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressedPointers_ = std::max(0, pressedPointers_ - 1);
  ApplyState(false);
}

void Selectable::OnSelect() {
  selected_ = true;
  ApplyState(false);
}

void Selectable::OnDeselect() {
  selected_ = false;
  ApplyState(false);
}

}  // namespace rift
