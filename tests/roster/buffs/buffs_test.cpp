// The eight general buffs on a fighter, spawned by index from the fight's effect service: what each changes on its
// bearer, that each takes back exactly its own amount once, how the same kind stacks, and the seal's skill mask.
#include <gtest/gtest.h>

#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "match/effects/effects_fixture.h"
#include "roster/buffs/buffs.h"

namespace rift {
namespace {

class GeneralBuffs : public test::EffectsFixture {
 protected:
  BuffAuraDisplay* Apply(int index, float power, float duration) {
    FighterAttacker* carrier = effects->ApplyBuff(index, p1, power, duration);
    if (!carrier) return nullptr;
    auto* ctrler = carrier->Main_Ctrler();
    return dynamic_cast<BuffAuraDisplay*>(ctrler ? ctrler->GetFighterAttackerDisplay() : nullptr);
  }
  FighterMainCtrler& ctrl() { return *p1->Main_Ctrler(); }
  bool Usable(const char* slot) { return ctrl().Action.GetSkillByID(slot)->isEnable(); }
};

TEST_F(GeneralBuffs, EachIndexChangesItsBearerAndTakesBackExactlyItsOwnAmountOnce) {
  struct Case {
    int index;
    const char* type;
    bool negative;
    float speed, power, defense;  // the bearer's stats while it runs, from 15, 1 and 1
    bool reversed;
  } cases[] = {
      {0, "Attacker_Buff_Speed", false, 17, 1, 1, false},       {1, "Attacker_Buff_Slow", true, 13, 1, 1, false},
      {2, "Attacker_Buff_Vertigo", true, 15, 1, 1, true},       {4, "Attacker_Buff_Power", false, 15, 1.25f, 1, false},
      {5, "Attacker_Buff_Defense", false, 15, 1, 0.75f, false}, {6, "Attacker_Buff_Weak", true, 15, 0.75f, 1, false},
      {7, "Attacker_Buff_Fragile", true, 15, 1, 1.25f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    float power = c.index < 2 ? 2.0f : 0.25f;
    BuffAuraDisplay* buff = Apply(c.index, power, 0.45f);
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->type().name, c.type);
    EXPECT_EQ(buff->isNegative, c.negative);
    EXPECT_FLOAT_EQ(buff->buffPower, power);
    ASSERT_EQ(p1->buffs().size(), 1u);
    EXPECT_FLOAT_EQ(p1->speed(), c.speed);
    EXPECT_FLOAT_EQ(p1->powerMultiplier(), c.power);
    EXPECT_FLOAT_EQ(p1->defenseMultiplier(), c.defense);
    EXPECT_EQ(ctrl().isReverseControl, c.reversed);
    // The end falls inside a long frame of several physics steps: it is taken back once.
    for (int i = 0; i < 6; ++i) arena.rt.Frame(0.1);
    EXPECT_TRUE(p1->buffs().empty());
    EXPECT_FLOAT_EQ(p1->speed(), 15);
    EXPECT_FLOAT_EQ(p1->powerMultiplier(), 1);
    EXPECT_FLOAT_EQ(p1->defenseMultiplier(), 1);
    EXPECT_FALSE(ctrl().isReverseControl);
  }
}

TEST_F(GeneralBuffs, OneKindStacksAndEachEndTakesBackItsOwnStoredAmount) {
  Apply(1, 2, 1);
  Apply(1, 4, 2);
  EXPECT_FLOAT_EQ(p1->speed(), 9);
  arena.Seconds(1.1);
  EXPECT_FLOAT_EQ(p1->speed(), 11);
  arena.Seconds(1);
  EXPECT_FLOAT_EQ(p1->speed(), 15);

  // A slow of 0.9 times the current speed over another: both ends restore the speed from before the first.
  Apply(1, 0.9f * p1->speed(), 1);
  Apply(1, 0.9f * p1->speed(), 2);
  arena.Seconds(2.1);
  EXPECT_NEAR(p1->speed(), 15, 1e-5);

  // Overlapping vertigos: the first end restores the controls, the second leaves them restored.
  Apply(2, 0, 1);
  Apply(2, 0, 2);
  arena.Seconds(1.1);
  EXPECT_FALSE(ctrl().isReverseControl);
  arena.Seconds(1);
  EXPECT_FALSE(ctrl().isReverseControl);
}

TEST_F(GeneralBuffs, ADispelOrAZeroDurationStillEndsTheBuffOnce) {
  BuffAuraDisplay* buff = Apply(4, 0.4f, 5);
  Apply(6, 0.1f, 5);  // negative: a dispel of positive buffs keeps it
  p1->ClearPositiveBuff(false);
  EXPECT_TRUE(buff->isEnded());
  buff->EndBuff();  // a second end before the object goes changes nothing
  EXPECT_FLOAT_EQ(p1->powerMultiplier(), 0.9f);
  Ref<BuffAuraDisplay> gone(buff);
  arena.Frames(1);
  EXPECT_FALSE(gone);
  p1->ClearPositiveBuff(true);
  EXPECT_FLOAT_EQ(p1->powerMultiplier(), 1);

  // Nothing left to count: applied at once, undone in the first physics step.
  Apply(0, 3, 0);
  EXPECT_FLOAT_EQ(p1->speed(), 18);
  arena.Frames(1);
  EXPECT_FLOAT_EQ(p1->speed(), 15);
}

TEST_F(GeneralBuffs, TheSealDisablesTheSlotsOfItsMaskUntilTheLastSealOfEachEnds) {
  EXPECT_EQ(Attacker_Buff_DisableSkills::SealedSlots(480),
            (std::vector<std::string>{"skill1", "skill2", "skill3", "skill4"}));
  EXPECT_EQ(Attacker_Buff_DisableSkills::SealedSlots(487).size(), 7u);
  EXPECT_EQ(Attacker_Buff_DisableSkills::SealedSlots(448).back(), "skill3");

  bool sub1 = Usable("subSkill1"), sub2 = Usable("subSkill2");
  Apply(3, 487, 1);
  for (const char* sealed : {"skill1", "skill4", "assistSkill", "assistChar", "specialSkill"})
    EXPECT_FALSE(Usable(sealed)) << sealed;
  EXPECT_TRUE(Usable("attack"));
  EXPECT_EQ(Usable("subSkill1"), sub1);
  EXPECT_EQ(Usable("subSkill2"), sub2);
  Apply(3, 480.9f, 2);  // truncated to 480
  arena.Seconds(1.1);
  EXPECT_TRUE(Usable("specialSkill"));
  EXPECT_FALSE(Usable("skill1"));  // the later seal still holds it
  arena.Seconds(1);
  for (const char* slot : {"skill1", "skill2", "skill3", "skill4", "assistSkill", "specialSkill"})
    EXPECT_TRUE(Usable(slot)) << slot;
}

TEST_F(GeneralBuffs, TheAuraRidesOnItsBearerFacingItsWayAndDrawnAroundIt) {
  Object* body = p1->fighterTransform();
  body->AddComponent<SpriteRenderer>();
  p1->SetRenderer(body);
  BuffAuraDisplay* buff = Apply(4, 0.2f, 3);
  FighterAttacker* carrier = buff->Attacker_Data.get();
  p1->SetPos(4, 0, -1);
  p1->SetDirect(-1);
  arena.Frames(2);
  EXPECT_FLOAT_EQ(carrier->x(), 4);
  EXPECT_FLOAT_EQ(carrier->z(), -1);
  EXPECT_EQ(carrier->direct(), -1);
  const SpriteRenderer* drawn = p1->spriteRenderer.get();
  ASSERT_NE(drawn, nullptr);
  ASSERT_TRUE(buff->back && buff->front);
  EXPECT_EQ(buff->back->sortingLayerName, drawn->sortingLayerName);
  EXPECT_EQ(buff->back->sortingOrder, drawn->sortingOrder - 1);
  EXPECT_EQ(buff->front->sortingOrder, drawn->sortingOrder + 1);
}

TEST(BuffCaption, PowerShowsAsAPercentOfSinglePrecision) {
  EXPECT_EQ(BuffAuraDisplay::Caption("攻击提升{0}%", 0.25f), "攻击提升25%");
  EXPECT_EQ(BuffAuraDisplay::Caption("防御增加{0}%", 0.9f), "防御增加90%");
  EXPECT_EQ(BuffAuraDisplay::Caption("攻击降低{0}%", 0.2f), "攻击降低20%");
  EXPECT_EQ(BuffAuraDisplay::Caption("眩晕", 0), "眩晕");
}

}  // namespace
}  // namespace rift
