// The fight's effect service on the shipped effect templates: hit effects by id from their pools, damage numbers,
// camera shakes, slow motion, the performing fighter, the counter move's show and after-images.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "fighter/effects/fighter_effecter.h"
#include "match/effects/after_images.h"
#include "match/effects/effects_fixture.h"
#include "match/effects/ghost_shadow.h"
#include "match/effects/hit_effects.h"

namespace rift {
namespace {

class EffectService : public test::EffectsFixture {
 protected:
  // The live pop-ups of one kind under the round's "Numbers".
  template <typename T>
  std::vector<T*> Shown() {
    std::vector<T*> out;
    if (Object* numbers = arena.game->GameState->Find("Numbers"))
      for (auto& child : numbers->children())
        if (T* n = child->GetComponent<T>(); n && child->activeSelf()) out.push_back(n);
    return out;
  }
};

TEST_F(EffectService, HitEffectsComeByIdFromPoolsThatKeepThemForTheNextHit) {
  EXPECT_EQ(effects->AddHitEffect(0, p2), nullptr);
  EXPECT_EQ(effects->AddHitEffect(99, p2), nullptr);  // not in the list
  HitEffectDisplay* first = effects->AddHitEffect(10, p2);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->id, 10);
  EXPECT_EQ(first->fighter(), p2);
  EXPECT_FLOAT_EQ(first->object().WorldPosition().x, p2->x());
  // The target flashes in the effect's colour for its colour time.
  EXPECT_NE(p2->displayColor, glm::vec4(1));
  arena.Seconds(0.5);
  EXPECT_FALSE(first->object().activeSelf());  // its clip sent it back
  EXPECT_EQ(p2->displayColor, glm::vec4(1));
  EXPECT_EQ(effects->AddHitEffect(10, p1), first);
  EXPECT_NE(effects->AddHitEffect(10, p1), first);  // the one in use is not handed out twice
}

TEST_F(EffectService, NumbersShowTheirDigitsOnesFirstAndOnlyWhenSwitchedOn) {
  effects->AddNumberObjectHit(p2, 123);
  auto hits = Shown<NumberCtrler_Hit>();
  ASSERT_EQ(hits.size(), 1u);
  NumberCtrler_Hit& n = *hits[0];
  EXPECT_FLOAT_EQ(n.posOffset, -1.6f);
  ASSERT_EQ(n.SPRender.size(), 7u);
  for (int i : {0, 1, 2}) {
    ASSERT_TRUE(n.SPRender[i]->enabled());
    EXPECT_EQ(n.SPRender[i]->sprite, n.SPNumber[static_cast<size_t>(3 - i)]);
  }
  for (int i : {3, 4, 5, 6}) EXPECT_FALSE(n.SPRender[i]->enabled());

  effects->AddNumberObjectCrit(p2, 99999);
  auto crits = Shown<NumberCtrler_Crit>();
  ASSERT_EQ(crits.size(), 1u);
  EXPECT_FLOAT_EQ(crits[0]->backGroundRenderer->object().localPosition.x, 0.25f);

  // A heal follows its fighter; a hit number stays where it appeared.
  effects->AddNumberObjectHeal(p1, 500);
  NumberCtrler_Heal* heal = Shown<NumberCtrler_Heal>().at(0);
  float hitX = n.object().WorldPosition().x;
  p1->SetPos(3, 0, 0);
  p2->SetPos(9, 0, 0);
  arena.Frames(1);
  EXPECT_FLOAT_EQ(heal->object().WorldPosition().x, 3 + heal->posOffset);
  EXPECT_FLOAT_EQ(n.object().WorldPosition().x, hitX);

  arena.Seconds(1.2);
  EXPECT_TRUE(Shown<NumberCtrler_Hit>().empty());  // back in the pool at the end of its clip
  hub->config->isDisplayDamageNumber = false;
  effects->AddNumberObjectHit(p2, 50);
  effects->AddNumberObjectHit(p2, 0);
  EXPECT_TRUE(Shown<NumberCtrler_Hit>().empty());
  EXPECT_NE(effects->AddHitEffect(1, p2), nullptr);  // hit effects still show
}

TEST_F(EffectService, ShakesFollowTheSettingAndSlowMotionKeepsItsRealLength) {
  hub->config->fightShakeValue = 0;
  effects->StartScreenShake(1, 1, 1);
  effects->StartScreenShakeRange(p2->gameObject(), 1, 1, 1, 0.01f);
  arena.Frames(3);
  EXPECT_EQ(camera->object().WorldPosition(), glm::vec3(0));

  hub->config->fightShakeValue = 1;
  effects->StartScreenShake(1, 1, 1);
  arena.Frames(3);
  EXPECT_NE(camera->object().WorldPosition(), glm::vec3(0));
  effects->EndScreenShake();
  arena.Frames(1);
  glm::vec3 still = camera->object().WorldPosition();
  arena.Frames(3);
  EXPECT_EQ(camera->object().WorldPosition(), still);
  // A source as far from the camera as magnitude / fade gives no shake at all.
  camera->object().SetWorldPosition({0, 0, 0});
  p2->SetPos(100, 0, 0);
  effects->StartScreenShakeRange(p2->gameObject(), 1, 1, 1, 0.01f);
  arena.Frames(3);
  EXPECT_EQ(camera->object().WorldPosition(), glm::vec3(0));

  effects->SlowTime(-1, 1);
  EXPECT_FLOAT_EQ(arena.rt.time.timeScale, 1);
  effects->SlowTime(0.5f, 1.5f);
  arena.Seconds(1.4);
  EXPECT_FLOAT_EQ(arena.rt.time.timeScale, 0.5f);
  arena.Seconds(0.2);
  EXPECT_FLOAT_EQ(arena.rt.time.timeScale, 1);
}

TEST_F(EffectService, APerformanceEndsWhenThePerformerIsIdleOrHurt) {
  p1->SetActionState(kStateSkill4);
  effects->Perform(p1);
  EXPECT_TRUE(effects->isPerform());
  EXPECT_TRUE(p2->isPauseFighter);
  EXPECT_FALSE(p1->isPauseFighter);
  arena.Frames(3);
  EXPECT_TRUE(effects->isPerform());
  p1->SetActionState(kStateIdle);
  arena.Frames(1);
  EXPECT_FALSE(effects->isPerform());
  EXPECT_FALSE(p2->isPauseFighter);
}

TEST_F(EffectService, TheCounterMoveShowsByFranchiseWithItsInvincibility) {
  struct Case {
    FighterType franchise;
    float height;
    bool isGain;
    float protect;
  };
  for (Case c : {Case{FighterType::Bleach, 6, false, 2.5f}, Case{FighterType::Bleach, 6, true, 3.5f},
                 Case{FighterType::Bleach, 0, false, 2}, Case{FighterType::Other, 0, true, 3}}) {
    p1->GetFighterData()->Cartoon_Type = c.franchise;
    p1->SetPos(0, c.height, 0);
    if (c.height > 0) arena.Frames(2);  // airborne
    effects->RenderSpecialSkill(p1, c.isGain);
    EXPECT_FLOAT_EQ(p1->protectTime(), c.protect) << static_cast<int>(c.franchise) << " at " << c.height;
    p1->SetProtectTime(0);
  }
  // A Naruto fighter closes in on a target within 12.5 units and only crouches beyond.
  p1->GetFighterData()->Cartoon_Type = FighterType::Naruto;
  p1->SetPos(0, 0, 0);
  p2->SetPos(12.6f, 0, 0);
  effects->RenderSpecialSkill(p1, false);
  EXPECT_FLOAT_EQ(p1->x(), 0);
  p2->SetPos(12.5f, 0, 0);
  effects->RenderSpecialSkill(p1, false);
  EXPECT_FLOAT_EQ(p1->x(), 12.5f - 5);
}

TEST_F(EffectService, AnAfterImageEffectDropsTintedImagesWhileItLivesAndTheyGoBackToThePool) {
  p1->spriteRenderer = p1->fighterTransform()->AddComponent<SpriteRenderer>();
  auto stream = arena.rt.CreateTemplate("残影");
  auto* images = stream->AddComponent<AfterImages>();
  images->interval = 0.05f;
  images->fade = 0.2f;
  images->color = {0.5f, 0.8f, 1, 0.6f};
  images->blend = BlendMode::Additive;
  auto once = arena.rt.CreateTemplate("残像");
  once->AddComponent<AfterImages>()->count = 1;

  FighterEffecter* effect = p1->AddEffecter(*stream);
  ASSERT_NE(effect, nullptr);
  Ref<AfterImages> live(effect->GetComponent<AfterImages>());
  EXPECT_EQ(live->dropped(), 1);  // the first as the effect is made
  Ref<AfterImages> single(p1->AddEffecter(*once)->GetComponent<AfterImages>());
  arena.Seconds(0.2);
  EXPECT_GE(live->dropped(), 4);
  EXPECT_LE(live->dropped(), 5);
  EXPECT_EQ(single->dropped(), 1);
  Object* holder = arena.game->GameState->Find("GhostShadows");
  ASSERT_NE(holder, nullptr);
  auto shown = [holder] {
    std::vector<SpriteRenderer*> out;
    for (auto& child : holder->children())
      if (child->activeSelf()) out.push_back(child->GetComponent<SpriteRenderer>());
    return out;
  };
  int tinted = 0;
  for (SpriteRenderer* r : shown())
    if (r->blend == BlendMode::Additive) {
      ++tinted;
      EXPECT_EQ(glm::vec3(r->color), glm::vec3(0.5f, 0.8f, 1));
      EXPECT_LE(r->color.a, 0.6f);
    }
  EXPECT_GE(tinted, 4);

  // The move's state ends and takes the effect with it: no more images, and the last fade back into the pool.
  effect->RemoveSelf();
  arena.Seconds(0.1);
  EXPECT_FALSE(live);
  arena.Seconds(1.5);
  EXPECT_TRUE(shown().empty());
  // An image handed out again to a plain after-image is laid as a picture again, not as light.
  GhostShadowObject* plain = effects->GhostShadow(p1, 0.3f);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->spriteRender->blend, BlendMode::Alpha);
}

TEST_F(EffectService, AfterImagesComeAtTheirIntervalAndFadeBackIntoThePool) {
  GhostShadowCtrler* ctrler = effects->StartGhostShadow(p1, 0.4f, 0.1f, 0.5f);
  ASSERT_NE(ctrler, nullptr);
  arena.Seconds(0.6);
  Object* holder = arena.game->GameState->Find("GhostShadows");
  ASSERT_NE(holder, nullptr);
  auto live = [holder] {
    int n = 0;
    for (auto& child : holder->children()) n += child->activeSelf() ? 1 : 0;
    return n;
  };
  EXPECT_GE(live(), 3);
  EXPECT_LE(live(), 4);
  EXPECT_FALSE(ctrler->enabled());
  arena.Seconds(1.6);
  EXPECT_EQ(live(), 0);  // faded over 0.5 s, back 1 s later

  // Ending after-images that never started makes none.
  effects->EndGhostShadow(p2);
  arena.Seconds(1.5);
  EXPECT_EQ(live(), 0);
}

}  // namespace
}  // namespace rift
