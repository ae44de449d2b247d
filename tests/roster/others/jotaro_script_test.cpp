// 承太郎 as shipped: his template, clips and script together, on the fighter fixture's small fight. What is
// tested here is what his script must keep straight: the two locks on his ultimate, the time stop that ends
// once and gives back what it took, his side's one revival, the scene stop and the quick-turn taunt.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "control/input/fighter_control.h"
#include "control/input/input_ctrl.h"
#include "engine/core/runtime.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_vo.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "roster/others/fighter_jotaro.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

class Jotaro : public test::RoleFight {
 protected:
  Jotaro() : RoleFight("Roles/Jotaro/Jotaro") {}

  static Fighter_Kujo_Jotaro_Part3* Script(FighterMain* f) {
    return dynamic_cast<Fighter_Kujo_Jotaro_Part3*>(f->GetFighterDisplay());
  }
  static FighterSkill& Ultimate(FighterMain* f) { return *f->Main_Ctrler()->Action.skill4; }
  static FighterControl& Keys(FighterMain* f) {
    FighterControl* control = f->GetFighterControl();
    if (!control->Key) control->Key = std::make_unique<InputCtrl>(f->team->Name);
    return *control;
  }

  // A time stop of `f` with `seconds` of stopped time, as his Stand makes one.
  Attacker_TheWorld* StopTime(FighterMain* f, float seconds) {
    auto templ = Resources::Load<Template>("Roles/Jotaro/Attackers/TheWorld");
    FighterAttacker* made = templ ? arena.game->AddAttacker(*templ->root, f) : nullptr;
    auto* world = made ? dynamic_cast<Attacker_TheWorld*>(made->GetCtrler()->GetFighterAttackerDisplay()) : nullptr;
    if (world) world->time = seconds;
    return world;
  }
  static std::string Marker(FighterMain* f) {
    return std::string(Fighter_Kujo_Jotaro_Part3::kReviveMarker) + f->team->Name;
  }
  // Ends the match's revival markers, which outlive a fighter, before the next case of a table.
  void ClearMarkers() {
    for (const char* side : {"P1", "P2"})
      if (Object* m = Runtime::Get().FindObject(std::string(Fighter_Kujo_Jotaro_Part3::kReviveMarker) + side))
        arena.rt.Destroy(m);
    arena.Frames(1);
  }
  static void Kill(FighterMain* f) { f->AddHp(-f->hp()); }
};

TEST_F(Jotaro, HisOwnBlowsAreTheTablesRecords) {
  FighterMain* f = Add("P1", 0);
  arena.Frames(1);
  HitModel& m = *f->hitModel;
  EXPECT_EQ(test::RecordIds(m.hitList), (std::vector<std::string>{"k1", "k2"}));
  test::ExpectHitRows(m, {{.id = "k1", .power = 150, .level = 1, .airX = 6, .airY = 8, .hurt = 0.55f, .sweep = false},
                          {.id = "k2", .power = 200, .level = 1, .airX = 10, .airY = 16, .hurt = 0.8f}});
  ASSERT_NE(m.GetRepelVO("k2jt"), nullptr);
  EXPECT_EQ(f->energyMax(), 8);
  EXPECT_TRUE(f->Main_Ctrler()->Action.skill2->isSegmentSkill);
}

// Skill 4 is locked while there is no Stand time and while a time stop runs, each lock held at most once: a time
// stop that starts while the ultimate is already locked must not hand it back when it ends, and one that runs
// while Stand time is left must lock it and give it back.
TEST_F(Jotaro, TheUltimateIsLockedOnlyWhileNoStandTimeIsLeftOrTimeIsStopped) {
  auto [f, foe] = Face(4);
  Fighter_Kujo_Jotaro_Part3* jotaro = Script(f);
  EXPECT_FALSE(Ultimate(f).isEnable());  // no Stand time yet

  // No Stand time, and a time stop starts and ends: still locked.
  ASSERT_TRUE(StopTime(f, 0.2f));
  arena.Seconds(0.1);
  EXPECT_FALSE(Ultimate(f).isEnable());
  RunUntil([&] { return !Piece<Attacker_TheWorld>(f); }, 120);
  EXPECT_FALSE(Ultimate(f).isEnable()) << "a time stop gave back a lock it never took";

  jotaro->SetStandTime(8);
  EXPECT_TRUE(Ultimate(f).isEnable());
  jotaro->SetStandTime(8);      // twice gives back nothing more
  jotaro->TheStandDisappear();  // no Stand out: nothing happens
  EXPECT_TRUE(Ultimate(f).isEnable());

  // With Stand time, a time stop locks it while it runs and gives it back once.
  ASSERT_TRUE(StopTime(f, 0.2f));
  arena.Frames(2);
  EXPECT_FALSE(Ultimate(f).isEnable());
  RunUntil([&] { return !Piece<Attacker_TheWorld>(f); }, 120);
  EXPECT_TRUE(Ultimate(f).isEnable());
}

// The time stop holds everyone else and the round clock, keeps him unhittable, enters its end once (the end's
// clip removes it; entered every frame it would restart and hold the match for ever) and gives back only its own
// share of being unhittable.
TEST_F(Jotaro, TheTimeStopFreezesTheOthersThenEndsOnceAndGivesBackOnlyWhatItTook) {
  auto [f, foe] = Face(4);
  f->PushAllowBeHit(false);  // another window of his that outlasts the stop
  Attacker_TheWorld* world = StopTime(f, 0.3f);
  ASSERT_TRUE(world);
  arena.Frames(2);
  EXPECT_TRUE(foe->isPauseFighter);
  EXPECT_FALSE(f->isPauseFighter);
  EXPECT_FALSE(arena.run().isRenderTime);
  EXPECT_FALSE(f->isAllowBeHit());
  const int framesToGo = RunUntil([&] { return !Piece<Attacker_TheWorld>(f); }, 120);
  EXPECT_LT(framesToGo, 60) << "the stop's end never finished";
  arena.Frames(1);
  EXPECT_FALSE(foe->isPauseFighter);
  EXPECT_TRUE(arena.run().isRenderTime);
  EXPECT_FALSE(f->isAllowBeHit()) << "the stop cleared a window it did not open";
  f->PopAllowBeHit(false);
  EXPECT_TRUE(f->isAllowBeHit());
}

// A round decided while time is stopped (his ultimate's long stop can outlast the blow that wins it) ends the
// stop at once, or the round's end would wait in vain for the frozen loser to come to rest.
TEST_F(Jotaro, ATimeStopEndsWhenTheRoundIsDecided) {
  auto [f, foe] = Face(4);
  ASSERT_TRUE(StopTime(f, 11));
  arena.Frames(2);
  ASSERT_TRUE(foe->isPauseFighter);
  arena.run().SetRunState(FightRunData::kEnd, "测试");
  EXPECT_LT(RunUntil([&] { return !Piece<Attacker_TheWorld>(f); }, 120), 60);
  arena.Frames(1);
  EXPECT_FALSE(foe->isPauseFighter);
  EXPECT_FALSE(arena.run().isRenderTime);  // the decided round keeps its clock stopped
}

// The revival: with a full qi gauge the first death of his side is held for four seconds in which holding attack
// counts a press every half second; five presses stand him up with a fifth of his hp, none lets the death go on
// with one qi less. Either way the side's chance is spent, and the scene, the clock and the keys come back.
TEST_F(Jotaro, HisSidesOneRevivalStandsHimUpOnFivePressesOrLetsTheDeathGoOn) {
  for (bool press : {true, false}) {
    auto [f, foe] = Face(4);
    f->SetQi(f->qiMax());
    Keys(f).Key->attack.isPressing = press;
    f->PushAllowBeHit(false);       // another window of his, opened before he fell, that outlasts the revival
    f->SetActionState(kStateDown);  // the last blow knocked him down: the core's down timer must not get him up
    Kill(f);
    ASSERT_TRUE(Script(f)->reviving()) << press;
    EXPECT_FALSE(f->isDie());
    EXPECT_FALSE(arena.run().isRenderTime);
    EXPECT_FALSE(foe->GetFighterControl()->enabled());
    EXPECT_FALSE(f->isAllowBeHit());
    // Held from the start, the fifth press comes 2 s in.
    arena.Seconds(press ? 2.1 : 4.2);
    if (press) {
      EXPECT_FALSE(f->isDie());
      EXPECT_EQ(f->hp(), static_cast<int>(static_cast<float>(f->hpMax()) * 0.2f));
      EXPECT_EQ(f->qi(), 0);
      // "复活" gives everything back at its end.
      RunUntil([&] { return !Script(f)->reviving() && Label(f) == "站立"; }, 120);
      EXPECT_TRUE(arena.run().isRenderTime);
      EXPECT_TRUE(foe->GetFighterControl()->enabled());
      EXPECT_FALSE(foe->isPauseFighter);
      EXPECT_FALSE(f->isAllowBeHit()) << "the revival cleared a window it did not open";
      f->PopAllowBeHit(false);
      EXPECT_TRUE(f->isAllowBeHit());
      EXPECT_TRUE(f->GetFighterControl()->enabled());
    } else {
      EXPECT_TRUE(f->isDie());
      EXPECT_EQ(f->qi(), f->qiMax() - 1);
      // His death may have ended the round; the clock runs again only if the match is still fought.
      EXPECT_EQ(arena.run().isRenderTime, arena.run().IsFighting());
      EXPECT_FALSE(foe->isPauseFighter);
    }
    EXPECT_TRUE(Runtime::Get().FindObject(Marker(f))) << "the chance is spent";
    Remove({f, foe});
    ClearMarkers();
  }
}

// One chance a side, spent by the first death of the side's own fighter with or without the revival; a copy of
// him that an assist brought (a shadow clone) dies without spending it.
TEST_F(Jotaro, OnlyTheSidesOwnFighterSpendsTheRevivalAndOnlyOnce) {
  auto [f, foe] = Face(4);
  FighterMain* clone = Add("P1", -3);
  arena.Frames(1);
  clone->SetQi(clone->qiMax());
  Kill(clone);
  EXPECT_TRUE(clone->isDie());
  EXPECT_FALSE(Runtime::Get().FindObject(Marker(f))) << "a clone's death spent the side's chance";

  f->SetQi(f->qiMax() - 1);
  Kill(f);
  EXPECT_TRUE(f->isDie());
  EXPECT_TRUE(Runtime::Get().FindObject(Marker(f)));
  // The side's next Jotaro, with a full gauge, is not revived.
  FighterMain* next = Add("P1", 0);
  arena.game->GetTeam("P1")->SetLeader(next);
  arena.Frames(1);
  next->SetQi(next->qiMax());
  EXPECT_TRUE(Script(next)->OnDeath()) << "the death is not held a second time";
  EXPECT_FALSE(Script(next)->reviving());
}

// A revival that fails after the round has been decided leaves the clock stopped and the keys off; one cut short
// by his going gives back the scene, the clock and the foe's keys.
TEST_F(Jotaro, ARevivalEndedAfterTheRoundOrByHisGoingLeavesTheMatchAsItShouldBe) {
  {
    auto [f, foe] = Face(4);
    f->SetQi(f->qiMax());
    Kill(f);
    ASSERT_TRUE(Script(f)->reviving());
    arena.run().SetRunState(FightRunData::kTimeOver, "测试");
    arena.Seconds(4.2);
    EXPECT_TRUE(f->isDie());
    EXPECT_FALSE(arena.run().isRenderTime) << "the clock ran again after the round";
    EXPECT_FALSE(foe->GetFighterControl()->enabled());
    Remove({f, foe});
    ClearMarkers();
    arena.run().SetRunState(FightRunData::kFighting, "测试");
  }
  auto [f, foe] = Face(4);
  f->SetQi(f->qiMax());
  Kill(f);
  ASSERT_TRUE(Script(f)->reviving());
  arena.rt.Destroy(f->GetFighterDisplay());
  arena.Frames(1);
  EXPECT_TRUE(arena.run().isRenderTime);
  EXPECT_TRUE(foe->GetFighterControl()->enabled());
  EXPECT_FALSE(foe->isPauseFighter);
}

// The scene stop holds the other side for half a second, or until a second stop takes its marker away; either
// way they move again when the marker goes.
TEST_F(Jotaro, TheSceneStopResumesTheOthersWhenItsMarkerGoes) {
  for (bool secondCall : {false, true}) {
    auto [f, foe] = Face(4);
    Script(f)->StopScene();
    arena.Frames(1);
    EXPECT_TRUE(foe->isPauseFighter);
    EXPECT_FALSE(f->isPauseFighter);
    if (secondCall) {
      arena.Seconds(0.2);
      Script(f)->StopScene();
      arena.Frames(1);
    } else {
      arena.Seconds(0.6);
    }
    EXPECT_FALSE(Runtime::Get().FindObject(Fighter_Kujo_Jotaro_Part3::kStopSceneMarker)) << secondCall;
    EXPECT_FALSE(foe->isPauseFighter) << secondCall;
    Remove({f, foe});
  }
}

// Two quick turns the same way make him taunt with control taken away; a hit that breaks off the taunt gives it
// back, as does the taunt's own end.
TEST_F(Jotaro, TheTauntGivesControlBackHoweverItIsLeft) {
  for (bool hit : {false, true}) {
    auto [f, foe] = Face(4);
    Script(f)->SetMovelr();
    arena.Frames(2);
    Script(f)->SetMovelr();
    ASSERT_EQ(Label(f), "嘲讽") << hit;
    EXPECT_FALSE(f->GetFighterControl()->isAllowControl);
    if (hit) f->DoHurtStand(true);
    RunUntil([&] { return f->GetFighterControl()->isAllowControl; }, 90);
    EXPECT_TRUE(f->GetFighterControl()->isAllowControl) << hit;
    Remove({f, foe});
  }
}

}  // namespace
}  // namespace rift
