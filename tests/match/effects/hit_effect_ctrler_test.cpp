// The shipped hit effects by id, their pools within a round and across rounds, their upright parts and their
// order above the fighter they land on.
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/hits/hit_model.h"
#include "match/effects/hit_effects_fixture.h"
#include "match/effects/hit_effects.h"
#include "match/effects/number_ctrler.h"

namespace rift {
namespace {

class HitEffects : public test::ShippedEffects {
 protected:
  void SetUp() override {
    ShippedEffects::SetUp();
    NewRound();
    p1 = arena.AddFighter("P1", 0);
    p2 = arena.AddFighter("P2", 6);
  }

  // A round's root object with its pools, as the match controller makes them at each round's start. The
  // fighters stay for the next round here; the last round's root goes with everything else it holds.
  HitEffectCtrler& NewRound() {
    Object* last = arena.game->GameState.get();
    arena.game->GameState = arena.rt.CreateObject("GameState");
    for (FighterMain* f : {p1, p2})
      if (f) f->object().SetParent(arena.game->GameState.get());
    if (last) arena.rt.Destroy(last);
    auto* pools = arena.game->GameState->AddComponent<FightStatePools>();
    arena.game->statePools = pools;
    return *pools->hitEffectCtrler;
  }

  FighterMain* p1 = nullptr;
  FighterMain* p2 = nullptr;
};

// Every id a hit record of the roster uses, by kind: blunt, fists, wind, stone, power, light, chakra, spiral,
// blades, claws, kick, dark, blood, ice, shock, crows, black flames, fire, a mass of ice, lightning, thunder.
constexpr int kRosterIds[] = {1,  2,  3,  4,  5,  10, 11, 12, 13, 20, 21, 22,
                              23, 24, 25, 26, 40, 41, 42, 43, 70, 80, 90, 95};

TEST_F(HitEffects, EveryRosterIdShowsWithItsSoundAndFlashAndGoesBackToItsPoolWhenItsClipEnds) {
  p2->spriteRenderer = p2->fighterTransform()->AddComponent<SpriteRenderer>();
  for (int id : kRosterIds) {
    SCOPED_TRACE(id);
    HitEffectDisplay* shown = effects->AddHitEffect(id, p2);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->id, id);
    EXPECT_FALSE(shown->RandomAudio.empty());
    for (const auto& clip : shown->RandomAudio) EXPECT_NE(clip, nullptr);
    EXPECT_GT(shown->colorTime, 0);
    // Its pictures are drawn above the target, the glow just under the shapes.
    const int above = p2->spriteRenderer->sortingOrder + 10;
    EXPECT_EQ(shown->GetComponent<SpriteRenderer>()->sortingOrder, above);
    EXPECT_EQ(shown->object().Find("Glow")->GetComponent<SpriteRenderer>()->sortingOrder, above - 1);
    arena.Seconds(1.3);  // its clip, and the chips and shards some kinds throw
    EXPECT_FALSE(shown->object().activeSelf()) << "still showing after its clip";
  }
  EXPECT_EQ(arena.game->GameState->Find("HitEffects")->children().size(), std::size(kRosterIds));
}

TEST_F(HitEffects, PoolsAreMadeOnFirstUseKeepAtMostTenAndEndWithTheirRound) {
  HitEffectCtrler& first = *HitEffectCtrler::OfRound();
  EXPECT_TRUE(first.hitEffectVOPools.empty());
  std::vector<HitEffectDisplay*> burst;
  for (int i = 0; i < 12; ++i) burst.push_back(effects->AddHitEffect(20, p2));
  effects->AddHitEffect(1, p2);
  ASSERT_EQ(first.hitEffectVOPools.size(), 2u);  // one per id, in order of first use
  HitEffectVOPool& slashes = *first.hitEffectVOPools[0];
  EXPECT_EQ(slashes.hitEffectLoadVO.id, 20);
  EXPECT_EQ(slashes.TotalCount(), 12);
  for (HitEffectDisplay* d : burst) d->Destroy();
  EXPECT_EQ(slashes.InActiveCount(), 10);
  EXPECT_EQ(slashes.TotalCount(), 10);

  // The next round starts with no pool at all, and the last round's effects go with its root.
  Ref<HitEffectDisplay> old = burst[0];
  HitEffectCtrler& second = NewRound();
  arena.Frames(1);
  EXPECT_FALSE(old);
  EXPECT_TRUE(second.hitEffectVOPools.empty());
  EXPECT_NE(effects->AddHitEffect(20, p2), nullptr);
  EXPECT_EQ(second.hitEffectVOPools.size(), 1u);
}

TEST_F(HitEffects, UprightEffectsStayUnturnedAndFaceTheirTargetWhileOthersTurnAtRandom) {
  p2->SetDirect(-1);
  bool turned = false;
  for (int i = 0; i < 4; ++i) {
    HitEffectDisplay* fire = effects->AddHitEffect(70, p2);
    HitEffectDisplay* blow = effects->AddHitEffect(1, p2);
    EXPECT_FLOAT_EQ(fire->object().localRotation, 0);
    EXPECT_LT(fire->object().localScale.x, 0);  // facing left like its target
    turned = turned || blow->object().localRotation != 0;
    arena.Seconds(0.5);
  }
  EXPECT_TRUE(turned);
  p2->SetDirect(1);
  EXPECT_GT(effects->AddHitEffect(70, p2)->object().localScale.x, 0);  // a reused one turns to its new target
}

TEST_F(HitEffects, AStoneHitsChipsFallToTheFloorAndPlayOutBeforeTheEffectGoesBackToItsPool) {
  p2->spriteRenderer = p2->fighterTransform()->AddComponent<SpriteRenderer>();
  HitEffectDisplay* stone = effects->AddHitEffect(5, p2);
  ASSERT_NE(stone, nullptr);
  Object* chips = stone->object().Find("Debris");
  ASSERT_NE(chips, nullptr);
  auto* debris = chips->GetComponent<ParticleSystem>();
  const float floor = FighterDrawnPosition(*p2).y - debris->floorBelow;
  arena.Seconds(0.1);
  EXPECT_GT(debris->particleCount(), 0);
  EXPECT_EQ(debris->sortingOrder, stone->GetComponent<SpriteRenderer>()->sortingOrder + 1);

  // Its clip ends while the chips still fly: its pictures go, the chips fall on.
  arena.Seconds(0.35);
  EXPECT_TRUE(stone->isLingering());
  EXPECT_TRUE(stone->object().activeSelf());
  EXPECT_FALSE(stone->GetComponent<SpriteRenderer>()->enabled());
  EXPECT_GT(debris->particleCount(), 0);
  std::vector<DrawCommand> out;
  debris->Collect(out);
  ASSERT_FALSE(out.empty());
  for (const Vertex& v : out[0].vertices) EXPECT_GE(v.position.y, floor - debris->startSize.max);

  // The last chip gone, it is back in its pool, and the next stone hit shows it whole and throws new chips.
  arena.Seconds(1.0);
  EXPECT_EQ(debris->particleCount(), 0);
  EXPECT_FALSE(stone->object().activeSelf());
  EXPECT_EQ(effects->AddHitEffect(5, p1), stone);
  EXPECT_FALSE(stone->isLingering());
  EXPECT_TRUE(stone->GetComponent<SpriteRenderer>()->enabled());
  arena.Frames(2);
  EXPECT_GT(debris->particleCount(), 0);
}

TEST_F(HitEffects, DefiningARecordReadsItsEffectBeforeItsFirstHit) {
  HitEffectCtrler& ctrler = *HitEffectCtrler::OfRound();
  HitVODef fire;
  fire.id = "k1";
  fire.beHitEffectID = 70;
  p1->hitModel->DefineHitVO(fire);
  EXPECT_FALSE(ctrler.isPrepared());
  arena.Frames(20);  // a frame for each link: the template, what it copies, its clips, their pictures
  EXPECT_TRUE(ctrler.isPrepared());
  EXPECT_TRUE(ctrler.hitEffectVOPools.empty());  // the pool itself still waits for the first hit
}

}  // namespace
}  // namespace rift
