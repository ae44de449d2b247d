// A hand-built fight on the shipped content with the effect service: what the hit-effect and number tests share.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "fixtures/test_paths.h"
#include "engine/scene/resources.h"
#include "fighter/fighter_fixture.h"
#include "foundation/global_data.h"
#include "match/effects/effect_ctrl.h"

namespace rift::test {

class ShippedEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = Resources::Root();
    Resources::SetRoot(rift::testing::kBuildAssets);
    arena.rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
    effects = arena.rt.CreateObject("Effects")->AddComponent<EffectCtrl>();
  }
  void TearDown() override { Resources::SetRoot(previousRoot_); }

  Arena arena;
  EffectCtrl* effects = nullptr;

 private:
  std::string previousRoot_;
};

}  // namespace rift::test
