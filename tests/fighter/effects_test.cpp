/*
 * Exercises effects that a fighter spawns from inactive templates, and the log output for bad
 * sound indices. Effects are spawned by index through the controller but counted in the fighter's
 * effect group, and removals are read a frame after they are asked for. The second test follows a
 * trail and a particle burst past the end of the state, then of the fighter, that spawned them.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/effects/fighter_effecter.h"
#include "fighter_fixture.h"

namespace rift {
namespace {

using test::Arena;

// Effect templates kept switched off under the character template, as content keeps them.
FighterEffectCtrl* GiveEffects(Arena& arena, FighterMain* f, std::initializer_list<std::pair<const char*, bool>> list) {
  auto* ctrl = f->FighterObject->AddComponent<FighterEffectCtrl>();
  for (auto [name, persistent] : list) {
    Object* t = arena.rt.CreateObject(name, f->FighterObject.get());
    t->AddComponent<FighterEffecter>()->isNotGoFrameDestroy = persistent;
    t->SetActive(false);
    // List order fixes the index that AddEffecter takes: with spark and aura, 0 is spark, 1 is
    // aura, and 2 gives nullptr.
    ctrl->EffectObjectList.emplace_back(t);
  }
  ctrl->Initial(f);
  return ctrl;
}

TEST(Effects, ALabelChangeKeepsOnlyPersistentEffectsAndNamesRemoveAllCopies) {
  Arena arena;
  FighterMain* f = arena.AddFighter("P1", 0);
  FighterEffectCtrl* ctrl = GiveEffects(arena, f, {{"spark", false}, {"aura", true}});
  EXPECT_EQ(ctrl->AddEffecter(2), nullptr);
  ctrl->AddEffecter(0);
  ctrl->AddEffecter(0);
  ctrl->AddEffecter(1);
  EXPECT_EQ(f->EffectGroup()->effecters.size(), 3u);
  ctrl->RemoveEffecterByName("spark");
  arena.Frames(1);
  EXPECT_EQ(f->EffectGroup()->effecters.size(), 1u);
  ctrl->AddEffecter(0);
  f->GoToAndPlay("招1");
  arena.Frames(1);
  ASSERT_EQ(f->EffectGroup()->effecters.size(), 1u);
  EXPECT_EQ(f->EffectGroup()->effecters[0]->object().name(), "aura");
}

// A wave's trail and the sparks it threw outlive it: a label change lets them go where they are, and so does the
// wave's own end; the trail fades over its own time and the sparks fall before each goes by itself.
TEST(Effects, TrailsAndFallingSparksPlayOutAfterTheirStateOrTheirCarrierEnds) {
  Arena arena;
  FighterMain* f = arena.AddFighter("P1", 0);
  FighterEffectCtrl* ctrl = GiveEffects(arena, f, {{"trail", false}, {"sparks", false}});
  // These components go onto the templates after Initial has run; copies spawned later still carry
  // them, as fly fetches both from what AddEffecter returns.
  auto* ribbon = ctrl->EffectObjectList[0]->AddComponent<TrailRenderer>();
  ribbon->time = 0.3f;
  ribbon->minDistance = 0.2f;
  auto* thrown = ctrl->EffectObjectList[1]->AddComponent<ParticleSystem>();
  thrown->looping = false;
  thrown->duration = 0.05f;
  thrown->emissionRate = 0;
  thrown->bursts = {{0, 4}};
  thrown->startLifetime = {0.6f, 0.6f};
  thrown->simulationSpace = SimulationSpace::World;
  thrown->destroyWhenDone = true;
  auto fly = [&](float from) {
    // The Refs are tested again after their objects are gone, which a raw pointer could not
    // report.
    Ref<TrailRenderer> trail(ctrl->AddEffecter(0)->GetComponent<TrailRenderer>());
    Ref<ParticleSystem> sparks(ctrl->AddEffecter(1)->GetComponent<ParticleSystem>());
    for (int i = 0; i < 10; ++i) {
      // A move of 0.3 per frame exceeds minDistance 0.2, so the trail keeps gaining points.
      f->SetPos(from + 0.3f * static_cast<float>(i), 0, 0);
      arena.Frames(1);
    }
    EXPECT_GE(trail->pointCount(), 3);
    return std::pair(trail, sparks);
  };
  auto playsOut = [&](Ref<TrailRenderer>& trail, Ref<ParticleSystem>& sparks) {
    arena.Frames(1);
    ASSERT_TRUE(trail);
    ASSERT_TRUE(sparks);
    EXPECT_EQ(trail->object().parent(), nullptr);  // nothing of the carrier's holds it
    EXPECT_FALSE(trail->emitting);
    EXPECT_GT(sparks->particleCount(), 0);
    // The burst went off as the 0.2 s flight began, so after this wait it is about 0.57 s old,
    // just short of its 0.6 s lifetime, while the trail has had longer than its 0.3 s to fade.
    arena.Seconds(0.35);
    EXPECT_FALSE(trail);
    EXPECT_TRUE(sparks);  // still falling
    arena.Seconds(0.4);
    EXPECT_FALSE(sparks);
  };
  auto [trail, sparks] = fly(0);
  f->GoToAndPlay("招1");
  arena.Frames(1);
  EXPECT_TRUE(f->EffectGroup()->effecters.empty());
  playsOut(trail, sparks);
  auto [trail2, sparks2] = fly(5);
  f->BaseGameSprite::Destroy();
  playsOut(trail2, sparks2);
}

TEST(Effects, SoundIndicesOutsideTheListWarnButMinusOneIsSilent) {
  Arena arena;
  FighterMain* f = arena.AddFighter("P1", 0);
  auto* audio = f->FighterObject->AddComponent<FighterAudioCtrl>();
  audio->SoundClipList.resize(5);
  std::vector<std::string> warnings;
  int id = Log::AddListener([&](LogLevel level, std::string_view m) {
    if (level == LogLevel::Warning) warnings.emplace_back(m);
  });
  audio->PlaySound(-1);
  EXPECT_TRUE(warnings.empty());
  audio->PlaySound(5);
  // The listener writes to a local vector, so it is removed before ASSERT_EQ, which can leave the
  // test early.
  Log::RemoveListener(id);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "Sound列表所引用元素超出索引：5");
}

}  // namespace
}  // namespace rift
