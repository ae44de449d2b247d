// What the input source asks of the layers around it that plug in later: the side's HUD (touch skill pack and
// emoji bubble), the touch stick and the LAN player. Each layer installs its answers when it exists; without
// them a fighter has no touch controls, sends its keys nowhere and shows no emoji.
#pragma once
#include <functional>
#include <vector>

namespace rift {

class FighterControl;
class FighterMain;

struct ControlLinks {
  // The touch skill pack of the fighter's HUD group writes its key slots; false when the side has no HUD group.
  std::function<bool(FighterControl&)> skillPackToKey;
  // The bound touch panel's stick writes the four arrows.
  std::function<void(FighterControl&)> joystickToKey;
  // In a LAN match: whether the fighter is this device's own player's, and the sending of the key states read
  // now, which answers with the states the fighter acts on in this step (given those the host last relayed).
  std::function<bool(const FighterMain&)> isNetLocalPlayer;
  std::function<std::vector<bool>(const FighterMain&, const std::vector<bool>& read, const std::vector<bool>& relayed)>
      sendKeys;
  // Shows an emoji in the bubble of the fighter's own side.
  std::function<void(const FighterMain&, int)> sendEmoji;

  static ControlLinks& Get();

  static void SendEmoji(const FighterMain& from, int id) {
    if (Get().sendEmoji) Get().sendEmoji(from, id);
  }
};

}  // namespace rift
