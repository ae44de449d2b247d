/*
 * Steps the dissolve, blur and fade components through time and checks the values they write at
 * chosen moments. Each test builds its own Runtime with one object, starts the effect and advances
 * the clock; the dissolve and fade values are read from the renderer's material, the blur's from
 * the controller.
 */
#include <gtest/gtest.h>

#include "fixtures/advance.h"
#include "engine/core/runtime.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/ui/effects/dissolve.h"
#include "foundation/ui/effects/fade_controller.h"
#include "foundation/ui/effects/rotational_blur_controller.h"

namespace rift {
namespace {

using testing::Advance;

TEST(Effects, DissolvePassesHalfWayAtHalfTimeAndGivesTheMaterialBack) {
  Runtime rt;
  Object* o = rt.CreateObject("Ghost");
  auto* renderer = o->AddComponent<SpriteRenderer>();
  // A clone of its own lets the test tell by pointer whether this very material comes back.
  auto own = Material::Default()->Clone();
  renderer->SetSharedMaterial(own);
  auto* dissolve = o->AddComponent<Dissolve>();
  dissolve->_defaultMaterial = own;
  SequenceHandle running = dissolve->StartSequence(dissolve->Vanish(true, false));
  Advance(rt, 0.25f);
  // The amount runs to 1.1 over 0.5 s, so half the time gives 0.55.
  EXPECT_NEAR(renderer->material().GetFloat("_DissolveAmount"), 0.55f, 0.03f);
  EXPECT_FLOAT_EQ(renderer->material().GetFloat("_VerticalDissolve"), 0);
  EXPECT_NE(renderer->sharedMaterial(), own);
  Advance(rt, 0.3f);
  EXPECT_FALSE(running.running());
  EXPECT_EQ(renderer->sharedMaterial(), own);
}

TEST(Effects, ASecondBlurPulseStartsOverFromItsOwnStart) {
  Runtime rt;
  Object* o = rt.CreateObject("Blur");
  auto* blur = o->AddComponent<RotationalBlurController>();
  blur->blurMaterial = Material::Default()->Clone();
  blur->PlayBlurEffect();
  Advance(rt, 0.2f);  // well past the curve's top, on its way down
  const float late = blur->strength();
  blur->PlayBlurEffect();
  // The pulse lasts 0.5 s, so 0.05 s in is curve position 0.1, where the strength peaks at 0.2.
  Advance(rt, 0.05f);  // the new pulse's top: curve(0.1) = 1
  EXPECT_LT(late, 0.2f);
  EXPECT_NEAR(blur->strength(), 0.2f, 0.01f);
  Advance(rt, 0.5f);
  EXPECT_FLOAT_EQ(blur->strength(), 0);
}

TEST(Effects, FadeSweepsFromHalfToFullInAQuarterOfItsCycle) {
  Runtime rt;
  Object* o = rt.CreateObject("Fading");
  auto* renderer = o->AddComponent<SpriteRenderer>();
  // Set before the controller is added, so that its sweep starts from 0.5.
  renderer->material().SetFloat("_FadeAmount", 0.5f);
  auto* fade = o->AddComponent<FadeController>();
  Advance(rt, 1.2f);
  EXPECT_LT(fade->cutAmount, 1);
  EXPECT_FALSE(fade->isDown);
  Advance(rt, 0.1f);
  EXPECT_TRUE(fade->isDown || fade->cutAmount >= 1);
  EXPECT_NEAR(renderer->material().GetFloat("_FadeAmount"), 1, 0.02f);
}

}  // namespace
}  // namespace rift
