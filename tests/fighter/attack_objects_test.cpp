#include <gtest/gtest.h>

#include "control/ai/fighter_ai_rect.h"
#include "control/input/fighter_control.h"
#include "engine/scene/template.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/display/fighter_attacker_display.h"
#include "fighter/events/fighter_animation_event.h"
#include "fighter_fixture.h"
#include "foundation/global_data.h"
#include "match/fighter_run_group.h"
#include "match/relay_fighter_vo.h"

namespace rift {
namespace {

using test::Arena;

// An assist script that can refuse to come and counts its calls.
struct RefusingAssist : FighterAssisterDisplay {
  bool comes = true;
  int asked = 0;
  bool OnUseAssister(FighterMain*) override {
    ++asked;
    return comes;
  }
};
RIFT_REGISTER(RefusingAssist, FighterAssisterDisplay);

// A buff that adds to its fighter's defence while it lasts.
struct GuardBuff : FighterBuffDisplay {
  void StartBuff(float power, float duration, float p1, float p2, float p3, float p4) override {
    FighterBuffDisplay::StartBuff(power, duration, p1, p2, p3, p4);
    Attacker_Data->Owner->defense += power;
  }
  void EndBuff() override {
    if (!isEnded()) Attacker_Data->Owner->defense -= buffPower;
    FighterBuffDisplay::EndBuff();
  }
};
RIFT_REGISTER(GuardBuff, FighterBuffDisplay);

// A spawner whose work is done the moment it is linked.
struct GoneAtOnce : FighterAttackerDisplay {
  void OnInitialized() override { Attacker_Ctrler->RemoveSelf(); }
};
RIFT_REGISTER(GoneAtOnce, FighterAttackerDisplay);

struct Templates {
  Arena& arena;
  std::vector<std::shared_ptr<Template>> made;

  template <typename Script = FighterAttackerDisplay>
  std::shared_ptr<Template> Make(const char* name, bool isAssist = false, glm::vec3 initPos = {0, 0, 0}) {
    auto t = std::make_shared<Template>();
    t->root = arena.rt.CreateTemplate(name);
    auto* ctrler = t->root->template AddComponent<FighterAttackerCtrler>();
    ctrler->initPos = initPos;
    t->root->template AddComponent<Script>();
    t->root->template AddComponent<AttackerAnimationEvent>();
    if (isAssist) {
      ctrler->SetAssisterData(t->root->template AddComponent<AssisterData>());
      // The assist's reach for the computer player.
      Object* range = arena.rt.CreateObject("Range", arena.rt.CreateObject("AIRect", t->root.get()));
      range->AddComponent<BoxCollider>()->size = {float(made.size() + 1), 1};
      range->AddComponent<FighterAIRect>();
    }
    made.push_back(t);
    return t;
  }
};

TEST(AttackObjects, SpawnByIndexInheritTheSpawnerAndKnowTheirAssists) {
  Arena arena;
  Templates t{arena};
  FighterMain* f = arena.AddFighter("P1", 4);
  f->power = 150;
  f->GetCtrler()->AttackerObjectList = {t.Make("a"), t.Make("b"), t.Make("c")};
  EXPECT_EQ(f->GetCtrler()->AddAttacker(3), nullptr);
  EXPECT_EQ(f->GetCtrler()->AddAttacker(-1), nullptr);
  FighterAttacker* third = f->GetCtrler()->AddAttacker(2);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->FighterObject->name(), "c");
  EXPECT_EQ(third->Owner.get(), f);
  EXPECT_EQ(third->power, 150);
  EXPECT_EQ(third->team.get(), f->team.get());

  // An assist 3 units ahead of an owner facing left, then its own offset of 2 in its facing.
  f->FaceTo(-1);
  GameCtrl& game = *arena.game;
  auto assistTemplate = t.Make("assist", true, {2, 0, 0});
  FighterAttacker* assist = game.AddAssister(*assistTemplate->root, f);
  EXPECT_FLOAT_EQ(assist->x(), 4 - 3 - 2);
  EXPECT_EQ(assist->direct(), -1);
  // A projectile of the assist's projectile is an assist's too, and its owner is still the fighter.
  auto wave = t.Make("wave");
  assistTemplate->root->GetComponent<FighterAttackerCtrler>()->AttackerObjectList = {wave};
  FighterAttacker* child = game.AddAttackerByAttacker(*wave->root, assist);
  FighterAttacker* grandchild = game.AddAttackerByAttacker(*wave->root, child);
  EXPECT_EQ(grandchild->OwnedAttacker.get(), child);
  EXPECT_EQ(grandchild->Owner.get(), f);
  EXPECT_TRUE(grandchild->IsAssister());
  EXPECT_FALSE(third->IsAssister());
}

TEST(AttackObjects, ClipEventsSplitTheirParameters) {
  Arena arena;
  Templates t{arena};
  FighterMain* f = arena.AddFighter("P1", 0);
  FighterMain* target = arena.AddFighter("P2", 3);
  FighterAttacker* a = arena.game->AddAttacker(*t.Make("orb")->root, f);
  auto* events = a->FighterObject->GetComponent<AttackerAnimationEvent>();
  a->FaceTo(-1);
  events->Move("8");
  EXPECT_EQ(a->Velocity(), glm::vec3(-8, 0, 0));
  events->Move("1,2,3,4");
  EXPECT_EQ(a->Velocity(), glm::vec3(-1, 2, 3));
  events->Move("");  // nothing
  EXPECT_EQ(a->Velocity(), glm::vec3(-1, 2, 3));
  events->SetTargetGrab("0.5");
  EXPECT_FLOAT_EQ(target->grabTime(), 0.5f);
  EXPECT_EQ(target->grabType(), 1);
  events->SetTargetGrab("0.5,2.7");
  EXPECT_EQ(target->grabType(), 2);
  events->EndTargetGrab();
  EXPECT_EQ(target->grabType(), -1);
  EXPECT_EQ(target->actionState(), kStateHurtFly);
}

TEST(AttackObjects, AGrabHoldsItsTargetOnTheGrabbersOwnPullBoxAndAnObjectMayGoWhileBeingLinked) {
  Arena arena;
  Templates t{arena};
  FighterMain* f = arena.AddFighter("P1", 0);
  FighterMain* target = arena.AddFighter("P2", 3);
  auto templ = t.Make("hold");
  Object* boxes = arena.rt.CreateObject("HitVO", templ->root.get());
  boxes->AddComponent<HitModel>();
  Object* pull = arena.rt.CreateObject("A", boxes);
  pull->AddComponent<BoxCollider>()->size = {2, 2};
  pull->AddComponent<AttractVO>();
  FighterAttacker* holder = arena.game->AddAttacker(*templ->root, f);
  holder->hitModel->DefineAttractVO(AttractVODef{.id = "A"});
  holder->SetFighterGrab(target, 2, 1, "A", 20, 1, true, false, 1);
  EXPECT_EQ(target->grabType(), 1);
  EXPECT_EQ(target->grabSelfFighter.get(), holder);
  EXPECT_EQ(target->grabAttractVO.get(), holder->hitModel->GetAttractVO("A"));
  arena.Seconds(2.1);
  EXPECT_FALSE(target->IsGrab());
  EXPECT_FALSE(target->grabAttractVO);

  Ref<FighterAttacker> gone(arena.game->AddAttacker(*t.Make<GoneAtOnce>("gone")->root, f));
  arena.Frames(1);
  EXPECT_FALSE(gone);
}

TEST(Assists, CharacterQueueMovesUpAndKeepsAFourth) {
  Arena arena;
  Templates t{arena};
  FighterMain* f = arena.AddFighter("P1", 0);
  auto a = t.Make<RefusingAssist>("A", true), b = t.Make<RefusingAssist>("B", true);
  auto c = t.Make<RefusingAssist>("C", true), d = t.Make<RefusingAssist>("D", true);
  f->SetCharAssister(a, b, c);
  f->AddCharAssister(d);
  EXPECT_EQ(f->GetCharAssisterNum(), 4);
  FighterMainCtrler& ctrl = *f->Main_Ctrler();
  ctrl.AssistCharControl();
  EXPECT_EQ(f->actionState(), kStateAssistChar);
  EXPECT_EQ(f->team->useAssistCharTime, 1);
  size_t before = arena.game->FighterList.size();
  arena.Seconds(0.1);
  EXPECT_EQ(arena.game->FighterList.size(), before);  // the assist comes 0.2 s of the caller's time later
  arena.Seconds(0.2);
  ASSERT_EQ(arena.game->FighterList.size(), before + 1);
  EXPECT_EQ(arena.game->FighterList.back()->FighterObject->name(), "A");
  EXPECT_EQ(f->GetCharAssisterNum(), 3);
  EXPECT_EQ(f->CharAssister[2], d);  // the fourth moved up with the rest
  // A refusing assist is not spawned, still counts, and leaves the queue at once.
  b->root->GetComponent<RefusingAssist>()->comes = false;
  ctrl.Idle();
  ctrl.Action.assistChar->CD = 0;
  ctrl.AssistCharControl();
  EXPECT_EQ(f->team->useAssistCharTime, 2);
  EXPECT_EQ(f->CharAssister[0], c);
  arena.Seconds(0.5);
  EXPECT_EQ(arena.game->FighterList.size(), before + 1);
}

// The computer player's boxes: the character's own, then a clone of the skill assist's reach and of the next
// character assist's, each replaced when its assist changes, and switched on only while the computer drives.
TEST(Assists, TheComputerPlayerKnowsTheReachOfTheAssists) {
  Arena arena;
  Templates t{arena};
  FighterMain* f = arena.AddFighter("P1", 0);
  FighterControl& control = *f->GetFighterControl();
  ASSERT_EQ(control.AIRects.size(), 1u);
  EXPECT_EQ(control.AIRects[0]->owner.get(), f);
  auto widthOf = [&](const char* name) {
    FighterAIRect* rect = control.GetAIRect(name);
    return rect ? rect->box()->size.x : -1.f;
  };

  auto skillA = t.Make("SkillA", true), skillB = t.Make("SkillB", true);
  control.SetControlType(false);
  f->SetSkillAssister(skillA);
  f->SetSkillAssister(skillB);
  EXPECT_EQ(widthOf("assistSkill"), 2);  // B's reach replaced A's
  ASSERT_EQ(control.AIRects.size(), 2u);
  EXPECT_EQ(control.AIRects[1]->owner.get(), f);
  EXPECT_EQ(control.AIRects[1]->gameObject()->parent(), control.AIRect_ExternalTrans.get());
  EXPECT_TRUE(control.AIRects[1]->box()->colliderEnabled());

  auto a = t.Make("A", true), b = t.Make("B", true);
  f->SetCharAssister(a, b, nullptr);
  EXPECT_EQ(widthOf("assistChar"), 3);
  f->NextCharAssister();
  EXPECT_EQ(widthOf("assistChar"), 4);
  EXPECT_EQ(control.AIRects.size(), 3u);

  control.SetControlType(true);
  for (auto& rect : control.AIRects) EXPECT_FALSE(rect->box()->colliderEnabled());

  // A template without the box: the warning, and no box added.
  auto bare = t.Make("Bare");
  EXPECT_EQ(bare->root->GetComponent<FighterAttackerCtrler>()->GetAIRect(), nullptr);
  f->SetSkillAssister(bare);
  EXPECT_EQ(control.GetAIRect("assistSkill"), nullptr);
}

TEST(Buffs, EndAfterTheirDurationOnceAndClearByKind) {
  Arena arena;
  Templates t{arena};
  FighterMain* f = arena.AddFighter("P1", 0);
  auto guard = t.Make<GuardBuff>("guard");
  auto* first = dynamic_cast<GuardBuff*>(
      arena.game->AddAttacker(*guard->root, f)->FighterObject->GetComponent<FighterBuffDisplay>());
  ASSERT_NE(first, nullptr);
  first->StartBuff(30, 5, 0, 0, 0, 0);
  EXPECT_EQ(f->defense, 30);
  EXPECT_EQ(f->buffs().size(), 1u);
  arena.Seconds(4.9);
  EXPECT_EQ(f->defense, 30);
  arena.Seconds(0.2);
  EXPECT_EQ(f->defense, 0);
  EXPECT_TRUE(f->buffs().empty());
  // Two helpful buffs end with one clearing; a harmful one stays.
  for (bool negative : {false, false, true}) {
    auto* b = dynamic_cast<GuardBuff*>(
        arena.game->AddAttacker(*guard->root, f)->FighterObject->GetComponent<FighterBuffDisplay>());
    b->isNegative = negative;
    b->StartBuff(10, 60, 0, 0, 0, 0);
  }
  f->ClearPositiveBuff(false);
  EXPECT_EQ(f->buffs().size(), 1u);
  EXPECT_EQ(f->defense, 10);
}

}  // namespace
}  // namespace rift

namespace rift {
namespace {

TEST(AttackObjects, AConvertingBoxTakesAnEnemyProjectileOverForItsOwnFighter) {
  Arena arena;
  Templates t{arena};
  FighterMain* p1 = arena.AddFighter("P1", 0);
  FighterMain* p2 = arena.AddFighter("P2", 6);
  auto orb = t.Make("orb");
  Object* box = arena.rt.CreateObject("hit", orb->root.get());
  box->AddComponent<BoxCollider>()->size = {1, 1};
  box->AddComponent<HitVO>();
  FighterAttacker* projectile = arena.game->AddAttacker(*orb->root, p2);
  projectile->object().SetWorldPosition({1, 0, 0});
  projectile->SetVelocity(-8, 0, 0);
  HitVO* mirror = p1->EnsureHitModel().DefineHitVO({.id = "k1", .isHitEnemyIntoFriend = true});
  p2->EnsureHitModel().object().Find("k1")->GetComponent<BoxCollider>()->SetColliderEnabled(false);
  p1->GetCtrler()->EnableBoxVO("k1");
  ASSERT_NE(mirror, nullptr);
  arena.Frames(1);
  EXPECT_EQ(projectile->Owner.get(), p1);
  EXPECT_EQ(projectile->team.get(), p1->team.get());
  EXPECT_EQ(projectile->direct(), -1);
  EXPECT_GT(projectile->Velocity().x, 0);
  arena.Frames(1);  // a second touch on a now friendly projectile changes nothing
  EXPECT_EQ(projectile->direct(), -1);
}

}  // namespace
}  // namespace rift

namespace rift {
namespace {

// The boss relay: a "P1" member's death brings in the next living one without reaching the mode's callback, until
// the last; a "P2" fighter is removed.
TEST(Deaths, TheBossRelayBringsInTheNextMemberAndOnlyTheLastDeathReachesTheMode) {
  Arena arena;
  auto* hub = arena.rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
  hub->GameMode = 33;
  FighterMain* a = arena.AddFighter("P1", 0);
  FighterMain* b = arena.AddFighter("P1", 0);
  FighterMain* boss = arena.AddFighter("P2", 5);
  TeamVO& side = *a->team;
  side.EnableRelayFighter();
  side.relayFighter->AddFighter(a);
  side.relayFighter->AddFighter(b);
  side.SetLeader(a);
  int callbacks = 0;
  for (FighterMain* f : {a, b, boss}) f->deathAction = [&callbacks](FighterMain*) { ++callbacks; };

  a->AddHp(-a->hp());
  EXPECT_FALSE(a->isAllowBeHit());
  EXPECT_EQ(callbacks, 0);
  arena.Seconds(2);
  EXPECT_EQ(side.relayFighter->currentFighter.get(), b);
  b->AddHp(-b->hp());
  EXPECT_EQ(callbacks, 1);

  boss->AddHp(-boss->hp());
  EXPECT_EQ(callbacks, 2);
  arena.Seconds(2);
  EXPECT_EQ(std::find(arena.game->FighterList.begin(), arena.game->FighterList.end(), boss),
            arena.game->FighterList.end());
  hub->GameMode = 0;
}

// A used character assist comes back from the side's line-up, in front, while fewer than three are queued.
TEST(Assists, ARestoredAssistComesBackInFrontFromTheLineUp) {
  Arena arena;
  Templates t{arena};
  FighterMain* f = arena.AddFighter("P1", 0);
  auto a = t.Make("A", true), b = t.Make("B", true), c = t.Make("C", true);
  FighterRunGroup* group = arena.run().GetFighterRunGroup("P1");
  ASSERT_NE(group, nullptr);
  group->charAssisters = {a->root.get(), b->root.get(), c->root.get()};
  f->SetCharAssister(a, b, c);
  f->RestoreCharAssister();  // full: nothing changes
  EXPECT_EQ(f->GetCharAssisterNum(), 3);
  f->NextCharAssister();
  f->NextCharAssister();  // [C]
  f->RestoreCharAssister();
  ASSERT_EQ(f->CharAssister.size(), 3u);
  EXPECT_EQ(f->CharAssister[0]->root.get(), b->root.get());  // one queued: entry 1 of the line-up
  EXPECT_EQ(f->CharAssister[1], c);
  EXPECT_EQ(f->GetCharAssisterNum(), 2);
  f->RestoreCharAssister();
  EXPECT_EQ(f->CharAssister[0]->root.get(), a->root.get());  // two queued: entry 0
  EXPECT_EQ(f->GetCharAssisterNum(), 3);
}

}  // namespace
}  // namespace rift
