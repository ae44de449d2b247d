// A fighter between a host and a joined device over loopback: the host spawns one body per fighting player and
// round, every device builds that player's fighter on it, and the host's decisions (events and steady values)
// reach the joined device's copy, which never changes by itself.
#include <gtest/gtest.h>

#include "control/input/control_links.h"
#include "control/net/fighter_net_body.h"
#include "control/net/lan_pair.h"
#include "fighter/fighter_fixture.h"
#include "fighter/fighter_main.h"
#include "fighter/net/fighter_net.h"
#include "foundation/global_data.h"

namespace rift {
namespace {

struct LanReplication : ::testing::Test, test::LanPair {
  test::Arena arena;

  void SetUp() override {
    arena.rt.CreateObject("GlobalData")->AddComponent<GlobalData>()->GameMode = 12;
    FighterNetBody::RegisterTemplate();
    Start(arena.rt, FighterNetBody::kTemplate);
  }
  void TearDown() override { Unlink(); }

  // The joined player's body on each device, with that device's copy of its fighter built on it.
  std::pair<FighterMain*, FighterMain*> BoundCopies() {
    PlayerMain* mine = Room(joined)->GetLocalPlayer();
    PlayerMain* onHost = Room(host)->GetPlayMain("P2");
    mine->CmdRequestFighter();
    EXPECT_TRUE(RunUntil([&] { return mine->NetworkfighterObject && onHost->NetworkfighterObject; }));
    FighterMain* hostCopy = arena.AddFighter("P2", 0);
    FighterMain* joinedCopy = arena.AddFighter("P2", 0);
    for (auto [p, f] : {std::pair{onHost, hostCopy}, std::pair{mine, joinedCopy}}) {
      p->fighterMain = f;
      f->player = p;
      p->NetworkfighterObject->GetComponent<FighterNetBody>()->Bind(f, p);
    }
    return {hostCopy, joinedCopy};
  }
};

TEST_F(LanReplication, TheHostsEventsAndValuesReachTheJoinedCopy) {
  auto [hostCopy, joinedCopy] = BoundCopies();
  ASSERT_TRUE(RunUntil([&] { return joinedCopy->hpMax() == hostCopy->hpMax(); }));
  const int full = hostCopy->hp();
  hostCopy->AddHp(-120);  // an event: a call that every device replays, the host's own copy included
  EXPECT_EQ(hostCopy->hp(), full);
  ASSERT_TRUE(RunUntil([&] { return hostCopy->hp() == full - 120 && joinedCopy->hp() == full - 120; }));
  hostCopy->SetQi(42);  // a steady value: the host's state after the step
  ASSERT_TRUE(RunUntil([&] { return joinedCopy->qi() == 42; }));
  EXPECT_EQ(joinedCopy->player.get(), Room(joined)->GetLocalPlayer());  // still this device's own player object
}

TEST_F(LanReplication, AReplayedCallRunsOnlyWithItsArgumentsWhole) {
  auto [hostCopy, joinedCopy] = BoundCopies();
  (void)hostCopy;
  RunUntil([] { return false; }, 10);
  const int before = joinedCopy->hp();
  const std::string addHp = "System.Void FighterMain::CRpcAddHp(System.Int32)";
  struct Case {
    std::string call, args;
    bool runs;
  } cases[] = {
      {addHp, FighterNet::Args(-7), true},
      {addHp, "", false},                          // no argument
      {addHp, FighterNet::Args(-7) + "x", false},  // bytes left over
      {addHp, FighterNet::Args(1.5f), false},      // four bytes that are no int of this size
      {"System.Void FighterMain::CRpcHeal(System.Int32)", FighterNet::Args(-7), false},
  };
  int expected = before;
  for (const Case& c : cases) {
    EXPECT_EQ(FighterNet::Replay(*joinedCopy, c.call, c.args), c.runs) << c.args.size();
    if (c.runs) expected -= 7;
    EXPECT_EQ(joinedCopy->hp(), expected);
  }
}

TEST_F(LanReplication, AFightingPlayerGetsOneBodyARoundAndASpectatorNone) {
  PlayerMain* mine = Room(joined)->GetLocalPlayer();
  mine->CmdRequestFighter();
  mine->CmdRequestFighter();
  ASSERT_TRUE(RunUntil([&] { return Warned("P2本回合已有人物"); }));
  auto bodies = [](net::NetworkManager* m) {
    int n = 0;
    for (Object* o : m->SpawnedObjects())
      if (o->GetComponent<FighterNetBody>()) ++n;
    return n;
  };
  EXPECT_EQ(bodies(host), 1);
  ASSERT_TRUE(RunUntil([&] { return bodies(joined) == 1; }));
  RunUntil([] { return false; }, 10);
  EXPECT_EQ(bodies(joined), 1);
  // A watcher of the room asks too, and is refused.
  AddPlayer(0, "观众", "P3");
  ASSERT_TRUE(RunUntil([&] { return Room(joined)->players.size() == 3; }));
  Room(host)->GetPlayMain("P3")->CmdRequestFighter();
  ASSERT_TRUE(RunUntil([&] { return Warned("P3是观战者，不生成人物"); }));
  EXPECT_EQ(bodies(host), 1);
  // The round's reset takes the body away everywhere; the next round gets a new one.
  mine->CmdClearFighter();
  ASSERT_TRUE(RunUntil([&] { return bodies(host) == 0 && bodies(joined) == 0; }));
  mine->CmdRequestFighter();
  ASSERT_TRUE(RunUntil([&] { return bodies(joined) == 1; }));
}

}  // namespace
}  // namespace rift
