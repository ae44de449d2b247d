/*
 * Checks the fighter select screen from single boxes up to the start of the fight. Each side has a
 * panel with a grid of boxes to choose from and a row of slots for every kind of role; choosing a
 * box fills a slot, and a confirm locks the side once its slots are full. The fight starts loading
 * when both sides are locked. The game mode decides the number of slots, the roles on show and the
 * place where the selection is saved, so a test picks its mode before the scene is built. The last
 * tests check the layout on several screen shapes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/test_paths.h"
#include "engine/core/runtime.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/image.h"
#include "foundation/global_data.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/roles/fighter_package.h"
#include "engine/ui/graphics/text.h"
#include "foundation/ui/frames/portrait_ui_ctrler.h"
#include "frontend/select/select_box_list_group.h"
#include "frontend/select/select_boxes.h"
#include "frontend/select/select_ctrl.h"

namespace rift {
namespace {

// The shipped select screen and catalogue over the built content, without the save: the hub never reads one,
// so the screen is built by hand for the mode a test asks for.
class SelectScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = Resources::Root();
    Resources::SetRoot(rift::testing::kBuildAssets);
    hub = rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
    // Stopped before the first frame, so that nothing the hub began on its creation goes any
    // further.
    hub->StopAllSequences();
  }
  void TearDown() override { Resources::SetRoot(previousRoot_); }

  void Open(int mode) {
    // The order matters: the mode is set before the scene loads, a frame lets the scene come up,
    // and the pack of fighters is instantiated before the controller sets up its data. Only then
    // are the two panels made, with one more frame for them to settle.
    hub->GameMode = mode;
    SceneManager::LoadScene("SelectFighter");
    rt.Frame(0.02);
    auto pack = Resources::Load<Template>("Prefabs/FighterPack");
    ASSERT_TRUE(pack);
    pack->Instantiate();
    ctrl = SelectCtrl::I();
    ASSERT_NE(ctrl, nullptr);
    ctrl->InitialData();
    p1 = ctrl->CreatBoxGroup("P1");
    p2 = ctrl->CreatBoxGroup("P2");
    ASSERT_TRUE(p1 && p2);
    rt.Frame(0.02);
  }

  // A press of one of the side's keys, read by the panel's own frame.
  void Press(SelectBoxListGroup* side, InputKey& key) {
    // Held for one frame and released for the next, so that two calls in a row count as two
    // presses and not as one long one.
    key.isPressing = true;
    rt.Frame(0.02);
    key.isPressing = false;
    rt.Frame(0.02);
    (void)side;
  }

  static SelectBoxCtrler* Box(SelectBoxListGroup* side, const char* kind, const std::string& id) {
    return side->GetSelectBoxList(kind)->GetBoxByID(id);
  }
  static std::string Held(SelectBoxListGroup* side, const char* kind, int slot) {
    // A missing slot and an empty one both give an empty string, so tests that care about the
    // number of slots check the count separately.
    ShowBoxCtrler* box = side->GetShowBoxList(kind)->GetBox(slot);
    return box && box->roleData() ? box->roleData()->id : "";
  }
  static bool Numbered(SelectBoxCtrler* box) { return box->numberImage && box->numberImage->enabled(); }
  void ChooseAll(SelectBoxListGroup* side) {
    for (const char* kind : SelectBoxListGroup::kKinds) {
      SelectBoxList* grid = side->GetSelectBoxList(kind);
      ShowBoxList* slots = side->GetShowBoxList(kind);
      // Takes a different box for each slot, starting from box 1. Choosing the same box twice in a
      // team would take the role out again and leave the slot empty.
      for (int i = 0; i < slots->count(); ++i) grid->GetBox(1 + i)->SelectBox(true);
    }
  }

  Runtime rt;
  GlobalData* hub = nullptr;
  SelectCtrl* ctrl = nullptr;
  SelectBoxListGroup* p1 = nullptr;
  SelectBoxListGroup* p2 = nullptr;

 private:
  std::string previousRoot_;
};

TEST_F(SelectScreen, ASingleMatchReplacesItsOnlySlotAndNumbersNothing) {
  Open(10);
  ASSERT_EQ(p1->GetShowBoxList("Fighter")->count(), 1);
  // With a single slot the second choice replaces the first instead of being refused, and no
  // number is shown, as there is no order to tell.
  Box(p1, "Fighter", "Ichigo")->SelectBox(true);
  Box(p1, "Fighter", "Naruto")->button->onClick.Invoke();  // the mouse chooses as the key does
  EXPECT_EQ(Held(p1, "Fighter", 0), "Naruto");
  EXPECT_FALSE(Numbered(Box(p1, "Fighter", "Ichigo")));
  EXPECT_FALSE(Numbered(Box(p1, "Fighter", "Naruto")));
  EXPECT_EQ(p1->portraitUI->nameText->text, "鸣人");
  EXPECT_EQ(Held(p2, "Fighter", 0), "");  // the other side is untouched
}

TEST_F(SelectScreen, ATeamTakesARoleOutAgainAndFillsTheFirstEmptySlot) {
  // Three slots, filled in this order: Ichigo in 0, Naruto in 1, Ichigo out again, Sasuke in 0,
  // and Random in 2.
  Open(20);
  ShowBoxList* slots = p1->GetShowBoxList("Fighter");
  ASSERT_EQ(slots->count(), 3);
  SelectBoxCtrler* ichigo = Box(p1, "Fighter", "Ichigo");
  SelectBoxCtrler* random = Box(p1, "Fighter", "Random");
  ichigo->SelectBox(true);
  Box(p1, "Fighter", "Naruto")->SelectBox(true);
  EXPECT_TRUE(Numbered(ichigo));
  ichigo->SelectBox(true);  // chosen again: out of its slot
  EXPECT_EQ(Held(p1, "Fighter", 0), "");
  EXPECT_FALSE(Numbered(ichigo));
  Box(p1, "Fighter", "Sasuke")->SelectBox(true);  // the removed first slot is filled first
  EXPECT_EQ(Held(p1, "Fighter", 0), "Sasuke");
  // The number on a box tells its slot: Sasuke went into slot 0, so his box shows the first
  // picture, although he was the third one chosen.
  EXPECT_EQ(Box(p1, "Fighter", "Sasuke")->numberImage->sprite, Box(p1, "Fighter", "Sasuke")->Numbers[0]);
  random->SelectBox(true);
  EXPECT_EQ(Held(p1, "Fighter", 2), "Random");
  EXPECT_FALSE(Numbered(random));
  random->SelectBox(true);  // every slot is taken: nothing changes
  EXPECT_EQ(Held(p1, "Fighter", 2), "Random");
  // No slot is empty, which is reported as -1 and not as an index past the end.
  EXPECT_EQ(slots->GetFristNullIndex(), -1);
  // A click on a chosen slot empties it and takes the number off its box.
  slots->GetBox(1)->ClearData();
  EXPECT_EQ(Held(p1, "Fighter", 1), "");
  EXPECT_FALSE(Numbered(Box(p1, "Fighter", "Naruto")));
}

TEST_F(SelectScreen, ConfirmNeedsEverySlotThenLocksRecordsAndLoadsTheFightOnce) {
  Open(10);
  Box(p1, "Fighter", "Ichigo")->SelectBox(true);
  // Only the fighter is chosen here, so the confirm has to fail. Just the first missing kind shows
  // its tip, not every missing one.
  p1->SelectFinish();  // the assists are missing; the character assist is checked first
  EXPECT_FALSE(p1->isLocked);
  EXPECT_TRUE(p1->GetShowBoxList("AssChar")->GetBox(0)->tip->enabled());
  EXPECT_FALSE(p1->GetShowBoxList("AssSkill")->GetBox(0)->tip->enabled());

  ChooseAll(p1);
  // The confirm comes through the side's own key this time, so the path from key to lock is
  // covered as well as the direct call.
  Press(p1, p1->Key->specialSkill);
  ASSERT_TRUE(p1->isLocked);
  EXPECT_EQ(hub->p1SelectFighter.fighters, std::vector<std::string>{Held(p1, "Fighter", 0)});
  EXPECT_EQ(hub->p1SelectFighter.charAssisters.size(), 1u);
  EXPECT_FALSE(ctrl->isLoadingFight());  // the second side has not confirmed

  // Locked: its keys and clicks change nothing.
  const std::string before = Held(p1, "Fighter", 0);
  // On an unlocked side these would move the cursor and choose a box, and the call after them
  // would empty the slot. The held fighter and the current page both have to stay as they were.
  Press(p1, p1->Key->right);
  Press(p1, p1->Key->attack);
  p1->GetShowBoxList("Fighter")->GetBox(0)->ClearData();
  EXPECT_EQ(Held(p1, "Fighter", 0), before);
  EXPECT_EQ(p1->currentSelectPage, "Fighter");
  // 40 frames of 0.02 s make 0.8 s, just past the moment the ready symbol is due.
  for (int i = 0; i < 40; ++i) rt.Frame(0.02);
  EXPECT_TRUE(p1->readySymbol);  // 0.75 s after the confirm

  ChooseAll(p2);
  p2->SelectFinish();
  // The side is already locked by the first call, so this one must not start a second load.
  p2->SelectFinish();
  ASSERT_TRUE(ctrl->isLoadingFight());
  // Keeps hold of the running load's state. If the later call to LoadFight started a new one, the
  // coroutine would point to another state and the comparison would fail.
  const auto first = ctrl->loadFightCoroutine.state.lock();
  ctrl->LoadFight();
  EXPECT_EQ(ctrl->loadFightCoroutine.state.lock(), first);
}

TEST_F(SelectScreen, KeysMoveTheCursorAcrossLinesAndPagesOfAGrid) {
  Open(10);
  // A grid of twenty roles: a full first page and four on the second.
  auto grid = Resources::Load<Template>("Prefabs/UI/Select/SelectList")->Instantiate(&p1->object());
  SelectBoxList* list = grid->GetComponent<SelectBoxList>();
  list->type = "AssChar";
  list->Initial(p1, "P1");
  std::vector<Ref<BaseRoleData>> roles;
  // Twenty roles in lines of four, with sixteen to a page: indices 0 to 15 fill the first page and
  // 16 to 19 make one line on the second.
  for (int i = 0; i < 20; ++i) {
    auto* role = rt.CreateObject("Role" + std::to_string(i))->AddComponent<AssisterData>();
    role->id = "R" + std::to_string(i);
    roles.emplace_back(role);
  }
  list->Build(roles, Resources::Load<Template>("Prefabs/UI/Select/SelectBox"));
  ASSERT_EQ(list->Boxs.size(), 20u);
  // The index of the last page, not the number of pages.
  EXPECT_EQ(list->pageMax, 1);

  struct Case {
    int from;
    void (SelectBoxList::*move)();
    int to;
    int page;
  };
  // Up and down move by four and wrap within the column: 5 goes to 1, and 0 to 12. Right from 3,
  // the end of its line, goes to the same line of the next page, 16; left from 0 goes round to the
  // last page, 19. Down from 17 would be 21, which does not exist, so it lands on 1 on the first
  // page.
  const Case cases[] = {
      {5, &SelectBoxList::MoveUp, 1, 0},    {0, &SelectBoxList::MoveUp, 12, 0},    {9, &SelectBoxList::MoveDown, 13, 0},
      {13, &SelectBoxList::MoveDown, 1, 0}, {3, &SelectBoxList::MoveRight, 16, 1}, {16, &SelectBoxList::MoveLeft, 3, 0},
      {0, &SelectBoxList::MoveLeft, 19, 1}, {19, &SelectBoxList::MoveRight, 0, 0}, {17, &SelectBoxList::MoveDown, 1, 0},
      {6, &SelectBoxList::MoveRight, 7, 0},
  };
  for (const Case& c : cases) {
    // Puts the cursor on the starting box, so a case does not depend on where the one before it
    // ended.
    list->GetBox(c.from)->JustSelectBox(true);
    (list->*c.move)();
    EXPECT_EQ(list->currentChoose, c.to) << "from " << c.from;
    // The page is checked only for moves that start or end on the second page; the others stay
    // within the first sixteen.
    if (c.to >= 16 || c.from >= 16) {
      EXPECT_EQ(list->currentPage, c.page) << "from " << c.from;
    }
    // The mark has to move with the cursor: on at the new box and off at the old one.
    EXPECT_TRUE(list->GetBox(c.to)->choose->enabled());
    EXPECT_FALSE(list->GetBox(c.from)->choose->enabled());
  }

  // Letting go of a drag settles on the nearest page.
  RectTransform* content = list->boxRect.get();
  const float start = list->_orginalBoxPos.x;
  // Each drag is measured from the grid's original position, not from the page reached before. 200
  // to the left falls back to page 0 and 300 goes on to page 1. 900 stops at the last page, and a
  // drag to the right stays on the first.
  for (auto [dragged, page] : {std::pair{-300.0f, 1}, {-200.0f, 0}, {-900.0f, 1}, {150.0f, 0}}) {
    content->anchoredPosition.x = start + dragged;
    list->OnEndDrag();
    EXPECT_EQ(list->currentPage, page) << dragged;
  }
}

TEST_F(SelectScreen, LockedAndStrongerRolesShowOnlyWhereTheModeAllowsThem) {
  Open(10);
  auto* plain = rt.CreateObject("Plain")->AddComponent<FighterData>();
  auto* strong = rt.CreateObject("Strong")->AddComponent<FighterData>();
  strong->isSuper = true;
  auto* random = rt.CreateObject("Random")->AddComponent<BaseRoleData>();
  random->id = "Random";
  // Display is switched off for this role too, so that it can only be shown because of its id.
  random->isAllowDisplay = false;
  auto* hidden = rt.CreateObject("Hidden")->AddComponent<FighterData>();
  hidden->isAllowDisplay = false;
  struct Case {
    BaseRoleData* role;
    bool network;
    int mode;
    bool displaySuper;
    bool shown;
  };
  // Random is shown in spite of its flag, but not in a network match. A stronger role needs
  // displaySuper in mode 10, is shown without it in mode 40, and stays out of mode 31 even with
  // it. A null role is simply not shown.
  const Case cases[] = {
      {plain, false, 10, false, true},  {hidden, false, 10, false, false}, {random, false, 10, false, true},
      {random, true, 12, false, false}, {strong, false, 10, false, false}, {strong, false, 10, true, true},
      {strong, false, 40, false, true}, {strong, false, 31, true, false},  {nullptr, false, 10, false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SelectBoxList::IsShown(c.role, c.network, c.mode, c.displaySuper), c.shown)
        << (c.role ? c.role->object().name() : "none") << " in mode " << c.mode;
}

TEST_F(SelectScreen, TheSelectionIsSavedForItsModeAndTheRelayKeepsTheSecondTeam) {
  Open(10);
  // Built by lambdas that are called on the spot, so that the three selections can be const and no
  // case can change them for the next.
  const SelectFighterConfig mine{[] {
    SelectFighterConfig c;
    c.AddData("Ichigo", "Heal_Data", "Panda_Data");
    return c;
  }()};
  const SelectFighterConfig theirs{[] {
    SelectFighterConfig c;
    c.AddData("Naruto", "", "");
    return c;
  }()};
  const SelectFighterConfig kept{[] {
    SelectFighterConfig c;
    c.AddData("Luffy", "", "");
    return c;
  }()};
  // Gives an empty string for a selection without fighters, so a config that was never written can
  // be compared like the others.
  auto fighter = [](const SelectFighterConfig& c) { return c.fighters.empty() ? "" : c.fighters.front(); };
  struct Case {
    int mode;
    // Pointers to members, so that one loop can read a different field of the config for each
    // mode.
    SelectFighterConfig GameConfig::*p1;
    SelectFighterConfig GameConfig::*p2;  // null: left as it was
  };
  // Modes 21 and 33 both save the first side as the team. Only 21 may write the second one: 33 has
  // to leave the stored second team alone, and so does 31, which saves to the endless selection.
  const Case cases[] = {
      {10, &GameConfig::p1SingleFighterConfig, &GameConfig::p2SingleFighterConfig},
      {21, &GameConfig::p1TeamFighterConfig, &GameConfig::p2TeamFighterConfig},
      {40, &GameConfig::p1TrainFighterConfig, &GameConfig::p2TrainFighterConfig},
      {31, &GameConfig::endlessFighterConfig, nullptr},
      {33, &GameConfig::p1TeamFighterConfig, nullptr},
  };
  for (const Case& c : cases) {
    // A new config for each case, so that a value saved in an earlier mode cannot make a later one
    // pass. Luffy is stored as the second team beforehand, which makes it visible whether that
    // field was overwritten.
    hub->config = std::make_shared<GameConfig>();
    hub->config->p2TeamFighterConfig = kept;
    hub->GameMode = c.mode;
    hub->p1SelectFighter = mine;
    hub->p2SelectFighter = theirs;
    ctrl->SaveFighterConfig();
    EXPECT_EQ(fighter((*hub->config).*c.p1), "Ichigo") << "mode " << c.mode;
    if (c.p2) {
      EXPECT_EQ(fighter((*hub->config).*c.p2), "Naruto") << "mode " << c.mode;
    } else {
      EXPECT_EQ(fighter(hub->config->p2TeamFighterConfig), "Luffy") << "mode " << c.mode;
    }
  }
  hub->config = std::make_shared<GameConfig>();
  hub->GameMode = 50;  // a mode without a saved selection stores nothing
  ctrl->SaveFighterConfig();
  EXPECT_EQ(fighter(hub->config->p1SingleFighterConfig), "");
  EXPECT_EQ(fighter(hub->config->p1TeamFighterConfig), "");
}

// A challenge's foe stands on a stage of its own beside the challenge's card: on every screen shape the figure (here
// a picture far too big for its stage) stays clear of the card and on the screen, standing on the stage's bottom.
TEST_F(SelectScreen, TheFoesStandClearOfTheirCardsOnEveryScreen) {
  // Remembered so that it can be put back at the end, as the size is shared by all canvases.
  const glm::ivec2 screen = Canvas::screenSize();
  Open(33);
  // Four bytes per pixel, all at 255, give an opaque white picture. Only its size matters here.
  const std::vector<uint8_t> pixels(40 * 50 * 4, 255);
  auto huge = Sprite::Whole(Texture::FromPixels(40, 50, pixels.data(), false), 5);  // 800 x 1000 units
  for (const char* half : {"RelayFoe", "EndlessFoe"}) {
    Object* root = rt.FindObject("Canvas")->Find(half);
    ASSERT_NE(root, nullptr) << half;
    ASSERT_NE(root->Find("Stage/Figure"), nullptr) << half;
    // Both halves are switched on by hand, so that both are measured whichever of them the mode
    // would show.
    root->SetActive(true);
    root->Find("Stage/Figure")->GetComponent<Image>()->sprite = huge;
  }
  for (const glm::ivec2 size : {glm::ivec2{1920, 1080}, {1280, 720}, {1024, 768}, {2340, 1080}}) {
    Canvas::SetScreenSize(size);
    rt.FindObject("Canvas")->GetComponent<Canvas>()->UpdateRootTransform();  // as drawing the next frame would
    rt.Frame(0.02);
    for (const char* half : {"RelayFoe", "EndlessFoe"}) {
      SCOPED_TRACE(std::string(half) + " at " + std::to_string(size.x) + "x" + std::to_string(size.y));
      Object* root = rt.FindObject("Canvas")->Find(half);
      const Rect card = root->Find("Card")->GetComponent<RectTransform>()->ScreenRect();
      const Rect stage = root->Find("Stage")->GetComponent<RectTransform>()->ScreenRect();
      const Rect figure = root->Find("Stage/Figure")->GetComponent<RectTransform>()->ScreenRect();
      EXPECT_FALSE(figure.Overlaps(card));
      // Screen rectangles have their origin at the lower left, with y growing upwards. So x at 0
      // or more keeps the figure off the left edge, and y plus the height is its top.
      EXPECT_GE(figure.x, 0);
      EXPECT_LE(figure.x + figure.width, static_cast<float>(size.x) + 0.5f);
      EXPECT_LE(figure.y + figure.height, static_cast<float>(size.y));
      // Equal lower edges mean that the figure stands on the stage instead of floating in the
      // middle of it, however much it was scaled down. Half a pixel is allowed for rounding.
      EXPECT_NEAR(figure.y, stage.y, 0.5f) << "stands on the stage";
      EXPECT_NEAR(figure.center().x, stage.center().x, 0.5f);
    }
  }
  Canvas::SetScreenSize(screen);
}

// Each side's page arrows are its own to press: shown (as a roster of more than a page shows them), at the middle of
// each the pointer finds that arrow and no other side's panel or arrow, on every screen shape.
TEST_F(SelectScreen, EverySidesPageArrowsTakeThePointer) {
  const glm::ivec2 screen = Canvas::screenSize();
  Open(1);
  for (const glm::ivec2 size : {glm::ivec2{1920, 1080}, {1280, 720}, {1024, 768}, {2340, 1080}}) {
    Canvas::SetScreenSize(size);
    rt.FindObject("Canvas")->GetComponent<Canvas>()->UpdateRootTransform();
    rt.Frame(0.02);
    for (SelectBoxListGroup* side : {p1, p2}) {
      for (const char* kind : SelectBoxListGroup::kKinds) {
        SelectBoxList* grid = side->GetSelectBoxList(kind);
        // Grids that are not active take no pointer, so there is nothing to hit and they are
        // passed over.
        if (!grid->object().activeInHierarchy()) continue;
        for (Button* arrow : {grid->prevButton.get(), grid->nextButton.get()}) {
          ASSERT_NE(arrow, nullptr);
          arrow->object().SetActive(true);
          const glm::vec2 middle = arrow->object().GetComponent<RectTransform>()->ScreenRect().center();
          const RaycastResult hit = EventSystem::Raycast(middle);
          bool onArrow = false;
          // The ray may stop at a child of the arrow, such as its picture, so the search climbs
          // through the parents; a hit counts if the arrow is the object itself or any ancestor of
          // it.
          for (Object* o = hit.object.get(); o; o = o->parent()) onArrow = onArrow || o == &arrow->object();
          EXPECT_TRUE(onArrow) << side->object().name() << " " << kind << " " << arrow->object().name() << " at "
                               << size.x << "x" << size.y << ": " << (hit.valid() ? hit.object->name() : "nothing");
        }
      }
    }
  }
  Canvas::SetScreenSize(screen);
}

}  // namespace
}  // namespace rift
