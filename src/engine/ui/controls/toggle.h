// An on/off control (a check box); toggles in one ToggleGroup behave as radio buttons.
#pragma once
#include "engine/ui/controls/selectable.h"
#include "engine/ui/controls/ui_event.h"

namespace rift {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  static void Register(Type<Toggle>& type);

  bool isOn = true;
  Ref<Graphic> graphic;  // the check mark, shown while on
  Ref<ToggleGroup> group;
  UiEvent<bool> onValueChanged;

  void SetIsOn(bool value);
  // Sets the value without telling the listeners (restoring saved settings).
  void SetIsOnWithoutNotify(bool value);

  void Start() override;
  void OnDestroy() override;
  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit() override;

 private:
  void Set(bool value, bool notify);
  void ShowMark();
};

class ToggleGroup : public Component {
 public:
  static void Register(Type<ToggleGroup>& type);
  // Lets the player turn the last toggle off as well.
  bool allowSwitchOff = false;

  void Add(Toggle* toggle);
  void Remove(Toggle* toggle);
  // Turns every toggle but `keep` off.
  void NotifyToggleOn(Toggle* keep);
  Toggle* activeToggle() const;
  bool AnyTogglesOn() const { return activeToggle() != nullptr; }

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace rift
