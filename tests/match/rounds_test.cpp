// The round cycle on a hand-built fight: the round timer and time-over, draws and how a match ends on them, the
// finishing blow, and what a side carries into its next round.
#include <gtest/gtest.h>

#include "fighter/fighter_fixture.h"
#include "foundation/global_data.h"

namespace rift {
namespace {

struct Rounds : test::Arena {
  GlobalData* hub = nullptr;
  FighterMain* p1 = nullptr;
  FighterMain* p2 = nullptr;
  int overs = 0;

  explicit Rounds(int mode) {
    hub = rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
    hub->GameMode = mode;
    p1 = AddFighter("P1", -3);
    p2 = AddFighter("P2", 3);
    game->GetTeamData("P1")->SetLeader(p1);
    game->GetTeamData("P2")->SetLeader(p2);
    run().p1FighterGroup.currentFighter = p1;
    run().p2FighterGroup.currentFighter = p2;
    game->onGameOver = [this] { ++overs; };
  }
  void Timer(float max) { run().gameTime = run().gameTimeMax = max; }
};

TEST(Rounds, TimeOverGoesToTheLeaderWithMoreHpAndEqualHpIsADraw) {
  struct Case {
    int hp1, hp2;
    const char* winner;  // "" for a draw
  };
  for (Case c : {Case{5000, 4000, "P1"}, Case{4000, 5000, "P2"}, Case{4000, 4000, ""}}) {
    Rounds r(11);
    r.Timer(1);
    r.p1->SetHp(c.hp1);
    r.p2->SetHp(c.hp2);
    r.Seconds(0.9);
    EXPECT_EQ(r.run().runState(), FightRunData::kFighting);
    r.Seconds(0.2);
    EXPECT_EQ(r.run().gameTime, 0);
    EXPECT_EQ(r.run().runState(), FightRunData::kEnd);
    TeamVO* winner = r.run().currentRoundWinnerTeam();
    EXPECT_EQ(winner ? winner->Name : "", c.winner);
    // Nobody was knocked out, so no finishing blow is noted.
    EXPECT_FALSE(r.run().isBishaFinality);
    EXPECT_FALSE(r.run().isAoyiFinality);
    EXPECT_TRUE(r.run().p1FighterGroup.isRecord());
  }
}

TEST(Rounds, TheTimerRunsOnlyForARoundLengthBelowOneHundredWhileTheClockIsOn) {
  struct Case {
    float max;
    int mode;
    bool clockOn;
    float left;  // after two seconds
  };
  for (Case c : {Case{60, 11, true, 58}, Case{100, 11, true, 100}, Case{0, 11, true, 0}, Case{-1, 11, true, -1},
                 Case{60, 40, true, 60}, Case{60, 11, false, 60}}) {
    Rounds r(c.mode);
    r.run().currentMode.mode = c.mode;
    r.Timer(c.max);
    r.run().isRenderTime = c.clockOn;
    r.Seconds(2);
    EXPECT_NEAR(r.run().gameTime, c.left, 0.03) << c.max << " " << c.mode;
    EXPECT_EQ(r.run().runState(), FightRunData::kFighting);
  }
}

TEST(Rounds, ADrawEndsTheMatchOnlyWhenASideIsOnItsLastFighter) {
  struct Case {
    int p1Index, p2Index;
    bool over;
    const char* winner;  // of the match; "" for a drawn one
  };
  // Single match: a side that lost or drew once is on its last fighter.
  for (Case c : {Case{0, 0, false, ""}, Case{1, 1, true, ""}, Case{1, 0, true, "P2"}, Case{0, 1, true, "P1"}}) {
    Rounds r(11);
    r.run().p1FighterGroup.currentFighterIndex = c.p1Index;
    r.run().p2FighterGroup.currentFighterIndex = c.p2Index;
    r.game->DoDrawRound();
    EXPECT_EQ(r.run().runState(), FightRunData::kEnd);
    EXPECT_FALSE(r.p1->GetFighterControl()->isAllowControl);
    r.Seconds(2.5);
    EXPECT_EQ(r.overs, c.over ? 1 : 0) << c.p1Index << c.p2Index;
    TeamVO* winner = r.run().finalWinnerTeam.get();
    EXPECT_EQ(winner ? winner->Name : "", c.winner);
    if (!c.over) {
      EXPECT_EQ(r.run().round, 2);  // on to the next round
    }
  }
}

TEST(Rounds, AnUltimateFinishAddsQiToTheWinnersRecordAndASecondEndingChangesNothing) {
  Rounds r(21);
  r.p1->AddQi(50);
  const float qi = r.p1->qi();
  r.p1->SetActionState(kStateSkill4);
  r.p2->AddHp(-r.p2->hpMax());
  EXPECT_EQ(r.run().runState(), FightRunData::kEnd);
  EXPECT_TRUE(r.run().isBishaFinality);
  EXPECT_TRUE(r.run().isAoyiFinality);
  // The other leader going down in the same frame does not decide the round again.
  r.game->DoEndRound(r.game->GetTeamData("P2"));
  EXPECT_EQ(r.run().currentRoundWinnerTeam()->Name, "P1");
  r.Frames(2);
  EXPECT_FLOAT_EQ(r.run().p1FighterGroup.recordFighter.qi, qi + 100);
}

TEST(Rounds, TheNextMemberInheritsHpQiAndTheAssistsTheSideHasLeft) {
  auto assist = [](test::Arena& a, const char* name) {
    a.templates.push_back(a.rt.CreateTemplate(name));
    return a.templates.back().get();
  };
  for (int mode : {21, 11}) {
    Rounds r(mode);
    Object* a = assist(r, "A");
    Object* b = assist(r, "B");
    FighterRunGroup& group = r.run().p1FighterGroup;
    group.charAssisters = {Ref<Object>(a), Ref<Object>(b), Ref<Object>(b)};
    r.p1->SetCharAssister(nullptr, SharedTemplate(b), nullptr);  // the team's first assist was used
    r.p1->SetHp(9000);
    r.p1->AddQi(150);
    const float qi = r.p1->qi();
    group.RecordFighterState();
    FighterMain* next = r.AddFighter("P1", 0);
    group.currentFighter = next;
    group.InheritFighterState(true);
    if (mode == 21) {
      EXPECT_EQ(next->hp(), 10000);  // the winner's hp plus 1000
      EXPECT_EQ(next->CharAssister.front().get(), SharedTemplate(b).get());
    } else {
      EXPECT_EQ(next->hp(), next->hpMax());  // single matches: a fresh fighter with a fresh assist
      EXPECT_EQ(next->CharAssister.front().get(), SharedTemplate(a).get());
    }
    EXPECT_FLOAT_EQ(next->qi(), qi);
    EXPECT_FALSE(group.isRecord());
  }
}

TEST(Rounds, RoundEventsRunOnceAndSkipSubscribersThatAreGone) {
  Rounds r(11);
  int calls = 0;
  r.game->OnStartRoundAction.Add(*r.p1, [&] { ++calls; });
  r.game->OnStartRoundAction.Add(*r.p2, [&] { calls += 10; });
  r.rt.Destroy(&r.p2->object());  // a fighter of a drawn round, gone with its round
  r.Frames(1);
  r.game->OnStartRound();
  r.game->OnStartRound();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace rift
