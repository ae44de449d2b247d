// The Kamui grab on a small hand-made object: who it swallows, how long it holds them, how it lets them out, and
// the owner's early end.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/events/fighter_animation_event.h"
#include "fighter/fighter_fixture.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "roster/naruto/attacker_shenwei.h"

namespace rift {
namespace {

constexpr const char* kKamuiClips = R"(
开启:
  frames: [open 1]
  loop: hold
神威命中:
  frames: [swirl 0.5]
  loop: hold
end:
  frames: [close 0.3]
  loop: hold
)";

// An owner, two foes close in front of him, and a Kamui object whose "swHit" box covers both; its clip events are
// called by hand.
struct KamuiFight {
  test::Arena arena;
  std::shared_ptr<Template> templ = std::make_shared<Template>();
  FighterMain* owner = arena.AddFighter("P1", 0);
  FighterMain* near = arena.AddFighter("P2", 30);  // out of reach until the object is open
  FighterMain* far = arena.AddFighter("P2", 31);
  FighterAttacker* body = nullptr;
  Attacker_Shenwei* kamui = nullptr;

  explicit KamuiFight(float time = 1) {
    arena.game->GetTeam("P1")->SetLeader(owner);
    arena.game->GetTeam("P2")->SetLeader(near);
    templ->root = arena.rt.CreateTemplate("Kamui");
    templ->root->AddComponent<FighterAttackerCtrler>()->isApplyG = false;
    auto* script = templ->root->AddComponent<Attacker_Shenwei>();
    script->time = time;
    script->offsetY = 1;
    script->EndVel = {6, 12};
    templ->root->AddComponent<AttackerAnimationEvent>();
    templ->root->AddComponent<Animator>();
    Object* boxes = arena.rt.CreateObject("HitVO", templ->root.get());
    boxes->AddComponent<HitModel>();
    Object* hit = arena.rt.CreateObject("swHit", boxes);
    hit->AddComponent<BoxCollider>()->size = {8, 4};
    hit->AddComponent<HitVO>();
    Object* pull = arena.rt.CreateObject("attract", boxes);
    pull->AddComponent<BoxCollider>()->size = {8, 4};
    pull->AddComponent<AttractVO>();
  }

  // Spawns the object, its boxes shut until the test opens "swHit".
  void Open() {
    body = arena.game->AddAttacker(*templ->root, owner);
    ASSERT_NE(body, nullptr);
    body->animator()->SetClips(ClipLibrary::Parse(kKamuiClips, "Roles/test/kamui.yaml"));
    body->animator()->Play("开启");
    arena.Frames(1);
    kamui = dynamic_cast<Attacker_Shenwei*>(body->GetCtrler()->GetFighterAttackerDisplay());
    ASSERT_NE(kamui, nullptr);
    body->hitModel->EnableAllBoxCollider(false);
    near->SetPos(1.5f, 0, 0);
    far->SetPos(2.5f, 0, 0);
  }
  void Strike() {
    kamui->Attacker_Ctrler->EnableBoxVO("swHit");
    arena.Frames(3);
    kamui->Attacker_Ctrler->DisableBoxVO("swHit");
  }
  std::string State() const { return body->animator()->currentLabel(); }
  static bool Swallowed(FighterMain* f) { return f->IsGrab() && !f->isVisible() && !f->isAllowBeHit(); }
};

TEST(KamuiGrab, ABlockedHitSwallowsNobodyAndTheLoopDoesNotStart) {
  KamuiFight k;
  k.near->AddArmor(9);
  k.far->AddArmor(9);
  ASSERT_NO_FATAL_FAILURE(k.Open());
  k.Strike();
  EXPECT_TRUE(k.body->hitModel->JustHit("swHit", false));
  EXPECT_FALSE(KamuiFight::Swallowed(k.near));
  EXPECT_FALSE(k.near->IsGrab());
  k.kamui->JustHit();
  EXPECT_EQ(k.State(), "开启");
}

// Both foes are taken, held for `time` + 1 s, looped twice for a time of 1, and let out together at "end": shown,
// hittable again with whatever else kept them unhittable still standing, thrown at EndVel, their rotation back.
TEST(KamuiGrab, EveryFoeHitIsSwallowedHeldAndLetOutTogether) {
  KamuiFight k(1);
  ASSERT_NO_FATAL_FAILURE(k.Open());
  k.near->fighterTransform()->localRotation = 30;
  k.Strike();
  k.far->PushAllowBeHit(false);  // something else of his makes him unhittable meanwhile: the release keeps it
  for (FighterMain* f : {k.near, k.far}) {
    EXPECT_TRUE(KamuiFight::Swallowed(f));
    EXPECT_NEAR(f->grabTime(), 2, 0.1f);
  }
  EXPECT_EQ(k.kamui->Held().size(), 2u);
  k.near->fighterTransform()->localRotation = 160;  // turned over while held
  k.kamui->JustHit();
  EXPECT_EQ(k.State(), "神威命中");
  k.kamui->Loop();
  EXPECT_EQ(k.State(), "神威命中");
  k.kamui->Loop();
  EXPECT_EQ(k.State(), "end");
  k.kamui->OnShenWeiEnd();
  EXPECT_TRUE(k.kamui->isEnd);
  EXPECT_TRUE(k.kamui->Held().empty());
  for (FighterMain* f : {k.near, k.far}) {
    EXPECT_FALSE(f->IsGrab());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FLOAT_EQ(f->Velocity().x, 6);
    EXPECT_FLOAT_EQ(f->Velocity().y, 12);
    EXPECT_EQ(f->direct(), -1);  // toward the owner's side
  }
  EXPECT_TRUE(k.near->isAllowBeHit());
  EXPECT_FALSE(k.far->isAllowBeHit());
  EXPECT_FLOAT_EQ(k.near->fighterTransform()->localRotation, 30);
}

// A move that loops the grab longer keeps every victim in it until the object lets them out; a victim whose own
// grab ran out first is not let out a second time.
TEST(KamuiGrab, LoopTimeAddedToTheObjectIsAddedToEveryVictimsGrab) {
  KamuiFight k(1);
  ASSERT_NO_FATAL_FAILURE(k.Open());
  k.Strike();
  k.kamui->AddLoopTime(2);
  EXPECT_FLOAT_EQ(k.kamui->time, 3);
  k.arena.Seconds(3.5);
  EXPECT_TRUE(KamuiFight::Swallowed(k.near));
  EXPECT_TRUE(KamuiFight::Swallowed(k.far));
  k.arena.Seconds(1);
  EXPECT_FALSE(k.near->IsGrab());
  EXPECT_TRUE(k.near->isVisible());
  EXPECT_TRUE(k.near->isAllowBeHit());
  k.near->SetVelocity(0, 0, 0);
  k.kamui->EndGrab();
  EXPECT_FLOAT_EQ(k.near->Velocity().y, 0);
}

TEST(KamuiGrab, TheOwnersEndComesOnceAndTheFollowStaysUnderTheCap) {
  KamuiFight k(2);
  ASSERT_NO_FATAL_FAILURE(k.Open());
  k.Strike();
  k.kamui->offsetY = 20;
  k.kamui->SetFollow(1);
  k.arena.Frames(2);
  EXPECT_FLOAT_EQ(k.body->y(), Attacker_Shenwei::limitY);
  EXPECT_FLOAT_EQ(k.near->y(), Attacker_Shenwei::limitY);  // carried along
  EXPECT_FLOAT_EQ(k.body->x(), k.owner->x() + 3);
  k.owner->SetPos(0, 2, 0);
  k.kamui->End(0);  // keeps its offset: still capped
  EXPECT_FLOAT_EQ(k.body->y(), Attacker_Shenwei::limitY);
  EXPECT_EQ(k.State(), "end");
  EXPECT_FLOAT_EQ(k.kamui->time, 0);
  k.kamui->time = 5;
  k.kamui->End(-1);  // already ending: nothing
  EXPECT_FLOAT_EQ(k.kamui->time, 5);
  EXPECT_FLOAT_EQ(k.kamui->offsetY, 20);

  KamuiFight low(2);
  ASSERT_NO_FATAL_FAILURE(low.Open());
  low.kamui->SetFollow(1);
  low.kamui->End(-2);
  EXPECT_FLOAT_EQ(low.body->y(), 1.5f);
}

}  // namespace
}  // namespace rift
