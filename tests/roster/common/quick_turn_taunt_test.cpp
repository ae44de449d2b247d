#include "roster/common/quick_turn_taunt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighter/fighter_fixture.h"

namespace rift {
namespace {

using roster::QuickTurnTaunt;

// The fixture's fighter, with a taunt that never gives control back by itself.
FighterMain* TauntingFighter(test::Arena& arena) {
  FighterMain* f = arena.AddFighter("P1", 0);
  std::string clips = test::kFighterClips;
  clips += "嘲讽:\n  frames: [taunt 1.5]\n  loop: hold\n";
  f->animator()->SetClips(ClipLibrary::Parse(clips, "Roles/test/clips.yaml"));
  f->Main_Ctrler()->Idle();
  return f;
}

// Runs the taunt's windows on, a physics step at a time.
void Wait(QuickTurnTaunt& taunt, FighterMain& f, float seconds) {
  for (float t = 0; t + 1e-4f < seconds; t += TimeState::kStep) taunt.Update(f, TimeState::kStep);
}

void Taunt(QuickTurnTaunt& taunt, FighterMain& f) {
  taunt.SetMovelr(f);
  taunt.SetMovelr(f);
}

TEST(QuickTurnTaunt, TheSecondTurnInTheWindowInTheRecordedFacingTaunts) {
  struct Turn {
    float after;  // seconds since the turn before
    int facing;
  };
  struct Case {
    const char* what;
    std::vector<Turn> turns;
    bool taunts;
  } cases[] = {
      {"the same facing within 0.2 s", {{0, 1}, {0.1f, 1}}, true},
      {"the other facing", {{0, 1}, {0.1f, -1}}, false},
      {"the same facing once the window ran out", {{0, 1}, {0.25f, 1}}, false},
      {"back to the first facing: differs from the turn just before", {{0, 1}, {0.1f, -1}, {0.05f, 1}}, false},
      // The first turn's window runs out at 0.2 s and closes the second's as well.
      {"an older window closes a later one", {{0, 1}, {0.15f, -1}, {0.1f, -1}}, false},
      {"a later window still open", {{0, 1}, {0.15f, -1}, {0.02f, -1}}, true},
  };
  for (const Case& c : cases) {
    test::Arena arena;
    FighterMain* f = TauntingFighter(arena);
    QuickTurnTaunt taunt;
    for (const Turn& turn : c.turns) {
      Wait(taunt, *f, turn.after);
      f->FaceTo(turn.facing);
      taunt.SetMovelr(*f);
    }
    EXPECT_EQ(f->currentAction() == "嘲讽", c.taunts) << c.what;
    EXPECT_EQ(f->GetFighterControl()->isAllowControl, !c.taunts) << c.what;
    EXPECT_EQ(taunt.lastDirect(), c.turns.back().facing) << c.what;
    // A taunt spends the window: the next turn only registers.
    if (c.taunts) {
      EXPECT_FALSE(taunt.isMovelr()) << c.what;
    }
  }
}

TEST(QuickTurnTaunt, ControlComesBackByTheClipOrWhenTheTauntIsLeftAnyOtherWay) {
  struct Case {
    const char* what;
    void (*leave)(QuickTurnTaunt&, FighterMain&);
  } cases[] = {
      {"the clip's event", [](QuickTurnTaunt& t, FighterMain& f) { t.SetAllowControl(f); }},
      {"a hit", [](QuickTurnTaunt&, FighterMain& f) { f.DoHurtStand(true); }},
      {"idle", [](QuickTurnTaunt&, FighterMain& f) { f.Main_Ctrler()->Idle(); }},
  };
  for (const Case& c : cases) {
    test::Arena arena;
    FighterMain* f = TauntingFighter(arena);
    QuickTurnTaunt taunt;
    Taunt(taunt, *f);
    Wait(taunt, *f, 0.5f);
    ASSERT_EQ(f->currentAction(), "嘲讽") << c.what;
    EXPECT_FALSE(f->GetFighterControl()->isAllowControl) << c.what << ": still taunting";
    c.leave(taunt, *f);
    Wait(taunt, *f, TimeState::kStep);
    EXPECT_TRUE(f->GetFighterControl()->isAllowControl) << c.what;
    EXPECT_FALSE(taunt.holdsControl()) << c.what;
  }
}

// A round that ends during the taunt keeps control with the match, whichever way the taunt is then left: giving it
// back let the computer fight on through the pause between rounds.
TEST(QuickTurnTaunt, ARoundOverDuringTheTauntKeepsControlWithTheMatch) {
  for (bool byClip : {true, false}) {
    test::Arena arena;
    FighterMain* f = TauntingFighter(arena);
    QuickTurnTaunt taunt;
    Taunt(taunt, *f);
    Wait(taunt, *f, 0.5f);
    arena.run().SetRunState("End", "测试");
    if (byClip)
      taunt.SetAllowControl(*f);
    else
      f->DoHurtStand(true);
    Wait(taunt, *f, TimeState::kStep);
    EXPECT_FALSE(f->GetFighterControl()->isAllowControl) << byClip;
    EXPECT_FALSE(taunt.holdsControl()) << byClip;
  }
}

}  // namespace
}  // namespace rift
