// The fight-time traffic of a LAN match between a host and a joined device over loopback: the joined player's
// keys reach that fighter's copy on every device, only the host's decision starts an action, the barriers give up
// in time, and a round's set-up stops waiting once the connection is gone.
#include <gtest/gtest.h>

#include "control/input/control_links.h"
#include "control/input/fighter_control.h"
#include "control/input/input_ctrl.h"
#include "control/net/lan_pair.h"
#include "fighter/fighter_fixture.h"
#include "fixtures/fixture_catalogue.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/net/fighter_net.h"
#include "foundation/global_data.h"
#include "match/game_ctrl.h"

namespace rift {
namespace {

struct LanFight : ::testing::Test, test::LanPair {
  test::Arena arena;

  void SetUp() override {
    arena.rt.CreateObject("GlobalData")->AddComponent<GlobalData>()->GameMode = 12;
    FighterNet::SetHosting(true);
    Start(arena.rt, "");
  }
  void TearDown() override {
    ControlLinks::Get() = ControlLinks{};
    FighterNet::SetPlayerCallSink({});
    FighterNet::SetHosting(false);
  }

  // The second player's fighter as each device holds it: one copy per device, linked with that device's player.
  std::pair<FighterMain*, FighterMain*> SecondFighterCopies() {
    FighterMain* onHost = arena.AddFighter("P2", 0);
    FighterMain* onJoined = arena.AddFighter("P2", 20);
    for (auto [m, f] : {std::pair{host, onHost}, std::pair{joined, onJoined}}) {
      PlayerMain* p = Room(m)->GetPlayMain("P2");
      p->fighterMain = f;
      f->player = p;
    }
    return {onHost, onJoined};
  }
  static std::vector<bool> Keys(size_t slot) {
    std::vector<bool> keys(14, false);
    keys[slot] = true;
    return keys;
  }
};

TEST_F(LanFight, AJoinedPlayersKeysReachItsFighterOnEveryDeviceAndOnlyWhole) {
  auto [onHost, onJoined] = SecondFighterCopies();
  PlayerMain* mine = Room(joined)->GetLocalPlayer();
  ASSERT_TRUE(ControlLinks::Get().isNetLocalPlayer(*onJoined));
  EXPECT_FALSE(ControlLinks::Get().isNetLocalPlayer(*onHost));
  // Left, as the input source sends it: the joined device acts on what the host relays, not on what it read.
  const std::vector<bool> none(14, false);
  EXPECT_EQ(ControlLinks::Get().sendKeys(*onJoined, Keys(2), none), none);
  EXPECT_FALSE(onJoined->GetFighterControl()->IsLeft());  // not before the host's relay
  ASSERT_TRUE(
      RunUntil([&] { return onHost->GetFighterControl()->IsLeft() && onJoined->GetFighterControl()->IsLeft(); }));
  // An array that is not all 14 slots is refused by the host and changes nothing anywhere.
  mine->CmdRenderInput(std::vector<bool>(13, false));
  RunUntil([] { return false; }, 20);
  EXPECT_TRUE(onHost->GetFighterControl()->IsLeft());
  EXPECT_TRUE(onJoined->GetFighterControl()->IsLeft());
  // The other player's object on this device sends nothing.
  Room(joined)->GetPlayMain("P1")->CmdRenderInput(Keys(3));
  mine->CmdRenderInput(Keys(3));
  ASSERT_TRUE(RunUntil([&] { return onJoined->GetFighterControl()->IsRight(); }));
  EXPECT_TRUE(onHost->GetFighterControl()->IsRight());
}

TEST_F(LanFight, TheHostsOwnFighterActsOnItsKeysInTheStepAfterItReadThem) {
  // The host's relay of its own keys reaches every other device for the next host step: the host waits as long.
  FighterMain* own = arena.AddFighter("P1", 0);
  PlayerMain* p = Room(host)->GetPlayMain("P1");
  ASSERT_TRUE(p && p->isLocalPlayer);
  p->fighterMain = own;
  own->player = p;
  auto& send = ControlLinks::Get().sendKeys;
  const std::vector<bool> none(14, false);
  EXPECT_EQ(send(*own, Keys(3), none), none);
  EXPECT_EQ(send(*own, Keys(3), none), none);  // read again in the same step (a touch button does): no step passed
  arena.Frames(1);
  EXPECT_EQ(send(*own, Keys(2), none), Keys(3));
}

TEST_F(LanFight, AnActionStartsOnEveryCopyOnlyWhenTheHostsCallArrives) {
  auto [onHost, onJoined] = SecondFighterCopies();
  arena.Frames(1);
  onHost->Main_Ctrler()->AttackControl();  // the host accepts: a call, not an action in place
  EXPECT_NE(onHost->actionState(), kStateAttack);
  EXPECT_NE(onJoined->actionState(), kStateAttack);
  ASSERT_TRUE(
      RunUntil([&] { return onHost->actionState() == kStateAttack && onJoined->actionState() == kStateAttack; }));
}

TEST_F(LanFight, ABarrierPassesWhenEveryoneAnnouncedAndOtherwiseGivesUpAfterItsTime) {
  PlayerMain* mine = Room(joined)->GetLocalPlayer();
  PlayerMain* theirs = Room(host)->GetLocalPlayer();
  bool passed = false, timedOut = false;
  auto wait = [](PlayerMain* p, const char* state, bool* done, bool* late) -> Sequence {
    co_await p->WaitAllPlayerState(
        state, [late] { *late = true; }, 10);
    *done = true;
  };
  mine->StartSequence(wait(mine, "loadingMap", &passed, &timedOut));
  arena.Seconds(2);
  EXPECT_FALSE(passed);
  theirs->CmdSetState("loadingMap");
  ASSERT_TRUE(RunUntil([&] { return passed; }));
  EXPECT_FALSE(timedOut);

  // Nobody else announces "fightSettle": the joined device goes on after about ten seconds and says why.
  passed = false;
  mine->StartSequence(wait(mine, "fightSettle", &passed, &timedOut));
  arena.Seconds(9);
  EXPECT_FALSE(passed);
  arena.Seconds(2);
  EXPECT_TRUE(passed);
  EXPECT_TRUE(timedOut);
  EXPECT_TRUE(Warned("fightSettle事件连接超时"));
}

TEST_F(LanFight, ARoundSetUpStopsWaitingForFightersOnceTheConnectionIsGone) {
  // The joined device is the one that runs its round here; its host never answers with a body.
  host->StopHost();
  bool done = false;
  auto setUp = [](GameCtrl* game, bool* finished) -> Sequence {
    co_await game->RenderCreatDuelFighter();
    *finished = true;
  };
  arena.game->StartSequence(setUp(arena.game, &done));
  ASSERT_TRUE(RunUntil([&] { return done; }, 600));
  EXPECT_FALSE(joined->isClientConnected());
  // Nor does it wait for the host's arena any more.
  FighterNet::SetHosting(false);
  arena.run().defaultMapid.clear();
  done = false;
  auto arenaStep = [](GameCtrl* game, bool* finished) -> Sequence {
    co_await game->CreatMapMain("");
    *finished = true;
  };
  arena.game->StartSequence(arenaStep(arena.game, &done));
  ASSERT_TRUE(RunUntil([&] { return done; }, 600));
}

TEST_F(LanFight, OnlyTheHostChoosesTheArenaAndOnlyOneOfTheCatalogue) {
  testing::FixtureCatalogue catalogue(arena.rt);
  std::string& arenaId = arena.run().defaultMapid;
  arenaId.clear();
  Room(joined)->GetLocalPlayer()->CmdSetMapID("Konoha");  // a joined device may not choose
  Room(host)->GetLocalPlayer()->CmdSetMapID("Nowhere");   // nor may the host choose what is not there
  RunUntil([] { return false; }, 30);
  EXPECT_EQ(arenaId, "");
  EXPECT_TRUE(Warned("只有房主可以选择地图"));
  Room(host)->GetLocalPlayer()->CmdSetMapID("Konoha");
  ASSERT_TRUE(RunUntil([&] { return arenaId == "Konoha"; }));
}

TEST_F(LanFight, TheHostRefusesPicksOfRolesOrSlotsThatCannotExist) {
  testing::FixtureCatalogue catalogue(arena.rt);
  const std::string tooLong(100, 'x');
  struct Pick {
    const char* type;
    const char* id;
    int slot;
    bool taken;
  } picks[] = {
      {"Fighter", "Naruto", 0, true},   {"AssChar", "Rukia", 2, true},
      {"Fighter", "Random", 1, true},   {"Fighter", "Nobody", 0, false},
      {"Fighter", "Rukia", 0, false},  // an assist is no fighter
      {"Map", "Konoha", 0, false},      {"Fighter", "Naruto", 3, false},
      {"Fighter", "Naruto", -1, false}, {"AssSkill", tooLong.c_str(), 0, false},
  };
  PlayerMain* mine = Room(joined)->GetLocalPlayer();
  for (const Pick& p : picks) {
    warnings.clear();
    mine->SelectFighter(p.type, p.id, p.slot);
    RunUntil([] { return false; }, 10);
    EXPECT_EQ(!Warned("Command SelectFighter refused: its arguments are out of range"), p.taken)
        << p.type << " " << p.id << " " << p.slot;
  }
  mine->CmdClearShowBox("AssChar", 5);
  RunUntil([] { return false; }, 10);
  EXPECT_TRUE(Warned("Command CmdClearShowBox refused: its arguments are out of range"));
}

}  // namespace
}  // namespace rift
