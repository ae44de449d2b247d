#include "control/net/lobby/lan_room.h"

#include "control/net/network_room_game_manager.h"
#include "control/net/player_main.h"
#include "engine/core/runtime.h"
#include "engine/media/audio_clip.h"
#include "engine/net/network.h"
#include "engine/ui/graphics/text.h"
#include "foundation/global_data.h"
#include "foundation/ui/ui_utils_ctrler.h"

namespace rift {

RIFT_REGISTER(LANRoom, Component);

void LANRoom::Register(Type<LANRoom>& type) {
  type.Field("IPtext", &LANRoom::IPtext)
      .Field("portText", &LANRoom::portText)
      .Field("tipText", &LANRoom::tipText)
      .Field("numberTipAudio", &LANRoom::numberTipAudio)
      .Event("Tip", &LANRoom::Tip);
}

LANRoom* LANRoom::I() {
  static Ref<LANRoom> cached;
  if (!cached && Runtime::Exists()) cached = Runtime::Get().FindObjectOfType<LANRoom>();
  return cached.get();
}

void LANRoom::Start() { StartSequence(ShowRoom()); }

Sequence LANRoom::ShowRoom() {
  while (!NetworkData::I()) co_await WaitSeconds{0.5f};
  while (!NetworkRoomGameManager::I()) co_await WaitFrame{};
  GlobalData* data = GlobalData::I();
  auto* transport = data ? dynamic_cast<net::NetworkManager*>(data->networkManager.get()) : nullptr;
  if (!IPtext) co_return;
  IPtext->text = "房间IP：" + NetworkRoomGameManager::I()->ip;
  if (portText && transport)
    portText->text = "端口：" + std::to_string(transport->port == 0 ? transport->boundPort() : transport->port);
}

void LANRoom::Tip(const std::string& txt) {
  if (tipText) tipText->text = txt;
  if (txt.empty() || !numberTipAudio) return;
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->PlayAudioOnce(numberTipAudio);
}

}  // namespace rift
