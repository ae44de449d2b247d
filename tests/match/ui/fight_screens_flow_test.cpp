// A duel in the real fight scene, seen through its screens: the loading screen before each round, the round call
// and the banner, the pause menu opened while a round ends by a knock-out, and the result screen left by a key or
// by its button.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/controls/button.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "frontend/loading_state.h"
#include "match/duel_fixture.h"
#include "match/hud/fighter_ui_ctrler.h"
#include "match/ui/broad_cast_ctrler.h"
#include "match/ui/fight_pause_menu.h"
#include "match/ui/fight_settle_ui.h"
#include "match/ui/load_fight_stage.h"

namespace rift {
namespace {

class FightScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    input.Attach(duel.rt);
    auto root = Resources::Load<Template>("Prefabs/0_Initialize/UIRoot");
    ASSERT_TRUE(root);
    ui = root->Instantiate(nullptr)->GetComponent<UIUtilsCtrler>();
    duel.Start();
    hud = FighterUICtrler::I();
    ASSERT_NE(hud, nullptr);
  }
  template <typename T>
  T* Find() {
    return hud ? hud->object().GetComponentInChildren<T>() : nullptr;
  }
  // Knocks "P2" out and runs the round's end up to the next round's call, or to the result screen.
  void KnockOutP2() {
    ASSERT_TRUE(duel.RunUntilState("Fighting"));
    duel.KnockOut("P2");
    ASSERT_TRUE(duel.RunUntilState("End"));
  }

  test::Duel duel{11};
  Input input;
  UIUtilsCtrler* ui = nullptr;
  FighterUICtrler* hud = nullptr;
};

TEST_F(FightScreens, PausingWhileARoundEndsHoldsItUntilTheMenuCloses) {
  // Before the first round: the loading screen with both sides, gone once the fighters stand.
  ASSERT_TRUE(duel.RunUntil([&] { return Find<LoadFightStage>() != nullptr; }, 5));
  ASSERT_TRUE(duel.RunUntilState("Ready"));
  EXPECT_EQ(Find<LoadFightStage>(), nullptr);
  ASSERT_TRUE(duel.RunUntil([&] { return Find<RoundCtrler>() != nullptr; }, 1));

  KnockOutP2();
  hud->EnablePauseMenu(true);
  auto* menu = ui->object().GetComponentInChildren<FightPauseMenu>();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(duel.rt.time.timeScale, 0);
  duel.RunUntil([] { return false; }, 8);  // long enough for the whole round end, were time running
  EXPECT_EQ(duel.run().round, 1);
  EXPECT_EQ(Find<RoundOverUI>(), nullptr);

  hud->EnablePauseMenu(false);
  EXPECT_EQ(duel.rt.time.timeScale, 1);
  ASSERT_TRUE(duel.RunUntil([&] { return Find<RoundOverUI>() != nullptr; }, 15));
  ASSERT_TRUE(duel.RunUntil([&] { return duel.run().round == 2 && duel.run().runState() == "Ready"; }, 20));
}

// Two won rounds, then the result screen; left by a key or by its button, for the select screen of the mode.
class FightResult : public FightScreens, public ::testing::WithParamInterface<bool> {};

TEST_P(FightResult, LeavesForTheSelectScreenAtOnce) {
  KnockOutP2();
  ASSERT_TRUE(duel.RunUntil([&] { return duel.run().round == 2 && duel.run().runState() == "Ready"; }, 30));
  KnockOutP2();
  ASSERT_TRUE(duel.RunUntil([&] { return Find<FightDuelSettleUI>() != nullptr; }, 20));
  FightDuelSettleUI& screen = *Find<FightDuelSettleUI>();
  EXPECT_EQ(screen.resultImage->sprite, screen.resultSprite[3]);  // two rounds without a loss: perfect
  EXPECT_FALSE(ui->loading);
  if (GetParam()) {
    screen.button->onClick.Invoke();
  } else {
    input.InjectKey(KeyCode::K, true);
    duel.Frames(1);
    input.InjectKey(KeyCode::K, false);
  }
  ASSERT_TRUE(ui->loading);
  duel.RunUntil([] { return false; }, 1.2);
  EXPECT_EQ(ui->loading->sceneName, "SelectFighter");
}

INSTANTIATE_TEST_SUITE_P(KeyOrButton, FightResult, ::testing::Bool());

}  // namespace
}  // namespace rift
