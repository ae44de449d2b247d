// The fourteen keys of one side: the physical key each slot is bound to, whether it is held, for how long, and
// the moment a press begins. The slot order is shared by the saved key maps, the key states sent between
// devices, the key settings and the touch controls.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_code.h"

namespace rift {

class InputKey {
 public:
  static constexpr float kLongPressTime = 0.5f;

  InputKey() = default;
  explicit InputKey(std::string slotId) : id(std::move(slotId)) {}

  std::string id;
  KeyCode key = KeyCode::None;  // None: unbound, the slot is written only by touch, relay or the computer
  bool isPressing = false;
  float pressTime = 0;
  bool isLongPressing = false;
  bool isPressMoment = false;  // the press-moment event has fired for this press
  std::vector<std::function<void()>> PressMomentEvent;

  void SetKey(KeyCode code) { key = code; }
  KeyCode GetKey() const { return key; }
  // The hint text of the bound key.
  std::string GetKeyDescription() const;
  // Bound: the slot takes the state of its key now. Unbound: nothing.
  void RenderInput();
  // One timer step of one physics-step duration, whatever clock calls it.
  void RenderKey();
};

class InputCtrl {
 public:
  static constexpr int kSlotCount = 14;
  // Slot ids in slot order.
  static const std::array<const char*, kSlotCount>& SlotIds();

  // Slots made with their ids and no key, then bound for the side (UpdateKey).
  explicit InputCtrl(std::string team);
  InputCtrl(const InputCtrl&) = delete;
  InputCtrl& operator=(const InputCtrl&) = delete;

  std::string team;  // empty: no side, the keys are neither read nor timed
  InputKey up{"up"}, down{"down"}, left{"left"}, right{"right"}, attack{"attack"}, skill1{"skill1"}, skill2{"skill2"},
      skill3{"skill3"}, skill4{"skill4"}, subSkill1{"subSkill1"}, subSkill2{"subSkill2"}, assistSkill{"assistSkill"},
      assistChar{"assistChar"}, specialSkill{"specialSkill"};
  // The same slots in slot order.
  std::array<InputKey*, kSlotCount> keys{};

  // Binds the slots to the side's key map: in LAN matches always the first player's, otherwise the map of team
  // "P1" or "P2"; any other side keeps its bindings.
  void UpdateKey();
  // Each entry other than None binds the slot at its index; a short map binds only its first slots.
  void SetKeys(const std::vector<KeyCode>& map);
  void RenderInput();
  void RenderKey();
  void Render() {
    RenderInput();
    RenderKey();
  }
  InputKey* GetKeyByID(std::string_view id) const;
  std::vector<bool> GetKeysPress() const;
  // Writes the held states in slot order; timers are left to the next RenderKey. A short array changes nothing.
  void SetKeysPress(const std::vector<bool>& states);
};

}  // namespace rift
