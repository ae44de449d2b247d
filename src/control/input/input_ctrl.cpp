/*
 * Binds one side's key slots to physical keys, polls them and runs their press timers. The `keys`
 * array of pointers gives the named slots one fixed order, and binding, polling, export and import
 * of states all walk it by index. Held states are settled first, by polling or by SetKeysPress;
 * RenderKey then derives the timers and the press event from them.
 */
#include "control/input/input_ctrl.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "foundation/global_data.h"
#include "foundation/ui/widgets/key_tip_ui.h"
#include "match/game_mode.h"

namespace rift {

// ---- One slot ----

std::string InputKey::GetKeyDescription() const { return KeyTipUI::GetKeyDescription(key); }

// A bound slot is overwritten by each poll, so a state written by touch or a relay has to come
// after the poll to last until RenderKey.
void InputKey::RenderInput() {
  if (key != KeyCode::None && Input::Exists()) isPressing = Input::Get().GetKey(key);
}

void InputKey::RenderKey() {
  if (!isPressing) {
    pressTime = 0;
    isLongPressing = false;
    isPressMoment = false;
    return;
  }
  pressTime += TimeState::kStep;
  if (pressTime >= kLongPressTime) isLongPressing = true;
  // The flag holds until release, so a press fires once. It is set before the calls, so a listener
  // that reaches RenderKey again does not fire the event twice.
  if (!isPressMoment) {
    isPressMoment = true;
    auto calls = PressMomentEvent;  // a listener may add or drop listeners
    for (auto& call : calls) call();
  }
}

// ---- The fourteen slots ----

const std::array<const char*, InputCtrl::kSlotCount>& InputCtrl::SlotIds() {
  static const std::array<const char*, kSlotCount> ids = {
      "up",     "down",   "left",        "right",      "attack",       "skill1",    "skill2",
      "skill3", "skill4", "assistSkill", "assistChar", "specialSkill", "subSkill1", "subSkill2"};
  return ids;
}

InputCtrl::InputCtrl(std::string side) : team(std::move(side)) { UpdateKey(); }

void InputCtrl::UpdateKey() {
  // This order must match SlotIds, and the array must be filled before SetKeys walks it.
  keys = {&up,     &down,   &left,        &right,      &attack,       &skill1,    &skill2,
          &skill3, &skill4, &assistSkill, &assistChar, &specialSkill, &subSkill1, &subSkill2};
  GlobalData* hub = GlobalData::I();
  const GameConfig* config = hub ? hub->config.get() : nullptr;
  if (GameMode::IsNetworkMode() || team == "P1") {
    SetKeys(config ? config->p1Keys() : GameConfig::DefaultP1Keys());
  } else if (team == "P2") {
    SetKeys(config ? config->p2Keys() : GameConfig::DefaultP2Keys());
  }
}

// An entry of None leaves the slot's earlier key in place; it does not unbind it.
void InputCtrl::SetKeys(const std::vector<KeyCode>& map) {
  for (size_t i = 0; i < keys.size() && i < map.size(); ++i)
    if (map[i] != KeyCode::None) keys[i]->SetKey(map[i]);
}

void InputCtrl::RenderInput() {
  if (team.empty()) return;
  for (InputKey* key : keys) key->RenderInput();
}

void InputCtrl::RenderKey() {
  if (team.empty()) return;
  for (InputKey* key : keys) key->RenderKey();
}

InputKey* InputCtrl::GetKeyByID(std::string_view id) const {
  for (InputKey* key : keys)
    if (key->id == id) return key;
  return nullptr;
}

std::vector<bool> InputCtrl::GetKeysPress() const {
  std::vector<bool> states;
  states.reserve(keys.size());
  for (const InputKey* key : keys) states.push_back(key->isPressing);
  return states;
}

void InputCtrl::SetKeysPress(const std::vector<bool>& states) {
  // A longer array is accepted and its surplus ignored: of 16 states the first 14 are used.
  if (states.size() < keys.size()) return;
  for (size_t i = 0; i < keys.size(); ++i) keys[i]->isPressing = states[i];
}

}  // namespace rift
