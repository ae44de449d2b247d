/*
 * Runs the layout editor for as long as its object lives. Start ties it to the HUD's touch panel
 * and turns on the editing mode, the sliders change the panel's transforms directly, and OnDestroy
 * ends the mode and saves. Close merely destroys the object and leaves that work to OnDestroy.
 */
#include "control/input/phone_ui_key_set_board.h"

#include "control/input/phone_ui_ctrler.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/core/rect_transform.h"
#include "fighter/fighter_main.h"
#include "foundation/ui/scroll/drag_ctrler.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "match/hud/fighter_ui_ctrler.h"

namespace rift {

void PhoneUIKeySetBoard::Register(Type<PhoneUIKeySetBoard>& type) {
  type.Field("scaleSlider", &PhoneUIKeySetBoard::scaleSlider)
      .Field("posSlider", &PhoneUIKeySetBoard::posSlider)
      .Field("defaultButton", &PhoneUIKeySetBoard::defaultButton)
      .Field("closeButton", &PhoneUIKeySetBoard::closeButton)
      .Field("SliderM", &PhoneUIKeySetBoard::SliderM)
      .Field("defaultPosValue", &PhoneUIKeySetBoard::defaultPosValue)
      .Event("SetDefault", &PhoneUIKeySetBoard::SetDefault)
      .Event("Close", &PhoneUIKeySetBoard::Close);
}
RIFT_REGISTER(PhoneUIKeySetBoard, Component);

void PhoneUIKeySetBoard::Start() {
  FighterUICtrler* hud = FighterUICtrler::I();
  Object* panel = hud ? hud->GetPhoneUI() : nullptr;
  if (panel) phoneUI = panel->GetComponent<PhoneUICtrler>();
  // The buttons are wired before the panel is checked, so the editor can still be closed when no
  // panel was found.
  if (defaultButton) defaultButton->SetAction([this] { SetDefault(); });
  if (closeButton) closeButton->SetAction([this] { Close(); });
  if (!phoneUI) {
    Log::Warning("未找到手机UI，无法设置按键布局");
    return;
  }
  // The panel needs this link to spare the editor's buttons, to keep the mode when Initial runs
  // again, and to find the scale slider in UpdateData.
  phoneUI->setBoard = this;
  phoneUI->EnableSetUI(true);
  // Under the controls, so the handles stay on top of the editor's own panel.
  object().SetParent(&phoneUI->object());
  object().SetAsFirstSibling();
  if (scaleSlider) scaleSlider->onValueChanged.AddListener([this](float v) { OnScale(v); }, this);
  if (posSlider) {
    // Set before the listener is added and without notifying, so opening the editor does not move
    // the skill groups.
    posSlider->SetValueWithoutNotify(defaultPosValue);
    posSlider->onValueChanged.AddListener([this](float v) { OnPos(v); }, this);
  }
  phoneUI->UpdateData();
}

void PhoneUIKeySetBoard::OnScale(float value) {
  DragCtrler* drag = phoneUI ? phoneUI->currentDrag.get() : nullptr;
  if (!drag) return;
  for (Ref<RectTransform>& rect : drag->dragTransforms)
    if (rect) rect->object().localScale = {value, value, 1};
}

void PhoneUIKeySetBoard::OnPos(float value) {
  // With SliderM at 100, a slider value of 0.5 shifts the six groups by 50 units from their
  // defaults.
  if (phoneUI) phoneUI->SetSkillUIPos(SliderM * value);
}

void PhoneUIKeySetBoard::SetDefault() {
  // The slider returns silently, since SetDefaultPos places all the groups itself.
  if (posSlider) posSlider->SetValueWithoutNotify(defaultPosValue);
  if (phoneUI) phoneUI->SetDefaultPos();
}

void PhoneUIKeySetBoard::Close() { Runtime::Get().Destroy(&object()); }

void PhoneUIKeySetBoard::OnDestroy() {
  // This editor reads as gone from here on; another one opened meanwhile keeps the mode.
  PhoneUICtrler* panel = phoneUI.get();
  if (!panel || panel->setBoard) return;
  panel->setBoard = nullptr;
  panel->EnableSetUI(false);
  panel->RecordUIPos();
}

}  // namespace rift
