/*
 * Runs the server's side of a room: connections take seats, seats become ready, and the scene
 * switches between room and game. OnServerReady spawns a seat or a game player depending on the
 * scene a connection reports. joinOrder_ ranks the connections, and RecalculateIndices turns those
 * ranks into the synced seat indices. Changed flags, new or destroyed seats and lost connections
 * all lead to ReadyStatusChanged, which recounts from scratch.
 */
#include "engine/net/network_room.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/template.h"

namespace rift::net {

RIFT_REGISTER(NetworkRoomPlayer, NetworkBehaviour);
RIFT_REGISTER(NetworkRoomManager, NetworkManager);

// Each synced field has its own bit, and the SetSync calls for it must pass the same one.
void NetworkRoomPlayer::RegisterNet(NetType<NetworkRoomPlayer>& t) {
  t.Sync("readyToBegin", &NetworkRoomPlayer::readyToBegin, 0x1, &NetworkRoomPlayer::OnReadyHook)
      .Sync("index", &NetworkRoomPlayer::index, 0x2)
      .Command("CmdChangeReadyState", &NetworkRoomPlayer::ChangeReady);
}

void NetworkRoomPlayer::ChangeReady(bool ready) {
  SetSync(readyToBegin, ready, 0x1);
  if (auto* room = dynamic_cast<NetworkRoomManager*>(manager())) room->ReadyStatusChanged();
}

void NetworkRoomPlayer::OnDestroy() {
  auto* room = dynamic_cast<NetworkRoomManager*>(manager());
  // Read before the base teardown. The recount follows it, since seats() skips destroyed objects
  // and seats no longer spawned.
  bool server = room && room->isServerActive();
  NetworkBehaviour::OnDestroy();
  if (server) room->ReadyStatusChanged();
}

void NetworkRoomManager::Register(Type<NetworkRoomManager>& type) {
  type.Field("minPlayers", &NetworkRoomManager::minPlayers)
      .Field("roomScene", &NetworkRoomManager::roomScene)
      .Field("gameplayScene", &NetworkRoomManager::gameplayScene)
      .Field("roomPlayerPrefab", &NetworkRoomManager::roomPlayerPrefab)
      .Field("gamePlayerPrefab", &NetworkRoomManager::gamePlayerPrefab);
}

Object* NetworkRoomManager::Make(const std::string& assetId) {
  if (Object* o = MakeSpawnable(assetId)) return o;
  Log::Error("未设置{}预制体", assetId);
  return nullptr;
}

// On the server a seat whose connection no longer exists is left out; elsewhere that test is
// skipped. Equal indices keep their spawned order.
std::vector<NetworkRoomPlayer*> NetworkRoomManager::seats() const {
  std::vector<NetworkRoomPlayer*> out;
  for (Object* o : SpawnedObjects())
    if (auto* seat = o->GetComponent<NetworkRoomPlayer>(); seat && !o->IsDestroyed() && seat->isSpawned())
      if (isServerActive() ? ConnectionExists(seat->ownerConnection()) : true) out.push_back(seat);
  std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->index < b->index; });
  return out;
}

NetworkRoomPlayer* NetworkRoomManager::SeatOf(int connection) const {
  for (auto* seat : seats())
    if (seat->ownerConnection() == connection) return seat;
  return nullptr;
}

void NetworkRoomManager::OnStartServer() {
  allReady_ = false;
  joinOrder_.clear();
  if (!roomScene.empty()) ServerChangeScene(roomScene);
}

void NetworkRoomManager::OnServerReady(int connection, const std::string& scene) {
  if (scene == roomScene) {
    refuseNewConnections = false;
    // A repeated ready report must not create a second seat.
    if (SeatOf(connection)) return;
    // A connection already listed keeps its old rank, even if its seat has to be made again.
    if (std::find(joinOrder_.begin(), joinOrder_.end(), connection) == joinOrder_.end())
      joinOrder_.push_back(connection);
    Object* seat = Make(roomPlayerPrefab);
    if (!seat) return;
    // The seat arrives at its place in the order of joining; the ones after it move up once it is in.
    auto* rp = seat->GetComponent<NetworkRoomPlayer>();
    if (rp) {
      auto before = seats();
      // With join order 4, 7, 9 and seats for 4 and 9, a seat for 7 counts one earlier and gets
      // index 1; RecalculateIndices then moves 9 from 1 to 2. The index is set before the seat is
      // handed to AddPlayerForConnection.
      rp->index = static_cast<int>(std::count_if(before.begin(), before.end(), [&](const NetworkRoomPlayer* s) {
        return JoinRank(s->ownerConnection()) < JoinRank(connection);
      }));
    }
    AddPlayerForConnection(connection, seat, roomPlayerPrefab);
    RecalculateIndices();
    ReadyStatusChanged();
  } else if (scene == gameplayScene) {
    Object* player = Make(gamePlayerPrefab);
    if (!player) return;
    // When the hook returns false, the new player is not attached and is destroyed. The seat
    // passed to it may be null.
    if (OnRoomServerSceneLoadedForPlayer(connection, SeatOf(connection), player))
      AddPlayerForConnection(connection, player, gamePlayerPrefab);
    else
      Runtime::Get().Destroy(player);
  }
}

// An unlisted connection gets the list's size as its rank, so it sorts after all listed ones.
std::ptrdiff_t NetworkRoomManager::JoinRank(int connection) const {
  return std::find(joinOrder_.begin(), joinOrder_.end(), connection) - joinOrder_.begin();
}

void NetworkRoomManager::RecalculateIndices() {
  std::vector<NetworkRoomPlayer*> all = seats();
  std::stable_sort(all.begin(), all.end(), [this](auto* a, auto* b) {
    return JoinRank(a->ownerConnection()) < JoinRank(b->ownerConnection());
  });
  int i = 0;
  for (auto* seat : all) seat->SetSync(seat->index, i++, 0x2);
}

void NetworkRoomManager::ReadyStatusChanged() {
  // Readiness counts in the room alone; once the game has started the flag stands until a connection leaves or
  // the room opens again.
  if (!isServerActive() || networkSceneName() != roomScene) return;
  // The fighting seats decide; the others watch and have nothing to ready.
  std::vector<NetworkRoomPlayer*> fighters;
  for (auto* seat : seats())
    if (seat->isFighterSeat()) fighters.push_back(seat);
  const auto ready = std::count_if(fighters.begin(), fighters.end(), [](auto* s) { return s->readyToBegin; });
  // With minPlayers 2, two ready fighters out of three fail, and two out of two pass. The
  // notification repeats on every recount that passes, not just on the first.
  bool now = static_cast<int>(fighters.size()) >= minPlayers && ready == static_cast<std::ptrdiff_t>(fighters.size());
  allReady_ = now;
  if (now && networkSceneName() == roomScene) OnRoomServerPlayersReady();
}

void NetworkRoomManager::ConnectionGone(int connection) {
  allReady_ = false;
  // Dropped before renumbering so later connections move up a rank. Outside the room scene the
  // recount returns early, and allReady_ stays false.
  std::erase(joinOrder_, connection);
  RecalculateIndices();
  ReadyStatusChanged();
}

void NetworkRoomManager::StartGame() {
  if (!isServerActive()) return;
  // New connections stay refused until one reports the room scene ready in OnServerReady.
  refuseNewConnections = true;
  ServerChangeScene(gameplayScene);
}

void NetworkRoomManager::ReturnToRoom() {
  if (!isServerActive()) return;
  // The seats' own readyToBegin flags are not touched here; only the room's combined result is
  // cleared.
  allReady_ = false;
  ServerChangeScene(roomScene);
}

}  // namespace rift::net
