// The room's player objects between a host and a joined device over loopback: identity from the host, relayed
// commands that every device applies, the fighter body the host spawns, and the registry on each device.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "control/net/player_main.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace rift {
namespace {

struct NetPlayers : ::testing::Test {
  Runtime rt;
  net::NetworkManager* host = nullptr;
  net::NetworkManager* joined = nullptr;
  std::vector<std::string> warnings;
  int listener = 0;

  void SetUp() override {
    listener = Log::AddListener([this](LogLevel l, std::string_view m) {
      if (l != LogLevel::Info) warnings.emplace_back(m);
    });
    net::NetworkManager::RegisterSpawnable("Lan/NetworkData", [] {
      Object* o = Runtime::Get().CreateObject("NetworkData");
      o->AddComponent<NetworkData>();
      return o;
    });
    net::NetworkManager::RegisterSpawnable("Lan/Player", [] {
      Object* o = Runtime::Get().CreateObject("PlayerMain");
      o->AddComponent<PlayerMain>()->fighterPrefrab = "Lan/Body";
      return o;
    });
    net::NetworkManager::RegisterSpawnable("Lan/Body", [] { return Runtime::Get().CreateObject("Body"); });
    host = rt.CreateObject("Host")->AddComponent<net::NetworkManager>();
    host->port = 0;
    host->sceneLoader = [](const std::string&) {};
    ASSERT_TRUE(host->StartHost());
    joined = rt.CreateObject("Joined")->AddComponent<net::NetworkManager>();
    joined->port = host->boundPort();
    joined->sceneLoader = [](const std::string&) {};
    ASSERT_TRUE(joined->StartClient());
    ASSERT_TRUE(RunUntil([&] { return joined->localConnection() > 0; }));
    ASSERT_TRUE(host->Spawn(net::NetworkManager::MakeSpawnable("Lan/NetworkData"), "Lan/NetworkData"));
    AddPlayer(0, "一护", "P1");
    AddPlayer(joined->localConnection(), "鸣人", "P2");
    ASSERT_TRUE(RunUntil([&] { return Room(joined) && Room(joined)->players.size() == 2; }));
  }
  void TearDown() override { Log::RemoveListener(listener); }

  void AddPlayer(int connection, const char* name, const char* team) {
    Object* o = net::NetworkManager::MakeSpawnable("Lan/Player");
    auto* p = o->GetComponent<PlayerMain>();
    p->NetworkName(name);
    p->NetworkteamID(team);
    ASSERT_TRUE(host->AddPlayerForConnection(connection, o, "Lan/Player"));
  }
  NetworkData* Room(net::NetworkManager* m) { return NetworkData::For(m); }
  bool RunUntil(const std::function<bool()>& done, int frames = 400) {
    for (int i = 0; i < frames && !done(); ++i) {
      rt.Frame(TimeState::kStep);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
};

TEST_F(NetPlayers, EveryDeviceKnowsThePlayersAndItsOwn) {
  for (auto* m : {host, joined}) {
    NetworkData* room = Room(m);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->players.size(), 2u);
    EXPECT_TRUE(room->IsAllNetworkPlayerLoaded());
    EXPECT_EQ(room->GetPlayMain("P1")->Name, "一护");
    EXPECT_EQ(room->GetPlayMain("P2")->Name, "鸣人");
  }
  EXPECT_EQ(Room(host)->GetLocalPlayer()->teamID, "P1");
  EXPECT_EQ(Room(joined)->GetLocalPlayer()->teamID, "P2");
  EXPECT_TRUE(NetworkData::IsHost());
  EXPECT_FALSE(NetworkData::IsServer());
  EXPECT_TRUE(NetworkData::IsFighter("P2"));
  EXPECT_FALSE(NetworkData::IsFighter("P3"));
}

TEST_F(NetPlayers, RelayedCommandsReachEveryDeviceAndOnlyTheOwnerSendsThem) {
  PlayerMain* mine = Room(joined)->GetLocalPlayer();
  mine->CmdSetState("startRound");
  EXPECT_EQ(mine->networkState, "");  // not until the host's answer
  ASSERT_TRUE(RunUntil([&] { return Room(host)->GetPlayMain("P2")->networkState == "startRound"; }));
  ASSERT_TRUE(RunUntil([&] { return mine->networkState == "startRound"; }));
  EXPECT_FALSE(Room(joined)->IsAllPlayerState("startRound"));
  // The other player's object on this device sends nothing.
  Room(joined)->GetPlayMain("P1")->CmdSetState("startRound");
  Room(host)->GetLocalPlayer()->CmdSetState("startRound");
  ASSERT_TRUE(RunUntil([&] { return Room(joined)->IsAllPlayerState("startRound"); }));
  EXPECT_TRUE(Room(host)->IsAllPlayerState("startRound"));
  // A state too long for the protocol is refused by the host.
  mine->CmdSetState(std::string(200, 'x'));
  RunUntil([] { return false; }, 10);
  EXPECT_EQ(mine->networkState, "startRound");
}

TEST_F(NetPlayers, TheHostSpawnsEachFighterBodyAndARoundResetForgetsIt) {
  PlayerMain* mine = Room(joined)->GetLocalPlayer();
  mine->CmdRequestFighter();
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(mine->NetworkfighterObject); }));
  PlayerMain* onHost = Room(host)->GetPlayMain("P2");
  ASSERT_TRUE(onHost->NetworkfighterObject);
  EXPECT_EQ(host->IdOf(onHost->NetworkfighterObject.get()), mine->fighterObject);
  mine->CmdClearFighter();
  ASSERT_TRUE(RunUntil([&] { return !mine->NetworkfighterObject && !onHost->NetworkfighterObject; }));
  EXPECT_EQ(mine->fighterObject.id, 0u);

  // Only the host may destroy the players, and then they go on every device.
  Room(joined)->DestroyAllPlayers();
  EXPECT_EQ(Room(joined)->players.size(), 2u);
  EXPECT_NE(std::find(warnings.begin(), warnings.end(), "你没有权限执行该操作"), warnings.end());
  Room(host)->DestroyAllPlayers();
  ASSERT_TRUE(RunUntil([&] { return Room(host)->players.empty() && Room(joined)->players.empty(); }));
}

}  // namespace
}  // namespace rift
