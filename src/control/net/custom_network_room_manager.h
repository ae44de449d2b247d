// The game's room on every device that takes part in one: names the connections, spawns the room's shared objects
// when a server starts, keeps the room status service fed, counts down once every seat is ready, ends a match when
// a fighter's device leaves, and brings every device back from a match to the room.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/sequence.h"
#include "engine/net/network_room.h"
#include "engine/net/room_status.h"

namespace rift {

class CustomNetworkRoomManager : public net::NetworkRoomManager {
 public:
  static void Register(Type<CustomNetworkRoomManager>& type);

  bool isGameStarted = false;
  std::string defaultNetworkAddress;
  std::string networkDataPrefrab;
  std::string networkGameMangerPrefrab;
  int statusPort = net::NetSettings::kStatusPort;
  std::map<int, std::string> playerIdentifiers;
  SequenceHandle allReadyCoroutine;
  net::RoomStatusService httpListener;

  void SetDefaultIP() { networkAddress = defaultNetworkAddress; }
  void StartHttpServer();
  void StopHttpServer() { httpListener.Stop(); }
  void QuitGame(const std::string& reason);
  void ServerReturnToRoomScene();
  bool IsRoomFull() const { return numPlayers() >= maxConnections; }
  bool IsHasID(int id) const { return playerIdentifiers.count(id) > 0; }
  bool IsFighter(int id) const;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnStartServer() override;
  void OnStopServer() override;
  void OnServerConnect(int connection) override;
  void OnServerDisconnect(int connection) override;
  void OnClientConnect() override;
  void OnClientDisconnect(net::DisconnectReason reason) override;
  void OnRoomServerPlayersReady() override;
  bool OnRoomServerSceneLoadedForPlayer(int connection, net::NetworkRoomPlayer* seat, Object* gamePlayer) override;

 private:
  void CreatShared(const std::string& prefab, const char* missing);
  void CancelStart();
  Sequence AllReady();
  Sequence ReturnWait();
  bool returning_ = false;  // a dedicated server's return wait runs
  class NetworkRoomGameManager* Config() const;
};

}  // namespace rift
