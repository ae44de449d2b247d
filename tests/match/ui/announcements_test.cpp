// The announcements, the fight's loading screen and the ultimate's cut-in on their shipped templates.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "fighter/fighter_ctrler.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/roles/fighter_package.h"
#include "foundation/ui/frames/portrait_ui_ctrler.h"
#include "foundation/ui/frames/role_frame_ui.h"
#include "match/camera/camera_ctrl.h"
#include "match/hud/aoyi_picture_ctrler.h"
#include "match/ui/broad_cast_ctrler.h"
#include "match/ui/load_fight_stage.h"
#include "progression/items/item.h"
#include "match/ui/screens_fixture.h"

namespace rift {
namespace {

// Creates the shipped announcement, loading and cut-in templates under the test HUD, drives them
// by simulated time and checks what is on show. The fixture makes the broadcaster anew for each
// test, and the tests read its current piece by object name. Durations are mostly pinned from both
// sides, with one look shortly before the expected moment and one shortly after. The last test
// asserts nothing about the screens: it renders them one after another into picture files.
class Announcements : public test::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    cast = Make("Prefabs/UI/Fight/BroadCast", &hud->object())->GetComponent<BroadCastCtrler>();
    ASSERT_NE(cast, nullptr);
  }
  // An empty name stands for no announcement on show.
  std::string Shown() const { return cast->current() ? cast->current()->name() : ""; }
  BroadCastCtrler* cast = nullptr;
};

TEST_F(Announcements, TheRoundCallThenTheFightBannerOneAtATime) {
  cast->DoStartBlock(3);
  arena.Frames(1);
  auto* round = cast->object().GetComponentInChildren<RoundCtrler>();
  ASSERT_NE(round, nullptr);
  // Round numbers count from 1 and the pictures from 0, so round 3 takes index 2.
  EXPECT_EQ(round->roundImage->sprite, round->NumImage[2]);
  ASSERT_TRUE(round->roundImage->sprite);
  // The rect's z and w are the picture's width and height: the piece takes its picture's own size,
  // so numbers of different widths are not stretched.
  EXPECT_EQ(round->roundImage->rectTransform()->sizeDelta,
            glm::vec2(round->roundImage->sprite->rect.z, round->roundImage->sprite->rect.w));
  arena.Seconds(1.9);
  EXPECT_EQ(Shown(), "RoundBlock");
  arena.Seconds(0.2);
  EXPECT_EQ(Shown(), "StartFight");  // 2 s later, in the round call's place
  // The round call must have left the tree, not merely have stopped being the current piece.
  EXPECT_EQ(cast->object().GetComponentInChildren<RoundCtrler>(), nullptr);
  arena.Seconds(1.5);
  EXPECT_EQ(Shown(), "");  // the banner goes by itself

  // The final round has its own call instead of a number.
  cast->DoStartBlock(-1);
  arena.Frames(1);
  EXPECT_EQ(Shown(), "FinRoundBlock");
  EXPECT_EQ(cast->object().GetComponentInChildren<RoundCtrler>(), nullptr);

  // Round numbers outside 1-5 have no picture: the piece keeps the one it was made with.
  RoundCtrler* sixth = cast->CreatRoundBlock(6);
  ASSERT_NE(sixth, nullptr);
  // Round 6 would ask for index 5; the piece still shows picture 0, the one the template carries.
  EXPECT_EQ(sixth->roundImage->sprite, sixth->NumImage[0]);
}

TEST_F(Announcements, TheRoundOverShowsTheWinnerAndItsSideThenGoes) {
  FighterData* data = p2->GetFighterData();
  // Name and face are set before the piece is made, because the checks below follow its creation
  // without a frame in between.
  data->Name = {"鸣人"};
  data->faceIcon = Resources::Load<Sprite>("Art/UI/Fight/win_on");
  RoundOverUI* over = cast->CreatRoundOver(p2);
  ASSERT_NE(over, nullptr);
  EXPECT_EQ(over->teamIco->sprite, over->p2TeamSprite);
  EXPECT_EQ(over->winnerText->text, "鸣人");
  EXPECT_EQ(over->face->sprite, data->faceIcon);
  over->ClearWinner();
  EXPECT_FALSE(over->face->enabled());
  EXPECT_EQ(over->winnerText->text, "");

  over = cast->CreatRoundOver(p1);  // any side but "P2" shows the first side's sign
  EXPECT_EQ(over->teamIco->sprite, over->p1TeamSprite);
  // Time counts from the second piece. Nothing may be left on show after it goes, so the first
  // piece must not come back either.
  arena.Seconds(1.9);
  EXPECT_EQ(Shown(), "RoundOver");
  arena.Seconds(0.2);
  EXPECT_EQ(Shown(), "");
}

TEST_F(Announcements, TheLoadingScreenPlacesBothSidesAndFillsItsBar) {
  Object* pack = arena.rt.CreateObject("FighterPack");
  auto* catalogue = pack->AddComponent<FighterPackage>();
  for (const char* id : {"A", "B"}) {
    Object* entry = arena.rt.CreateObject(id, pack);
    auto* data = entry->AddComponent<FighterData>();
    data->id = id;
    data->Name = {std::string("斗士") + id};
    catalogue->Fighter.emplace_back(entry);
  }
  auto* stage = Make("Prefabs/UI/Fight/LoadFight")->GetComponent<LoadFightStage>();
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->object().siblingIndex(), 0);  // behind the rest of the canvas
  stage->Initial("A", "Nobody", "", "", "", "");

  std::vector<PortraitUICtrler*> portraits;
  std::vector<RoleFrameUI*> slots;
  stage->object().GetComponentsInChildren(portraits);
  stage->object().GetComponentsInChildren(slots);
  // Six ids went in: two portraits and four smaller slots come out, even though one of the two
  // fighters is not in the catalogue.
  ASSERT_EQ(portraits.size(), 2u);
  ASSERT_EQ(slots.size(), 4u);
  auto at = [](Component* c) { return c->GetComponent<RectTransform>()->anchoredPosition; };
  EXPECT_EQ(portraits[0]->id, "P1");
  EXPECT_EQ(at(portraits[0]), glm::vec2(-600, -100));
  EXPECT_EQ(portraits[0]->nameText->text, "斗士A");
  EXPECT_EQ(at(portraits[1]), glm::vec2(600, -100));  // an unknown fighter still has its place
  std::vector<float> slotX;
  for (RoleFrameUI* slot : slots) {
    slotX.push_back(at(slot).x);
    EXPECT_EQ(at(slot).y, -200);
    EXPECT_TRUE(slot->isDisplayName());
  }
  // Each side's slots stand 75 to either side of its portrait, the one nearer the centre first:
  // 600 - 75 = 525, then 600 + 75 = 675, mirrored for the left side.
  EXPECT_EQ(slotX, (std::vector<float>{-525, -675, 525, 675}));

  // From 0 to 1 in 40 physics steps of at most 0.025.
  stage->SetProgess(1);
  arena.Frames(39);
  // After 39 steps the bar has reached at most 39 * 0.025 = 0.975.
  EXPECT_LT(stage->bar->fillAmount, 1);
  arena.Frames(1);
  // Forty float additions of 0.025 need not sum to exactly 1, hence the tolerance.
  EXPECT_NEAR(stage->bar->fillAmount, 1, 1e-5);

  // The end: the screen goes about a second later.
  Ref<LoadFightStage> alive(stage);
  // From here on only the Ref may be asked whether the screen still exists; the raw pointer
  // dangles once the screen is destroyed.
  stage->StartSequence(stage->EndStage());
  arena.Seconds(0.9);
  EXPECT_TRUE(alive);
  arena.Seconds(0.2);
  EXPECT_FALSE(alive);
}

TEST_F(Announcements, TheCutInRaisesTheHudOnlyWhileItShowsAndOnlyWithBothPictures) {
  Canvas* fightCanvas = hud->canvas();
  ASSERT_NE(fightCanvas, nullptr);
  // Sorting order 10 and overlay depth 2 are the resting values that the cut-in has to put back
  // when it ends.
  fightCanvas->sortingOrder = 10;
  auto* camera = arena.rt.CreateObject("Main Camera")->AddComponent<Camera>();
  auto* fight = camera->object().AddComponent<CameraCtrl>();
  auto* overlay = arena.rt.CreateObject("Overlay")->AddComponent<Camera>();
  overlay->depth = 2;
  // The cut-in is handed pictures only, so it has to reach the overlay camera through the fight
  // camera's control.
  fight->overlayCamera = overlay;

  auto picture = Resources::Load<Sprite>("Art/UI/Fight/win_on");
  auto* lacking = Make("Prefabs/UI/Fight/AoyiPicture", &hud->object())->GetComponent<AoyiPictureCtrler>();
  // With the second picture missing, nothing may be raised and no sprite set, although the first
  // picture is there.
  lacking->Initial(AoyiPictureData{picture, nullptr, nullptr, nullptr});
  EXPECT_EQ(fightCanvas->sortingOrder, 10);
  EXPECT_EQ(overlay->depth, 2);
  EXPECT_FALSE(lacking->pictureRenderer->sprite);
  // Removed before the next piece is made, so that the changes below come from that piece alone.
  lacking->RemoveSelf();

  // Held by a Ref because the piece destroys itself, and the test has to see that happen.
  Ref<AoyiPictureCtrler> cutIn(Make("Prefabs/UI/Fight/AoyiPicture", &hud->object())->GetComponent<AoyiPictureCtrler>());
  cutIn->Initial(AoyiPictureData{picture, picture, nullptr, nullptr});
  EXPECT_EQ(fightCanvas->sortingOrder, AoyiPictureCtrler::kCutInSortingOrder);
  EXPECT_EQ(overlay->depth, AoyiPictureCtrler::kCutInDepth);
  EXPECT_EQ(cutIn->pictureRenderer->sprite, picture);
  // Four seconds is an upper bound on the cut-in's life, not its exact length.
  arena.Seconds(4);
  EXPECT_FALSE(cutIn);  // the piece removed itself and put both back
  EXPECT_EQ(fightCanvas->sortingOrder, 10);
  EXPECT_EQ(overlay->depth, 2);
}

}  // namespace
}  // namespace rift

#include "engine/render/renderer.h"
#include "match/ui/fight_pause_menu.h"
#include "match/ui/fight_settle_ui.h"

namespace rift {
namespace {

// Every screen drawn by the real renderer over a plain backdrop, to look at: the pictures are written beside the
// tests. Skipped without a display.
TEST_F(Announcements, DrawsEveryScreen) {
  // The test body opens no window of its own; it draws only if one is already open.
  if (!Window::Current()) GTEST_SKIP() << "no display";
  Renderer renderer(*Window::Current());
  renderer.present = false;
  arena.rt.CreateObject("Camera")->AddComponent<Camera>()->backgroundColor = {0.25f, 0.3f, 0.45f, 1};
  // The names carry no directory, so the pictures land in the working directory of the test run.
  auto shoot = [&](const char* file) { renderer.ReadPixels().SavePng(file); };
  p2->GetFighterData()->Name = {"鸣人"};
  cast->DoStartBlock(2);
  arena.Seconds(0.5);
  shoot("screens_round.png");
  // 0.5 + 1.7 = 2.2 s after the call, which is 0.2 s into the fight banner that follows the round
  // call at 2 s.
  arena.Seconds(1.7);
  shoot("screens_fight.png");
  cast->CreatRoundOver(p2);
  arena.Seconds(0.5);
  shoot("screens_round_over.png");
  cast->CreatTimeOver();
  arena.Seconds(0.5);
  shoot("screens_time_over.png");
  cast->CreatDrawGame();
  arena.Seconds(2.5);

  Object* pause = Make("Prefabs/UI/Fight/PauseMenu");
  arena.Frames(2);
  shoot("screens_pause.png");
  // Each screen is destroyed before the next one is made, or it would show up in the following
  // picture.
  arena.rt.Destroy(pause);
  Object* duel = Make("Prefabs/UI/Fight/FightSettle");
  auto* settle = duel->GetComponent<FightDuelSettleUI>();
  settle->SetImages({Resources::Load<Sprite>("Art/UI/Fight/vs"), Resources::Load<Sprite>("Art/UI/Fight/vs")});
  settle->SetResult(3);
  settle->SetName(0, "一号玩家");
  settle->SetName(1, "二号玩家");
  arena.Seconds(1.2);
  shoot("screens_duel_result.png");
  arena.rt.Destroy(duel);
  for (const char* path :
       {"Prefabs/UI/Fight/FightWaveSettle", "Prefabs/UI/Fight/FightAdvSettle", "Prefabs/UI/Fight/FightTrialSettle"}) {
    Object* screen = Make(path);
    // Only the adventure screen takes a result and items; they are set before time runs, so that
    // the picture shows them.
    if (auto* adv = screen->GetComponent<FightAdventureSettleUI>()) {
      adv->isWin = true;
      adv->items = {std::make_shared<Item>(), std::make_shared<Item>(), std::make_shared<Item>()};
    }
    arena.Seconds(1);
    // The file takes the screen's own object name, which keeps the three pictures apart.
    shoot((std::string("screens_") + screen->name() + ".png").c_str());
    arena.rt.Destroy(screen);
  }
  Object* stage = Make("Prefabs/UI/Fight/LoadFight");
  // The bar climbs by at most 0.025 a physics step, so 0.6 takes 24 steps; the wait before the
  // picture gives it time to get there.
  stage->GetComponent<LoadFightStage>()->SetProgess(0.6f);
  arena.Seconds(1);
  shoot("screens_loading.png");
}

}  // namespace
}  // namespace rift
