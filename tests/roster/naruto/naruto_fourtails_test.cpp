// 鸣人·四尾 from his real templates: the energy and the tier buff it sets (what goes on comes off again, also after
// a dispel drained the energy), the aura kept matched to its entries, the power state and what the stronger form
// adds to it, blows dealt and taken filling the energy, the power state's chain, and the giant claw that strikes
// as soon as the key is up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/particle_system.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "roster/naruto/fighter_naruto_fourtails.h"
#include "roster/assists/assist_common.h"
#include "roster/naruto/naruto_fourtails_attackers.h"
#include "roster/role_fixture.h"

namespace rift {
namespace fourtails_test {

constexpr const char* kFourTails = "Roles/Naruto_FourTails/Naruto_FourTails";
constexpr const char* kFourTailsS = "Roles/Naruto_FourTails_S/Naruto_FourTails_S";

Fighter_Naruto_FourTails* Script(FighterMain* f) {
  return dynamic_cast<Fighter_Naruto_FourTails*>(f->GetFighterDisplay());
}

// The stats the tier buff moves, as one value to compare.
struct Stats {
  float critMultiplier, critRate, speed;
  static Stats Of(const FighterMain* f) { return {f->critMultiplier(), f->critRate(), f->speed()}; }
};

void ExpectStats(const Stats& got, const Stats& want, const std::string& what) {
  EXPECT_NEAR(got.critMultiplier, want.critMultiplier, 1e-4f) << what << ": critMultiplier";
  EXPECT_NEAR(got.critRate, want.critRate, 1e-4f) << what << ": critRate";
  EXPECT_NEAR(got.speed, want.speed, 1e-4f) << what << ": speed";
}

class FourTails : public test::RoleFight {
 protected:
  FourTails() : RoleFight(kFourTails) {}
};

class FourTailsS : public test::RoleFight {
 protected:
  FourTailsS() : RoleFight(kFourTailsS) {}
};

// The stats before any tier buff: what the fighter has once tier 1 (critMultiplier +0.1 R) is taken off.
Stats Unbuffed(const FighterMain* f, float factor) {
  Stats s = Stats::Of(f);
  s.critMultiplier -= 0.1f * factor;
  return s;
}

Stats WithTier(Stats base, int tier, float factor, bool power) {
  static const float kCrit[] = {0, 0.1f, 0.25f, 0.4f}, kRate[] = {0, 0, 0.05f, 0.15f}, kSpeed[] = {0, 0, 0.5f, 1};
  base.critMultiplier += kCrit[tier] * factor;
  base.critRate += kRate[tier] * factor;
  base.speed += kSpeed[tier] * factor + (power ? Fighter_Naruto_FourTails::kPowerSpeed : 0);
  return base;
}

// Each gain from the energy it finds: whether it crosses a whole point, the energy after, the tier in force and
// whether a power state runs. A gain of several points changes the buff once and adds one period.
TEST_F(FourTails, AGainSwapsTheTierBuffOnlyAtAWholePointAndStartsThePowerState) {
  struct Case {
    const char* name;
    float start, gain, energy;
    int tier, periods;
  };
  for (const Case& c :
       {Case{"within tier 1", 1, 0.5f, 1.5f, 1, 0}, Case{"1.5 by one to 2.5", 1.5f, 1, 2.5f, 2, 1},
        Case{"2.9 by one, clamped to 3", 2.9f, 1, 3, 3, 1}, Case{"two points at once", 1, 2, 3, 3, 1},
        Case{"full, a small gain", 3, 0.5f, 3, 3, 0}, Case{"full, the power assist's point", 3, 1, 3, 3, 1}}) {
    SCOPED_TRACE(c.name);
    auto [f, foe] = Face(20);
    Fighter_Naruto_FourTails* s = Script(f);
    ASSERT_NE(s, nullptr);
    ASSERT_FLOAT_EQ(f->energy(), 1) << "the energy starts at 1";
    const Stats base = Unbuffed(f, 1);
    // Bring the energy to the start through the script, so that its tier buff is the one in force.
    if (c.start > 1) s->AddEnergy(c.start - 1);
    const int periodsBefore = s->powerTime();
    s->AddEnergy(c.gain);
    EXPECT_FLOAT_EQ(f->energy(), c.energy);
    EXPECT_EQ(s->appliedTier(), c.tier);
    EXPECT_EQ(s->powerTime() - periodsBefore, c.periods);
    ExpectStats(Stats::Of(f), WithTier(base, c.tier, 1, s->isPower), c.name);
    Remove({f, foe});
  }
}

// The buff in force is what comes off at the next crossing: a dispel that drains the energy below the tier in
// force does not change what was applied.
TEST_F(FourTails, TheTierBuffTakenOffIsTheOneAppliedAfterADispelDrainedTheEnergy) {
  auto [f, foe] = Face(20);
  Fighter_Naruto_FourTails* s = Script(f);
  ASSERT_NE(s, nullptr);
  const Stats base = Unbuffed(f, 1);
  s->AddEnergy(1.1f);  // 2.1: tier 2
  ASSERT_EQ(s->appliedTier(), 2);
  f->SetEnergy(f->energy() - 0.6f);  // what the dispel's blow takes: 1.5, inside tier 1
  s->AddEnergy(0.6f);                // back over 2: tier 2 again
  EXPECT_EQ(s->appliedTier(), 2);
  ExpectStats(Stats::Of(f), WithTier(base, 2, 1, s->isPower), "tier 2 after the drain");
  s->AddEnergy(1);  // on to 3: tier 3 replaces tier 2 exactly
  ExpectStats(Stats::Of(f), WithTier(base, 3, 1, s->isPower), "tier 3");
}

// The stronger form: the tier buffs are half again as large, and its power state carries armour 2, a caption and
// 3 s off the cooldowns of skills 1 and 2; all of it goes when the state ends.
TEST_F(FourTailsS, TheStrongerFormsBuffsAreLargerAndItsPowerStateArmoursHim) {
  auto [f, foe] = Face(20);
  Fighter_Naruto_FourTails* s = Script(f);
  ASSERT_NE(s, nullptr);
  Text* caption = Caption();
  FighterMainCtrler* ctrl = f->Main_Ctrler();
  ctrl->Action.skill1->SetCD(6);
  ctrl->Action.skill2->SetCD(6);
  const Stats base = Unbuffed(f, 1.5f);
  const int armour = f->armor();
  s->AddEnergy(1);
  ExpectStats(Stats::Of(f), WithTier(base, 2, 1.5f, true), "tier 2 in power");
  EXPECT_TRUE(s->isPower);
  EXPECT_EQ(f->armor(), std::max(armour, Fighter_Naruto_FourTails::kPowerArmor));
  EXPECT_EQ(caption->text, "硬体");
  EXPECT_NEAR(ctrl->Action.skill1->CD, 3, 0.05f);
  EXPECT_NEAR(ctrl->Action.skill2->CD, 3, 0.05f);
  RunUntil([&] { return !s->isPower; }, 400);
  EXPECT_FALSE(s->isPower) << "one period lasts 5 s";
  ExpectStats(Stats::Of(f), WithTier(base, 2, 1.5f, false), "tier 2 out of power");
  EXPECT_EQ(f->armorStack().size(), 1u) << "the armour entry went with the state";
}

// The aura's rates follow the tier by entry: an empty entry in the list keeps its place, so every system gets
// its own base rate times the tier's share.
TEST_F(FourTails, EveryAuraSystemTakesItsOwnBaseRateWithAnEmptyEntryInTheList) {
  Object* sprite = role->root->Find("Sprite");
  ASSERT_NE(sprite, nullptr);
  auto* templ = sprite->GetComponent<Fighter_Naruto_FourTails>();
  ASSERT_NE(templ, nullptr);
  ASSERT_EQ(templ->particles.size(), 2u);
  std::vector<float> base;
  for (const auto& p : templ->particles) base.push_back(p->emissionRate);
  ASSERT_NE(base[0], base[1]) << "the fixture needs two rates told apart";
  templ->particles.insert(templ->particles.begin(), Ref<ParticleSystem>());
  auto [f, foe] = Face(20);
  templ->particles.erase(templ->particles.begin());
  Fighter_Naruto_FourTails* s = Script(f);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->particles.size(), 3u);
  for (auto [share, gain] : {std::pair{0.2f, 0.0f}, std::pair{0.5f, 1.0f}, std::pair{1.0f, 1.0f}}) {
    s->AddEnergy(gain);
    for (size_t i = 0; i < base.size(); ++i) {
      ParticleSystem* system = s->particles[i + 1].get();
      ASSERT_NE(system, nullptr);
      EXPECT_NEAR(system->emissionRate, base[i] * share, 1e-4f) << "entry " << i + 1 << " at share " << share;
    }
  }
}

// Blows fill the energy both ways: a blow dealt by its final power over 7500, one taken over 5000.
TEST_F(FourTails, BlowsDealtAndTakenFillTheEnergy) {
  auto [f, foe] = Face(20);
  HitVO* blow = f->hitModel->GetHitVO("k2");
  ASSERT_NE(blow, nullptr);
  const float power = static_cast<float>(blow->GetFinPower(foe));
  ASSERT_GT(power, 0);
  Script(f)->OnHit(blow, foe);
  EXPECT_NEAR(f->energy(), 1 + power / 7500, 1e-4f);
  HitVO* back = foe->hitModel->GetHitVO("k2");
  const float taken = static_cast<float>(back->GetFinPower(f));
  const float before = f->energy();
  f->Main_Ctrler()->BeHit(back);
  EXPECT_NEAR(f->energy(), before + taken / 5000, 1e-4f);
}

// The power assist reaches his energy by the event's name, as it does for both forms.
TEST_F(FourTailsS, ThePowerAssistsPointReachesHisEnergyByName) {
  auto [f, foe] = Face(20);
  ASSERT_TRUE(assists::ScriptIs(f, "Fighter_Naruto_FourTails"));
  ASSERT_TRUE(assists::CallScript(f, assists::kAddEnergyEvent, 1.0f));
  EXPECT_FLOAT_EQ(f->energy(), 2);
  EXPECT_TRUE(Script(f)->isPower);
}

// In the power state the first press of attack goes straight to the rising slash.
TEST_F(FourTails, InThePowerStateTheChainOpensOnTheRisingSlash) {
  auto [f, foe] = Face(2);
  Fighter_Naruto_FourTails* s = Script(f);
  f->Main_Ctrler()->AttackControl();
  EXPECT_EQ(Label(f), "砍1");
  RunUntil([&] { return f->IsIdle(); }, 100);
  s->AddEnergy(1);
  ASSERT_TRUE(s->isPower);
  f->Main_Ctrler()->AttackControl();
  EXPECT_EQ(Label(f), "砍4");
}

// With no key held the giant claw strikes as soon as it is out, and its owner leaves the hold.
TEST_F(FourTails, TheGiantClawStrikesOnceTheKeyIsUp) {
  auto [f, foe] = Face(4);
  f->Main_Ctrler()->Skill2Control();
  ASSERT_EQ(Label(f), "招2");
  Attacker_Naruto_FourTails_BigClaw* claw = nullptr;
  RunUntil([&] { return (claw = Piece<Attacker_Naruto_FourTails_BigClaw>(f)) != nullptr; }, 30);
  ASSERT_NE(claw, nullptr);
  RunUntil([&] { return Label(f) == "招2End"; }, 10);
  EXPECT_EQ(Label(f), "招2End");
  EXPECT_EQ(claw->Attacker_Data->animator()->currentLabel(), "hit");
  EXPECT_EQ(Script(f)->bigClaw.get(), claw);
}

}  // namespace fourtails_test
}  // namespace rift
