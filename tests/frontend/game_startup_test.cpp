/*
 * Runs GameStartup::BeforeFirstScene for two scene names and checks which interface services exist
 * afterwards. For "Target" it reports 2, and both services are still there after the scene switch;
 * for "EffectRecordScene" it reports 0.
 */
#include <gtest/gtest.h>

#include "fixtures/test_paths.h"
#include "engine/core/runtime.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "foundation/ui/an_transition.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "frontend/game_startup.h"

namespace rift {
namespace {

class GameStartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The resource root is static and outlives each test, so it is saved here and put back in
    // TearDown.
    previousRoot_ = Resources::Root();
    Resources::SetRoot(std::string(rift::testing::kSourceAssets) + "/../tests/frontend/fixtures");
  }
  void TearDown() override { Resources::SetRoot(previousRoot_); }
  Runtime rt;

 private:
  std::string previousRoot_;
};

TEST_F(GameStartupTest, TheServicesOutliveTheSwitchToTheFirstScene) {
  EXPECT_EQ(GameStartup::BeforeFirstScene("Target"), 2);
  SceneManager::LoadScene("Target");
  for (int i = 0; i < 3; ++i) rt.Frame(0.016);
  EXPECT_EQ(SceneManager::activeSceneName(), "Target");
  ASSERT_NE(AN_Transition::I(), nullptr);
  ASSERT_NE(UIUtilsCtrler::I(), nullptr);
  // Comparing addresses shows it is the persistent scene itself, not another scene with an equal
  // name.
  EXPECT_EQ(&AN_Transition::I()->object().scene()->name(), &rt.persistentScene().name());
}

TEST_F(GameStartupTest, TheEffectRecordingSceneRunsWithoutThem) {
  EXPECT_EQ(GameStartup::BeforeFirstScene("EffectRecordScene"), 0);
  rt.Frame(0.016);
  EXPECT_EQ(AN_Transition::I(), nullptr);
}

}  // namespace
}  // namespace rift
