// The game's room discovery: on a server it fills the reply with the room's name, mode, players, started flag and
// version; on a searching device it hands every reply to whoever listens (the lobby's room list).
#pragma once
#include "engine/net/network_discovery.h"

namespace rift {

class CustomNetworkDiscovery : public net::NetworkDiscovery {
 public:
  static void Register(Type<CustomNetworkDiscovery>&) {}
  void Start() override;
  void FillReply(net::ServerResponse& reply) const;
};

}  // namespace rift
