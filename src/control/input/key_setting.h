// The key panel of the training ground: the ten action keys of each player's map (attack to sub skill 2; the
// arrows stay as they are) are rebound by clicking a key's button and pressing the wanted key. A key that is
// now bound twice in one map is reported, not refused. While the panel is open neither side's leader takes
// input; closing it rebinds the leaders and refreshes the key hints. The maps reach the save file with the next
// save of the configuration.
#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"
#include "engine/input/key_code.h"
#include "foundation/ui/widgets/button_ctrler.h"

namespace rift {

class KeySetting;
class Text;

// A key's button: its label shows the key bound at its slot of the map it edits (the configuration's own map).
class KeyCodeSetButtonCtrler final : public ButtonCtrler {
 public:
  static void Register(Type<KeyCodeSetButtonCtrler>& type);

  void SetKey(KeySetting* setting, std::vector<KeyCode>* codes, int index);
  void Select();
  void ModifyKey(KeyCode code);
  // Shows the bound key's hint text; an empty text while the button waits for a key.
  void RenderKey();
  void ClearLabel();
  std::vector<KeyCode>* GetKeyCodes() const { return keyCodes; }
  KeyCode BoundKey() const;

  Ref<KeySetting> setting;
  std::vector<KeyCode>* keyCodes = nullptr;
  int keysIndex = 0;
};

class KeySetting final : public Component {
 public:
  // Button i edits slot i + kFirstSlot: the four arrows come first in a map and are not rebound here.
  static constexpr int kFirstSlot = 4;
  static constexpr int kButtons = 10;

  static void Register(Type<KeySetting>& type);
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void UpdateKey();
  void RenderKeys(const std::vector<Ref<KeyCodeSetButtonCtrler>>& buttons, std::vector<KeyCode>& keys);
  // Starts waiting for a key on `button`, moves the wait to it from another button, or cancels it when it is the
  // button already waiting.
  void ResetButtonKey(KeyCodeSetButtonCtrler* button);
  void SetDefaultKey();
  void SetRecord(bool on);
  void Tip(const std::string& text);
  static bool CheckKeyIsRepeat(const std::vector<KeyCode>& keys);
  void SetFighterControl(bool on);
  void Destroy();

  // The key that went down in this frame, Mouse0 to Mouse2 left out (they work the panel); the highest code when
  // several did. None when no key went down.
  static KeyCode PressedKey();

  std::vector<Ref<KeyCodeSetButtonCtrler>> p1Buttons;
  std::vector<Ref<KeyCodeSetButtonCtrler>> p2Buttons;
  Ref<ButtonCtrler> defaultButton;
  Ref<Text> tipText;
  Ref<KeyCodeSetButtonCtrler> selectButton;
  Ref<ButtonCtrler> destroyButton;
  bool isRecord = false;
  KeyCode pressKey = KeyCode::None;

 private:
  void RecordKey();
  void DetermineKey();
  // The frame a key was last bound in: that press may also work the focused button by the keys (Space, Return,
  // the attack key), which must not start the wait again.
  long boundFrame_ = -1;
};

}  // namespace rift
