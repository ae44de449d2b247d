/*
 * Follows a loading screen from the request to its removal. The hub creates the screen, which
 * works through the queued templates and then the scene load, and flags itself finished; it stays
 * up until FinishLoad reports the new scene, and goes after a short delay. The hub's loading
 * reference and the global IsLoadState flag are the state the tests watch, and the two clear at
 * different moments. Time passes only through frames of 10 ms that the tests run themselves, so
 * the delays can be checked closely.
 */
#include <gtest/gtest.h>

#include "fixtures/test_paths.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "foundation/global_data.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "frontend/loading_state.h"
#include "frontend/main_game.h"

namespace rift {
namespace {

// A UI hub and a global data hub over small fixture content: a target scene, three queued templates and a
// loading screen whose bar is the only picture.
class SceneFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = Resources::Root();
    // The root has to be switched before the hub is given its loading template, since that path is
    // looked up under the fixture folder.
    Resources::SetRoot(std::string(rift::testing::kSourceAssets) + "/../tests/frontend/fixtures");
    data = rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
    Object* root = rt.CreateObject("UIRoot");
    root->AddComponent<RectTransform>();
    hub = root->AddComponent<UIUtilsCtrler>();
    hub->loadState = Resources::Load<Template>("Prefabs/Loading");
    ASSERT_NE(hub->loadState, nullptr);
  }
  // The resource root outlives the fixture, so the earlier one is put back for the tests that
  // follow.
  void TearDown() override { Resources::SetRoot(previousRoot_); }

  // Runs frames of 10 ms for `seconds`, or until `until` holds.
  void Run(float seconds, const std::function<bool()>& until = {}) {
    // The condition is checked before each frame, so one that already holds runs none. Running out
    // of time returns in the same way, so a caller has to check the result itself.
    for (float t = 0; t < seconds; t += 0.01f) {
      if (until && until()) return;
      rt.Frame(0.01);
    }
  }
  static int ScreensUnder(Object& root) {
    std::vector<LoadingState*> screens;
    root.GetComponentsInChildren<LoadingState>(screens, true);
    return static_cast<int>(screens.size());
  }

  Runtime rt;
  GlobalData* data = nullptr;
  UIUtilsCtrler* hub = nullptr;

 private:
  std::string previousRoot_;
};

TEST_F(SceneFlow, QueuedTemplatesFillTheBarThenTheSceneLoadDoes) {
  data->loadObjectUrls["P1Fighter0"] = "Prefabs/Queue/A";
  data->loadObjectUrls["P2Fighter0"] = "Prefabs/Queue/B";
  data->loadObjectUrls["P1AssSkill0"] = "Prefabs/Queue/C";
  Ref<LoadingState> screen = hub->CreatLoadState("Target");
  ASSERT_TRUE(screen);
  EXPECT_TRUE(data->IsLoadState);

  // The distinct values the bar took, in order.
  std::vector<float> fills{screen->fillAmount()};
  // The cap of 1000 frames, 10 s of game time, ends the test if the load never finishes. The
  // screen is looked at again after each frame because a frame may destroy it.
  for (int frame = 0; frame < 1000 && screen && !screen->isLoadFinish; ++frame) {
    rt.Frame(0.01);
    if (screen && screen->fillAmount() != fills.back()) fills.push_back(screen->fillAmount());
  }
  ASSERT_TRUE(screen && screen->isLoadFinish);
  // Four values for the three templates (0, 1/3, 2/3, 1), the reset to 0, and at least one more
  // from the scene load.
  ASSERT_GE(fills.size(), 6u);
  EXPECT_FLOAT_EQ(fills[0], 0);
  EXPECT_NEAR(fills[1], 1.0f / 3, 1e-5);
  EXPECT_NEAR(fills[2], 2.0f / 3, 1e-5);
  EXPECT_FLOAT_EQ(fills[3], 1);
  EXPECT_FLOAT_EQ(fills[4], 0);  // the scene load starts its own bar
  // Starts after the reset, the only place where the bar may fall.
  for (size_t i = 5; i < fills.size(); ++i) EXPECT_GT(fills[i], fills[i - 1]);
  EXPECT_FLOAT_EQ(fills.back(), 1);

  // The queue is used up, and each result is kept under the key it was queued with: P2Fighter0
  // asked for B and holds B.
  EXPECT_TRUE(data->loadObjectUrls.empty());
  ASSERT_EQ(data->loadedObjects.size(), 3u);
  EXPECT_EQ(data->loadedObjects["P2Fighter0"]->name(), "B");
  // The switch to the new scene is checked one frame after the screen calls itself finished.
  rt.Frame(0.01);
  EXPECT_EQ(SceneManager::activeSceneName(), "Target");
  EXPECT_TRUE(screen);             // it lives under the persistent hub, across the switch
  EXPECT_TRUE(data->IsLoadState);  // until the new scene reports
}

TEST_F(SceneFlow, FinishLoadUncoversAfterTheSceneReports) {
  Ref<LoadingState> screen = hub->CreatLoadState("Target");
  Run(10, [&] { return screen->isLoadFinish; });
  hub->FinishLoad();
  hub->FinishLoad();  // a second report changes nothing
  // At 0.2 s the flag is still set and at 0.3 s it is clear, which brackets the 0.25 s. The screen
  // itself lasts longer and is gone by 0.85 s.
  Run(0.2f);
  EXPECT_TRUE(data->IsLoadState);
  Run(0.1f);
  EXPECT_FALSE(data->IsLoadState);  // 0.25 s after the report
  EXPECT_TRUE(hub->loading);
  Run(0.55f);
  EXPECT_FALSE(hub->loading);
  EXPECT_FALSE(screen);
}

TEST_F(SceneFlow, ASecondRequestWhileLoadingIsRefusedButStoresItsMode) {
  LoadingState* first = hub->CreatLoadState("Target");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(hub->CreatLoadState("Target"), nullptr);
  // The request behind this is refused, as a screen is already up, but the mode is stored all the
  // same; there is still one screen, and it is the first.
  MainGame::LoadSelect(21);
  EXPECT_EQ(data->GameMode, 21);
  EXPECT_EQ(ScreensUnder(hub->object()), 1);
  EXPECT_EQ(hub->loading.get(), first);
}

TEST_F(SceneFlow, FinishLoadWithoutALoadingScreenDoesNothing) {
  hub->FinishLoad();
  Run(1);
  EXPECT_FALSE(data->IsLoadState);
  EXPECT_FALSE(hub->loading);
  EXPECT_EQ(ScreensUnder(hub->object()), 0);
}

TEST_F(SceneFlow, AnOldScreenFinishingLeavesTheNewOneInCharge) {
  Ref<LoadingState> first = hub->CreatLoadState("Target");
  Run(10, [&] { return first->isLoadFinish; });
  hub->FinishLoad();
  // Stops as soon as the flag clears. The first screen still exists then, and that is the gap in
  // which a new request is accepted.
  Run(1, [&] { return !data->IsLoadState; });
  // Accepted while the first screen is still uncovering.
  Ref<LoadingState> second = hub->CreatLoadState("Target");
  ASSERT_TRUE(second);
  ASSERT_TRUE(first);
  Run(0.6f);
  EXPECT_FALSE(first);
  // The first screen's removal must not clear the hub's reference or the flag, as both belong to
  // the second one by now.
  EXPECT_EQ(hub->loading.get(), second.get());
  EXPECT_TRUE(data->IsLoadState);

  Run(10, [&] { return second->isLoadFinish; });
  hub->FinishLoad();
  Run(1);
  EXPECT_FALSE(second);
  EXPECT_FALSE(hub->loading);
  EXPECT_FALSE(data->IsLoadState);
}

TEST_F(SceneFlow, AnEmptySceneNameEndsTheScreenWithoutLoading) {
  Ref<LoadingState> screen = hub->CreatLoadState("");
  Run(3, [&] { return screen->isLoadFinish; });
  EXPECT_TRUE(screen->isLoadFinish);
  // Even with no scene to load, the screen waits for this report before it goes.
  hub->FinishLoad();
  Run(1);
  EXPECT_FALSE(screen);
  EXPECT_FALSE(data->IsLoadState);
  EXPECT_EQ(SceneManager::activeSceneName(), "");
}

}  // namespace
}  // namespace rift
