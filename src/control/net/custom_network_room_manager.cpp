/*
 * Carries a room from the first connection to a match and back, with most decisions taken on the
 * server. Once every seat is ready, AllReady counts down, sets isGameStarted and starts the game;
 * ReturnWait later gathers the players, clears the flag and brings the room back. The flag is
 * shared widely: the status service publishes it, and a fighter's departure ends the match just
 * while it is set. Both waits are sequences, so they look the room's state up again as they go on.
 */
#include "control/net/custom_network_room_manager.h"

#include "control/net/custom_network_room_player.h"
#include "control/net/network_room_game_manager.h"
#include "control/net/player_main.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "foundation/global_data.h"
#include "foundation/ui/tip_box_ctrler.h"
#include "foundation/ui/ui_utils_ctrler.h"

namespace rift {

RIFT_REGISTER(CustomNetworkRoomManager, net::NetworkRoomManager);

void CustomNetworkRoomManager::Register(Type<CustomNetworkRoomManager>& type) {
  type.Field("networkDataPrefrab", &CustomNetworkRoomManager::networkDataPrefrab)
      .Field("networkGameMangerPrefrab", &CustomNetworkRoomManager::networkGameMangerPrefrab);
}

void CustomNetworkRoomManager::Awake() {
  NetworkRoomManager::Awake();
  defaultNetworkAddress = NetworkData::GetVirtualIPAddress().value_or("");
  // Without a virtual address the configured networkAddress stays as it was.
  networkAddress = defaultNetworkAddress.empty() ? networkAddress : defaultNetworkAddress;
  if (GlobalData* data = GlobalData::I()) data->networkManager = this;
}

void CustomNetworkRoomManager::OnDestroy() {
  // The global entry is cleared just when it still names this manager, so one registered by a
  // newer manager survives.
  if (GlobalData* data = GlobalData::I(); data && data->networkManager.get() == this) data->networkManager = nullptr;
  httpListener.Stop();
  NetworkRoomManager::OnDestroy();
}

// Picks the object that belongs to this manager, as the search may also find those of others. It
// gives null until one exists, so callers check before sending.
NetworkRoomGameManager* CustomNetworkRoomManager::Config() const {
  for (auto* c : Runtime::Get().FindObjectsOfType<NetworkRoomGameManager>())
    if (c->manager() == this) return c;
  return nullptr;
}

bool CustomNetworkRoomManager::IsFighter(int id) const {
  auto it = playerIdentifiers.find(id);
  // A connection named "player3" is a spectator, and an unknown id is no fighter either.
  return it != playerIdentifiers.end() && (it->second == "player1" || it->second == "player2");
}

// The second argument is the message logged when no prefab is configured. Spawning needs an active
// server, and a prefab that yields no object is skipped.
void CustomNetworkRoomManager::CreatShared(const std::string& prefab, const char* missing) {
  if (prefab.empty()) {
    Log::Error("{}", missing);
    return;
  }
  if (!isServerActive()) {
    Log::Error("网络服务器未激活，无法生成对象");
    return;
  }
  if (Object* o = MakeSpawnable(prefab)) Spawn(o, prefab);
}

void CustomNetworkRoomManager::OnStartServer() {
  NetworkRoomManager::OnStartServer();
  CreatShared(networkDataPrefrab, "未设置networkData预制体");
  StartHttpServer();
  // Asked here as well, so a server that is no longer active skips this step without the error
  // CreatShared would log.
  if (isServerActive()) CreatShared(networkGameMangerPrefrab, "未设置networkGameManger预制体");
}

void CustomNetworkRoomManager::OnStopServer() {
  NetworkRoomManager::OnStopServer();
  StopHttpServer();
}

void CustomNetworkRoomManager::StartHttpServer() {
  // Published before the service starts, so a status is in place by the time it can answer; Update
  // keeps it current afterwards.
  httpListener.Publish({GlobalData::Version(), isGameStarted, numPlayers(), maxConnections});
  // A port that cannot be opened is logged there, and the room goes on without the service.
  httpListener.Start(networkAddress, statusPort);
}

void CustomNetworkRoomManager::Update() {
  if (isServerActive() && httpListener.isRunning())
    httpListener.Publish({GlobalData::Version(), isGameStarted, numPlayers(), maxConnections});
  // A dedicated server has no player of its own to lead the way back: once a player announces its return, it
  // waits for the others as a host does, and brings the room back.
  if (isServerActive() && !isClientActive() && isGameStarted && !returning_)
    if (NetworkData* room = NetworkData::For(this))
      for (auto& p : room->players)
        if (p && p->networkState == "returnRoom") {
          // Set before the sequence starts, so the next Update does not begin a second wait.
          // ReturnWait clears it at the end.
          returning_ = true;
          StartSequence(ReturnWait());
          break;
        }
}

void CustomNetworkRoomManager::OnServerConnect(int connection) {
  NetworkRoomManager::OnServerConnect(connection);
  std::string name = "player" + std::to_string(numPlayers() + 1);
  playerIdentifiers[connection] = name;
  Log::Info("{}(id:{})加入了房间", name, connection);
}

void CustomNetworkRoomManager::OnServerDisconnect(int connection) {
  auto it = playerIdentifiers.find(connection);
  if (it == playerIdentifiers.end()) {
    Log::Info("id:{}断开连接", connection);
  } else {
    // Comes before the base class handles the departure, because QuitGame does nothing unless all
    // players count as ready. A spectator who leaves does not end the match.
    if (isGameStarted && IsFighter(connection)) QuitGame("对手离开了比赛，你获得了胜利！");
    Log::Info("{}(id:{})离开了房间", it->second, connection);
  }
  NetworkRoomManager::OnServerDisconnect(connection);
}

void CustomNetworkRoomManager::OnClientConnect() {
  NetworkRoomManager::OnClientConnect();
  StartSequence(NetworkRoomGameManager::CopyAfterConnect(this));
}

void CustomNetworkRoomManager::OnClientDisconnect(net::DisconnectReason reason) {
  if (GlobalData* data = GlobalData::I()) data->ResetState();
  NetworkRoomManager::OnClientDisconnect(reason);
}

void CustomNetworkRoomManager::OnRoomServerPlayersReady() {
  // Stops an earlier countdown first, so two of them cannot both reach StartGame.
  allReadyCoroutine.Stop();
  allReadyCoroutine = StartSequence(AllReady());
}

void CustomNetworkRoomManager::CancelStart() {
  if (NetworkRoomGameManager* config = Config()) {
    config->ClientRpc("CRpcTip", "有人取消了准备");
    config->ClientRpc("CRpcLANRoomTip", "");
  }
}

// Shows 3, 2, 1 and 0 with a second after each, then waits 0.5 and 0.3 seconds more, so StartGame
// runs about 4.8 seconds after the first tip. Readiness is tested before each number and once
// after the count; if it is lost, CancelStart tells the players and clears the number.
Sequence CustomNetworkRoomManager::AllReady() {
  if (NetworkRoomGameManager* config = Config()) config->ClientRpc("CRpcTip", "双方已准备，游戏将在3秒后开始");
  for (int counter = 3; counter >= 0; --counter) {
    if (!allPlayersReady()) {
      CancelStart();
      co_return;
    }
    if (NetworkRoomGameManager* config = Config()) config->ClientRpc("CRpcLANRoomTip", std::to_string(counter));
    co_await WaitSeconds{1};
  }
  co_await WaitSeconds{0.5f};
  if (!allPlayersReady()) {
    CancelStart();
    co_return;
  }
  // Raised before the last short wait, so from here DoReady on this device refuses to change the
  // ready state.
  isGameStarted = true;
  co_await WaitSeconds{0.3f};
  StartGame();
}

bool CustomNetworkRoomManager::OnRoomServerSceneLoadedForPlayer(int connection, net::NetworkRoomPlayer* seat,
                                                                Object* gamePlayer) {
  PlayerMain* player = gamePlayer ? gamePlayer->GetComponent<PlayerMain>() : nullptr;
  if (player && seat) {
    // A seat without its owner's name leaves the player known by its connection's.
    auto* custom = dynamic_cast<CustomNetworkRoomPlayer*>(seat);
    auto it = playerIdentifiers.find(connection);
    std::string name = custom && !custom->Name.empty() ? custom->Name
                       : it != playerIdentifiers.end() ? it->second
                                                       : seat->teamId();
    player->NetworkName(name);
    player->NetworkteamID(seat->teamId());
  }
  return true;
}

void CustomNetworkRoomManager::QuitGame(const std::string& reason) {
  // Outside a state where all players are ready there is no box and no log entry.
  if (!allPlayersReady()) return;
  Log::Info("异常退出游戏：{}", reason);
  UIUtilsCtrler* ui = UIUtilsCtrler::I();
  TipBoxCtrler* box = ui ? ui->CreatTipBox(reason) : nullptr;
  // The box may outlast the room manager (the lobby left meanwhile): the button checks that it is still there.
  Ref<CustomNetworkRoomManager> self(this);
  if (box)
    box->InitialTipBoxButton(
        [self] {
          if (self) self->ServerReturnToRoomScene();
        },
        false, true);
}

void CustomNetworkRoomManager::ServerReturnToRoomScene() {
  NetworkData* room = NetworkData::For(this);
  PlayerMain* local = room ? room->GetLocalPlayer() : nullptr;
  if (!local) {
    Log::Warning("当前已断开连接");
    return;
  }
  // Once the state is set, pressing the button again does nothing, so a second ReturnWait is not
  // started.
  if (local->networkState == "returnRoom") return;
  local->CmdSetState("returnRoom");
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->CreatTip("准备离开房间中，正在等待其他玩家。。。");
  // The server alone runs the wait; a client has announced itself and follows when the server
  // changes back.
  if (isServerActive())
    StartSequence(ReturnWait());
  else
    Log::Info("等待服务器结束。。。");
}

// Ends when all players have announced their return, when the room data is gone, or on timeout. A
// pass adds one second plus the frame time: at 0.016 per frame, elapsed is 10.16 after ten passes,
// so the wait gives up after about ten seconds.
Sequence CustomNetworkRoomManager::ReturnWait() {
  const float timeout = 10;
  float elapsed = 0;
  while (true) {
    elapsed += Runtime::Get().time.deltaTime;
    NetworkData* room = NetworkData::For(this);
    if (!room || room->IsAllPlayerState("returnRoom")) break;
    elapsed += 1;
    co_await WaitSeconds{1};
    if (elapsed > timeout) {
      Log::Warning("连接超时：有玩家没有准备离开房间");
      break;
    }
  }
  // Looked up again because the room data may have vanished during the pauses. The players go and
  // both flags are reset before the room returns, so the next match starts from a fresh state.
  if (NetworkData* room = NetworkData::For(this)) room->DestroyAllPlayers();
  isGameStarted = false;
  returning_ = false;
  ReturnToRoom();
}

}  // namespace rift
