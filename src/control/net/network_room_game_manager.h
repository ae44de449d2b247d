// The room's configuration object: one per room, owned by the server, carrying the host's match settings to every
// device and speaking the room-wide tips. Its values are written once, when the server starts.
#pragma once
#include <string>

#include "engine/core/sequence.h"
#include "engine/core/type.h"
#include "engine/net/network.h"

namespace rift {

class NetworkRoomGameManager : public net::NetworkBehaviour {
 public:
  RIFT_NETWORKED(NetworkRoomGameManager, net::NetworkBehaviour)
  static void Register(Type<NetworkRoomGameManager>&) {}
  static void RegisterNet(net::NetType<NetworkRoomGameManager>& t);
  static NetworkRoomGameManager* I();

  std::string ip;               // 1
  int gameMode = 0;             // 2: 12 single match, 22 team match
  int fightRoundTime = 60;      // 4
  float fightHpRate = 1;        // 8
  float fightInitQi = 100;      // 16
  bool isDisplaySuper = false;  // 32

  void SetRoomConfig(int mode, int roundTime, float hpRate, float initQi, bool isSuper);
  // A tip on every device; the room screen's countdown text on every device that shows the room.
  void CRpcTip(const std::string& txt);
  void CRpcLANRoomTip(const std::string& txt);
  // The host's settings into this device's global data.
  void CopyToGlobalData() const;
  // One second after this device's client connects: the copy, unless the connection has ended meanwhile.
  static Sequence CopyAfterConnect(net::NetworkManager* manager);

  void OnStartServer() override;
  void OnStartClient() override;
};

}  // namespace rift
