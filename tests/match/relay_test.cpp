// The boss team relay of side "P1": three members, switching to the previous or the next living one, and the
// hand-over when a member dies.
#include <gtest/gtest.h>

#include "control/input/fighter_control.h"
#include "fighter/fighter_fixture.h"
#include "engine/scene/template.h"
#include "fixtures/linked_assets.h"
#include "foundation/global_data.h"
#include "match/relay_fighter_vo.h"

namespace rift {
namespace {

// Members made from the fixture role on the common template, so that entrances and exits run their clips.
struct Relay : testing::LinkedAssets, test::Arena {
  GlobalData* hub = nullptr;
  TeamVO* side = nullptr;
  FighterMain* m[3] = {};

  Relay() : LinkedAssets("relay", {"Dummy"}) {
    hub = rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
    hub->GameMode = 33;
    side = game->GetTeamData("P1");
    auto role = Resources::Load<Template>("Roles/Dummy/Dummy");
    for (int i = 0; i < 3; ++i) {
      m[i] = Place(*role->root, "P1");
      m[i]->SetPos(static_cast<float>(i), 0, 0);
    }
    Place(*role->root, "P2")->SetPos(8, 0, 0);
    Frames(1);
    side->SetLeader(m[0]);
    side->EnableRelayFighter();
    relay().AddFighter(m[1]);
    relay().AddFighter(m[2]);
    relay().JustEnableControl(m[0]);
  }
  RelayFighterVO& relay() { return *side->relayFighter; }
  void Switch(int offset, bool isIgnoreCD = false) {
    FighterMain* on = relay().currentFighter.get();
    on->StartSequence(RelayFighterVO::Relay(Ref<TeamVO>(side), offset, isIgnoreCD));
  }
  static void Dies(FighterMain* f) { f->AddHp(-f->hpMax()); }
  static bool Controlled(FighterMain* f) { return f->GetFighterControl()->isAllowControl; }
};

TEST(Relay, TheSwitchKeysCycleThroughTheLivingMembersWithThePreviousAndNextOnTheButtons) {
  Relay r;
  EXPECT_EQ(r.relay().GetLastFighter(), r.m[2]);
  EXPECT_EQ(r.relay().GetNextFighter(), r.m[1]);
  EXPECT_FALSE(r.relay().IsCanUse());  // 0.3 s after the record is made at the earliest
  r.Seconds(0.32);
  EXPECT_TRUE(r.relay().IsCanUse());
  r.Switch(1);
  EXPECT_EQ(r.relay().currentFighter.get(), r.m[1]);
  EXPECT_EQ(r.side->Leader(), r.m[1]);
  EXPECT_TRUE(Relay::Controlled(r.m[1]));
  EXPECT_FALSE(Relay::Controlled(r.m[0]));
  EXPECT_EQ(r.m[1]->x(), 0);                     // in at the place of the member that left
  EXPECT_EQ(r.m[0]->actionState(), kStateBusy);  // idle, so it leaves at once
  EXPECT_FALSE(r.relay().isRelaying);
  // A second press at once is refused; 0.3 s later the previous member (offset -1) comes back.
  r.Switch(-1);
  EXPECT_EQ(r.relay().currentFighter.get(), r.m[1]);
  r.Seconds(1.2);
  r.Switch(-1);
  EXPECT_EQ(r.relay().currentFighter.get(), r.m[0]);
}

TEST(Relay, ABusyMemberCanNeitherLeaveNorComeIn) {
  Relay r;
  r.Seconds(0.32);
  r.m[1]->SetActionState(kStateBusy);
  r.Switch(1);
  EXPECT_EQ(r.relay().currentFighter.get(), r.m[0]);
  r.Switch(0);  // itself
  EXPECT_EQ(r.relay().currentFighter.get(), r.m[0]);
}

TEST(Relay, AHurtMemberLeavesAtItsNextIdleAndDyingMeanwhileEndsTheSwitch) {
  Relay r;
  r.Seconds(0.32);
  r.m[0]->SetActionState(kStateHurtStand);
  r.m[0]->hurtTime = 5;
  r.Switch(2);
  EXPECT_EQ(r.relay().currentFighter.get(), r.m[2]);
  EXPECT_TRUE(r.relay().isRelaying);  // m[0] still has to leave
  EXPECT_EQ(r.relay().currentFighterIndex, 2);
  r.Seconds(0.5);
  EXPECT_FALSE(r.relay().IsCanUse());
  // It dies before it is idle again: it is out of the living, the index still names m[2], and switching works.
  r.Dies(r.m[0]);
  EXPECT_FALSE(r.relay().isRelaying);
  EXPECT_EQ(r.relay().aliveFighters(), (std::vector<FighterMain*>{r.m[1], r.m[2]}));
  EXPECT_EQ(r.relay().currentFighterIndex, 1);
  EXPECT_EQ(r.relay().GetCurrentFighterIndex(0), 1);
  r.Seconds(1.5);  // m[2]'s drop-in
  EXPECT_TRUE(r.relay().IsCanUse());
  r.Switch(1);
  EXPECT_EQ(r.relay().currentFighter.get(), r.m[1]);
}

TEST(Relay, WhenTheMemberOnTheFieldDiesTheNextComesInEvenIfItIsStillBusy) {
  Relay r;
  r.Seconds(0.32);
  r.m[1]->SetActionState(kStateBusy);  // still leaving the field after an earlier switch
  r.Dies(r.m[0]);
  EXPECT_EQ(r.relay().currentFighter.get(), r.m[0]);  // waits for it
  r.m[1]->SetActionState(kStateLeft);
  r.Frames(2);
  EXPECT_EQ(r.relay().currentFighter.get(), r.m[1]);
  EXPECT_EQ(r.m[1]->x(), 0);
  EXPECT_TRUE(Relay::Controlled(r.m[1]));
  // The last in the list dying wraps to the first living one.
  r.Seconds(1);
  r.Switch(1);
  EXPECT_EQ(r.relay().currentFighter.get(), r.m[2]);
  r.Seconds(1);
  r.Dies(r.m[2]);
  r.Seconds(0.5);
  EXPECT_EQ(r.relay().currentFighter.get(), r.m[1]);
  EXPECT_EQ(r.relay().aliveFighters().size(), 1u);
  EXPECT_FALSE(r.relay().IsCanUse());
}

TEST(Relay, MembersAreAddedOnceAndOnlyFromTheirOwnSide) {
  Relay r;
  r.relay().AddFighter(r.m[1]);
  FighterMain* enemy = r.game->GetTeamData("P2")->Leader();
  r.relay().AddFighter(enemy);
  EXPECT_EQ(r.relay().aliveFighters().size(), 3u);
  r.relay().DieFighter(r.m[1]);
  r.relay().DieFighter(r.m[1]);
  EXPECT_EQ(r.relay().fighters(), (std::vector<FighterMain*>{r.m[0], r.m[2], r.m[1]}));
}

}  // namespace
}  // namespace rift
