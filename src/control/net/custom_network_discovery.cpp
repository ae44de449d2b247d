/*
 * Answers room searches with the state of this device's room, through a reply hook that Start
 * installs.
 */
#include "control/net/custom_network_discovery.h"

#include "control/net/custom_network_room_manager.h"
#include "foundation/config/game_config.h"
#include "foundation/global_data.h"

namespace rift {

RIFT_REGISTER(CustomNetworkDiscovery, net::NetworkDiscovery);

void CustomNetworkDiscovery::Start() {
  NetworkDiscovery::Start();
  // A transport that is already set is kept; otherwise it comes from the global data.
  if (!transport)
    if (GlobalData* data = GlobalData::I()) transport = dynamic_cast<net::NetworkManager*>(data->networkManager.get());
  fillReply = [this](net::ServerResponse& reply) { FillReply(reply); };
}

void CustomNetworkDiscovery::FillReply(net::ServerResponse& reply) const {
  GlobalData* data = GlobalData::I();
  reply.name = data && data->config ? data->config->Name : "Player";
  reply.gameMode = data ? data->GameMode : 0;
  // The cast gives null for another kind of manager, and the room then reads as not started.
  auto* room = dynamic_cast<CustomNetworkRoomManager*>(transport);
  reply.isGameStarted = room && room->isGameStarted;
  reply.verson = GlobalData::Version();
}

}  // namespace rift
