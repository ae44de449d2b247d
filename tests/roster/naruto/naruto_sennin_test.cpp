// 鸣人's sage form as shipped: his template, clips and scripts together, on the fighter fixture's small fight. Sage
// mode's entry, ticks and end; the events that act only in it; the rival cut-ins; the clone strikes' facing; the
// series of sage clone punches; the sensing display.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/skills/fighter_skill.h"
#include "fixtures/test_paths.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/roles/fighter_package.h"
#include "progression/records/recruit_pool_data_group.h"
#include "roster/naruto/fighter_naruto_sennin.h"
#include "roster/naruto/naruto_sennin_attackers.h"
#include "roster/naruto/naruto_sennin_effects.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

class NarutoSennin : public test::RoleFight {
 protected:
  NarutoSennin() : RoleFight("Roles/Naruto_SenninModo/Naruto_SenninModo") {}

  static Fighter_Naruto_SenninModo* Script(FighterMain* f) {
    return dynamic_cast<Fighter_Naruto_SenninModo*>(f->GetFighterDisplay());
  }
  static FighterAction& Skills(FighterMain* f) { return f->Main_Ctrler()->Action; }
  void Run(double seconds) { arena.Seconds(seconds); }
};

TEST_F(NarutoSennin, TheModeHalvesAndTicksTheCooldownsFillsQiAndSwapsTheUltimateUntilItsTimeRunsOut) {
  auto [f, foe] = Face(6);
  Fighter_Naruto_SenninModo* s = Script(f);
  ASSERT_NE(s, nullptr);
  FighterSkill& skill1 = *Skills(f).skill1;
  FighterSkill& ultimate = *Skills(f).skill4;
  const auto baseIcon = ultimate.mainIcon();
  skill1.CDMax = 10;
  skill1.CD = 6;
  ultimate.CD = 30;
  f->AddQi(-f->qi());

  s->EnterSenninModo();
  // half the maximum off at once, then the first tick's tenth of a second
  EXPECT_NEAR(skill1.CD, 0.9f, 1e-4f);
  EXPECT_EQ(ultimate.CD, 0);
  EXPECT_EQ(f->qi(), f->qiMax());
  EXPECT_TRUE(s->senninModo);
  EXPECT_EQ(ultimate.ringDuration, 20);
  EXPECT_NE(ultimate.mainIcon(), baseIcon);
  EXPECT_NE(ultimate.mainIcon(), nullptr);
  EXPECT_NE(s->perception, nullptr);
  EXPECT_FLOAT_EQ(s->senninModoTime, 19.5f);

  Run(10);
  EXPECT_TRUE(s->senninModo);
  EXPECT_GT(s->AuraShown(), 0.99f);
  Run(10.5f);
  EXPECT_FALSE(s->senninModo);
  EXPECT_EQ(s->senninModoTime, s->senninModoTimeMax);
  EXPECT_EQ(ultimate.mainIcon(), baseIcon);
  EXPECT_EQ(s->perception, nullptr);
  EXPECT_EQ(Piece<Attacker_Naruto_Sennin_Perception>(f), nullptr);
  Run(1);
  EXPECT_LT(s->AuraShown(), 0.01f);
}

TEST_F(NarutoSennin, HisUltimateStartsTheModeAndInItHisKeysPlayTheSageMoves) {
  auto [f, foe] = Face(2);
  Fighter_Naruto_SenninModo* s = Script(f);
  f->AddQi(f->qiMax());
  f->Main_Ctrler()->Skill4Control();
  EXPECT_EQ(Label(f), "奥义");
  RunUntil([&] { return s->senninModo; }, 600);
  ASSERT_TRUE(s->senninModo);
  RunUntil([&] { return f->IsIdle(); }, 300);
  struct Case {
    void (FighterMainCtrler::*key)();
    const char* label;
  };
  for (const Case& c :
       {Case{&FighterMainCtrler::Skill1Control, "仙人招1"}, Case{&FighterMainCtrler::Skill2Control, "仙人招2"},
        Case{&FighterMainCtrler::Skill4Control, "奥义手里剑"}}) {
    SCOPED_TRACE(c.label);
    Skills(f).ClearCD();
    f->AddQi(f->qiMax());
    (f->Main_Ctrler()->*c.key)();
    EXPECT_EQ(Label(f), c.label);
    RunUntil([&] { return f->IsIdle(); }, 600);
  }
}

TEST_F(NarutoSennin, AModeWithNoTimeLeftEndsAtOnceAndTheNextLastsItsFullLength) {
  auto [f, foe] = Face(6);
  Fighter_Naruto_SenninModo* s = Script(f);
  s->senninModoTime = 0;
  s->EnterSenninModo();
  EXPECT_FALSE(s->senninModo);
  EXPECT_EQ(s->senninModoTime, 20);
  // the entry still gave its qi and its ready ultimate
  EXPECT_EQ(f->qi(), f->qiMax());

  s->EnterSenninModo();
  Run(19);
  EXPECT_TRUE(s->senninModo);
  Run(1.5f);
  EXPECT_FALSE(s->senninModo);
}

TEST_F(NarutoSennin, OutsideTheModeTheSageSwitchesLeaveTheMoveRunning) {
  auto [f, foe] = Face(6);
  Fighter_Naruto_SenninModo* s = Script(f);
  struct Case {
    const char* label;
    void (Fighter_Naruto_SenninModo::*event)();
  };
  for (const Case& c :
       {Case{"招1", &Fighter_Naruto_SenninModo::SenninSkill1}, Case{"招2", &Fighter_Naruto_SenninModo::SenninSkill2},
        Case{"奥义", &Fighter_Naruto_SenninModo::SetAySlj}, Case{"砍4", &Fighter_Naruto_SenninModo::SetK5},
        Case{"砍4", &Fighter_Naruto_SenninModo::SetAllowAction}}) {
    SCOPED_TRACE(c.label);
    f->GoToAndPlay(c.label, 0, true);
    const std::string attackNext = Skills(f).attack->label;
    (s->*c.event)();
    EXPECT_EQ(Label(f), c.label);
    EXPECT_EQ(Skills(f).attack->label, attackNext);
    EXPECT_FALSE(f->Main_Ctrler()->isInterruptAction);
  }
  // in the mode the same switches play the sage versions
  s->EnterSenninModo();
  f->GoToAndPlay("招1", 0, true);
  s->SenninSkill1();
  EXPECT_EQ(Label(f), "仙人招1");
  f->GoToAndPlay("砍4", 0, true);
  s->SetK5();
  EXPECT_EQ(Skills(f).attack->label, "砍5");
}

TEST_F(NarutoSennin, RivalsGetTheirCutInAndAListWithoutThatEntryGivesTheOrdinaryOne) {
  auto [f, foe] = Face(6);
  Fighter_Naruto_SenninModo* s = Script(f);
  auto& special = f->GetCtrler()->aoyiPicture_Special;
  ASSERT_EQ(special.size(), 2u);
  struct Case {
    const char* rival;
    const AoyiPictureData* picture;
  };
  for (const Case& c : {Case{"Pain", &special[1]}, Case{"Minato", &special[0]}, Case{"Naruto", nullptr}}) {
    foe->GetFighterData()->id = c.rival;
    EXPECT_EQ(s->OnAoyiPicture(foe), c.picture) << c.rival;
  }
  // a template that lists only one special picture: against the rival of the missing one, the ordinary cut-in
  special.resize(1);
  foe->GetFighterData()->id = "Pain";
  EXPECT_EQ(s->OnAoyiPicture(foe), nullptr);
}

TEST_F(NarutoSennin, CloneStrikesFaceAsHeFacedBeforeHisLastTurnOrAsHeFacesWhenHeNeverTurned) {
  auto [f, foe] = Face(6);
  Fighter_Naruto_SenninModo* s = Script(f);
  struct Case {
    const char* what;
    bool turnedFirst;
    int entry;
    float ahead;
  };
  for (const Case& c : {Case{"never turned, three ahead", false, 5, 3}, Case{"never turned, four ahead", false, 6, 4},
                        Case{"turned, three ahead", true, 5, 3}}) {
    SCOPED_TRACE(c.what);
    // he faces left: a clone that took no facing would land on him instead of before him
    f->FaceTo(-1);
    s->lastDirect = 0;
    if (c.turnedFirst) {
      s->DirectController();
      EXPECT_EQ(s->lastDirect, -1);
      f->FaceTo(1);
    }
    FighterAttacker* clone = f->GetCtrler()->AddAttacker(c.entry);
    ASSERT_NE(clone, nullptr);
    const float spawnX = clone->x();
    arena.Frames(1);
    EXPECT_EQ(clone->direct(), -1);
    EXPECT_NEAR(clone->x(), spawnX - c.ahead, 0.05f);
    arena.rt.Destroy(&clone->object());
    arena.Frames(1);
  }
}

TEST_F(NarutoSennin, TheSageClonePunchSeriesFollowsWhatTheFirstCloneDid) {
  auto [f, foe] = Face(12);
  Fighter_Naruto_SenninModo* s = Script(f);
  auto Last = [&] {
    Attacker_NrtSenninModoSkill2CloneDash1* last = nullptr;
    for (const auto& ref : arena.game->FighterList) {
      auto* a = dynamic_cast<FighterAttacker*>(ref.get());
      if (!a || a->Owner.get() != f || !a->GetCtrler()) continue;
      if (auto* d = dynamic_cast<Attacker_NrtSenninModoSkill2CloneDash1*>(a->GetCtrler()->GetFighterAttackerDisplay()))
        last = d;
    }
    return last;
  };
  s->SenninModoSkill2Clone(1);
  Attacker_NrtSenninModoSkill2CloneDash1* first = Last();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->num, 1);
  EXPECT_EQ(s->clone.get(), first);

  // the first one's touch landed: the next is the finisher
  first->Attacker_Data->GoToAndPlay("上勾拳", 0, true);
  s->SenninModoSkill2Clone(2);
  EXPECT_EQ(Last()->num, 3);

  // the first one gone: the next is a second of the series, faster, and spawns the finisher on its own touch
  arena.rt.Destroy(&first->Attacker_Data->object());
  arena.Frames(1);
  s->SenninModoSkill2Clone(2);
  Attacker_NrtSenninModoSkill2CloneDash1* second = Last();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->num, 2);
  arena.Frames(2);
  EXPECT_EQ(second->moveSpeed, 55);
}

TEST_F(NarutoSennin, TheSensingDisplayKeepsItsMarkersOnTheStripOnAStageWithoutDepth) {
  auto [f, foe] = Face(6);
  Fighter_Naruto_SenninModo* s = Script(f);
  f->SetZ(-1.5f);
  foe->SetZ(-3);
  s->EnterSenninModo();
  ASSERT_NE(s->perception, nullptr);
  arena.Frames(2);
  Attacker_Naruto_Sennin_Perception& sense = *s->perception;
  // the fixture's fight has no stage: no depth to share out
  sense.mapZ = 0;
  arena.Frames(1);
  ASSERT_NE(sense.mainTrans, nullptr);
  ASSERT_NE(sense.targetTrans, nullptr);
  EXPECT_EQ(sense.mainTrans->localPosition.y, 0);
  EXPECT_EQ(sense.targetTrans->localPosition.y, 0);
  // with a depth of five, each marker sits by its fighter's share of it
  sense.mapZ = 5;
  arena.Frames(1);
  EXPECT_TRUE(std::isfinite(sense.mainTrans->localPosition.y));
  EXPECT_NEAR(sense.targetTrans->localPosition.x, 6 * 0.01f, 1e-4f);
  EXPECT_TRUE(sense.targetTrans->activeSelf());
}

// The recruit screen's first pool is his: its featured prize must meet a fighter of the catalogue, one that a new
// player does not have until it is drawn.
TEST(NarutoSenninCatalogue, TheSagePoolsFeaturedFighterIsHimShownAndLocked) {
  Runtime rt;
  Resources::SetRoot(rift::testing::kBuildAssets);
  auto pack = Resources::Load<Template>("Prefabs/FighterPack");
  ASSERT_NE(pack, nullptr);
  FighterPackage* catalogue = pack->GetComponent<FighterPackage>();
  ASSERT_NE(catalogue, nullptr);
  RecruitPoolDataGroup pools;
  pools.Initial();
  const RecruitPoolData* sage = pools.GetPoolData("Naruto_SenninModo");
  ASSERT_NE(sage, nullptr);
  ASSERT_NE(sage->progressPrize, nullptr);
  EXPECT_EQ(sage->progressPrize->type, "Fighter");
  const FighterData* him = nullptr;
  for (const Ref<Object>& entry : catalogue->GetList("Fighter")) {
    auto* data = entry ? entry->GetComponent<FighterData>() : nullptr;
    if (data && data->id == sage->progressPrize->id) him = data;
  }
  ASSERT_NE(him, nullptr);
  EXPECT_FALSE(him->isDefaultUnlock);
  EXPECT_FALSE(him->isSuper);  // shown in the select grids like any other fighter
}

// The layered effect gathers every renderer under it that names a material (inactive ones too, never its own), and
// one material for each shader; the sage rasengan then draws its first six layers with the first of them.
TEST(NarutoSenninEffects, TheLayersKeepOneMaterialAShaderAndTheRasenganDrawsSixWithTheFirst) {
  Runtime rt;
  Resources::SetRoot(rift::testing::kBuildAssets);
  std::shared_ptr<Material> plainA = Material::Create("Sprite"), plainB = Material::Create("Sprite");
  std::shared_ptr<Material> fade = Material::Create("Dissolve");
  ASSERT_TRUE(plainA && plainB && fade);
  for (bool sage : {false, true}) {
    Object* effect = rt.CreateObject("Effect");
    effect->AddComponent<SpriteRenderer>()->SetSharedMaterial(fade);  // its own: never a layer
    auto layer = [&](const char* name, std::shared_ptr<Material> m, bool active = true) {
      Object* child = rt.CreateObject(name, effect);
      auto* r = child->AddComponent<SpriteRenderer>();
      if (m) r->SetSharedMaterial(std::move(m));
      child->SetActive(active);
      return r;
    };
    SpriteRenderer* a = layer("A", plainA);
    layer("Bare", nullptr);
    SpriteRenderer* b = layer("B", plainB, false);
    SpriteRenderer* c = layer("C", fade);
    VFXOptimizationHelper* helper = sage ? effect->AddComponent<lxw>() : effect->AddComponent<VFXOptimizationHelper>();
    ASSERT_EQ(helper->renderers.size(), 3u) << sage;
    EXPECT_EQ(helper->renderers[1].get(), b) << sage;
    ASSERT_EQ(helper->materials.size(), 2u) << sage;
    EXPECT_EQ(helper->materials[0], plainA) << sage;
    EXPECT_EQ(helper->materials[1], fade) << sage;
    EXPECT_EQ(a->sharedMaterial(), plainA) << sage;
    EXPECT_EQ(b->sharedMaterial(), sage ? plainA : plainB) << sage;
    EXPECT_EQ(c->sharedMaterial(), sage ? plainA : fade) << sage;
  }
  // As shipped: six motes about the sphere, all drawn with the gold one.
  auto sphere = Resources::Load<Template>("Roles/Naruto_SenninModo/Effects/Sphere");
  ASSERT_NE(sphere, nullptr);
  Object* made = rt.Instantiate(*sphere->root, nullptr);
  auto* rasengan = made ? made->GetComponent<lxw>() : nullptr;
  ASSERT_NE(rasengan, nullptr);
  ASSERT_EQ(rasengan->renderers.size(), 6u);
  for (const Ref<RendererComponent>& r : rasengan->renderers) EXPECT_EQ(r->sharedMaterial(), rasengan->materials[0]);
}

}  // namespace
}  // namespace rift
