// One row of the lobby's room list: the room's address, its host's name with the player count, its match type and
// the join button.
#pragma once
#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class ButtonCtrler;
class Text;

class NetworkRoomBarUI : public Component {
 public:
  static void Register(Type<NetworkRoomBarUI>& type);
  void Start() override;

  Ref<Text> idText;
  Ref<Text> nameText;
  Ref<Text> modeText;
  Ref<ButtonCtrler> addButton;
};

}  // namespace rift
