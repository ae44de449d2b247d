// A small fight with the fight scene's shipped effect service: the global data hub with its settings, a
// camera and two fighters of the test role.
#pragma once
#include <string>

#include "fixtures/test_paths.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "fighter/fighter_fixture.h"
#include "foundation/global_data.h"
#include "match/effects/effect_ctrl.h"

namespace rift::test {

class EffectsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = Resources::Root();
    Resources::SetRoot(rift::testing::kBuildAssets);
    hub = arena.rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
    camera = arena.rt.CreateObject("Camera")->AddComponent<Camera>();
    auto shipped = Resources::Load<Template>("Prefabs/Effects/FightEffects");
    if (shipped) effects = shipped->Instantiate()->GetComponent<EffectCtrl>();
    ASSERT_NE(effects, nullptr);
    p1 = arena.AddFighter("P1", 0);
    p2 = arena.AddFighter("P2", 6);
  }
  void TearDown() override { Resources::SetRoot(previousRoot_); }

  Arena arena;
  GlobalData* hub = nullptr;
  Camera* camera = nullptr;
  EffectCtrl* effects = nullptr;
  FighterMain* p1 = nullptr;
  FighterMain* p2 = nullptr;

 private:
  std::string previousRoot_;
};

}  // namespace rift::test
