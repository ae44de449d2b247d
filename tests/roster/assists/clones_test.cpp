// The clone assists on their shipped templates, called in by 一护: the shadow clone is a fighter of its own that
// does what its caller's arrows chose, cannot be hit, and goes exactly once, with the cooldown from its end; the
// exploding clone hides its caller behind it and always shows it again. Also the boulder's landing and the
// whirlwind's gift of speed.
#include <gtest/gtest.h>

#include <algorithm>

#include "assist_body_fixture.h"
#include "control/input/fighter_control.h"
#include "engine/anim/animator.h"
#include "engine/puppet/puppet_sprite.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_vo.h"
#include "match/fight_run_data.h"
#include "match/fighter_run_group.h"
#include "roster/assists/clones.h"
#include "roster/assists/falling_and_wind.h"

namespace rift {
namespace {

class Clones : public test::AssistBodies {
 protected:
  void SetUp() override {
    AssistBodies::SetUp();
    ichigo = Resources::Load<Template>("Roles/Ichigo/Ichigo");
    ASSERT_NE(ichigo, nullptr);
    // The side brings 一护 into the round: the clone is made from its line-up.
    arena.run().p1FighterGroup.fighters = {Ref<Object>(ichigo->root.get())};
    owner = arena.Place(*ichigo->root, "P1");
    owner->SetPos(0, 0, 0);
  }
  // The fighters of P1 other than the caller and the test role.
  std::vector<FighterMain*> ClonesOnSide() {
    std::vector<FighterMain*> out;
    for (auto& member : arena.game->GetTeamData("P1")->TeamMemberList)
      if (auto* f = dynamic_cast<FighterMain*>(member.get()); f && f != owner && f != p1) out.push_back(f);
    return out;
  }
  void Hold(const char* arrow, bool down) { owner->GetFighterControl()->Key->GetKeyByID(arrow)->isPressing = down; }

  std::shared_ptr<Template> ichigo;
  FighterMain* owner = nullptr;
};

TEST_F(Clones, TheCallersArrowsChooseWhatTheCloneDoesAndItGoesOnceWithTheCooldownFromItsEnd) {
  struct Case {
    const char* arrow;  // held as the clone comes
    int skillType;
    int busyState;  // the clone's action state once it acts
  };
  for (const Case& c : {Case{"down", 1, kStateSkill1}, Case{"up", 2, kStateSkill2}, Case{nullptr, 0, kStateAttack}}) {
    SCOPED_TRACE(c.arrow ? c.arrow : "no arrow");
    FighterSkill& slot = Slot(owner, "assistSkill");
    slot.CD = 0;
    if (c.arrow) Hold(c.arrow, true);
    FighterAttacker* body = Call("ShadowClone", owner);
    ASSERT_NE(body, nullptr);
    arena.Frames(1);
    auto* script = ScriptOf<Assister_ShadowCloneSkill>(body);
    ASSERT_NE(script, nullptr);
    if (c.arrow) Hold(c.arrow, false);  // let go at once: the choice is made
    EXPECT_EQ(script->skillType, c.skillType);
    auto clones = ClonesOnSide();
    ASSERT_EQ(clones.size(), 1u);
    FighterMain* clone = clones[0];
    EXPECT_EQ(script->cloneFighter.get(), clone);
    EXPECT_NE(clone, owner);
    EXPECT_FALSE(clone->isAllowBeHit());
    EXPECT_EQ(clone->GetFighterData()->id, "Ichigo");
    EXPECT_FALSE(clone->GetFighterControl()->isPlayer);
    EXPECT_EQ(clone->direct(), body->direct());
    arena.Seconds(0.2);
    EXPECT_EQ(clone->actionState(), c.busyState);
    EXPECT_EQ(slot.CD, 0) << "the cooldown waits for the clone's end";
    // It runs its move out, returns to idle and goes half a second later, body and all.
    Ref<FighterMain> watched(clone);
    Ref<FighterAttacker> gone(body);
    Ref<Assister_ShadowCloneSkill> watching(script);
    std::vector<std::string> labels;
    for (int i = 0; i < 600 && watched; ++i) {
      arena.Frames(1);
      if (watching) labels = watching->usedLabels;
    }
    EXPECT_FALSE(watched) << "the clone stayed";
    arena.Frames(2);
    EXPECT_FALSE(gone);
    EXPECT_NEAR(slot.CD, slot.CDMax * owner->CDRate, 1.0f);
    if (c.skillType == 0) {
      // Each blow of the chain once, and more than one of them.
      EXPECT_GE(labels.size(), 2u);
      std::sort(labels.begin(), labels.end());
      EXPECT_EQ(std::adjacent_find(labels.begin(), labels.end()), labels.end());
    }
    EXPECT_TRUE(ClonesOnSide().empty());
  }
}

TEST_F(Clones, AnEndAskedTwiceRemovesOnceAndABodyTakenEarlyTakesItsCloneWithIt) {
  FighterAttacker* body = Call("ShadowClone", owner);
  arena.Frames(1);
  auto* script = ScriptOf<Assister_ShadowCloneSkill>(body);
  ASSERT_NE(script, nullptr);
  Ref<FighterMain> clone = script->cloneFighter;
  ASSERT_TRUE(clone);
  script->End();
  script->End();
  arena.Seconds(0.6);
  EXPECT_FALSE(clone);
  EXPECT_TRUE(ClonesOnSide().empty());
  EXPECT_EQ(Count<Assister_ShadowCloneSkill>("P1"), 0);

  // The round's end removes the body while its clone still fights.
  FighterAttacker* again = Call("ShadowClone", owner);
  arena.Frames(1);
  Ref<FighterMain> second = ScriptOf<Assister_ShadowCloneSkill>(again)->cloneFighter;
  ASSERT_TRUE(second);
  again->RemoveSelf();
  arena.Frames(2);
  EXPECT_FALSE(second);
  EXPECT_TRUE(ClonesOnSide().empty());
}

TEST_F(Clones, TheSageFormMakesItsOwnClonesInsteadAndNoBodyComes) {
  auto* script = TemplateScript<Assister_ShadowCloneSkill>("ShadowClone");
  ASSERT_NE(script, nullptr);
  EXPECT_TRUE(script->OnUseAssister(owner));
  EXPECT_NE(owner->currentAction(), "辅助");
  FighterData* data = owner->GetFighterData();
  const std::string own = data->id;
  data->id = "Naruto_xx";
  EXPECT_FALSE(script->OnUseAssister(owner));
  data->id = own;
  EXPECT_EQ(owner->currentAction(), "辅助");
}

TEST_F(Clones, TheExplodingCloneHidesItsCallerTenStepsBackAndShowsItAgainHoweverItEnds) {
  for (bool removedEarly : {false, true}) {
    SCOPED_TRACE(removedEarly ? "removed early" : "runs its time");
    owner->SetPos(0, 0, 0);
    owner->FaceTo(1);
    FighterAttacker* body = Call("ShadowCloneBoom", owner);
    ASSERT_NE(body, nullptr);
    body->animator()->speed = 0;  // no touch and no blast: only the hiding runs
    arena.Frames(1);
    EXPECT_NEAR(owner->GetPos().x, -ShadowCloneBoom::kLeap, 0.5f);
    EXPECT_FLOAT_EQ(owner->mainColor().a, 0.5f);
    if (removedEarly) {
      body->RemoveSelf();
      arena.Frames(2);
    } else {
      arena.Seconds(ShadowCloneBoom::kHidden - 0.2);
      EXPECT_FLOAT_EQ(owner->mainColor().a, 0.5f);
      arena.Seconds(0.4);
    }
    EXPECT_FLOAT_EQ(owner->mainColor().a, 1.0f);
    EXPECT_TRUE(owner->isVisible());
    if (!removedEarly) body->RemoveSelf();
    arena.Frames(2);
  }
}

TEST_F(Clones, TheLookAlikeWearsItsCallersLookAndAnEnemysTouchSetsItOff) {
  FighterAttacker* body = Call("ShadowCloneBoom", owner);
  arena.Frames(1);
  auto* script = ScriptOf<ShadowCloneBoom>(body);
  ASSERT_NE(script, nullptr);
  HitVO* check = body->hitModel->GetHitVO("check");
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->hitPlayAction, "Boom");
  bool looksLikeHim = false;
  std::vector<PuppetSprite*> looks;
  body->object().GetComponentsInChildren<PuppetSprite>(looks, true);
  for (PuppetSprite* look : looks) looksLikeHim = looksLikeHim || look->look == "Roles/Ichigo/look";
  EXPECT_TRUE(looksLikeHim);
  // The test role stands in its way.
  test::AssistBodies::Tall(p2);
  p2->SetPos(body->GetPos().x + 1, 0, 0);
  for (int i = 0; i < 20 && body->animator()->currentLabel() != "Boom"; ++i) arena.Frames(1);
  EXPECT_EQ(body->animator()->currentLabel(), "Boom");
  EXPECT_EQ(p2->hp(), p2->hpMax()) << "the touch itself does no harm";
}

TEST_F(Clones, TheBoulderStrikesWhereItLandsAndTheWhirlwindSpeedsItsCallerUp) {
  FighterAttacker* rock = Call("StoneDown", owner);
  ASSERT_NE(rock, nullptr);
  arena.Frames(1);
  EXPECT_GT(rock->GetPos().y, 5) << "it comes from the sky";
  EXPECT_EQ(rock->animator()->currentLabel(), "落下");
  for (int i = 0; i < 200 && rock->animator()->currentLabel() == "落下"; ++i) arena.Frames(1);
  EXPECT_EQ(rock->animator()->currentLabel(), "Loop");
  EXPECT_NEAR(rock->GetPos().y, 0, 0.01f);
  HitVO* impact = rock->hitModel->GetHitVO("k1");
  ASSERT_NE(impact, nullptr);
  EXPECT_TRUE(impact->Box()->colliderEnabled());
  // Its dust and its stones.
  int thrown = 0;
  for (auto& member : arena.game->GetTeamData("P1")->TeamMemberList)
    if (auto* a = dynamic_cast<FighterAttacker*>(member.get()); a && a != rock && !ScriptOf<Attacker_StoneDown>(a))
      ++thrown;
  EXPECT_EQ(thrown, 2);

  const float speed = owner->speed();
  FighterAttacker* wind = Call("Cyclone", owner);
  ASSERT_NE(wind, nullptr);
  arena.Frames(1);
  EXPECT_FLOAT_EQ(owner->speed(), speed + Attacker_Cyclone::kSpeedUp);
  arena.Seconds(Attacker_Cyclone::kSpeedTime + 0.2);
  EXPECT_FLOAT_EQ(owner->speed(), speed);
}

}  // namespace
}  // namespace rift
