#include "frontend/settings/setting_state.h"

#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "foundation/global_data.h"
#include "foundation/host_services.h"
#include "foundation/ui/scroll/select_utils_button.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "foundation/ui/widgets/escape_layer.h"
#include "frontend/settings/base_setting.h"
#include "frontend/settings/senior_setting.h"

namespace rift {

namespace {

// A changed screen choice reaches the window: full screen over the desktop, or a window of the chosen size. An
// unchanged one leaves the window as the player has it (F11 and the remembered window state).
void ApplyWindow(const GameConfig& config) {
  auto& host = HostServices::Get();
  if (config.IsFullScreen()) {
    if (host.setFullscreen) host.setFullscreen(true);
    return;
  }
  if (host.setFullscreen) host.setFullscreen(false);
  if (host.setWindowSize && config.ScreenSize.x > 0 && config.ScreenSize.y > 0)
    host.setWindowSize(static_cast<int>(config.ScreenSize.x), static_cast<int>(config.ScreenSize.y));
}

}  // namespace

void SettingState::Register(Type<SettingState>& type) {
  type.Field("window", &SettingState::window)
      .Field("buttonGroup", &SettingState::buttonGroup)
      .Field("closeButton", &SettingState::closeButton)
      .Event("Exit", &SettingState::Exit)
      .Event("ExitAnimation", &SettingState::ExitAnimation)
      .Event("Destroy", &SettingState::Destroy);
}
RIFT_REGISTER(SettingState, Component);

void SettingState::Awake() {
  // Opened by an icon button inside some bar of the menu, the window lays itself over the whole screen.
  if (Canvas* root = RootCanvasOf(object()); root && object().parent() != &root->object())
    object().SetParent(&root->object());
  Scaled().localScale = glm::vec3(0);
  Tween::Scale(&Scaled(), glm::vec3(1), kTransitionTime);
}

// The cross's own button wakes after the window, so its action is set once everything is awake.
void SettingState::Start() {
  if (ButtonCtrler* close = closeButton.get()) close->SetAction([this] { Exit(); });
}

template <typename Page>
Page* SettingState::PageOf(std::string_view tab) const {
  SelectUtilsButtonGroup* group = buttonGroup.get();
  SelectUtilsButton* button = group ? group->GetButtonByName(tab) : nullptr;
  Object* page = button ? button->GetShowObject() : nullptr;
  return page ? page->GetComponent<Page>() : nullptr;
}

BaseSetting* SettingState::basePage() const { return PageOf<BaseSetting>("Base"); }
SeniorSetting* SettingState::seniorPage() const { return PageOf<SeniorSetting>("Senior"); }

void SettingState::Exit() {
  if (exiting_) return;
  exiting_ = true;
  EscapeLayer::Release(object());
  ExitAnimation();
  GlobalData* hub = GlobalData::I();
  GameConfig* config = hub ? hub->config.get() : nullptr;
  const bool wasFullScreen = config && config->IsFullScreen();
  const glm::vec2 wasSize = config ? config->ScreenSize : glm::vec2(0);
  if (BaseSetting* page = basePage()) page->RecordData();
  if (SeniorSetting* page = seniorPage()) page->RecordData();
  if (config) {
    config->SetNormalFps();
    if (config->IsFullScreen() != wasFullScreen || config->ScreenSize != wasSize) ApplyWindow(*config);
  }
  Runtime::Get().Destroy(&object(), kTransitionTime);
  if (hub) hub->SaveConfig();
}

void SettingState::ExitAnimation() { Tween::Scale(&Scaled(), glm::vec3(0), kTransitionTime); }

void SettingState::Destroy() { Runtime::Get().Destroy(&object()); }

}  // namespace rift
