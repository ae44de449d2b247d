/*
 * Turns a key code into a short label and decides whether its frame shows. Awake and SetKey both
 * end in UpdateUI, which works everything out again from `keyCode` and the global settings. Code
 * that writes `keyCode` directly must call UpdateUI for the label to follow.
 */
#include "foundation/ui/widgets/key_tip_ui.h"

#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/text.h"
#include "foundation/global_data.h"
#include "foundation/utils.h"

namespace rift {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement is not itself searched. `from`
  // must not be empty.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

void KeyTipUI::Register(Type<KeyTipUI>& type) {
  type.Field("mainRect", &KeyTipUI::mainRect).Field("keyText", &KeyTipUI::keyText);
}
RIFT_REGISTER(KeyTipUI, Component);

void KeyTipUI::Awake() { UpdateUI(); }

void KeyTipUI::SetKey(KeyCode code) {
  keyCode = code;
  UpdateUI();
}

std::string KeyTipUI::GetKeyDescription(KeyCode code) {
  std::string text(KeyCodeName(code));
  ReplaceAll(text, "Keypad", "Num");
  ReplaceAll(text, "Space", "空格");
  return text;
}

void KeyTipUI::UpdateUI() {
  RectTransform* frame = mainRect.get();
  Text* label = keyText.get();
  if (label) {
    // Under the mirrored side of the fight's interface the label would read backwards.
    Utils::SetTransformLossyScaleXPositive(label->object());
  }
  // With no key the text keeps its old value; only the frame is hidden.
  if (keyCode == KeyCode::None) {
    if (frame) frame->object().SetActive(false);
    return;
  }
  if (label) label->text = GetKeyDescription(keyCode);
  GlobalData* data = GlobalData::I();
  const bool onComputer = !data || data->platformType == 0;
  const bool wanted = !data || data->config->isDisplayKeyTip;
  if (frame) frame->object().SetActive(onComputer && wanted);
}

}  // namespace rift
