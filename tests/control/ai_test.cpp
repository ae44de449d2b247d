/*
 * Checks how a computer fighter decides, in two layers. UpdateAIState looks at both fighters and
 * moves the control between states such as Chase and Hurt, while UpdateAIControl goes through the
 * occupied boxes and presses or releases the keys named after them. AIFight supplies both fighters
 * and boxes that are marked occupied by hand, so the tests call the updates themselves and run no
 * arena frames. What a rule reads, such as action state, protection or cooldown, has to be set
 * before that call.
 */
#include <gtest/gtest.h>

#include "control/ai/ai_state.h"
#include "control/input/fighter_control.h"
#include "fighter/fighter_fixture.h"
#include "fighter/skills/fighter_action.h"
#include "fighter/skills/fighter_skill.h"
#include "match/stage/map_main.h"

namespace rift {
namespace {

using test::Arena;

// A computer of `level` on side P2 facing a P1 opponent; its input source is stepped by hand.
struct AIFight {
  Arena arena;
  FighterMain* target;
  FighterMain* ai;
  FighterControl* control;

  explicit AIFight(int level, glm::vec2 at = {3, 0}) {
    target = arena.AddFighter("P1", 0);
    ai = arena.AddFighter("P2", at.x, at.y);
    control = ai->GetFighterControl();
    control->SetComputerPlayer(level);
    // A known starting state, so a test sees only the changes its own calls make.
    control->SwitchState(StateType::Idle);
  }
  FighterAction& TargetAction() { return target->Main_Ctrler()->Action; }
  // A box of the computer's that reads occupied, with the given make-up.
  FighterAIRect* Box(const std::string& name, std::vector<SkillAttackType> tags = {}, bool sweep = false) {
    Object* o = arena.rt.CreateObject(name, control->AIRect_ExternalTrans.get());
    o->AddComponent<BoxCollider>();
    auto* rect = o->AddComponent<FighterAIRect>();
    rect->attackTypes = std::move(tags);
    rect->isSweep = sweep;
    rect->owner = ai;
    rect->isStay = true;
    // The box goes into the list directly, since AddAIRect would add a copy and the caller's
    // pointer would not be the box the rules read.
    control->AIRects.emplace_back(rect);
    return rect;
  }
  // GetKeyByID returns null for an unknown id, so `id` has to be one of the slot ids.
  bool Pressed(const char* id) { return control->Key->GetKeyByID(id)->isPressing; }
  // How many of `steps` runs of the key rules press `id`.
  int Presses(const char* id, int steps) {
    int n = 0;
    for (int i = 0; i < steps; ++i) {
      control->UpdateAIControl();
      // Counts the steps in which the key is down, so a key held for 10 steps counts 10.
      n += Pressed(id);
    }
    return n;
  }
};

TEST(AIStates, TheStepPicksHurtAttackOrHowADuelistClosesIn) {
  struct Case {
    const char* what;
    int level;
    glm::vec2 at;
    int ownState, targetState;
    bool targetProtected;
    StateType expected;
  } cases[] = {
      {"own fighter hurting", 3, {3, 0}, kStateHurtStand, kStateIdle, false, StateType::Hurt},
      {"own fighter attacking", 3, {3, 0}, kStateAttack, kStateIdle, false, StateType::Attack},
      {"close, on one line", 3, {3, 0}, kStateIdle, kStateIdle, false, StateType::Chase},
      {"apart in depth while the target's skills are ready", 3, {3, 2}, kStateIdle, kStateIdle, false, StateType::Drag},
      {"target protected, from level 2", 2, {3, 0}, kStateIdle, kStateIdle, true, StateType::Escape},
      {"target protected, level 1 chases anyway", 1, {3, 0}, kStateIdle, kStateIdle, true, StateType::Chase},
      {"target down and no sweep", 3, {3, 0}, kStateIdle, kStateDown, false, StateType::Escape},
  };
  for (const Case& c : cases) {
    // A fresh fight for each case, because action states and protection would carry over to the
    // next.
    AIFight fight(c.level, c.at);
    fight.ai->SetActionState(c.ownState);
    fight.target->SetActionState(c.targetState);
    if (c.targetProtected) fight.target->SetProtectTime(3);
    fight.control->UpdateAIState();
    EXPECT_TRUE(fight.control->IsInState(c.expected)) << c.what << ": " << fight.control->currentStateName;
  }
}

TEST(AIStates, TheArmourItCountsOnBreakingReadsItsGrabAndTheTargetsSkills) {
  struct Case {
    const char* what;
    bool grab;
    float skill3CD, skill1CD, skill2CD;
    int expected;
  } cases[] = {
      {"a grab ready", true, 5, 5, 5, 4},
      {"the target's super move ready", false, 0, 5, 5, 3},
      {"the target's skills all cooling down", false, 5, 5, 5, 1},
      {"otherwise", false, 5, 0, 5, 2},
  };
  for (const Case& c : cases) {
    AIFight fight(3);
    // This case has the same cooldowns as the one with all skills cooling down, so 4 instead of 1
    // comes from the grab alone.
    if (c.grab) fight.Box("skill1")->isGrab = true;
    fight.TargetAction().skill3->CD = c.skill3CD;
    fight.TargetAction().skill1->CD = c.skill1CD;
    fight.TargetAction().skill2->CD = c.skill2CD;
    EXPECT_EQ(fight.control->GetCanBreakArmor(), c.expected) << c.what;
  }
}

TEST(AIStates, AChaseStopsOnEachAxisOnceCloseAndOtherwiseWalksAtTheTarget) {
  AIFight near(3, {0.8f, 0.4f});
  // The target is at x 0 and the computer at 0.8, so -1 faces the target and 1 turns its back.
  near.ai->FaceTo(-1);
  near.control->SwitchState(StateType::Chase);
  near.control->UpdateAIState();
  EXPECT_FALSE(near.control->IsUpOrDownOrLeftOrRight());
  // With its back to a target that close it steps toward it, which turns it round.
  near.ai->FaceTo(1);
  // Called on the state itself, so the choice of a next state in UpdateAIState cannot replace the
  // chase.
  near.control->currentState->OnUpdate();
  EXPECT_TRUE(near.control->IsLeft());
  EXPECT_FALSE(near.control->IsRight() || near.control->IsUp() || near.control->IsDown());

  AIFight far(3, {5, 1});
  far.control->SwitchState(StateType::Chase);
  far.control->currentState->OnUpdate();
  // From (5, 1) to a target at (0, 0) the way is left in x and down in depth.
  EXPECT_TRUE(far.control->IsLeft() && far.control->IsDown());
  EXPECT_FALSE(far.control->IsRight() || far.control->IsUp());
}

TEST(AIStates, AWeakComputerWaitsLongToCounterAndNotWhileTheTargetsCounterIsFar) {
  AIFight fight(0);
  fight.ai->SetActionState(kStateHurtStand);
  fight.control->UpdateAIState();
  auto* hurt = dynamic_cast<HurtState*>(fight.control->currentState);
  ASSERT_NE(hurt, nullptr);
  EXPECT_GE(hurt->delayUseSpecialSkillTime, 5);
  EXPECT_LE(hurt->delayUseSpecialSkillTime, 10);

  // With the wait used up, only the cooldown of the target's counter can hold this one back: 12
  // does, 8 no longer does.
  hurt->delayUseSpecialSkillTime = 0;
  fight.TargetAction().specialSkill->CD = 12;
  hurt->OnUpdate();
  EXPECT_EQ(fight.ai->actionState(), kStateHurtStand);
  fight.TargetAction().specialSkill->CD = 8;
  hurt->OnUpdate();
  EXPECT_EQ(fight.ai->actionState(), kStateBusy);  // the counter
}

TEST(AIStates, TheUltimateLeadsIntoAfterAoyiAndAnotherOneEntersItAfresh) {
  AIFight fight(3);
  FighterAction& own = fight.ai->Main_Ctrler()->Action;
  fight.ai->AddQi(200);
  fight.control->OnUseSkill(own.skill4.get());
  ASSERT_TRUE(fight.control->IsInState(StateType::AfterAoyi));
  for (int i = 0; i < 5; ++i) fight.control->currentState->OnUpdate();
  // The time must be above 0 here, or the 0 after the second ultimate would not prove a fresh
  // entry into the same state.
  ASSERT_GT(fight.control->currentState->loopTime, 0);
  fight.control->OnUseSkill(own.skill4.get());  // out to Idle and straight back in
  EXPECT_TRUE(fight.control->IsInState(StateType::AfterAoyi));
  EXPECT_EQ(fight.control->currentState->loopTime, 0);
  fight.control->OnUseSkill(own.skill1.get());  // with qi to spare a skill ends it
  EXPECT_TRUE(fight.control->IsInState(StateType::Idle));
}

TEST(AIStates, AMonsterThatWandersIntoAWallTurnsIdleAfterHalfItsTime) {
  AIFight fight(3, {-10, 0});
  fight.arena.rt.CreateObject("Map")->AddComponent<MapMain>();  // walls at -10 and 10
  fight.control->AIType = 1;
  fight.target->SetPos(12, 0, 0);  // out of its sight
  fight.control->SwitchState(StateType::Wander);
  auto* wander = dynamic_cast<WanderState*>(fight.control->currentState);
  wander->duration = 4;
  int steps = 0;
  // A step is 0.02 s, so the cap of 300 allows 6 s, more than the full 4 s, and ends the loop if
  // the state never changes.
  while (fight.control->IsInState(StateType::Wander) && steps < 300) {
    fight.control->UpdateAIState();
    ++steps;
  }
  EXPECT_NEAR(steps, 100, 1);  // half of its 4 s, give or take the float crumbs of the step sum
}

TEST(AIKeyRules, TheAttackBoxPressesAtOnceButAWeakComputerJugglesOnlyNowAndThenAndAWaveEnemyNot) {
  AIFight strong(1);
  strong.Box("attack");
  strong.target->SetActionState(kStateHurtFly);
  EXPECT_EQ(strong.Presses("attack", 10), 10);

  AIFight weak(0);
  weak.Box("attack");
  EXPECT_EQ(weak.Presses("attack", 10), 10);  // a standing opponent
  weak.target->SetActionState(kStateHurtFly);
  // 120 steps are 2.4 s: the first press takes about 60 of them, and a second has not come by the
  // end.
  EXPECT_EQ(weak.Presses("attack", 120), 1);  // once the 1.2 s press delay has run

  // A wave's enemy lets a launched or downed fighter get up, so that a pack cannot keep it in the air.
  AIFight monster(5);
  monster.control->AIType = 1;
  monster.Box("attack");
  // Shows that the box and key work against a standing target, so the zeros below come from the
  // target's state.
  EXPECT_EQ(monster.Presses("attack", 10), 10);
  for (int state : {kStateHurtFly, kStateDown}) {
    monster.target->SetActionState(state);
    EXPECT_EQ(monster.Presses("attack", 120), 0) << state;
  }
}

TEST(AIKeyRules, AgainstAProtectedTargetOnlyArmouredOrUntouchableSkillsPressAndOnlyWhileItAttacks) {
  struct Case {
    const char* what;
    int targetState;
    std::vector<SkillAttackType> tags;
    bool presses;
  } cases[] = {
      {"untagged, target attacking", kStateAttack, {}, false},
      {"armour, target attacking", kStateAttack, {SkillAttackType::armor}, true},
      {"cannot be hit, target attacking", kStateAttack, {SkillAttackType::notBeHit}, true},
      {"armour, target idle", kStateIdle, {SkillAttackType::armor}, false},
  };
  for (const Case& c : cases) {
    AIFight fight(5);
    fight.Box("skill1", c.tags);
    // The protection of 5 s is far longer than the 30 steps, which stand for 0.6 s.
    fight.target->SetProtectTime(5);
    fight.target->SetActionState(c.targetState);
    EXPECT_EQ(fight.Presses("skill1", 30) > 0, c.presses) << c.what;
  }
}

TEST(AIKeyRules, DownedTargetsTakeOnlySweepsAndHarmlessMovesWaitForTraining) {
  AIFight fight(3);
  fight.Box("attack");
  fight.Box("skill2", {}, true);
  FighterAIRect* harmless = fight.Box("subSkill1", {SkillAttackType::noDamage});
  fight.target->SetActionState(kStateDown);
  fight.control->UpdateAIControl();
  EXPECT_FALSE(fight.Pressed("attack"));
  fight.target->SetActionState(kStateIdle);
  EXPECT_EQ(fight.Presses("subSkill1", 60), 0);

  // The same box that stayed silent for 60 steps now presses, so the rule reads the mode anew and
  // not once at the start.
  fight.arena.run().currentMode.mode = 40;
  EXPECT_GT(fight.Presses("subSkill1", 60), 0);
  harmless->isStay = false;  // nobody inside: released whatever the rules say
  EXPECT_EQ(fight.Presses("subSkill1", 60), 0);
}

TEST(AIKeyRules, AHitThatDoesNotBreakItsArmourStartsItsHurtMove) {
  AIFight fight(3);
  fight.Box("skill1", {SkillAttackType::hurtAction});
  fight.control->SetEnabled(true);
  HitVO* hit = fight.target->EnsureHitModel().object().Find("k1")->GetComponent<HitVO>();
  ASSERT_NE(hit, nullptr);
  // Breaking power 1 against armour 2 leaves the armour whole, so the box tagged hurtAction picks
  // the answer: skill1, seen as kStateSkill1.
  hit->breakArmor = 1;
  fight.ai->SetBaseArmor(2);
  EXPECT_TRUE(fight.control->OnBeHit(hit));
  EXPECT_EQ(fight.ai->actionState(), kStateSkill1);
}

}  // namespace
}  // namespace rift
