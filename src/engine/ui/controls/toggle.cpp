/*
 * Flips an on/off value on click or submit and keeps a group to one toggle on. Toggles join their
 * group in Start and leave in OnDestroy; a toggle turning on has the group switch the others off
 * before its own listeners hear of it.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/ui/core/graphic.h"

namespace rift {

void Toggle::Register(Type<Toggle>& type) {
  type.Field("isOn", &Toggle::isOn)
      .Field("graphic", &Toggle::graphic)
      .Field("group", &Toggle::group)
      .Field("onValueChanged", &Toggle::onValueChanged);
}
RIFT_REGISTER(Toggle, Selectable);

void ToggleGroup::Register(Type<ToggleGroup>& type) { type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }
RIFT_REGISTER(ToggleGroup, Component);

void Toggle::Start() {
  if (ToggleGroup* g = group.get()) {
    g->Add(this);
    // If several toggles load as on, each one starting turns off those already in the group, so
    // the last to start stays on.
    if (isOn) g->NotifyToggleOn(this);
  }
  ShowMark();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group.get()) g->Remove(this);
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
  ToggleGroup* g = group.get();
  // In a group one toggle stays on unless the group allows none.
  if (!value && isOn && g && !g->allowSwitchOff && g->activeToggle() == this) return;
  if (value == isOn) return;
  isOn = value;
  if (value && g) g->NotifyToggleOn(this);
  ShowMark();
  if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowMark() {
  if (Graphic* mark = graphic.get()) mark->gameObject()->SetActive(isOn);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  OnSubmit();
}

void Toggle::OnSubmit() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  // Feedback comes before the change, so a click is heard even when the group refuses to turn its
  // last toggle off.
  Feedback(*this, UiFeedback::Click);
  SetIsOn(!isOn);
}

void ToggleGroup::Add(Toggle* toggle) {
  for (auto& t : toggles_)
    if (t.get() == toggle) return;
  toggles_.emplace_back(toggle);
}

void ToggleGroup::Remove(Toggle* toggle) {
  // Also drops references whose toggle is gone.
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* keep) {
  // Listeners may add or remove toggles, so the loop runs over a copy.
  auto toggles = toggles_;
  for (auto& t : toggles)
    if (Toggle* other = t.get(); other && other != keep && other->isOn) {
      // Written directly, because Set would refuse to turn off a toggle that activeToggle still
      // finds first.
      other->isOn = false;
      if (Graphic* mark = other->graphic.get()) mark->gameObject()->SetActive(false);
      other->onValueChanged.Invoke(false);
    }
}

Toggle* ToggleGroup::activeToggle() const {
  for (auto& t : toggles_)
    if (Toggle* toggle = t.get(); toggle && toggle->isOn) return toggle;
  return nullptr;
}

}  // namespace rift
