/*
 * Loads a few display options into their boxes on Start and writes them back in RecordData. The
 * platform choice lives on the global data object, while the other three options belong to the
 * configuration, so both must exist before either method does anything. Recording also switches
 * the frame-rate display at once.
 */
#include "frontend/settings/senior_setting.h"

#include "engine/ui/graphics/mask.h"
#include "foundation/global_data.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/enable_box.h"
#include "foundation/ui/widgets/fps_show.h"

namespace rift {

void SeniorSetting::Register(Type<SeniorSetting>& type) {
  type.Field("platformBoxs", &SeniorSetting::platformBoxs)
      .Field("FPSBox", &SeniorSetting::FPSBox)
      .Field("KeyTipBox", &SeniorSetting::KeyTipBox)
      .Field("compatibilityBox", &SeniorSetting::compatibilityBox)
      .Field("keyTipRow", &SeniorSetting::keyTipRow);
}
RIFT_REGISTER(SeniorSetting, Component);

int SeniorSetting::PlatformOfBox(const std::string& name) { return name == "手机" ? 1 : 0; }

void SeniorSetting::Awake() {
  if (RectMask2D* mask = object().GetComponent<RectMask2D>()) mask->SetEnabled(true);
}

void SeniorSetting::Start() {
  GlobalData* hub = GlobalData::I();
  if (!hub || !hub->config) return;
  const bool phone = hub->platformType == 1;
  // Selection goes by position but RecordData reads by name, so the box at position 1 must be the
  // one named "手机".
  if (EnableBoxGroup* group = platformBoxs.get()) group->SelectBox(phone ? 1 : 0);
  if (EnableBoxCtrler* box = FPSBox.get()) box->SetSelect(hub->config->isDisplayFPS);
  if (EnableBoxCtrler* box = KeyTipBox.get()) box->SetSelect(hub->config->isDisplayKeyTip);
  if (EnableBoxCtrler* box = compatibilityBox.get()) box->SetSelect(hub->config->isCompatibilityMode);
  if (phone) {
    // The hidden box has already been given its value above, so RecordData writes the same
    // key-hint setting back.
    if (EnableBoxCtrler* box = KeyTipBox.get()) box->object().SetActive(false);
    if (Object* row = keyTipRow.get()) row->SetActive(false);
  }
}

void SeniorSetting::RecordData() {
  GlobalData* hub = GlobalData::I();
  if (!hub || !hub->config) return;
  GameConfig& config = *hub->config;
  if (EnableBoxGroup* group = platformBoxs.get()) {
    EnableBoxCtrler* box = group->selectBox.get();
    // With nothing selected the name is empty, which PlatformOfBox turns into 0, the computer.
    hub->platformType = PlatformOfBox(box ? box->object().name() : std::string());
  }
  if (EnableBoxCtrler* box = FPSBox.get()) {
    config.isDisplayFPS = box->isEnable();
    UIUtilsCtrler* ui = UIUtilsCtrler::I();
    // The setting is recorded even if the interface controller or the display is missing; only the
    // immediate change on screen is then skipped.
    if (FpsShow* fps = ui ? ui->GetFpsShow() : nullptr) fps->SetVisible(config.isDisplayFPS);
  }
  if (EnableBoxCtrler* box = KeyTipBox.get()) config.isDisplayKeyTip = box->isEnable();
  if (EnableBoxCtrler* box = compatibilityBox.get()) config.isCompatibilityMode = box->isEnable();
}

}  // namespace rift
