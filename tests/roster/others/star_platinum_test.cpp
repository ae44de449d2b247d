// 承太郎's Stand as shipped: his template brings it out, and its own clips, boxes and script do the rest on the
// fighter fixture's small fight.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "control/input/fighter_control.h"
#include "control/input/input_ctrl.h"
#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/hits/fighter_box_vo.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "roster/others/fighter_jotaro.h"
#include "roster/others/star_platinum.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

// Runs a call once, in the next physics step, where the computer's presses and the hits' listeners play clips.
struct InNextStep : Component {
  static void Register(Type<InNextStep>&) {}
  std::function<void()> call;
  void FixedUpdate() override {
    if (call) std::exchange(call, nullptr)();
  }
};
RIFT_REGISTER(InNextStep, Component);

class StarPlatinum : public test::RoleFight {
 protected:
  StarPlatinum() : RoleFight("Roles/Jotaro/Jotaro") {}

  static Fighter_Kujo_Jotaro_Part3* Jotaro(FighterMain* f) {
    return dynamic_cast<Fighter_Kujo_Jotaro_Part3*>(f->GetFighterDisplay());
  }
  // Brings the Stand out by his own event, with full Stand time, and lets it take its place.
  Attacker_Star_platinum_part3* Summon(FighterMain* f) {
    Fighter_Kujo_Jotaro_Part3* j = Jotaro(f);
    j->SetStandTime(8);
    j->ControlTheStand("站立");
    arena.Frames(1);
    return j->theStand.get();
  }
  static FighterAttacker* Body(Attacker_Star_platinum_part3* s) { return s->Attacker_Data.get(); }
  static void Hold(FighterMain* f, bool up, bool down) {
    FighterControl* control = f->GetFighterControl();
    if (!control->Key) control->Key = std::make_unique<InputCtrl>("P1");
    control->Key->up.isPressing = up;
    control->Key->down.isPressing = down;
  }
  template <typename T>
  int Count() const {
    int n = 0;
    for (const auto& ref : arena.game->FighterList)
      if (auto* a = dynamic_cast<FighterAttacker*>(ref.get()))
        if (a->GetCtrler() && dynamic_cast<T*>(a->GetCtrler()->GetFighterAttackerDisplay())) ++n;
    return n;
  }
  // Every record box of the Stand and its small objects that has struck, pushed or pulled, as "script class/record".
  void Collect(std::set<std::string>& landed) const {
    for (const auto& ref : arena.game->FighterList) {
      auto* a = dynamic_cast<FighterAttacker*>(ref.get());
      if (!a || !a->hitModel || !a->GetCtrler() || !a->GetCtrler()->GetFighterAttackerDisplay()) continue;
      const std::string owner = a->GetCtrler()->GetFighterAttackerDisplay()->type().name;
      for (FighterAttackBoxVO* box : a->hitModel->GetAllBoxs())
        if (box && (box->isHit || !box->hitFighters().empty())) landed.insert(owner + "/" + box->id);
    }
  }
};

TEST_F(StarPlatinum, HoversBehindAndAboveHimAndCopiesHisStanceAndWalk) {
  auto [jotaro, foe] = Face(6);
  Attacker_Star_platinum_part3* stand = Summon(jotaro);
  ASSERT_TRUE(stand);
  stand->Attacker_Ctrler->GoToAndPlay("移动");
  arena.Frames(1);  // he stands: it stops gliding in the same frame
  EXPECT_EQ(stand->CurrentLabel(), "站立");
  arena.Seconds(1);
  FighterAttacker* body = Body(stand);
  EXPECT_EQ(body->direct(), jotaro->direct());
  EXPECT_NEAR(body->x(), jotaro->x() - static_cast<float>(jotaro->direct()), 0.01f);
  EXPECT_NEAR(body->y(), jotaro->y() + 2, 0.01f);
  EXPECT_NEAR(body->z(), jotaro->z(), 0.01f);
  jotaro->GoToAndPlay("移动");
  arena.Frames(1);
  EXPECT_EQ(stand->CurrentLabel(), "移动");
}

// Its rush is steered in depth by his keys at 0.02 a sixtieth of a second, whatever the frame rate, and never
// further than 1.2 from him by the key that would take it further.
TEST_F(StarPlatinum, RushDepthFollowsHisKeysAtOneRateAtAnyFrameRate) {
  for (double frame : {1.0 / 60, 1.0 / 30, 0.02}) {
    auto [jotaro, foe] = Face(8);
    Attacker_Star_platinum_part3* stand = Summon(jotaro);
    ASSERT_TRUE(stand);
    FighterAttacker* body = Body(stand);
    stand->Attacker_Ctrler->GoToAndPlay("欧拉");
    const float z0 = body->z();
    Hold(jotaro, false, true);
    arena.Frames(static_cast<int>(std::lround(0.5 / frame)), frame);
    EXPECT_NEAR(body->z() - z0, -0.6f, 0.05f) << frame;
    Remove({jotaro, foe});
  }
  auto [jotaro, foe] = Face(8);
  Attacker_Star_platinum_part3* stand = Summon(jotaro);
  FighterAttacker* body = Body(stand);
  stand->Attacker_Ctrler->GoToAndPlay("欧拉");
  body->SetZ(jotaro->z() + 1.3f);
  Hold(jotaro, true, false);
  arena.Frames(10);
  EXPECT_FLOAT_EQ(body->z(), jotaro->z() + 1.3f);  // up would take it further away
  Hold(jotaro, false, true);
  arena.Frames(1);
  EXPECT_LT(body->z(), jotaro->z() + 1.3f);
}

// The last rush closes his move when it ends. Whether his own clip is still running then or he already stands
// again, he can walk and strike afterwards: closing the action of a fighter at rest left him inert for the round.
TEST_F(StarPlatinum, AfterTheLastRushHeCanActAgain) {
  for (bool idleFirst : {false, true}) {
    auto [jotaro, foe] = Face(8);
    ASSERT_TRUE(Summon(jotaro));
    jotaro->GoToAndPlay("招21", 0, true);
    arena.Seconds(0.5f);
    if (idleFirst) jotaro->Main_Ctrler()->Idle();
    arena.Seconds(1.5f);
    EXPECT_TRUE(jotaro->IsIdle()) << idleFirst;
    EXPECT_TRUE(jotaro->Main_Ctrler()->Action.isAllowMove) << idleFirst;
    Remove({jotaro, foe});
  }
}

// The bounce of the ultimate's last blow spins the foe with his keys taken; when the Stand goes in the middle of
// the spin, he gets his keys and his upright drawing back at once.
TEST_F(StarPlatinum, GoingMidSpinGivesTheFoeBackHisKeysAndDrawing) {
  auto [jotaro, foe] = Face(3);
  Attacker_Star_platinum_part3* stand = Summon(jotaro);
  ASSERT_TRUE(stand);
  Object* drawing = foe->fighterTransform();
  const float upright = drawing->localRotation;
  stand->Attacker_Ctrler->GoToAndPlay("砍1");
  ASSERT_LT(RunUntil([&] { return foe->IsHurting(); }, 30), 30);
  stand->BounceHit();
  arena.Frames(3);
  ASSERT_FALSE(foe->GetFighterControl()->enabled());
  ASSERT_NE(drawing->localRotation, upright);
  Jotaro(jotaro)->TheStandDisappear();
  arena.Frames(1);
  EXPECT_TRUE(foe->GetFighterControl()->enabled());
  EXPECT_FLOAT_EQ(drawing->localRotation, upright);
}

TEST_F(StarPlatinum, TheUltimateStopsTimeLongerWhenItLandsAndASecondStopRestartsTheFirst) {
  struct Case {
    bool landed;
    float seconds;
  };
  for (Case c : {Case{true, 11}, Case{false, 4}}) {
    auto [jotaro, foe] = Face(3);
    Attacker_Star_platinum_part3* stand = Summon(jotaro);
    ASSERT_TRUE(stand);
    stand->isAyHit = c.landed;
    stand->AYTheWorld();
    ASSERT_TRUE(stand->theWorld);
    EXPECT_FLOAT_EQ(stand->theWorld->time, c.seconds);
    Attacker_TheWorld* first = stand->theWorld.get();
    stand->TheWorld(2);
    EXPECT_EQ(stand->theWorld.get(), first);
    EXPECT_FLOAT_EQ(first->time, 2);
    EXPECT_EQ(Count<Attacker_TheWorld>(), 1);
    Remove({jotaro, foe});
    arena.Seconds(3);
  }
}

// The ultimate's hammer blow bounces the foe off the floor where he lands, unless time stands still, or the Stand
// has gone by then: what it left on him does nothing without it.
TEST_F(StarPlatinum, TheHammerBlowBouncesTheFoeOnlyWhileTimeRunsAndTheStandIsOut) {
  struct Case {
    bool stopped, gone, bounces;
  };
  for (Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
    auto [jotaro, foe] = Face(3);
    Attacker_Star_platinum_part3* stand = Summon(jotaro);
    ASSERT_TRUE(stand);
    foe->SetPos(foe->x(), 3, foe->z());  // in the air, so that he lands after the blow
    if (c.stopped) stand->TheWorld(3);
    stand->BishaMove(1);
    stand->Attacker_Ctrler->SetDirectToTarget();
    stand->Attacker_Ctrler->EnableBoxVO("aya3");
    arena.Frames(2);
    ASSERT_TRUE(stand->isAyHit) << c.stopped << c.gone;
    if (c.gone) Jotaro(jotaro)->TheStandDisappear();
    bool bounced = false;
    for (int i = 0; i < 200; ++i) {
      arena.Frames(1);
      bounced = bounced || Count<Attacker_StarPlatinumTouchFloor>() > 0;
    }
    EXPECT_EQ(bounced, c.bounces) << c.stopped << c.gone;
    Remove({jotaro, foe});
    arena.Seconds(1);
  }
}

// A foe sent into the wall by the rush's slam leaves a wall the Stand keeps and may extend; one sent by the
// ultimate's flurry finisher leaves a wall of its own that it does not keep.
TEST_F(StarPlatinum, OnlyTheSlamsWallIsKeptForExtending) {
  struct Case {
    const char* record;
    bool kept;
  };
  for (Case c : {Case{"zj2", true}, Case{"aymid2", false}}) {
    auto [jotaro, foe] = Face(2.5f);
    Attacker_Star_platinum_part3* stand = Summon(jotaro);
    ASSERT_TRUE(stand);
    stand->BishaMove(1);
    stand->Attacker_Ctrler->SetDirectToTarget();
    stand->Attacker_Ctrler->EnableBoxVO(c.record);
    ASSERT_LT(RunUntil([&] { return !foe->touchWallXHurtAction.empty(); }, 10), 10) << c.record;
    foe->TouchWallX(1);
    arena.Frames(1);
    EXPECT_EQ(Count<Attacker_StarPlatinumHitWall>(), 1) << c.record;
    EXPECT_EQ(static_cast<bool>(stand->wall), c.kept) << c.record;
    Remove({jotaro, foe});
    arena.Seconds(3);
  }
}

// Called out by his clip's event in a physics step, with the foe close or a little off: nothing of it strikes
// before its first blow, the finger thrust 0.2 s later, though the step's contacts come before its Start.
TEST_F(StarPlatinum, CalledOutFromHisClipItStrikesNothingBeforeItsFirstBlow) {
  for (float distance : {0.5f, 1.5f, 2.5f}) {
    auto [jotaro, foe] = Face(distance);
    const int hp = foe->hp();
    auto* step = arena.rt.CreateObject("Step")->AddComponent<InNextStep>();
    step->call = [f = jotaro] { f->GoToAndPlay("招1", 0, true); };
    std::set<std::string> landed;
    for (int i = 0; i < 8; ++i) {
      arena.Frames(1);
      Collect(landed);
    }
    ASSERT_TRUE(Jotaro(jotaro)->theStand) << distance;
    EXPECT_TRUE(landed.empty()) << distance << ": " << (landed.empty() ? "" : *landed.begin());
    EXPECT_EQ(foe->hp(), hp) << distance;
    Remove({jotaro, foe});
    arena.Seconds(1);
  }
}

// Each of its labels, played on a foe in reach, lands its records, pushes and pulls, and those of the objects it
// leaves.
TEST_F(StarPlatinum, EveryLabelLandsItsRecords) {
  struct Case {
    const char* label;
    float distance, seconds;
    std::vector<std::string> lands;
    const char* then = nullptr;  // a label played after it, half way through
  };
  const std::string S = "Attacker_Star_platinum_part3/";
  // clang-format off
  const std::vector<Case> cases = {
      {"砍1", 2.5f, 0.5f, {S + "k1", S + "k1jt"}},
      {"砍2", 2.5f, 0.5f, {S + "k2", S + "k2jt"}},
      {"砍3", 2.5f, 0.5f, {S + "k3", S + "k3jt"}},
      {"冲刺砍", 4, 0.6f, {S + "k3cx"}},
      {"砍4mid", 2.5f, 3, {S + "k3mid", S + "k3midxi", S + "k3mid2"}},
      {"砍4up", 2.5f, 3, {S + "k3up", S + "k3upxi", S + "k3up2"}},
      {"砍4down", 2.5f, 2, {S + "k3down", S + "k3downjt", S + "k3down2", "Attacker_StarPlatinumSmashGround/k1"}},
      {"流星指刺", 4, 1, {S + "lxzc", S + "lxzcjt"}},
      {"冲刺抓取", 4, 2, {S + "cj", S + "cjxi", S + "diu", S + "zj"}},
      {"欧拉", 2.5f, 2, {S + "ol", S + "olxi", S + "olend"}},
      {"欧拉2", 2.5f, 1.5f, {S + "ol2"}},
      {"欧拉3", 2.5f, 1.5f, {S + "ol3"}},
      {"抓取欧拉", 2.5f, 5, {S + "zj2", "Attacker_StarPlatinumHitWall/k2", "Attacker_StarPlatinumHitWall/k1",
                              "Attacker_StarPlatinumHitWall/k2end"}},
      // after the foe into the wall: it is pinned longer, and the blow lands
      {"抓取欧拉", 2.5f, 4, {S + "zj3", "Attacker_StarPlatinumHitWall/k3"}, "二技能追加"},
      {"组合技", 2.5f, 1.5f, {S + "zqol"}},
      {"必杀", 3, 2, {S + "bsdown", "Attacker_StarPlatinumTouchFloor/tan"}},
      {"必杀联携", 3, 2, {S + "superSkill1", "Attacker_StarPlatinumTouchFloor/tan"}},
      {"奥义", 2.5f, 5, {S + "ayxcq", S + "ayxcqxi", S + "aya1", S + "aya2", S + "aya3", S + "aymid1", S + "aymidxi", S + "aymid2", S + "ayup1", S + "ayupxi",
                          S + "ayup2"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto [jotaro, foe] = Face(c.distance);
    Attacker_Star_platinum_part3* stand = Summon(jotaro);
    ASSERT_TRUE(stand) << c.label;
    stand->Attacker_Ctrler->GoToAndPlay(c.label);
    std::set<std::string> landed;
    const int steps = static_cast<int>(c.seconds / 0.02f);
    for (int i = 0; i < steps; ++i) {
      if (c.then && i == steps / 3) stand->Attacker_Ctrler->GoToAndPlay(c.then);
      arena.Frames(1);
      // The fixture's fight has no walls: the foe meets one as soon as a blow has left him a wall action.
      if (!foe->touchWallXHurtAction.empty()) foe->TouchWallX(foe->x() > jotaro->x() ? 1 : -1);
      Collect(landed);
    }
    for (const std::string& key : c.lands) EXPECT_TRUE(landed.count(key)) << c.label << ": " << key;
    Remove({jotaro, foe});
    arena.Seconds(1);
  }
}

}  // namespace
}  // namespace rift
