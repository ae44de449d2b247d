// The melee assists' scripts on their shipped templates, called in by a fixture fighter: 一护's guards stack and
// are taken back even when his body goes first, his loop chain picks its finish, and he refuses to appear for
// his own character.
#include <gtest/gtest.h>

#include "fixtures/test_paths.h"
#include "engine/anim/animator.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_fixture.h"
#include "roster/assists/melee_assists.h"

namespace rift {
namespace {

struct MeleeArena : test::Arena {
  MeleeArena() { Resources::SetRoot(rift::testing::kBuildAssets); }

  std::shared_ptr<Template> ichigo = Resources::Load<Template>("Roles/Assister_Ichigo/Assister_Ichigo");

  // The body the template spawns in front of `owner`, after its first frame.
  FighterAttacker* Call(FighterMain* owner) {
    FighterAttacker* body = game->AddAssister(*ichigo->root, owner);
    Frames(1);
    return body;
  }
  static Assister_Ichigo* Script(FighterAttacker* body) {
    return dynamic_cast<Assister_Ichigo*>(body->GetCtrler()->GetFighterAttackerDisplay());
  }
};

TEST(AssisterIchigo, GuardsStackEachUndoesItsOwnPartAndAllGoWithAnEarlyRemovedBody) {
  MeleeArena arena;
  ASSERT_NE(arena.ichigo, nullptr);
  FighterMain* owner = arena.AddFighter("P1", 0);
  const auto armourBefore = owner->armorStack();
  FighterAttacker* body = arena.Call(owner);
  ASSERT_NE(body, nullptr);
  Assister_Ichigo* script = MeleeArena::Script(body);
  ASSERT_NE(script, nullptr);
  body->animator()->speed = 0;  // held before his clip opens the guard box, which would guard the owner again
  // The call's own guard, then a second one for 0.5 s.
  EXPECT_FLOAT_EQ(owner->defenseMultiplier(), 0.5f);
  script->StartSequence(script->Guard(Ref<FighterMain>(owner), 0.5f));
  EXPECT_FLOAT_EQ(owner->defenseMultiplier(), 0.0f);
  EXPECT_EQ(std::count(owner->armorStack().begin(), owner->armorStack().end(), 4), 2);
  arena.Seconds(0.3);  // the first guard is over, the second still on
  EXPECT_FLOAT_EQ(owner->defenseMultiplier(), 0.5f);
  EXPECT_EQ(std::count(owner->armorStack().begin(), owner->armorStack().end(), 4), 1);
  script->StartSequence(script->Guard(Ref<FighterMain>(owner), 5));
  body->RemoveSelf();
  arena.Frames(2);
  EXPECT_FLOAT_EQ(owner->defenseMultiplier(), 1.0f);
  EXPECT_EQ(owner->armorStack(), armourBefore);
}

TEST(AssisterIchigo, LoopsOncePerWholeSecondAboveOneThenFinishesByWhetherHeWasHit) {
  struct Case {
    float loopTime;
    bool hit;
    std::vector<std::string> labels;  // after each Loop()
  };
  for (const Case& c : {Case{2.3f, false, {"loop", "loop", "attack10"}}, Case{2.3f, true, {"loop", "loop", "attack20"}},
                        Case{0.5f, false, {"attack10"}}}) {
    MeleeArena arena;
    FighterAttacker* body = arena.Call(arena.AddFighter("P1", 0));
    Assister_Ichigo* script = MeleeArena::Script(body);
    ASSERT_NE(script, nullptr);
    script->loopTime = c.loopTime;
    script->isStrengthen = c.hit;
    for (const std::string& label : c.labels) {
      script->Loop();
      EXPECT_EQ(body->animator()->currentLabel(), label) << c.loopTime << (c.hit ? " hit" : "");
    }
  }
}

TEST(AssisterIchigo, HisOwnCharacterPlaysHisGuardMoveAndNoBodyComes) {
  MeleeArena arena;
  FighterMain* owner = arena.AddFighter("P1", 0);
  auto* script = dynamic_cast<Assister_Ichigo*>(
      arena.ichigo->root->GetComponent<FighterAttackerCtrler>()->GetFighterAttackerDisplay());
  ASSERT_NE(script, nullptr);
  EXPECT_TRUE(script->OnUseAssister(owner));
  owner->GetFighterData()->id = "Ichigo";
  EXPECT_FALSE(script->OnUseAssister(owner));
}

}  // namespace
}  // namespace rift
