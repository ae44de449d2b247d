#include <gtest/gtest.h>

#include "fighter/net/fighter_net.h"
#include "fighter/net/fighter_sync.h"
#include "fighter_fixture.h"
#include "foundation/global_data.h"

namespace rift {
namespace {

using test::Arena;

// A network match on this device, as host or client, for the length of a test.
struct NetworkMatch {
  GlobalData* hub;
  NetworkMatch(Arena& arena, bool isHost) {
    hub = arena.rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
    hub->GameMode = 12;
    FighterNet::SetHosting(isHost);
  }
  ~NetworkMatch() {
    hub->GameMode = 0;
    FighterNet::SetHosting(false);
  }
};

TEST(Replication, GatesDecideWhereAChangeRuns) {
  {
    Arena arena;
    FighterMain* f = arena.AddFighter("P1", 0);
    f->AddHp(-100);  // offline: at once
    EXPECT_EQ(f->hp(), 14900);
  }
  {
    Arena arena;
    FighterMain* f = arena.AddFighter("P1", 0);
    NetworkMatch lan(arena, true);
    f->AddQi(50);
    EXPECT_FLOAT_EQ(f->qi(), 0);  // the host changes when its own call reaches it
    f->SetActionState(kStateMove);
    EXPECT_EQ(f->actionState(), kStateMove);  // a steady value changes on the host at once
    arena.Frames(1);
    EXPECT_FLOAT_EQ(f->qi(), 50);
  }
  {
    Arena arena;
    FighterMain* f = arena.AddFighter("P1", 0);
    NetworkMatch lan(arena, false);
    f->AddHp(-100);
    f->SetZ(3);
    f->SetActionState(kStateMove);
    arena.Frames(2);
    EXPECT_EQ(f->hp(), 15000);  // a client waits for the host
    EXPECT_EQ(f->z(), 0);
    EXPECT_EQ(f->actionState(), kStateIdle);
  }
}

TEST(Replication, ChangeMessagesCarryTheMaskInEveryBlockAndOnlyChangedFields) {
  Arena arena;
  FighterMain* host = arena.AddFighter("P1", 0);
  FighterMain* client = arena.AddFighter("P2", 5);
  host->syncDirtyBits = 0;
  host->SetHp(host->hp());  // the same value marks nothing
  EXPECT_EQ(host->syncDirtyBits, 0u);
  host->SetHp(12000);
  host->SetActionState(kStateHurtStand);
  EXPECT_EQ(host->syncDirtyBits, kSyncHp | kSyncActionState);
  auto message = FighterSync::WriteChanges(*host, host->syncDirtyBits);
  // Mask 0x80800 takes three bytes; hp 12000 zig-zagged three, state 21 one.
  ASSERT_EQ(message.size(), 3u * 3 + 3 + 1);
  EXPECT_TRUE(std::equal(message.begin(), message.begin() + 3, message.begin() + 3));
  EXPECT_TRUE(FighterSync::ReadChanges(*client, message));
  EXPECT_EQ(client->hp(), 12000);
  EXPECT_EQ(client->actionState(), kStateHurtStand);
  EXPECT_FLOAT_EQ(client->x(), 5);  // the horizontal position never travels
  // A message cut short is refused.
  message.pop_back();
  EXPECT_FALSE(FighterSync::ReadChanges(*client, message));
}

TEST(Replication, FullStateRoundTripsEveryField) {
  Arena arena;
  FighterMain* host = arena.AddFighter("P1", 0);
  FighterMain* client = arena.AddFighter("P2", 0);
  host->SetZ(1.5f);
  host->FaceTo(-1);
  host->SetVelocity(3, 4, 5);
  host->SetCritRate(0.4f);
  host->AddQi(123);
  host->SetHurtProtection(0.3f);
  host->SetBallTime(true);
  host->LocDoCantBeHit(2);
  EXPECT_TRUE(FighterSync::ReadFullState(*client, FighterSync::WriteFullState(*host)));
  EXPECT_EQ(client->z(), 1.5f);
  EXPECT_EQ(client->direct(), -1);
  EXPECT_EQ(client->Velocity(), glm::vec3(3, 4, 5));
  EXPECT_EQ(client->critRate(), 0.4f);
  EXPECT_EQ(client->qi(), 123);
  EXPECT_EQ(client->hurtProtection(), 0.3f);
  EXPECT_TRUE(client->ballTime());
  EXPECT_EQ(client->protectTime(), 2);
  EXPECT_EQ(client->armorStack(), std::vector<int>{0});
}

}  // namespace
}  // namespace rift
