// The result screens and the pause menu on their shipped templates.
#include <gtest/gtest.h>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/ui/scroll/drag_ctrler.h"
#include "match/effects/effect_ctrl.h"
#include "foundation/ui/tip_box_ctrler.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "frontend/loading_state.h"
#include "match/ui/fight_pause_menu.h"
#include "match/ui/fight_settle_ui.h"
#include "match/ui/screens_fixture.h"
#include "progression/items/item.h"
#include "progression/records/trial_tower_data.h"

namespace rift {
namespace {

// Shipped result screens and pause menus are made under the fixture's canvas, given their result
// through setters or public fields, then driven by key presses and elapsed frames. The checks read
// back texts, sprites, active flags and the global time scale. Tests that need tips, tip boxes or
// a loading screen call MakeUiRoot first, since ui stays null until then. The time scale and the
// hub's mode and coins are shared by everything in a test, so a menu left showing keeps time
// stopped for the steps after it.
class Screens : public test::ScreensTest {
 protected:
  // The persistent UI root, for tips, tip boxes, the pause menu and the loading screen.
  UIUtilsCtrler* MakeUiRoot() {
    // With nullptr as parent, Make falls back to the canvas, so the root and the menus put under
    // it hang below the same canvas that F1 hides.
    ui = Make("Prefabs/0_Initialize/UIRoot", nullptr)->GetComponent<UIUtilsCtrler>();
    return ui;
  }
  UIUtilsCtrler* ui = nullptr;
};

// ---- Result screens ----

TEST_F(Screens, AChallengeResultLeavesOnlyAfterItsDelayAndOnlyOnce) {
  for (const char* path :
       {"Prefabs/UI/Fight/FightWaveSettle", "Prefabs/UI/Fight/FightAdvSettle", "Prefabs/UI/Fight/FightTrialSettle"}) {
    auto* screen = Make(path)->GetComponent<FightSettleUI>();
    ASSERT_NE(screen, nullptr) << path;
    // Half a second lies inside the screen's delay, so the first key must be ignored. The second
    // comes after 0.5 s, the two frames of Press and another 0.6 s, a little over 1.1 s in all,
    // and must be taken.
    arena.Seconds(0.5);
    Press(KeyCode::J);
    EXPECT_FALSE(screen->isBacking) << path;
    arena.Seconds(0.6);
    Press(KeyCode::J);
    EXPECT_TRUE(screen->isBacking) << path;
    // Both flags are set by hand, so Back runs as on a screen that may leave and is already
    // leaving, whatever the key press did before.
    screen->isAllowBack = true;
    screen->isBacking = true;
    screen->Back();  // a later key asks again: nothing more is loaded
    arena.rt.Destroy(&screen->object());
  }
}

TEST_F(Screens, AWonAdventureRoundLaysItsRewardsOutOneByOne) {
  Ref<FightAdventureSettleUI> screen(Make("Prefabs/UI/Fight/FightAdvSettle")->GetComponent<FightAdventureSettleUI>());
  // The result, the round and the items are handed over before the first frame runs, because the
  // slots are laid out over the frames that follow.
  screen->isWin = true;
  screen->SetResultRound(0, 2, 3);
  screen->items = {std::make_shared<Item>(), std::make_shared<Item>(), std::make_shared<Item>()};
  EXPECT_EQ(screen->waveText->text, "2-3");
  EXPECT_EQ(screen->waveNum, 3);
  auto slots = [&] { return screen->rewardTrans->gameObject()->children().size(); };
  // One slot appears at the start and another about every quarter second: 1 after two frames, 2
  // after 0.25 s more, 3 after 0.5 s.
  arena.Frames(2);
  EXPECT_EQ(slots(), 1u);
  EXPECT_TRUE(screen->winSign->gameObject()->activeSelf());
  EXPECT_FALSE(screen->loseSign->gameObject()->activeSelf());
  arena.Seconds(0.25);
  EXPECT_EQ(slots(), 2u);
  arena.Seconds(0.25);
  EXPECT_EQ(slots(), 3u);
  arena.Seconds(0.5);
  std::vector<float> xs;
  for (auto& slot : screen->rewardTrans->gameObject()->children()) {
    xs.push_back(slot->GetComponent<RectTransform>()->anchoredPosition.x);
    EXPECT_EQ(slot->localScale, glm::vec3(1));
  }
  // Slots stand 105 apart, so index 2 lies at 2 * 105 = 210. The drag limit checked below is that
  // last offset negated, -210.
  EXPECT_EQ(xs, (std::vector<float>{0, 105, 210}));
  EXPECT_EQ(screen->rewardTrans->gameObject()->children()[2]->name(), "RewardSlot2");
  EXPECT_FLOAT_EQ(screen->rewardTrans->anchoredPosition.x, -110);
  EXPECT_FLOAT_EQ(screen->dragCtrler->limitRangeX.x, -210);

  // A lost round has no rewards to show.
  auto* lost = Make("Prefabs/UI/Fight/FightAdvSettle")->GetComponent<FightAdventureSettleUI>();
  lost->isWin = false;
  arena.Seconds(0.5);
  EXPECT_TRUE(lost->rewardTrans->gameObject()->children().empty());
  EXPECT_TRUE(lost->loseSign->gameObject()->activeSelf());
}

TEST_F(Screens, ATrialResultCountsTheRetriesOfThisClimb) {
  hub->config->LoadTrialTowerData("TrialTowerData.json");
  ASSERT_NE(hub->config->trialTowerData(), nullptr);
  // Both screens read this count. A lost result includes the present failure, 2 + 1 = 3, while a
  // won one shows the 2 as it is.
  hub->config->trialTowerData()->failedTime = 2;
  auto* screen = Make("Prefabs/UI/Fight/FightTrialSettle")->GetComponent<FightTrialSettleUI>();
  screen->SetResult(1, 7);
  EXPECT_EQ(screen->laysNameText->text, "最终层数：");
  EXPECT_EQ(screen->laysText->text, "7层");
  EXPECT_EQ(screen->rebornText->text, "3次");
  EXPECT_EQ(screen->resultImage->sprite, screen->resultSprites[1]);

  auto* won = Make("Prefabs/UI/Fight/FightTrialSettle")->GetComponent<FightTrialSettleUI>();
  won->SetResult(0, 8);
  EXPECT_EQ(won->laysNameText->text, "当前层数：");
  EXPECT_EQ(won->rebornText->text, "2次");
}

TEST_F(Screens, TheDuelResultStampsItsResultAndLeavesOnTheFirstKey) {
  MakeUiRoot();
  auto* screen = Make("Prefabs/UI/Fight/FightSettle")->GetComponent<FightDuelSettleUI>();
  ASSERT_NE(screen, nullptr);
  screen->SetResult(2);  // a draw: the draw stamp in the first ring
  EXPECT_EQ(screen->resultImage->sprite, screen->resultSprite[2]);
  EXPECT_EQ(screen->ringImage->sprite, screen->ringSprite[0]);
  screen->SetResult(1);
  EXPECT_EQ(screen->ringImage->sprite, screen->ringSprite[1]);

  screen->SetName(1, "二号玩家");
  screen->SetName(2, "不存在");  // only two name texts: only a log line
  EXPECT_EQ(screen->textNames[1]->text, "二号玩家");

  // A missing portrait hides its place; a shown one keeps its width.
  auto portrait = Resources::Load<Sprite>("Art/UI/Fight/result_win");
  // Read before the portraits are set, because SetImages must keep this width and fit the height
  // to a 440 by 200 shape: a width of 220 would give a height of 100.
  float width = screen->fighterImage[0]->rectTransform()->sizeDelta.x;
  screen->SetImages({portrait, nullptr});
  EXPECT_TRUE(screen->fighterImage[0]->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(screen->fighterImage[0]->rectTransform()->sizeDelta.x, width);
  EXPECT_NEAR(screen->fighterImage[0]->rectTransform()->sizeDelta.y, width * 200 / 440, 0.01);
  EXPECT_FALSE(screen->fighterImage[1]->gameObject()->activeSelf());

  // No delay: the first key leaves for the select screen of the mode.
  arena.Frames(1);
  Press(KeyCode::Space);
  ASSERT_TRUE(ui->loading);
  arena.Seconds(1.2);
  ASSERT_TRUE(ui->loading);
  EXPECT_EQ(ui->loading->sceneName, "SelectFighter");
  EXPECT_EQ(hub->GameMode, 11);
}

// ---- Pause menu ----

TEST_F(Screens, ThePauseMenuHoldsTimeAndOffersTheExitsOfTheMode) {
  MakeUiRoot();
  struct Case {
    int mode;
    bool select, main, camp, tower;
  };
  // Modes 11 and 40 offer the select screen and the main menu, 30 only the camp and 32 only the
  // tower.
  for (Case c : {Case{11, true, true, false, false}, Case{40, true, true, false, false},
                 Case{30, false, false, true, false}, Case{32, false, false, false, true}}) {
    hub->GameMode = c.mode;
    auto* menu = Make("Prefabs/UI/Fight/PauseMenu", &ui->object())->GetComponent<FightPauseMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(arena.rt.time.timeScale, 0) << c.mode;
    auto shown = [](const Ref<Button>& b) { return b->gameObject()->activeSelf(); };
    EXPECT_EQ(shown(menu->backSelect), c.select) << c.mode;
    EXPECT_EQ(shown(menu->backMain), c.main) << c.mode;
    EXPECT_EQ(shown(menu->backAdv), c.camp) << c.mode;
    EXPECT_EQ(shown(menu->backTrial), c.tower) << c.mode;
    EXPECT_TRUE(shown(menu->backGame));

    // Scaled work stands still while it shows, and goes on once it is hidden.
    bool done = false;
    // The flag is passed as a parameter and not captured: parameters are copied into the
    // coroutine's frame, while captures live in the lambda object, which is gone at the end of
    // this statement, long before the wait is over.
    menu->StartSequence([](bool* flag) -> Sequence {
      co_await WaitSeconds{0.5f};
      *flag = true;
    }(&done));
    arena.Seconds(1);
    EXPECT_FALSE(done);
    menu->Resume();
    EXPECT_EQ(arena.rt.time.timeScale, 1);
    EXPECT_FALSE(shown(menu->backSelect) || shown(menu->backMain) || shown(menu->backAdv) || shown(menu->backTrial));
    // Activating the menu stops time again by itself, and deactivating it lets time run. The 0.6 s
    // under the shown menu add nothing to the 0.5 s wait; the 0.6 s after hiding complete it.
    menu->object().SetActive(true);
    arena.Seconds(0.6);
    EXPECT_FALSE(done);
    menu->object().SetActive(false);
    arena.Seconds(0.6);
    EXPECT_TRUE(done);
    menu->Destroy();
    arena.Frames(1);
  }
}

TEST_F(Screens, ASlowMotionThatEndsWhileTheMenuShowsLeavesTimeStopped) {
  MakeUiRoot();
  auto* effects = arena.rt.CreateObject("Effects")->AddComponent<EffectCtrl>();
  // A scale of 0.3 for 0.2 s. The menu opens inside that span and the 0.5 s wait outlasts it; if
  // the end of the slow motion simply wrote 1, the fight would run on behind the menu.
  effects->SlowTime(0.3f, 0.2f);
  EXPECT_FLOAT_EQ(arena.rt.time.timeScale, 0.3f);
  auto* menu = Make("Prefabs/UI/Fight/PauseMenu", &ui->object())->GetComponent<FightPauseMenu>();
  arena.Seconds(0.5);  // the slow motion's real time runs out meanwhile
  EXPECT_EQ(arena.rt.time.timeScale, 0);
  // Closing gives full speed, not the 0.3 that was in force when the menu opened.
  menu->Resume();
  EXPECT_EQ(arena.rt.time.timeScale, 1);
}

TEST_F(Screens, LeavingTheAdventureCostsAHundredCoinsAndIsAskedFirst) {
  MakeUiRoot();
  hub->GameMode = 30;
  hud->isAllowShiftPause = true;
  // The Ref turns false once its object is destroyed, which the last check relies on; a raw
  // pointer would dangle there.
  Ref<FightPauseMenu> menu(Make("Prefabs/UI/Fight/PauseMenu", &ui->object())->GetComponent<FightPauseMenu>());
  hub->config->coin = 99;
  menu->BackAdvEvent();
  EXPECT_EQ(ui->object().GetComponentInChildren<TipBoxCtrler>(), nullptr);  // only the tip
  EXPECT_EQ(hub->config->coin, 99);
  EXPECT_FALSE(menu->isLeaving());

  // Exactly the price is enough. The question itself takes nothing; the coins go when the confirm
  // button is invoked, 100 - 100 = 0.
  hub->config->coin = 100;
  menu->BackAdvEvent();
  auto* box = ui->object().GetComponentInChildren<TipBoxCtrler>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->textMesh->text, "你迷路了，旁边的路人可以引导你返回，但是要花费100金币。");
  EXPECT_EQ(hub->config->coin, 100);
  box->confirmButton->button->onClick.Invoke();
  EXPECT_EQ(hub->config->coin, 0);
  EXPECT_TRUE(menu->isLeaving());
  EXPECT_FALSE(hud->isAllowShiftPause);  // Escape no longer opens the menu
  EXPECT_EQ(arena.rt.time.timeScale, 1);
  EXPECT_FALSE(menu->mainRect->gameObject()->activeSelf());
  menu->BackAdvEvent();  // nothing more once leaving
  EXPECT_EQ(hub->config->coin, 0);
  arena.Seconds(1.6);
  EXPECT_FALSE(menu);  // gone after the switch started
}

TEST_F(Screens, ThePauseMenuGoesWithItsFight) {
  MakeUiRoot();
  Ref<FightPauseMenu> menu(Make("Prefabs/UI/Fight/PauseMenu", &ui->object())->GetComponent<FightPauseMenu>());
  ASSERT_EQ(menu->fight.get(), hud->gameObject());
  EXPECT_EQ(arena.rt.time.timeScale, 0);
  arena.rt.Destroy(hud->gameObject());  // the fight is left while the menu shows
  arena.Frames(2);
  EXPECT_FALSE(menu);
  // Nobody resumed, yet time has to run again, or the stop would outlive the menu that made it.
  EXPECT_EQ(arena.rt.time.timeScale, 1);

  // Hidden menus go too: they are not updated, but still watched.
  hud = Make("Prefabs/UI/Fight/FighterUI")->GetComponent<FighterUICtrler>();
  Ref<FightPauseMenu> hidden(Make("Prefabs/UI/Fight/PauseMenu", &ui->object())->GetComponent<FightPauseMenu>());
  hidden->object().SetActive(false);
  arena.rt.Destroy(hud->gameObject());
  arena.Frames(2);
  EXPECT_FALSE(hidden);
}

// F1 hides the fight's screens and shows them again, also while time stands still under the pause menu; hidden,
// they come back as soon as the fight is paused, by Escape or by the game going to the background.
TEST_F(Screens, F1HidesTheScreensAndPausingBringsThemBack) {
  MakeUiRoot();
  hud->isAllowShiftPause = true;
  arena.game->Canvas = canvas;
  // The reference can be empty before the first pause, and a closed menu can remain as an inactive
  // object, so both are tested.
  auto paused = [&] { return hud->DyPauseMenu && hud->DyPauseMenu->activeSelf(); };

  Press(KeyCode::F1);
  EXPECT_FALSE(canvas->activeSelf());
  Press(KeyCode::F1);
  EXPECT_TRUE(canvas->activeSelf());

  Press(KeyCode::Escape);
  ASSERT_TRUE(paused());
  EXPECT_EQ(arena.rt.time.timeScale, 0);
  Press(KeyCode::F1);
  EXPECT_FALSE(canvas->activeSelf());
  Press(KeyCode::F1);
  EXPECT_TRUE(canvas->activeSelf());
  Press(KeyCode::Escape);
  EXPECT_FALSE(paused());

  Press(KeyCode::F1);
  ASSERT_FALSE(canvas->activeSelf());
  // The HUD and the menu hang below the canvas, so pausing has to show the canvas too; otherwise
  // time would stand still with no menu visible to resume from.
  Press(KeyCode::Escape);
  EXPECT_TRUE(canvas->activeSelf());
  EXPECT_TRUE(paused());
  Press(KeyCode::Escape);
  EXPECT_FALSE(paused());

  Press(KeyCode::F1);
  hud->EnablePauseMenu(true);
  EXPECT_TRUE(canvas->activeSelf());
  EXPECT_TRUE(paused());
}

}  // namespace
}  // namespace rift
