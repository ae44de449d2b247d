// The room's player objects between a host and a joined device over loopback: identity from the host, relayed
// commands that every device applies, the fighter body the host spawns, and the registry on each device.
#include <gtest/gtest.h>

#include "control/net/lan_pair.h"

namespace rift {
namespace {

struct NetPlayers : ::testing::Test, test::LanPair {
  Runtime rt;
  void SetUp() override {
    net::NetworkManager::RegisterSpawnable("Lan/Body", [] { return Runtime::Get().CreateObject("Body"); });
    Start(rt, "Lan/Body", "一护", "鸣人");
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
  EXPECT_TRUE(Warned("你没有权限执行该操作"));
  Room(host)->DestroyAllPlayers();
  ASSERT_TRUE(RunUntil([&] { return Room(host)->players.empty() && Room(joined)->players.empty(); }));
}

}  // namespace
}  // namespace rift
