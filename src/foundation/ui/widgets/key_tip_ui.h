// The small label beside a control that shows the key bound to it. It shows only on computers and only while
// the key tips setting is on; a control with no key bound hides it.
#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/core/type.h"
#include "engine/input/key_code.h"

namespace rift {

class RectTransform;
class Text;

class KeyTipUI final : public Component {
 public:
  static void Register(Type<KeyTipUI>& type);
  void Awake() override;

  void SetKey(KeyCode code);
  void UpdateUI();
  // The hint text of a key: its table name, with "Keypad" shortened to "Num" and "Space" written "空格".
  static std::string GetKeyDescription(KeyCode code);

  KeyCode keyCode = KeyCode::None;
  Ref<RectTransform> mainRect;
  Ref<Text> keyText;
};

}  // namespace rift
