// 影分身鸣人's clones in a LAN match, a host and a joined device in one process over loopback: only the host makes a
// clone and drives it, the joined device builds its copy on the body the host spawns for it, the copy stands,
// moves and strikes as the host's clone does, and goes when it goes.
#include <gtest/gtest.h>

#include <cmath>

#include "control/input/control_links.h"
#include "control/input/fighter_control.h"
#include "control/net/fighter_net_body.h"
#include "control/net/lan_pair.h"
#include "control/net/summoned_fighter_body.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/net/fighter_net.h"
#include "match/summoned_fighter.h"
#include "match/team_vo.h"
#include "roster/naruto/fighter_naruto_xx.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

class Naruto_xxLan : public test::RoleFight, public test::LanPair {
 protected:
  Naruto_xxLan() : RoleFight("Roles/Naruto_xx/Naruto_xx") {}
  using test::LanPair::RunUntil;

  void SetUp() override {
    RoleFight::SetUp();
    hub->GameMode = 12;
    FighterNetBody::RegisterTemplate();
    SummonedFighterBody::RegisterTemplate();
    Start(arena.rt, FighterNetBody::kTemplate);
  }
  void TearDown() override {
    Unlink();
    SummonedFighters() = {};
  }

  // The fighter bound to the summoned body that `m` holds, if it holds one.
  static FighterMain* Summoned(net::NetworkManager* m) {
    for (Object* o : m->SpawnedObjects())
      if (auto* body = o->GetComponent<SummonedFighterBody>()) return body->fighter.get();
    return nullptr;
  }
  static int Bodies(net::NetworkManager* m) {
    int n = 0;
    for (Object* o : m->SpawnedObjects()) n += o->GetComponent<SummonedFighterBody>() ? 1 : 0;
    return n;
  }
  int ClonesStanding() {
    int n = 0;
    for (auto& member : arena.game->GetTeamData("P1")->TeamMemberList)
      if (auto* f = dynamic_cast<FighterMain*>(member.get()); f && !f->object().IsDestroyed())
        n += dynamic_cast<Fighter_Nrt_xx_Clone*>(f->GetFighterDisplay()) ? 1 : 0;
    return n;
  }
};

TEST_F(Naruto_xxLan, TheHostsCloneIsCopiedOnTheJoinedDeviceWhereItStandsStrikesAndGoesAsTheHostsDoes) {
  auto [f, foe] = Face(6);
  (void)foe;
  f->FaceTo(-1);
  dynamic_cast<Fighter_Naruto_xx*>(f->GetFighterDisplay())->AddFighter(0);
  FighterMain* clone = Summoned(host);
  ASSERT_NE(clone, nullptr);
  // Held still, so that what the copy does is only what the test has the host's clone do.
  clone->GetFighterControl()->isAllowControl = false;
  ASSERT_TRUE(RunUntil([&] { return Summoned(joined) != nullptr; }));
  FighterMain* copy = Summoned(joined);
  ASSERT_NE(copy, clone);
  EXPECT_EQ(ClonesStanding(), 2);  // the host's clone and the joined device's copy, both on his side
  ASSERT_TRUE(RunUntil([&] { return copy->direct() == -1; }));
  EXPECT_FLOAT_EQ(copy->x(), clone->x());
  EXPECT_FLOAT_EQ(copy->z(), clone->z());
  // Not the joined device's computer: the host's keys drive it, arriving as the host's calls.
  EXPECT_TRUE(copy->GetFighterControl()->IsPlayer());

  ASSERT_TRUE(RunUntil([&] { return Label(clone) == "站立" && Label(copy) == "站立"; }));
  clone->Main_Ctrler()->AttackControl();
  ASSERT_TRUE(RunUntil([&] { return Label(copy) == "砍1"; }));
  ASSERT_TRUE(RunUntil([&] { return Label(clone) == "站立" && Label(copy) == "站立"; }));
  EXPECT_LT(clone->x(), -2 - 0.5f);  // the punch carried it on, away from the foe it no longer faces
  EXPECT_NEAR(copy->x(), clone->x(), 0.05f);

  // A hit on the joined device does nothing by itself: only the host's ends it, there and here.
  EXPECT_FALSE(copy->IsAllowBehit());
  dynamic_cast<Fighter_Nrt_xx_Clone*>(clone->GetFighterDisplay())->IDestroy();
  ASSERT_TRUE(RunUntil([&] { return Bodies(host) == 0 && Bodies(joined) == 0; }));
  RunUntil([] { return false; }, 5);
  EXPECT_EQ(ClonesStanding(), 0);
}

TEST_F(Naruto_xxLan, AJoinedDeviceMakesNoCloneFromItsOwnClipEvent) {
  auto [f, foe] = Face(6);
  (void)foe;
  FighterNet::SetHosting(false);
  dynamic_cast<Fighter_Naruto_xx*>(f->GetFighterDisplay())->AddFighter(1);
  RunUntil([] { return false; }, 5);
  EXPECT_EQ(ClonesStanding(), 0);
  EXPECT_EQ(Bodies(host), 0);
}

}  // namespace
}  // namespace rift
