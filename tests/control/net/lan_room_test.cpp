// The game's room between a host and a joined device over loopback: connection names, the status service, the
// start countdown and its cancel, the players made from the seats, a fighter leaving and the way back to the room.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "control/net/custom_network_discovery.h"
#include "control/net/custom_network_room_manager.h"
#include "control/net/custom_network_room_player.h"
#include "control/net/network_room_game_manager.h"
#include "control/net/player_main.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace rift {
namespace {

template <typename T>
void Spawnable(const char* id) {
  net::NetworkManager::RegisterSpawnable(id, [id] {
    Object* o = Runtime::Get().CreateObject(id);
    o->AddComponent<T>();
    return o;
  });
}

struct NetLanRoom : ::testing::Test {
  Runtime rt;
  std::vector<std::string> logs;
  int listener = 0;
  std::vector<std::string> hostScenes, joinedScenes;

  void SetUp() override {
    listener = Log::AddListener([this](LogLevel, std::string_view m) { logs.emplace_back(m); });
    Spawnable<net::NetworkRoomPlayer>("Room/Seat");
    Spawnable<PlayerMain>("Room/Player");
    Spawnable<NetworkData>("Room/NetworkData");
    Spawnable<NetworkRoomGameManager>("Room/Config");
    Spawnable<CustomNetworkRoomPlayer>("Room/CustomSeat");
  }
  void TearDown() override { Log::RemoveListener(listener); }

  CustomNetworkRoomManager* Manager(const char* name, std::vector<std::string>& scenes) {
    auto* m = rt.CreateObject(name)->AddComponent<CustomNetworkRoomManager>();
    m->port = 0;
    m->statusPort = 0;
    m->networkAddress = "127.0.0.1";
    m->roomPlayerPrefab = "Room/Seat";
    m->gamePlayerPrefab = "Room/Player";
    m->networkDataPrefrab = "Room/NetworkData";
    m->networkGameMangerPrefrab = "Room/Config";
    m->sceneLoader = [&scenes](const std::string& s) { scenes.push_back(s); };
    return m;
  }
  bool RunUntil(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames && !done(); ++i) {
      rt.Frame(TimeState::kStep);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  void Run(int frames) {
    RunUntil([] { return false; }, frames);
  }
  bool Logged(std::string_view text) const { return std::find(logs.begin(), logs.end(), text) != logs.end(); }
  static net::NetworkRoomPlayer* MySeat(net::NetworkManager* m) {
    for (Object* o : m->SpawnedObjects())
      if (auto* s = o->GetComponent<net::NetworkRoomPlayer>(); s && s->isOwned()) return s;
    return nullptr;
  }
};

TEST_F(NetLanRoom, TwoDevicesCountDownStartAndComeBackToTheRoom) {
  auto* host = Manager("Host", hostScenes);
  ASSERT_TRUE(host->StartHost());
  auto* joined = Manager("Joined", joinedScenes);
  joined->port = host->boundPort();
  ASSERT_TRUE(joined->StartClient());
  ASSERT_TRUE(RunUntil([&] { return MySeat(joined) && host->seats().size() == 2; }));
  int conn = joined->localConnection();
  EXPECT_EQ(host->playerIdentifiers, (std::map<int, std::string>{{0, "player1"}, {conn, "player2"}}));
  EXPECT_TRUE(Logged("player2(id:" + std::to_string(conn) + ")加入了房间"));
  EXPECT_TRUE(host->IsFighter(conn));
  EXPECT_FALSE(host->IsRoomFull());
  ASSERT_NE(NetworkData::For(joined), nullptr);
  ASSERT_TRUE(host->httpListener.isRunning());
  httplib::Client status("127.0.0.1", host->httpListener.port());
  auto ask = [&] {
    auto res = status.Get("/?verson=" RIFT_VERSION);
    return res ? res->body : std::string();
  };
  EXPECT_EQ(ask(), "available");

  // A cancel during the count: nothing starts.
  host->SeatOf(0)->CmdChangeReadyState(true);
  MySeat(joined)->CmdChangeReadyState(true);
  ASSERT_TRUE(RunUntil([&] { return host->allPlayersReady(); }));
  Run(60);
  EXPECT_EQ(ask(), "available");  // still joinable while counting
  MySeat(joined)->CmdChangeReadyState(false);
  Run(300);
  EXPECT_FALSE(host->isGameStarted);
  EXPECT_TRUE(joinedScenes.size() == 1 && joinedScenes[0] == "LANRoom");

  // Ready again: the count runs out and every device goes to the select screen with its player.
  MySeat(joined)->CmdChangeReadyState(true);
  ASSERT_TRUE(RunUntil([&] { return host->isGameStarted; }));
  EXPECT_EQ(hostScenes.back(), "LANRoom");  // set 0.3 s before the scene change
  ASSERT_TRUE(RunUntil([&] { return NetworkData::For(joined)->players.size() == 2; }));
  EXPECT_EQ(joinedScenes.back(), "SelectFighter");
  EXPECT_EQ(ask(), "gameStarted");
  PlayerMain* mine = NetworkData::For(joined)->GetLocalPlayer();
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->teamID, "P2");
  EXPECT_EQ(mine->Name, "player2");
  EXPECT_EQ(NetworkData::For(host)->GetLocalPlayer()->teamID, "P1");

  // The fighter of the joined device leaves: the host ends the match and, confirmed, is back in the room.
  joined->StopClient();
  ASSERT_TRUE(RunUntil([&] { return Logged("异常退出游戏：对手离开了比赛，你获得了胜利！"); }));
  host->ServerReturnToRoomScene();
  host->ServerReturnToRoomScene();  // a second call sends nothing more
  ASSERT_TRUE(RunUntil([&] { return !host->isGameStarted; }));
  EXPECT_EQ(hostScenes.back(), "LANRoom");
  Run(2);
  EXPECT_TRUE(NetworkData::For(host)->players.empty());
  EXPECT_EQ(ask(), "available");
}

// A dedicated server has no player of its own: the first two devices fight, and when they announce their return
// after the match the server itself brings the room back, as a host would.
TEST_F(NetLanRoom, ADedicatedServerBringsItsRoomBackAfterAMatch) {
  std::vector<std::string> serverScenes, secondScenes;
  auto* server = Manager("Server", serverScenes);
  ASSERT_TRUE(server->StartServer());
  auto* first = Manager("First", joinedScenes);
  auto* second = Manager("Second", secondScenes);
  for (auto* m : {first, second}) {
    m->port = server->boundPort();
    ASSERT_TRUE(m->StartClient());
  }
  ASSERT_TRUE(RunUntil([&] { return MySeat(first) && MySeat(second) && server->seats().size() == 2; }));
  EXPECT_EQ(server->playerIdentifiers.size(), 2u);
  EXPECT_TRUE(server->IsFighter(first->localConnection()) && server->IsFighter(second->localConnection()));
  MySeat(first)->CmdChangeReadyState(true);
  MySeat(second)->CmdChangeReadyState(true);
  ASSERT_TRUE(RunUntil([&] { return server->isGameStarted; }, 900));
  ASSERT_TRUE(RunUntil(
      [&] { return NetworkData::For(first)->players.size() == 2 && NetworkData::For(second)->players.size() == 2; }));
  EXPECT_EQ(NetworkData::For(server)->players.size(), 2u);

  // The match is over: each device announces its return, and the server follows without a player of its own.
  first->ServerReturnToRoomScene();
  Run(30);
  EXPECT_TRUE(server->isGameStarted);  // it waits for the other
  second->ServerReturnToRoomScene();
  ASSERT_TRUE(RunUntil([&] { return !server->isGameStarted; }, 300));
  EXPECT_EQ(serverScenes.back(), "LANRoom");
  ASSERT_TRUE(RunUntil([&] { return secondScenes.back() == "LANRoom" && joinedScenes.back() == "LANRoom"; }));
  Run(2);
  EXPECT_TRUE(NetworkData::For(server)->players.empty());
}

TEST_F(NetLanRoom, ASeatIsWhatItsPlaceSaysWhateverItsOwnerClaims) {
  auto* host = Manager("Host", hostScenes);
  host->roomPlayerPrefab = "Room/CustomSeat";
  ASSERT_TRUE(host->StartHost());
  std::vector<std::string> watcherScenes;
  auto* joined = Manager("Joined", joinedScenes);
  auto* watcher = Manager("Watcher", watcherScenes);
  for (auto* m : {joined, watcher}) {
    m->port = host->boundPort();
    ASSERT_TRUE(m->StartClient());
    ASSERT_TRUE(RunUntil([&] { return MySeat(m) != nullptr; }));
  }
  auto seat = [&](int i) { return static_cast<CustomNetworkRoomPlayer*>(host->seats()[static_cast<size_t>(i)]); };
  ASSERT_TRUE(
      RunUntil([&] { return host->seats().size() == 3 && seat(2)->readyToBegin && seat(1)->Name == "Player"; }));
  EXPECT_EQ(seat(0)->teamID, "P1");
  EXPECT_TRUE(seat(0)->isHost);
  EXPECT_EQ(seat(1)->teamID, "P2");
  EXPECT_FALSE(seat(1)->isHost);
  EXPECT_EQ(seat(2)->teamID, "P3");  // a spectator, ready from the start
  EXPECT_FALSE(seat(1)->readyToBegin);
  ASSERT_TRUE(RunUntil([&] { return NetworkData::For(joined)->roomData.size() == 3; }));
  EXPECT_EQ(NetworkData::For(joined)->GetLocalRoomData(), MySeat(joined));

  // The room answers a search with what it is.
  auto* discovery = rt.CreateObject("Discovery")->AddComponent<CustomNetworkDiscovery>();
  discovery->transport = host;
  Run(1);
  std::vector<uint8_t> request, reply;
  for (int i = 0; i < 8; ++i)
    request.push_back(static_cast<uint8_t>(static_cast<uint64_t>(discovery->handshake) >> (8 * i)));
  discovery->HandleRequest(request.data(), request.size(), "127.0.0.1", 1,
                           [&](const std::vector<uint8_t>& r) { reply = r; });
  net::ServerResponse found;
  discovery->onServerFound = [&](const net::ServerResponse& r) { found = r; };
  discovery->HandleReply(reply.data(), reply.size(), "192.168.1.20", 47777);
  EXPECT_EQ(found.serverId, discovery->serverId);
  EXPECT_EQ(found.numPlayers, 3);
  EXPECT_EQ(found.name, "Player");
  EXPECT_FALSE(found.isGameStarted);
  EXPECT_EQ(found.verson, RIFT_VERSION);
  EXPECT_EQ(found.uri.rfind("rift://192.168.1.20:", 0), 0u);

  auto* mine = static_cast<CustomNetworkRoomPlayer*>(MySeat(joined));
  struct Claim {
    const char* what;
    std::function<void()> send;
  };
  std::vector<Claim> claims = {
      {"the first side", [&] { mine->CmdSetTeamID("P1"); }},
      {"the host's badge", [&] { mine->CmdSetNetwork("10.0.0.9", true); }},
      {"the host's sign for every card", [&] { mine->CmdSetServerSign(true); }},
      {"a name far too long", [&] { mine->CmdSetName(std::string(300, 'x')); }},
  };
  for (auto& c : claims) {
    c.send();
    Run(5);
    EXPECT_EQ(seat(1)->teamID, "P2") << c.what;
    EXPECT_FALSE(seat(1)->isHost) << c.what;
    EXPECT_EQ(seat(1)->Name, "Player") << c.what;
  }
  EXPECT_EQ(seat(1)->ip, "10.0.0.9");  // the address is the owner's to give
  // Another seat's copy sends nothing from this device.
  for (Object* o : joined->SpawnedObjects())
    if (auto* s = o->GetComponent<CustomNetworkRoomPlayer>(); s && !s->isOwned()) s->CmdSetName("佐助");
  Run(5);
  EXPECT_EQ(seat(0)->Name, "Player");

  // The host kicks the spectator, never itself.
  seat(0)->DoRemovePlayer();
  seat(2)->DoRemovePlayer();
  ASSERT_TRUE(RunUntil([&] { return !watcher->isClientActive(); }));
  EXPECT_EQ(watcher->lastDisconnectReason(), net::DisconnectReason::Kicked);
  EXPECT_TRUE(host->ConnectionExists(0));
  ASSERT_TRUE(RunUntil([&] { return host->seats().size() == 2; }));
  // Only the server takes the seats away.
  NetworkData::For(joined)->DestroyAllRooms();
  Run(3);
  EXPECT_EQ(host->seats().size(), 2u);
  NetworkData::For(host)->DestroyAllRooms();
  ASSERT_TRUE(RunUntil([&] { return NetworkData::For(joined)->roomData.empty(); }));
}

}  // namespace
}  // namespace rift
