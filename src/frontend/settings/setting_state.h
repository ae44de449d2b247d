// The settings window of the main menu: two tabs, "Base" (screen, frame rates, picture, sound, the computer, the
// fight's numbers and shake, the way to the key bindings) and "Senior" (platform, frame-rate display, key hints,
// compatibility mode). A page reads the configuration when it is first shown and keeps its choices while hidden;
// nothing is written while the window is open. Closing records every page that was shown, applies the menu frame
// rate, applies the window size and saves. There is no cancel.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class BaseSetting;
class ButtonCtrler;
class SelectUtilsButtonGroup;
class SeniorSetting;

class SettingState final : public Component {
 public:
  static constexpr float kTransitionTime = 0.5f;

  static void Register(Type<SettingState>& type);
  void Awake() override;
  void Start() override;

  // Shrinks the window, records the pages that were shown, applies the menu frame rate and the window, saves,
  // and destroys the window once it has shrunk. A second call does nothing.
  void Exit();
  void ExitAnimation();
  void Destroy();

  // The page of a tab, or null while the tab was never selected.
  BaseSetting* basePage() const;
  SeniorSetting* seniorPage() const;
  bool isExiting() const { return exiting_; }

  Ref<Object> window;  // what grows and shrinks; the whole object when unset
  Ref<SelectUtilsButtonGroup> buttonGroup;
  Ref<ButtonCtrler> closeButton;

 private:
  Object& Scaled() { return window ? *window.get() : object(); }
  template <typename Page>
  Page* PageOf(std::string_view tab) const;

  bool exiting_ = false;
};

}  // namespace rift
