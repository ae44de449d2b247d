// A room of seats: every connection gets a seat when its device enters the room scene, with an index in the
// order of joining (kept when the devices come back from a match, whichever arrives first) and a ready flag only its
// owner may change. When every fighting seat is ready (and there are at
// least `minPlayers`) the room reports it; starting the game closes the room to newcomers and moves every device to the
// gameplay scene, where each connection gets its game player. Back in the room scene, it opens again.
#pragma once
#include "engine/net/network.h"

namespace rift::net {

class NetworkRoomManager;

class NetworkRoomPlayer : public NetworkBehaviour {
 public:
  RIFT_NETWORKED(NetworkRoomPlayer, NetworkBehaviour)
  static void Register(Type<NetworkRoomPlayer>&) {}
  static void RegisterNet(NetType<NetworkRoomPlayer>& t);

  bool readyToBegin = false;  // bit 1
  int index = 0;              // bit 2: the seat's place, 0 first

  // The seat's ready command, from its owner.
  bool CmdChangeReadyState(bool ready) { return Command("CmdChangeReadyState", ready); }
  // What the seat is by its index and its connection alone.
  std::string teamId() const { return "P" + std::to_string(index + 1); }
  bool isFighterSeat() const { return index < NetSettings::kFightingSeats; }
  virtual void ReadyStateChanged(bool /*old*/, bool /*now*/) {}
  void OnDestroy() override;

 private:
  void ChangeReady(bool ready);
  void OnReadyHook(bool old, bool now) { ReadyStateChanged(old, now); }
};

class NetworkRoomManager : public NetworkManager {
 public:
  static void Register(Type<NetworkRoomManager>& type);

  int minPlayers = NetSettings::kFightingSeats;
  std::string roomScene = "LANRoom";
  std::string gameplayScene = "SelectFighter";
  std::string roomPlayerPrefab;  // the seat's template
  std::string gamePlayerPrefab;  // the game player's template

  // Every seat is ready and there are enough of them; false on a pure client.
  bool allPlayersReady() const { return allReady_; }
  // Server: the seats, in index order.
  std::vector<NetworkRoomPlayer*> seats() const;
  NetworkRoomPlayer* SeatOf(int connection) const;

  // Server: closes the room and moves every device to the gameplay scene.
  void StartGame();
  // Server: every device back to the room scene, which opens the room again.
  void ReturnToRoom();

  // Every seat has become ready (again): the default starts the game.
  virtual void OnRoomServerPlayersReady() { StartGame(); }
  // A connection's device has loaded the gameplay scene and its game player is made: true puts it in the seat's
  // place as the connection's player.
  virtual bool OnRoomServerSceneLoadedForPlayer(int /*connection*/, NetworkRoomPlayer* /*seat*/,
                                                Object* /*gamePlayer*/) {
    return true;
  }

  void OnServerReady(int connection, const std::string& scene) override;
  void OnStartServer() override;
  void ConnectionGone(int connection) override;

  // Called by the seats.
  void ReadyStatusChanged();

 private:
  static Object* Make(const std::string& assetId);
  // Numbers the seats by the order their connections first entered the room, which a return from a match keeps.
  void RecalculateIndices();
  std::ptrdiff_t JoinRank(int connection) const;
  bool allReady_ = false;
  std::vector<int> joinOrder_;  // connections, in the order they first entered the room
};

}  // namespace rift::net
