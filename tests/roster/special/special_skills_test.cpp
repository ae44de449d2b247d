// The counter moves' objects as the effect service spawns them: the templates of Prefabs/Special with their
// scripts, on a fighter of the small fight fixture.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/fighter_fixture.h"
#include "roster/special/special_skill_double.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "match/effects/effect_ctrl.h"
#include "roster/special/special_skill_energy_explosion.h"
#include "roster/special/special_skill_flee.h"

namespace rift {
namespace {

using test::Arena;

// Loads the template at `path` and puts it in the fight with `owner` as its owner. A template that
// fails to load gives null, so each test asserts the result before reading through it.
FighterAttacker* Spawn(Arena& arena, FighterMain* owner, const char* path) {
  auto templ = Resources::Load<Template>(path);
  return templ ? arena.game->AddAttacker(*templ->root, owner) : nullptr;
}

// Every live attack object whose template has `name`.
std::vector<FighterAttacker*> Objects(Arena& arena, std::string_view name) {
  std::vector<FighterAttacker*> out;
  // The cast gives null for plain fighters and for empty entries, and the object is checked before
  // its name is read, so neither can crash the search.
  for (auto& ref : arena.game->FighterList)
    if (auto* a = dynamic_cast<FighterAttacker*>(ref.get()); a && a->FighterObject && a->FighterObject->name() == name)
      out.push_back(a);
  return out;
}

TEST(SpecialSkills, TheFightsEffectServiceShowsEachFranchisesCounterWithItsObject) {
  struct Case {
    FighterType franchise;
    const char* object;
  } cases[] = {{FighterType::Naruto, "SpecialSkill_N"},
               {FighterType::Bleach, "SpecialSkill_B"},
               {FighterType::One_Plece, "SpecialSkill_O"},
               {FighterType::Other, "SpecialSkill_Other"}};
  // A fresh arena for each row keeps the object of the row before out of the count.
  for (const Case& c : cases) {
    Arena arena;
    auto effects = Resources::Load<Template>("Prefabs/Effects/FightEffects");
    ASSERT_NE(effects, nullptr);
    // The service has to be in the scene before `EffectCtrl::I()` is asked for below.
    effects->Instantiate();
    FighterMain* f = arena.AddFighter("P1", 0);
    arena.AddFighter("P2", 6);
    f->GetFighterData()->Cartoon_Type = c.franchise;
    ASSERT_NE(EffectCtrl::I(), nullptr);
    EffectCtrl::I()->RenderSpecialSkill(f, false);
    // Exactly one: none would mean the franchise picked another object, two that it was spawned
    // twice.
    EXPECT_EQ(Objects(arena, c.object).size(), 1u) << c.object;
  }
}

TEST(SpecialSkillDouble, TheLogRisesSpinsAndIsGoneAfterASecondBeforeItEverFades) {
  Arena arena;
  // Standing at x 2 rather than 0, so that the puff's x below can't pass by merely resting at the
  // origin.
  FighterMain* f = arena.AddFighter("P1", 2, 1);
  FighterAttacker* decoy = Spawn(arena, f, "Prefabs/Special/SpecialSkill_N");
  ASSERT_NE(decoy, nullptr);
  // The Ref turns false once the object is destroyed. The raw `decoy` doesn't, so it is read only
  // while `alive` holds.
  Ref<FighterAttacker> alive(decoy);
  arena.Frames(1);
  auto* script = decoy->FighterObject->GetComponent<SpecialSkill_Double>();
  ASSERT_NE(script, nullptr);
  EXPECT_FLOAT_EQ(decoy->z(), 0);  // one unit nearer than the fighter
  EXPECT_GE(script->RotateSpeed, -3);
  EXPECT_LE(script->RotateSpeed, 1);
  EXPECT_FLOAT_EQ(decoy->Damping().y, 0.2f);
  // The puff stays where the fighter stood, drawn over it.
  auto smoke = Objects(arena, "SpecialSkill_N_Smoke");
  // An assert, not an expect, because the lines below index `smoke[0]`.
  ASSERT_EQ(smoke.size(), 1u);
  EXPECT_EQ(smoke[0]->layerLevel, 5);
  EXPECT_FLOAT_EQ(smoke[0]->x(), 2);
  arena.Frames(1);
  auto* puff = smoke[0]->FighterObject->GetComponent<SpriteRenderer>();
  ASSERT_NE(puff, nullptr);
  EXPECT_NE(puff->sprite, nullptr);  // its clip's pictures reach its renderer

  const float startY = decoy->y();
  // 45 steps of 0.02 take 9 off the rise, leaving 6 of the 15. Using it all up would need 75
  // steps, or 1.5 seconds, so an object that goes after about one second never reaches its fade.
  arena.Seconds(0.9);
  ASSERT_TRUE(alive);
  EXPECT_GT(decoy->y(), startY + 5);
  EXPECT_GT(decoy->Velocity().y, 0);  // 15 less 0.2 a step: still rising after 45 steps
  EXPECT_FLOAT_EQ(script->SR->color.a, 1);
  // With the two single frames above, this brings the total from 0.94 to 1.09 seconds, across the
  // one second mark.
  arena.Seconds(0.15);
  EXPECT_FALSE(alive);
  EXPECT_TRUE(Objects(arena, "SpecialSkill_N_Smoke").empty());  // the puff has thinned away too
}

TEST(SpecialSkillDouble, FadesOnceTheRiseIsSpentAndTurnsEvenWithoutASpinRate) {
  Arena arena;
  FighterMain* f = arena.AddFighter("P1", 0);
  FighterAttacker* decoy = Spawn(arena, f, "Prefabs/Special/SpecialSkill_N");
  ASSERT_NE(decoy, nullptr);
  arena.Frames(1);
  auto* script = decoy->FighterObject->GetComponent<SpecialSkill_Double>();
  ASSERT_NE(script, nullptr);
  // With no rate of its own, whatever turn is left comes from the sine term alone.
  script->RotateSpeed = 0;
  // A reference, so the write below sets the object's angle and the later read sees what the step
  // made of it.
  float& rotation = decoy->FighterObject->localRotation;
  rotation = 90;
  arena.Frames(1);
  // The step adds the sine of half the angle: half of 90 is 45, whose sine is about 0.7071, so 90
  // becomes about 90.7071.
  EXPECT_NEAR(rotation, 90 + std::sin(glm::radians(45.0f)), 1e-4);
  EXPECT_FLOAT_EQ(script->SR->color.a, 1);

  // Ends the rise by hand, since the object would be gone before its damping did so.
  decoy->SetVelocity(0, 0, 0);
  arena.Frames(2);
  EXPECT_NEAR(script->SR->color.a, 1 - 2 * SpecialSkill_Double::kFadePerStep, 1e-5);
}

TEST(SpecialSkillEnergyExplosion, BurstsOnTheFloorAndThrowsBothSidesAway) {
  Arena arena;
  FighterMain* f = arena.AddFighter("P1", 0);
  // One foe on each side at the same distance, so the directions they are thrown in can be
  // compared.
  FighterMain* left = arena.AddFighter("P2", -2.5f);
  FighterMain* right = arena.AddFighter("P2", 2.5f);
  f->SetPos(0, 4, 0);  // countered in the air
  FighterAttacker* wave = Spawn(arena, f, "Prefabs/Special/SpecialSkill_B");
  ASSERT_NE(wave, nullptr);
  Ref<FighterAttacker> alive(wave);
  arena.Frames(1);
  ASSERT_NE(wave->hitModel, nullptr);
  HitVO* boom = wave->hitModel->GetHitVO("boom");
  ASSERT_NE(boom, nullptr);
  EXPECT_EQ(boom->power, 300);
  EXPECT_EQ(boom->beHitEffectID, 10);
  EXPECT_FLOAT_EQ(boom->ignoreHitTime, 1);
  EXPECT_FLOAT_EQ(boom->hitX, 25);
  EXPECT_FLOAT_EQ(boom->hitY, 15);
  EXPECT_TRUE(boom->diffuse);
  EXPECT_TRUE(boom->isSweep);
  EXPECT_FLOAT_EQ(wave->y(), 0);                 // settled on the floor
  EXPECT_FALSE(boom->Box()->colliderEnabled());  // until the burst

  // Read while the box is still off, so any loss afterwards comes from the burst.
  int hpLeft = left->hp(), hpRight = right->hp();
  arena.Seconds(0.15);
  EXPECT_LT(left->hp(), hpLeft);
  EXPECT_LT(right->hp(), hpRight);
  // Both are struck by the same record with its single hitX of 25, yet leave with opposite signs:
  // the side a foe stands on decides its direction.
  EXPECT_LT(left->Velocity().x, 0);
  EXPECT_GT(right->Velocity().x, 0);
  arena.Seconds(0.5);
  EXPECT_FALSE(alive);  // its clip removes it
}

TEST(SpecialSkillFlee, ShootsUpOutOfAHeldFightAndDropsBackIntoAStandUp) {
  Arena arena;
  auto* effects = arena.rt.CreateObject("Effects")->AddComponent<EffectCtrl>();
  FighterMain* f = arena.AddFighter("P1", 0);
  FighterMain* other = arena.AddFighter("P2", 4);
  f->SetActionState(kStateBusy);  // countering: a busy performer keeps the cinematic going
  FighterAttacker* flee = Spawn(arena, f, "Prefabs/Special/SpecialSkill_Other");
  ASSERT_NE(flee, nullptr);
  Ref<FighterAttacker> alive(flee);
  // The object holds the fight itself, so it must not be held along with it. No frame has run yet,
  // so this and the two checks below see what spawning alone did.
  EXPECT_FALSE(flee->isAffectedByPause);
  EXPECT_EQ(effects->currentPerformFighter(), f);  // at once: everybody else is held
  EXPECT_TRUE(other->IsPauseFighter());

  arena.Seconds(0.16);
  // Exactly the steering speed after 8 steps: nothing has slowed the climb yet.
  EXPECT_FLOAT_EQ(f->Velocity().y, SpecialSkill_Flee::kUpSpeed);
  arena.Seconds(0.3);  // past the steer: dropped back from above, the cinematic over
  EXPECT_FALSE(effects->isPerform());
  EXPECT_FALSE(other->IsPauseFighter());
  EXPECT_LE(f->y(), SpecialSkill_Flee::kDropHeight);
  EXPECT_LT(f->Velocity().y, 0);
  // The object outlasts its cinematic and is removed only later, by about one second in all.
  ASSERT_TRUE(alive);
  arena.Seconds(0.55);
  EXPECT_FALSE(alive);
  EXPECT_FLOAT_EQ(f->y(), 0);  // landed
}

TEST(SpecialSkillSeeing, AFlashHoldsTheFightForAMomentThenEndsItself) {
  Arena arena;
  auto* effects = arena.rt.CreateObject("Effects")->AddComponent<EffectCtrl>();
  FighterMain* f = arena.AddFighter("P1", 0);
  FighterMain* other = arena.AddFighter("P2", 4);
  f->SetActionState(kStateBusy);
  // The flash asks the fighter's own effect controller for the cinematic.
  FighterCtrler* ctrler = f->GetCtrler();
  // The controller has to be attached and initialised before the spawn, so that it is there when
  // the flash looks for it.
  ctrler->Effect_Ctrl = ctrler->object().AddComponent<FighterEffectCtrl>();
  ctrler->Effect_Ctrl->Initial(f);
  FighterAttacker* flash = Spawn(arena, f, "Prefabs/Special/SpecialSkill_O");
  ASSERT_NE(flash, nullptr);
  Ref<FighterAttacker> alive(flash);
  arena.Frames(1);
  EXPECT_EQ(effects->currentPerformFighter(), f);
  EXPECT_TRUE(other->IsPauseFighter());
  arena.Seconds(0.32);
  EXPECT_FALSE(alive);
  // Checked after the object is gone: its end must also release the performer and the held foe, or
  // the fight would stay frozen.
  EXPECT_FALSE(effects->isPerform());
  EXPECT_FALSE(other->IsPauseFighter());
}

}  // namespace
}  // namespace rift
