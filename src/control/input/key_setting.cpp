/*
 * Rebinds keys directly in the configuration's maps: each button edits one slot through a pointer
 * to the map, and at most one button waits for a key at a time. A click reaches ResetButtonKey,
 * which starts, moves or cancels the wait; Update then picks up the key that went down and binds
 * it to the waiting button. Start takes control from the team leaders and OnDestroy gives it back,
 * so the two must stay paired.
 */
#include "control/input/key_setting.h"

#include <set>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/text.h"
#include "foundation/global_data.h"
#include "foundation/ui/widgets/key_tip_ui.h"
#include "match/game_ctrl.h"

namespace rift {

// ---- A key's button ----

void KeyCodeSetButtonCtrler::Register(Type<KeyCodeSetButtonCtrler>& type) {
  type.Field("keysIndex", &KeyCodeSetButtonCtrler::keysIndex).Event("Select", &KeyCodeSetButtonCtrler::Select);
}
RIFT_REGISTER(KeyCodeSetButtonCtrler, ButtonCtrler);

// The button keeps the address of the map, not a copy, so the vector has to outlive the button's
// use of it. The pointer is set before RenderKey because the label is read through it.
void KeyCodeSetButtonCtrler::SetKey(KeySetting* panel, std::vector<KeyCode>* codes, int index) {
  setting = panel;
  keyCodes = codes;
  keysIndex = index;
  RenderKey();
  SetAction([this] { Select(); });
}

void KeyCodeSetButtonCtrler::Select() {
  if (KeySetting* panel = setting.get()) panel->ResetButtonKey(this);
}

// With no map, or an index outside a short one, the slot reads as None, and ModifyKey drops its
// write under the same test.
KeyCode KeyCodeSetButtonCtrler::BoundKey() const {
  if (!keyCodes || keysIndex < 0 || keysIndex >= static_cast<int>(keyCodes->size())) return KeyCode::None;
  return (*keyCodes)[keysIndex];
}

void KeyCodeSetButtonCtrler::ModifyKey(KeyCode code) {
  if (keyCodes && keysIndex >= 0 && keysIndex < static_cast<int>(keyCodes->size())) (*keyCodes)[keysIndex] = code;
}

void KeyCodeSetButtonCtrler::RenderKey() {
  if (txt) SetButton(KeyTipUI::GetKeyDescription(BoundKey()));
}

void KeyCodeSetButtonCtrler::ClearLabel() {
  if (txt) SetButton(std::string());
}

// ---- The panel ----

void KeySetting::Register(Type<KeySetting>& type) {
  type.Field("p1Buttons", &KeySetting::p1Buttons)
      .Field("p2Buttons", &KeySetting::p2Buttons)
      .Field("defaultButton", &KeySetting::defaultButton)
      .Field("tipText", &KeySetting::tipText)
      .Field("destroyButton", &KeySetting::destroyButton)
      .Event("SetDefaultKey", &KeySetting::SetDefaultKey)
      .Event("Destroy", &KeySetting::Destroy);
}
RIFT_REGISTER(KeySetting, Component);

void KeySetting::Awake() {
  // Opened from a control deep in the fight's interface, the panel lays itself over the whole screen.
  if (Canvas* root = RootCanvasOf(object()); root && object().parent() != &root->object())
    object().SetParent(&root->object());
}

void KeySetting::Start() {
  object().SetAsLastSibling();
  UpdateKey();
  if (ButtonCtrler* reset = defaultButton.get()) reset->Initial("恢复默认键位", -1, [this] { SetDefaultKey(); });
  SetFighterControl(false);
  if (ButtonCtrler* close = destroyButton.get()) close->SetAction([this] { Destroy(); });
}

// Handing out the maps again also redraws the labels, so this serves both the first set-up and the
// refresh after a reset. Without a configuration the buttons are left as they are.
void KeySetting::UpdateKey() {
  GameConfig* config = GlobalData::Config();
  if (!config) return;
  RenderKeys(p1Buttons, config->EditP1Keys());
  RenderKeys(p2Buttons, config->EditP2Keys());
}

void KeySetting::RenderKeys(const std::vector<Ref<KeyCodeSetButtonCtrler>>& buttons, std::vector<KeyCode>& keys) {
  // The position in the list decides the slot: button 0 edits slot 4 and button 9 slot 13. An
  // empty reference is skipped without shifting the buttons after it.
  for (size_t i = 0; i < buttons.size(); ++i)
    if (KeyCodeSetButtonCtrler* button = buttons[i].get())
      button->SetKey(this, &keys, static_cast<int>(i) + kFirstSlot);
  // A button waiting for a key keeps its empty label.
  if (KeyCodeSetButtonCtrler* waiting = selectButton.get(); waiting && isRecord) waiting->ClearLabel();
}

void KeySetting::ResetButtonKey(KeyCodeSetButtonCtrler* button) {
  // A key that goes down while the panel waits is the key to bind, also when it presses a button as well.
  if ((isRecord && PressedKey() != KeyCode::None) || boundFrame_ == Runtime::Get().time.frameCount) return;
  // The waiting button's label was cleared but its map entry was not touched, so redrawing brings
  // back the old key, whether the wait is cancelled or moves to another button.
  if (KeyCodeSetButtonCtrler* waiting = selectButton.get()) {
    waiting->RenderKey();
    if (waiting == button) {
      SetRecord(false);
      selectButton = nullptr;
      Tip("取消设置");
      return;
    }
  }
  SetRecord(true);
  selectButton = button;
  if (button) button->ClearLabel();
  Tip("请按下你想设置的按键");
}

// Switching either way drops the recorded key, so a key left from one wait cannot be bound in the
// next.
void KeySetting::SetRecord(bool on) {
  isRecord = on;
  pressKey = KeyCode::None;
}

void KeySetting::Tip(const std::string& text) {
  if (Text* label = tipText.get()) label->text = text;
}

// The whole map is compared, arrows included, so giving attack the key that `up` already uses
// counts as a repeat.
bool KeySetting::CheckKeyIsRepeat(const std::vector<KeyCode>& keys) {
  std::set<KeyCode> seen;
  for (KeyCode code : keys)
    if (!seen.insert(code).second) return true;
  return false;
}

// A wait in progress survives the reset: UpdateKey redraws the default keys, and RenderKeys clears
// the waiting button's label again.
void KeySetting::SetDefaultKey() {
  if (GameConfig* config = GlobalData::Config()) config->SetDefaultKey();
  UpdateKey();
  Tip("已重置为默认键位");
}

void KeySetting::SetFighterControl(bool on) {
  if (GameCtrl* fight = GameCtrl::I()) fight->EnableAllTeamLeaderCtrl(on);
}

void KeySetting::Destroy() { Runtime::Get().Destroy(&object()); }

// Placed here and not in Destroy, this also runs when the panel is destroyed by some other route,
// so the leaders do not stay without control.
void KeySetting::OnDestroy() {
  SetFighterControl(true);
  if (GameConfig* config = GlobalData::Config()) config->UpdateKeys();
}

KeyCode KeySetting::PressedKey() {
  if (!Input::Exists()) return KeyCode::None;
  const Input& input = Input::Get();
  KeyCode pressed = KeyCode::None;
  // Numbers that are no known key are passed over before the cast. The loop runs on after a hit,
  // which is why the later code wins when two keys go down together.
  for (int value = 1; value < kKeyCodeCount; ++value) {
    if (!IsKnownKeyCode(value)) continue;
    auto code = static_cast<KeyCode>(value);
    if (code == KeyCode::Mouse0 || code == KeyCode::Mouse1 || code == KeyCode::Mouse2) continue;
    if (input.GetKeyDown(code)) pressed = code;
  }
  return pressed;
}

void KeySetting::Update() {
  // Recording comes first so that a press is bound within its own frame, and boundFrame_ then
  // names the frame in which the key went down.
  RecordKey();
  DetermineKey();
}

void KeySetting::RecordKey() {
  if (!isRecord) return;
  KeyCode code = PressedKey();
  if (code == KeyCode::None) return;
  pressKey = code;
  Log::Info("按下的键位为：{}", KeyCodeName(code));
}

void KeySetting::DetermineKey() {
  if (!isRecord || pressKey == KeyCode::None) return;
  KeyCodeSetButtonCtrler* button = selectButton.get();
  // The key is copied out because SetRecord clears pressKey. Once recording is off, the first test
  // in ResetButtonKey no longer holds, so the frame number is what stops this same press, say
  // Return on the focused button, from opening a new wait.
  const KeyCode code = pressKey;
  boundFrame_ = Runtime::Get().time.frameCount;
  SetRecord(false);
  selectButton = nullptr;
  // The wait has already ended here, so a button that no longer exists does not leave the panel
  // recording.
  if (!button) return;
  button->ModifyKey(code);
  button->RenderKey();
  const std::vector<KeyCode>* map = button->GetKeyCodes();
  Tip(map && CheckKeyIsRepeat(*map) ? "你所设置键位似乎冲突了。。" : "设置成功！！");
}

}  // namespace rift
