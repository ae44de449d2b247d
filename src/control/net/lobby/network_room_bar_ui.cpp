/*
 * Exposes one room row's texts and button to the engine and captions the button at start; the
 * texts are left for others to fill.
 */
#include "control/net/lobby/network_room_bar_ui.h"

#include "engine/ui/graphics/text.h"
#include "foundation/ui/widgets/button_ctrler.h"

namespace rift {

RIFT_REGISTER(NetworkRoomBarUI, Component);

void NetworkRoomBarUI::Register(Type<NetworkRoomBarUI>& type) {
  type.Field("idText", &NetworkRoomBarUI::idText)
      .Field("nameText", &NetworkRoomBarUI::nameText)
      .Field("modeText", &NetworkRoomBarUI::modeText)
      .Field("addButton", &NetworkRoomBarUI::addButton);
}

void NetworkRoomBarUI::Start() {
  if (addButton) addButton->SetButton("加入");
}

}  // namespace rift
