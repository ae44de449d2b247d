// The small components that shape how effects are drawn: the effect level rules, sorting with the owner, colour
// over a hierarchy, a material value pushed to drawers, the radial blur's centre and the ground shadow.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/effects/fighter_effecter.h"
#include "match/effects/effects_fixture.h"
#include "match/effects/hierarchy_material_property_setter.h"
#include "match/effects/hierarchy_renderer_color.h"
#include "match/effects/radial_blur_controller.h"
#include "match/effects/shadow_ctrler.h"
#include "match/effects/sorting_group_effecter.h"

namespace rift {

// A child that adds its own colour to a hierarchy colour.
class TestTint : public Component, public IEffectColorProvider {
 public:
  glm::vec4 GetEffectColor() const override { return {1, 0.5f, 1, 1}; }
};
RIFT_REGISTER(TestTint, Component);

namespace {

using RendererHelpers = test::EffectsFixture;

TEST(EffectLevel, AnEffectShowsAtTheLevelsItsOwnLevelAllows) {
  struct Case {
    int setting;
    bool showAdvanced;
    int level;
    bool advanced;
    bool shown;
  } cases[] = {
      {1, true, 2, false, false}, {2, true, 2, false, true},    {0, true, -1, false, true},
      {2, true, -1, false, true}, {-1, true, -1, false, false}, {-1, true, 0, false, false},
      {2, false, 2, true, false}, {2, true, 2, true, true},     {0, true, 0, false, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SortingGroupEffecter::IsShown(c.setting, c.showAdvanced, c.level, c.advanced), c.shown)
        << "setting " << c.setting << ", level " << c.level << (c.advanced ? ", advanced" : "");
}

TEST_F(RendererHelpers, AHiddenEffectStopsDrawingAndOnlyAnAnimatedOneStaysActive) {
  hub->config->effectVisibleLevel = 0;
  auto make = [this](bool particles, bool animated) {
    auto templ = arena.rt.CreateTemplate("Effect");
    if (particles) templ->AddComponent<ParticleSystem>();
    if (animated) templ->AddComponent<Animator>();
    arena.rt.CreateObject("Spark", templ.get())->AddComponent<SpriteRenderer>();
    templ->AddComponent<SortingGroup>();
    templ->AddComponent<SortingGroupEffecter>()->visibleLevel = 1;
    Object* made = arena.rt.Instantiate(*templ);
    arena.templates.push_back(std::move(templ));
    return made;
  };
  EXPECT_FALSE(make(true, false)->activeSelf());
  EXPECT_FALSE(make(false, false)->activeSelf());
  Object* animated = make(false, true);
  EXPECT_TRUE(animated->activeSelf());
  EXPECT_FALSE(animated->GetComponent<SortingGroup>()->enabled());
  EXPECT_FALSE(animated->Find("Spark")->GetComponent<SpriteRenderer>()->enabled());

  // At a level that allows it, the same effect draws and sorts just in front of its fighter, facing its way.
  hub->config->effectVisibleLevel = 2;
  Object* holder = arena.rt.CreateObject("Effects", p1->fighterTransform());
  holder->AddComponent<FighterEffectGroup>();
  Object* body = p1->fighterTransform();
  body->AddComponent<SpriteRenderer>()->sortingOrder = 40;
  p1->SetRenderer(body);
  Object* shown = make(false, true);
  auto* effecter = shown->GetComponent<SortingGroupEffecter>();
  effecter->effectGroup = holder;
  effecter->isFollowDirect = true;
  effecter->layerOffset = 3;
  p1->SetDirect(-1);
  arena.Frames(2);
  EXPECT_TRUE(shown->Find("Spark")->GetComponent<SpriteRenderer>()->enabled());
  EXPECT_EQ(shown->GetComponent<SortingGroup>()->sortingOrder, body->GetComponent<SpriteRenderer>()->sortingOrder + 3);
  EXPECT_LT(shown->localScale.x, 0);
}

TEST_F(RendererHelpers, HierarchyColourMultipliesEverySpriteWithItsChildsOwnTint) {
  auto templ = arena.rt.CreateTemplate("Effect");
  auto* colour = templ->AddComponent<HierarchyRendererColor>();
  Object* plain = arena.rt.CreateObject("Plain", templ.get());
  plain->AddComponent<SpriteRenderer>()->color = {1, 1, 1, 0.8f};
  Object* tinted = arena.rt.CreateObject("Tinted", plain);  // nested, and inactive: still taken
  tinted->AddComponent<SpriteRenderer>();
  tinted->AddComponent<TestTint>();
  tinted->SetActive(false);
  (void)colour;
  Object* made = arena.rt.Instantiate(*templ);
  arena.templates.push_back(std::move(templ));
  auto* live = made->GetComponent<HierarchyRendererColor>();
  live->Color = {0.5f, 1, 1, 0.5f};
  arena.Frames(1);
  EXPECT_EQ(made->Find("Plain")->GetComponent<SpriteRenderer>()->color, glm::vec4(0.5f, 1, 1, 0.4f));
  EXPECT_EQ(made->Find("Plain/Tinted")->GetComponent<SpriteRenderer>()->color, glm::vec4(0.5f, 0.5f, 1, 0.5f));
}

TEST_F(RendererHelpers, AMaterialValueGoesIntoEachTargetsOwnBlock) {
  Object* effect = arena.rt.CreateObject("Effect");
  Object* a = arena.rt.CreateObject("A", effect);
  a->AddComponent<SpriteRenderer>();
  Object* bare = arena.rt.CreateObject("Bare", effect);
  auto* setter = effect->AddComponent<HierarchyMaterialPropertySetter>();
  setter->type = HierarchyMaterialPropertySetter::PropertyType::Vector2;
  setter->vector2Value = {2, 3};
  arena.Frames(1);
  EXPECT_EQ(a->GetComponent<SpriteRenderer>()->propertyBlock().GetVector("_MainTex_ST"), glm::vec4(2, 3, 0, 0));

  // A listed object without a drawer is skipped; switched off, nothing is written.
  setter->targetList = {Ref<Object>(bare), Ref<Object>(a)};
  setter->Refresh();
  setter->propertyName = "_Glow";
  setter->type = HierarchyMaterialPropertySetter::PropertyType::Float;
  setter->floatValue = 0.7f;
  arena.Frames(1);
  EXPECT_EQ(setter->targets().size(), 1u);
  EXPECT_FLOAT_EQ(a->GetComponent<SpriteRenderer>()->propertyBlock().GetFloat("_Glow"), 0.7f);
  setter->enableSetter = false;
  setter->floatValue = 0.1f;
  arena.Frames(1);
  EXPECT_FLOAT_EQ(a->GetComponent<SpriteRenderer>()->propertyBlock().GetFloat("_Glow"), 0.7f);
}

TEST_F(RendererHelpers, TheRadialBlurCentreFollowsTheEffectOnTheScreen) {
  camera->orthographicSize = 5;
  Object* effect = arena.rt.CreateObject("Blur");
  auto* particles = effect->AddComponent<ParticleSystem>();
  particles->SetSharedMaterial(Material::Create(std::shared_ptr<Shader>()));
  auto* blur = effect->AddComponent<RadialBlurController>();
  blur->mainCamera = camera;
  effect->SetWorldPosition({0, 0, 0});
  arena.Frames(1);
  glm::vec4 centre = particles->sharedMaterial()->GetVector("_center");
  glm::vec2 expected = camera->WorldToViewportPoint({0, 0, 0});
  EXPECT_FLOAT_EQ(centre.x, expected.x);
  EXPECT_FLOAT_EQ(centre.y, expected.y);
  effect->SetWorldPosition({2, 1, 0});
  arena.Frames(1);
  EXPECT_GT(particles->sharedMaterial()->GetVector("_center").x, centre.x);
}

TEST_F(RendererHelpers, TheGroundShadowSitsOnTheFloorAtItsSpritesDepth) {
  ShadowCtrler* shadow = p1->shadowCtrler.get();
  ASSERT_NE(shadow, nullptr);
  float floor = arena.game->touchFloorY;
  p1->SetPos(2, 3, -3);  // in the air: the shadow stays on the floor
  arena.Frames(1);
  EXPECT_FLOAT_EQ(shadow->object().WorldPosition().x, 2);
  EXPECT_FLOAT_EQ(shadow->object().WorldPosition().y, floor - 5.4f);
  // A picture carried above the feet brings its lift along, so the shadow stays under the feet.
  p1->fighterTransform()->localPosition.y = 2.3f;
  arena.Frames(1);
  EXPECT_NEAR(shadow->object().WorldPosition().y, floor - 3 - 0.1f, 1e-5f);
  // One drawn two and a half times its size carries its pivot that much higher: the shadow is still at its feet.
  p1->fighterTransform()->localPosition.y = 5.52f;
  p1->fighterTransform()->localScale = {2.4f, 2.4f, 1};
  arena.Frames(1);
  EXPECT_NEAR(shadow->object().WorldPosition().y, floor - 3 - 0.24f, 1e-5f);
  // A sprite shown without a shadow draws none.
  p1->SetRenderShadow("Default", -1);
  arena.Frames(1);
  EXPECT_FALSE(shadow->spriteMainRenderer->enabled());
}

}  // namespace
}  // namespace rift
