// 带土·战争面具's script and attack objects on his real template, on a small walled arena with a fight camera: the
// charge and how each skill spends it, the intangible window, the teleports at a wall, the Kamui's loop against
// every victim's grab, and the ultimate's clock and camera.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/skills/fighter_skill.h"
#include "match/stage_fixture.h"
#include "roster/naruto/fighter_tobi1.h"
#include "roster/naruto/tobi1_attackers.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

constexpr int kKamui = 3;  // his attack objects by index
constexpr int kAoyi = 6;

// Sets up a duel between two fighters of his own template, each made leader of his side. If the
// template does not load, the constructor returns early with both pointers still null, so a test
// has to assert role before it touches tobi, foe or the script.
struct TobiArena {
  test::Stage arena;
  std::shared_ptr<Template> role = Resources::Load<Template>("Roles/Tobi_1/Tobi_1");
  FighterMain* tobi = nullptr;
  FighterMain* foe = nullptr;

  // x is where he stands and distance how far ahead of him the foe is: TobiArena(-8, 1) puts them
  // at -8 and -7.
  explicit TobiArena(float x = 0, float distance = 3) {
    if (!role) return;
    tobi = arena.Place(*role->root, "P1");
    foe = arena.Place(*role->root, "P2");
    arena.game->GetTeam("P1")->SetLeader(tobi);
    arena.game->GetTeam("P2")->SetLeader(foe);
    tobi->SetPos(x, 0, 0);
    foe->SetPos(x + distance, 0, 0);
    arena.Frames(2);
    tobi->FaceTo(1);
    foe->FaceTo(-1);
    tobi->Main_Ctrler()->Idle();
    foe->Main_Ctrler()->Idle();
  }

  Fighter_Tobi_1* script() const { return dynamic_cast<Fighter_Tobi_1*>(tobi->GetFighterDisplay()); }
  FighterMainCtrler* ctrl() const { return tobi->Main_Ctrler(); }
  std::string label() const { return tobi->animator()->currentLabel(); }
  bool eye() const { return script()->eyeEffect->activeSelf(); }
  template <typename T>
  T* Spawn(int index) {
    // Creates the attack object by its index and runs one frame before its script is fetched. The
    // result is null when nothing was created or when the script is not a T, so callers assert on
    // it.
    FighterAttacker* body = tobi->GetCtrler()->AddAttacker(index);
    arena.Frames(1);
    return body ? dynamic_cast<T*>(body->GetCtrler()->GetFighterAttackerDisplay()) : nullptr;
  }
};

TEST(Tobi_1, AChargeDrainsOverThreeSecondsAndOnlyItsOwnSkillSpendsIt) {
  TobiArena a;
  ASSERT_TRUE(a.role);
  Fighter_Tobi_1* s = a.script();
  EXPECT_EQ(a.tobi->energyMax(), 1);

  // unspent, a fire charge runs out: the meter empties and the eye goes dark, and fire is the ordinary one
  s->SuperSkill(1);
  EXPECT_FLOAT_EQ(a.tobi->energy(), 1);
  EXPECT_TRUE(a.eye());
  // The full meter of 1 drains evenly over three seconds: 1.5 s leaves about 0.5, and the next 1.6
  // s makes 3.1 s, just past empty.
  a.arena.Seconds(1.5);
  EXPECT_NEAR(a.tobi->energy(), 0.5f, 0.04f);
  a.arena.Seconds(1.6);
  EXPECT_EQ(a.tobi->energy(), 0);
  EXPECT_FALSE(a.eye());
  a.ctrl()->Skill1Control();
  EXPECT_EQ(a.label(), "招1");

  struct Case {
    const char* what;
    // The argument for SuperSkill: 1 gives the fire charge, 2 the space charge.
    int kind;
    void (FighterMainCtrler::*key)();
    const char* plays;
    // Whether the press empties the meter, which also adds 2 to the skill's cooldown.
    bool spent;
  } cases[] = {
      {"fire charge, skill 1: the great fire", 1, &FighterMainCtrler::Skill1Control, "招11", true},
      {"space charge, skill 1: ordinary fire", 2, &FighterMainCtrler::Skill1Control, "招1", false},
      {"fire charge, skill 2: the Kamui", 1, &FighterMainCtrler::Skill2Control, "招22", false},
  };
  for (const Case& c : cases) {
    // A fresh arena for each row, so no cooldown or leftover charge reaches the next one.
    TobiArena b;
    // The slot is picked by the key under test, because the cooldown has to be read from the skill
    // that was pressed.
    FighterSkill* slot =
        c.key == &FighterMainCtrler::Skill1Control ? b.ctrl()->Action.skill1.get() : b.ctrl()->Action.skill2.get();
    b.script()->SuperSkill(c.kind);
    // Five frames drain only a little of the charge, so a meter at exactly 0 after the press means
    // the skill spent it.
    b.arena.Frames(5);
    (b.ctrl()->*c.key)();
    EXPECT_EQ(b.label(), c.plays) << c.what;
    EXPECT_EQ(b.tobi->energy() == 0, c.spent) << c.what;
    EXPECT_NEAR(slot->CD, slot->CDMax + (c.spent ? 2 : 0), 0.05f) << c.what;
    if (!c.spent) {
      // the charge that was not spent keeps draining
      const float left = b.tobi->energy();
      // Half a second drains about 0.17 of the meter, clear of the 0.1 asked for below.
      b.arena.Seconds(0.5);
      EXPECT_LT(b.tobi->energy(), left - 0.1f) << c.what;
    }
  }
}

TEST(Tobi_1, TheWindowMakesHimUnhittableAndFasterAndItsStrikeEndsItButNotTheSpeed) {
  TobiArena a;
  ASSERT_TRUE(a.role);
  Fighter_Tobi_1* s = a.script();
  // Read before the window opens, as both later speeds are measured against it.
  const float speed = a.tobi->speed();
  s->SuperSkill(2);
  a.arena.Frames(2);
  a.ctrl()->Skill2Control();
  EXPECT_TRUE(s->windowRunning());
  EXPECT_FALSE(a.tobi->isAllowBeHit());
  EXPECT_FLOAT_EQ(a.tobi->speed(), speed + 5);
  // Opening the window takes the whole charge at once; it does not drain along with the window.
  EXPECT_EQ(a.tobi->energy(), 0);
  EXPECT_TRUE(s->xuhuaEffect->activeSelf());
  a.arena.Seconds(0.5);

  a.ctrl()->AttackControl();
  EXPECT_EQ(a.label(), "招21");
  EXPECT_TRUE(a.tobi->isAllowBeHit()) << "the strike ends the window at once";
  EXPECT_FALSE(s->xuhuaEffect->activeSelf());
  EXPECT_FLOAT_EQ(a.tobi->speed(), speed + 5) << "the speed stays till the two seconds are up";
  // With the 0.5 s before the strike this makes 2.1 s since the window opened, just past the two
  // seconds the speed lasts.
  a.arena.Seconds(1.6);
  EXPECT_FLOAT_EQ(a.tobi->speed(), speed);
  EXPECT_TRUE(a.tobi->isAllowBeHit());

  // hurting, a space charge opens no window
  TobiArena b;
  // He is given the charge first, so the refusal below comes from his hurt state and not from an
  // empty meter.
  b.script()->SuperSkill(2);
  b.tobi->SetActionState(kStateHurtStand);
  EXPECT_FALSE(b.script()->IsAllowUseSuperSkill2());
}

TEST(Tobi_1, TeleportsLandBehindTheFoeAndTurnUnlessAWallStopsThem) {
  // The steps are called directly on the script, without their clips. The foe stands one unit
  // ahead, at -7 or 3. In the open the chain step carries him 12 units (-8 to 4) and the last step
  // 14 (-8 to 6), and he turns back to face the foe; near the wall they manage 3 and 1, and he
  // keeps facing right.
  struct Case {
    const char* what;
    float x;
    void (Fighter_Tobi_1::*step)();
    float endX;
    int facing;
  } cases[] = {
      {"chain step in the open", -8, &Fighter_Tobi_1::k4Move, 4, -1},
      {"chain step into the right wall", 2, &Fighter_Tobi_1::k4Move, 5, 1},
      {"last step in the open", -8, &Fighter_Tobi_1::k5Move, 6, -1},
      {"last step into the right wall", 2, &Fighter_Tobi_1::k5Move, 3, 1},
  };
  for (const Case& c : cases) {
    TobiArena a(c.x, 1);
    ASSERT_TRUE(a.role);
    (a.script()->*c.step)();
    EXPECT_NEAR(a.tobi->x(), c.endX, 0.3f) << c.what;
    EXPECT_EQ(a.tobi->direct(), c.facing) << c.what;
  }
}

TEST(Tobi_1, TheKamuiLoopLengthensEveryVictimsGrabSoNoneIsLetOutWhileItHolds) {
  TobiArena a(0, 2.5f);
  ASSERT_TRUE(a.role);
  FighterMain* second = a.arena.Place(*a.role->root, "P2");
  // One unit behind the first foe, so that a single swallow takes both.
  second->SetPos(3.5f, 0, 0);
  second->FaceTo(-1);
  second->Main_Ctrler()->Idle();
  auto* kamui = a.Spawn<Attacker_Tobi1_Shenwei>(kKamui);
  ASSERT_NE(kamui, nullptr);
  EXPECT_TRUE(kamui->isFollow());
  // The hit box is opened and closed by hand, with three frames between for contact.
  kamui->Attacker_Ctrler->EnableBoxVO("swHit");
  a.arena.Frames(3);
  kamui->Attacker_Ctrler->DisableBoxVO("swHit");
  ASSERT_EQ(kamui->Held().size(), 2u);
  ASSERT_EQ(a.script()->shenwei.get(), kamui) << "a swallow makes it his Kamui";

  const float time = kamui->time;
  const float foeGrab = a.foe->grabTime(), secondGrab = second->grabTime();
  // Adds a second to the Kamui and to the grab of each victim it holds. If a grab were left as it
  // was, that victim would run out of hold time and drop out while the Kamui still turned.
  a.script()->ShenWeiLoop();
  EXPECT_FLOAT_EQ(kamui->time, time + 1);
  EXPECT_NEAR(a.foe->grabTime(), foeGrab + 1, 0.03f);
  EXPECT_NEAR(second->grabTime(), secondGrab + 1, 0.03f);
  // while the Kamui still turns, both stay held; they come out together when it closes
  Object* body = &kamui->Attacker_Data->object();
  int steps = 0;
  for (; kamui && a.label() != "" && body->activeSelf() && steps < 400; ++steps) {
    // The "end" clip is the Kamui closing, from where letting go is right, so the check on the
    // grabs stops here.
    if (kamui->Attacker_Data->animator()->currentLabel() == "end") break;
    ASSERT_TRUE(a.foe->IsGrab() && second->IsGrab()) << "let out while the Kamui loops, after " << steps;
    a.arena.Frames(1);
  }
  // Guards the loop above: a Kamui that closed at once would leave it without having checked
  // anything.
  EXPECT_GT(steps, 100);
  a.arena.Frames(2);
  EXPECT_FALSE(a.foe->IsGrab() || second->IsGrab());
  EXPECT_TRUE(a.foe->isVisible() && second->isVisible());
}

TEST(Tobi_1, TheUltimateRollsTheCameraAndRunsTheClockAgainWhenTakenOffEarly) {
  TobiArena a;
  ASSERT_TRUE(a.role);
  auto* aoyi = a.Spawn<Attacker_TobiAoyi>(kAoyi);
  ASSERT_NE(aoyi, nullptr);
  // its events by hand: the clip held, the camera level again
  aoyi->Attacker_Data->animator()->SetEnabled(false);
  a.arena.view->SetDefaultFocus();
  aoyi->TimeCtrl(0);
  EXPECT_FALSE(a.arena.run().isRenderTime);
  // A value that is neither of the two rolls must leave the camera level.
  aoyi->SetCameraRotation(3);
  a.arena.Seconds(0.5);
  EXPECT_EQ(a.arena.view->rotation(), 0) << "only 1 and 2 roll";
  aoyi->SetCameraRotation(2);
  a.arena.Seconds(0.5);
  EXPECT_FLOAT_EQ(a.arena.view->rotation(), -30);

  // taken off before its clip ran the clock again: the clock runs and the camera is level once more
  a.arena.rt.Destroy(&aoyi->Attacker_Data->object());
  a.arena.Frames(2);
  EXPECT_TRUE(a.arena.run().isRenderTime);
  EXPECT_EQ(a.arena.view->rotation(), 0);
}

}  // namespace
}  // namespace rift
