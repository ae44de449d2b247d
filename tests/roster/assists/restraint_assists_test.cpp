// The assists that hold, pin, confine, slow or seal their caller's opponent, called in from their built templates.
#include <gtest/gtest.h>

#include "roster/assists/assist_body_fixture.h"
#include "roster/assists/restraint_assists.h"

#include "engine/scene/resources.h"
#include "engine/scene/template.h"

namespace rift {
namespace {

class RestraintAssists : public test::AssistBodies {
 protected:
  void SetUp() override {
    AssistBodies::SetUp();
    Tall(p2);
  }
  bool Usable(FighterMain* f, const char* slot) { return Slot(f, slot).isEnable(); }
  // Calls the seal with the opponent standing in its path, and waits for its flight.
  void Seal() {
    p2->SetPos(4.5f, 0, 0);
    Call("DisableSkills", p1);
    arena.Seconds(0.6);
  }
};

TEST_F(RestraintAssists, EachSealOfARoundSealsMoreAndANewRoundStartsAgain) {
  auto* templ = TemplateScript<Assister_DisableSkills>("DisableSkills");
  ASSERT_NE(templ, nullptr);
  templ->OnStartRound(p1);
  struct Step {
    bool assist, counter;
  } steps[] = {{true, true}, {false, true}, {false, false}, {false, false}};
  for (const Step& step : steps) {
    Seal();
    EXPECT_FALSE(Usable(p2, "skill1"));
    EXPECT_FALSE(Usable(p2, "skill4"));
    EXPECT_EQ(Usable(p2, "assistSkill"), step.assist);
    EXPECT_EQ(Usable(p2, "specialSkill"), step.counter);
    EXPECT_TRUE(Usable(p2, "attack"));
    arena.Seconds(5);
    EXPECT_TRUE(Usable(p2, "skill1"));  // each seal lasts five seconds
  }
  EXPECT_FLOAT_EQ(Number(p1, Assister_DisableSkills::kKey), 4);
  EXPECT_FLOAT_EQ(Number(p2, Assister_DisableSkills::kKey), 0);  // the other side keeps its own count
  templ->OnStartRound(p1);
  Seal();
  EXPECT_TRUE(Usable(p2, "assistSkill"));
}

TEST_F(RestraintAssists, ALongPressBreaksFreeOnlyWhileHurtAndOffCooldown) {
  auto* templ = TemplateScript<Assister_DisableSkills>("DisableSkills");
  FighterSkill& slot = Slot(p1, "assistSkill");
  templ->OnLongPressAssistSkill(p1);  // standing
  EXPECT_FLOAT_EQ(slot.CD, 0);
  p1->hurtTime = 5;
  p1->SetActionState(kStateHurtStand);
  slot.CD = 3;
  templ->OnLongPressAssistSkill(p1);  // cooling down
  EXPECT_FLOAT_EQ(slot.CD, 3);
  EXPECT_EQ(Count<Assister_DisableSkills>("P1"), 0);

  slot.CD = 0;
  p2->SetPos(1.5f, 0, 0);
  templ->OnLongPressAssistSkill(p1);
  EXPECT_FLOAT_EQ(slot.CD, Assister_DisableSkills::kBreakFreeCD);
  EXPECT_EQ(Count<Assister_DisableSkills>("P1"), 1);
  arena.Seconds(0.3);
  EXPECT_LT(p2->hp(), p2->hpMax());
  EXPECT_FALSE(Usable(p2, "skill1"));
  arena.Seconds(6);
  EXPECT_FALSE(Usable(p2, "skill1"));  // the break-free seal lasts 7.5 s
  arena.Seconds(1.4);
  EXPECT_TRUE(Usable(p2, "skill1"));
}

TEST_F(RestraintAssists, ThePressureSlowsToATenthAndLoopsOncePerWholeUnitOfItsTime) {
  p2->SetPos(4, 0, 0);
  Ref<FighterAttacker> body(Call("Aizen_dz", p1));
  auto* script = ScriptOf<Assister_Aizen_dz>(body.get());
  script->time = 1.5f;
  arena.Seconds(0.3);
  EXPECT_NEAR(p2->speed(), 1.5f, 1e-4);
  std::vector<std::string> beats;
  for (int i = 0; i < 4; ++i) {
    arena.Seconds(0.5);
    if (body) beats.push_back(body->currentAction());
  }
  EXPECT_EQ(beats, (std::vector<std::string>{"Loop", "Loop", "End"}));
  arena.Seconds(3);  // the slow lasts the time at the hit plus three seconds
  EXPECT_FLOAT_EQ(p2->speed(), 15);
}

TEST_F(RestraintAssists, TheIcePrisonHoldsItsCatchWeakenedUntilItsBlockBursts) {
  const float speed = p2->speed();
  p2->SetPos(3, 0, 0);
  p2->SetDirect(-1);
  Call("IceFeng", p1);
  arena.Seconds(0.3);
  EXPECT_TRUE(p2->IsGrab());
  EXPECT_EQ(p2->grabType(), 1);
  EXPECT_EQ(p2->direct(), -1);
  EXPECT_FLOAT_EQ(p2->powerMultiplier(), 0.8f);  // index 6 weakens
  arena.Seconds(1.9);
  EXPECT_FALSE(p2->IsGrab());
  EXPECT_FLOAT_EQ(p2->speed(), speed);  // not slowed: its caller is no 露琪亚
}

// Brought by 露琪亚, the prison also slows whoever it lets go: by 2, for 4 s.
TEST_F(RestraintAssists, TheIcePrisonOfRukiaSlowsWhomeverItLetsGo) {
  auto rukia = Resources::Load<Template>("Roles/Rukia/Rukia");
  ASSERT_TRUE(rukia);
  FighterMain* her = arena.Place(*rukia->root, "P1");
  arena.Seconds(0.1);
  const float speed = p2->speed();
  her->SetPos(0, 0, 0);
  her->FaceTo(1);
  p2->SetPos(3, 0, 0);
  Call("IceFeng", her);
  arena.Seconds(0.3);
  ASSERT_TRUE(p2->IsGrab());
  arena.Seconds(2);
  EXPECT_FALSE(p2->IsGrab());
  EXPECT_FLOAT_EQ(p2->speed(), speed - 2);
  arena.Seconds(4);
  EXPECT_FLOAT_EQ(p2->speed(), speed);
}

TEST_F(RestraintAssists, TheBulletPinsAndTiltsItsTargetAndItsBurstConfinesWhomeverItCatches) {
  p2->SetPos(4, 0, 0);
  Object* drawn = p2->fighterTransform();
  Call("SeastoneBullet", p1);
  arena.Seconds(0.2);
  EXPECT_FLOAT_EQ(drawn->localRotation, Assister_SeastoneBullet::kTilt);
  EXPECT_TRUE(p2->IsGrab());
  arena.Seconds(0.8);
  EXPECT_FLOAT_EQ(drawn->localRotation, 0);  // turned back as the pin ends
  EXPECT_EQ(Count<Attacker_Attacker_Buff_ConfineIdle>("P2"), 1);
  arena.Seconds(2.5);
  EXPECT_TRUE(p2->IsHurting());  // kept down
  arena.Seconds(2);
  EXPECT_EQ(Count<Attacker_Attacker_Buff_ConfineIdle>("P2"), 0);
}

}  // namespace
}  // namespace rift
