// The trial tower's hub as shipped, over the small catalogue: what it shows of the climb, the panels it plays
// after a fight, the difficulty choice, the start of a layer's duel with its opponent, the role picker and the
// tower's reward.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "fixtures/fixture_catalogue.h"
#include "fixtures/menu_screens.h"
#include "foundation/global_data.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/ui/frames/role_frame_ui.h"
#include "foundation/ui/tip_box_ctrler.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "foundation/ui/widgets/key_navigator.h"
#include "frontend/adventure/adventure_state.h"
#include "frontend/challenge/adv_select_role_ui.h"
#include "frontend/challenge/fighter_attribute_ui.h"
#include "frontend/challenge/show_fighter_ui.h"
#include "frontend/endless/endless_state.h"
#include "frontend/loading_state.h"
#include "frontend/tower/trial_panels.h"
#include "frontend/tower/trial_tower_state.h"
#include "progression/records/role_save_data_group.h"
#include "progression/records/trial_tower_data.h"

namespace rift {
namespace {

// Adds no behaviour to its base, so a test can fill in only a name and a description and check how
// the hub prints them.
struct NamedBlessing : Ablity {};

// Fixture for the hub scene. A test edits the climb's record through tower(), loads the scene with
// Open(), then finds panels by type and clicks them through their onClick events. Toasts are read
// back from the captured log, so LastTip() reflects everything logged since SetUp.
class TowerHub : public testing::MenuScreens {
 protected:
  void SetUp() override {
    MenuScreens::SetUp();
    Resources::Load<Template>("Prefabs/0_Initialize/UIRoot")->Instantiate(nullptr);
    catalogue = std::make_unique<testing::FixtureCatalogue>(rt);
    hub->StopAllSequences();  // the save is never read: the test sets the records itself
    // tower() dereferences the record without a check, so the load has to come before a test's
    // first use of it.
    hub->config->LoadTrialTowerData("TrialTowerData.json");
    // The listener captures this fixture and writes to its log, so TearDown must remove it before
    // the fixture is destroyed.
    logId_ = Log::AddListener([this](LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  void TearDown() override { Log::RemoveListener(logId_); }

  TrialTowerData& tower() { return *hub->config->trialTowerData(); }
  // The hub scene, past its first refresh.
  TrialTowerState* Open() {
    SceneManager::LoadScene("TrialTower");
    Seconds(0.3f);
    return TrialTowerState::I();
  }
  // Collects the toasts in the order they were logged. rfind with position 0 matches the prefix
  // only at the start of a line, and the cut uses the prefix's length in bytes, which suits the
  // multi-byte text: "提示：领取成功！！" becomes "领取成功！！".
  std::vector<std::string> Tips() const {
    std::vector<std::string> tips;
    for (auto& line : log)
      if (line.rfind("提示：", 0) == 0) tips.push_back(line.substr(std::string("提示：").size()));
    return tips;
  }
  // With no toast logged it returns an empty string, since back() on an empty vector is undefined;
  // a comparison then fails instead of crashing.
  std::string LastTip() const {
    auto tips = Tips();
    return tips.empty() ? "" : tips.back();
  }
  template <typename T>
  T* Find() {
    return rt.FindObjectOfType<T>();
  }
  // Confirms the tip box on screen.
  void ConfirmBox() {
    // A fatal assertion in a helper leaves only the helper. The calling test carries on after a
    // failure here, so the checks that follow it may fail as well.
    TipBoxCtrler* box = Find<TipBoxCtrler>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->confirmButton);
    box->confirmButton->button->onClick.Invoke();
    Seconds(0.6f);
  }
  // The marker keeps a label that is absent apart from one whose text is empty.
  static std::string Shown(const Ref<Text>& text) { return text ? text->text : "<none>"; }
  // Lets the current panel close by its backdrop and the next one open.
  void ClosePanel(DescriptionBox* panel) {
    ASSERT_NE(panel, nullptr);
    Seconds(0.3f);
    panel->destroyButton->onClick.Invoke();
    // The wait covers both the closing and the opening of the next panel. The pointer passed in
    // should not be used afterwards; callers look up the next panel with Find.
    Seconds(1.2f);
  }

  std::unique_ptr<testing::FixtureCatalogue> catalogue;
  std::vector<std::string> log;
  int logId_ = 0;
};

TEST_F(TowerHub, ShowsTheClimbItsLivesHealingAndBlessings) {
  // A chosen difficulty keeps the choice panel away; with difficulty at -1 the hub would ask for
  // one.
  tower().SetDifficulty(0);
  // The distance counts the layers left to the next multiple of five, and a multiple itself counts
  // a full five: layer 4 gives 1, layer 5 gives 5, layer 9 gives 1. The fill starts at 0.1 and
  // spreads the other 0.9 over 30 layers, so layer 10 gives 0.1 + 0.9 * 10 / 30 = 0.4.
  struct Case {
    int layer;
    const char* distance;
    float fill;
  } cases[] = {{1, "4层", 0.1f + 0.9f / 30},
               {4, "1层", 0.1f + 0.9f * 4 / 30},
               {5, "5层", 0.1f + 0.9f * 5 / 30},
               {9, "1层", 0.1f + 0.9f * 9 / 30},
               {10, "5层", 0.1f + 0.9f * 10 / 30}};
  TrialTowerState* state = Open();
  ASSERT_NE(state, nullptr);
  for (Case c : cases) {
    // Changing the record does not by itself redraw the hub here, so each case calls UpdateUI
    // before reading the labels.
    tower().SetLayer(c.layer);
    state->UpdateUI();
    EXPECT_EQ(Shown(state->layerText), std::to_string(c.layer));
    EXPECT_NE(Shown(state->buffDistanceText).find("刷新还有" + std::string(c.distance)), std::string::npos) << c.layer;
    EXPECT_NEAR(state->processImage->fillAmount, c.fill, 1e-5) << c.layer;
  }
  EXPECT_EQ(Shown(state->difficultText), "简单");
  EXPECT_EQ(Shown(state->rebornText), "5");
  EXPECT_NE(Shown(state->recoverHPText).find("已损失100%的生命"), std::string::npos);
  EXPECT_EQ(Shown(state->buffText), "塔灵们暂未获得赐福");
  // Blessings read one a line, in order.
  for (const char* name : {"狂暴", "坚韧"}) {
    auto blessing = std::make_shared<NamedBlessing>();
    blessing->name = name;
    blessing->description = std::string("获得") + name;
    tower().targetAblityCtrler.AddAblity(blessing);
  }
  // The flag asks for one announcement. UpdateUI shows the toast and clears the flag, so a later
  // redraw does not repeat it. The list puts 塔灵 before each description and ends each line, the
  // last included, with a line break.
  tower().isRefrashAblity = true;
  state->UpdateUI();
  EXPECT_EQ(Shown(state->buffText), "狂暴:塔灵获得狂暴\n坚韧:塔灵获得坚韧\n");
  EXPECT_FALSE(tower().isRefrashAblity);
  EXPECT_EQ(LastTip(), "塔灵赐福已刷新，请注意修改对策。");
}

TEST_F(TowerHub, AttributePanelRoundsHalvesToEvenAndShowsBonuses) {
  FighterAttributeUI* panel = nullptr;
  ASSERT_NE(Open(), nullptr);
  panel = Find<FighterAttributeUI>();
  ASSERT_NE(panel, nullptr);
  FighterAttribute a;
  a.SetHpMax(5000);
  a.SetHp(4200);
  // 100.5 is exact in binary and therefore a true tie: to even it gives 100, where rounding half
  // up would give 101. The later 101.5 goes up to 102, which rules out plain truncation. The crit
  // rate of 0.125 is a tie too, 12.5% shown as 12%.
  a.SetQi(100.5f);
  a.power = 52.5f;
  // Power and defense multipliers are shown as the difference from 1, so 1.15 reads 15% and 0.9
  // reads -10%. The crit multiplier is shown whole, 1.5 as 150%, and CDRate as the part taken off,
  // 0.8 as 20%.
  a.powerMultiplier = 1.15f;
  a.defenseMultiplier = 0.9f;
  a.critRate = 0.125f;
  a.critMultiplier = 1.5f;
  a.CDRate = 0.8f;
  panel->UpdateUI(a);
  EXPECT_EQ(Shown(panel->hpText), "4200");
  EXPECT_EQ(Shown(panel->hpMaxText), "5000");
  EXPECT_EQ(Shown(panel->qiText), "100");
  EXPECT_EQ(Shown(panel->powerText), "52.5");
  EXPECT_EQ(Shown(panel->powerMultiplierText), "15%");
  EXPECT_EQ(Shown(panel->defenseMultiplierText), "-10%");
  EXPECT_EQ(Shown(panel->critRateText), "12%");
  EXPECT_EQ(Shown(panel->critMultiplierText), "150%");
  EXPECT_EQ(Shown(panel->CDRateText), "20%");
  a.SetQi(101.5f);
  panel->UpdateUI(a);
  EXPECT_EQ(Shown(panel->qiText), "102");
}

TEST_F(TowerHub, AfterAFightThePanelsPlayInTurnAndALifeComesBack) {
  tower().SetDifficulty(1);
  tower().failedTime = 2;
  // Five steps of progress buy back one failure when the hub opens: failedTime goes from 2 to 1
  // and the progress returns to 0.
  tower().removeFailedTimeProgress = 5;
  tower().isReborn = true;
  TrialTowerState* state = Open();
  ASSERT_NE(state, nullptr);
  auto* restored = Find<TrialRemoveTimeUI>();
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(Shown(restored->oldNumberText), "2");
  EXPECT_EQ(Shown(restored->newNumberText), "1");
  // The record already holds the new values while the panel is still on screen, so the change does
  // not depend on the player closing it.
  EXPECT_EQ(tower().failedTime, 1);
  EXPECT_EQ(tower().removeFailedTimeProgress, 0);
  // Only one panel at a time: the revival waits for the first to close.
  EXPECT_EQ(Find<SelectTrialDifficultyUI>(), nullptr);
  ClosePanel(restored);
  EXPECT_EQ(Shown(state->rebornText), "2");
  EXPECT_FALSE(tower().isReborn);
  // TrialRemoveTimeUI is itself passed to ClosePanel as a DescriptionBox, so a search by this base
  // type could return it. The lookup is only unambiguous once the first panel has gone.
  DescriptionBox* reborn = Find<DescriptionBox>();
  ASSERT_NE(reborn, nullptr);
  EXPECT_EQ(Shown(reborn->titleText), "浴火重生");
  ClosePanel(reborn);
  EXPECT_EQ(Find<DescriptionBox>(), nullptr);
  EXPECT_EQ(Find<SelectTrialDifficultyUI>(), nullptr);  // a difficulty is chosen
}

TEST_F(TowerHub, ADefeatedClimbShowsItsEndAndThenAsksForADifficulty) {
  tower().SetDifficulty(3);
  // This first defeat uses up the only life and leaves a revival to be shown. The next one ends
  // the climb, which sets isLose and puts the difficulty back to -1; that value is why the choice
  // panel follows the defeat panel.
  tower().Fail();
  tower().isReborn = false;  // shown by the hub after the first defeat
  tower().Fail();            // the second defeat of a climb with one life
  ASSERT_TRUE(tower().isLose);
  ASSERT_EQ(tower().difficulty, -1);
  Open();
  DescriptionBox* lose = Find<DescriptionBox>();
  ASSERT_NE(lose, nullptr);
  EXPECT_EQ(Shown(lose->titleText), "试炼失败");
  ClosePanel(lose);
  EXPECT_NE(Find<SelectTrialDifficultyUI>(), nullptr);
}

TEST_F(TowerHub, DifficultiesOpenOneAfterAnother) {
  // A difficulty may be chosen up to one above the highest completed: with 0 completed, 1 is
  // accepted and 2 refused. The last card is hidden until 2 is completed, and then choice 3 is
  // open.
  struct Case {
    int completed;
    bool hellShown;
    int choice;
    bool allowed;
  } cases[] = {{0, false, 2, false}, {0, false, 1, true}, {1, false, 2, true}, {2, true, 3, true}};
  for (Case c : cases) {
    SCOPED_TRACE(c.completed * 10 + c.choice);
    // Drops the difficulty chosen in the previous pass; otherwise the hub would open without the
    // choice panel that the pass needs.
    tower().ResetData();
    tower().difficulty_Completed = c.completed;
    Open();
    auto* panel = Find<SelectTrialDifficultyUI>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->cards.size(), 4u);
    EXPECT_EQ(panel->cards[3]->object().activeSelf(), c.hellShown);
    Seconds(0.6f);
    panel->cards[c.choice]->onClick.Invoke();
    Frames(2);
    if (!c.allowed) {
      EXPECT_EQ(LastTip(), "请先完成上一难度");
      EXPECT_EQ(Find<TipBoxCtrler>(), nullptr);
      // A refused choice opens no tip box, so there is nothing to confirm. The panel stays up and
      // the next pass loads the scene again.
      continue;
    }
    ConfirmBox();
    const std::string name = TrialTowerData::GetDifficultyName(c.choice);
    EXPECT_EQ(LastTip(), "你选择了“" + name + "”难度，开启你的试炼吧！");
    EXPECT_EQ(tower().difficulty, c.choice);
    EXPECT_EQ(Shown(TrialTowerState::I()->difficultText), name);
    Seconds(1.2f);
    EXPECT_EQ(Find<SelectTrialDifficultyUI>(), nullptr);
  }
}

TEST_F(TowerHub, StartingNeedsAWholeSelectionAndSetsBothSides) {
  tower().SetDifficulty(0);
  tower().selectFighter = SelectFighterConfig{1};
  tower().selectFighter.fighters = {""};
  TrialTowerState* state = Open();
  ASSERT_NE(state, nullptr);
  // A reference to the record's own selection, so each case's edits reach StartGame without
  // opening the hub again.
  SelectFighterConfig& chosen = tower().selectFighter;
  // Each case leaves out one part and fills the others, so the toast must name that part. Both
  // forms of an absent choice are covered: a list holding an empty id and a list with no entries.
  struct Case {
    std::vector<std::string> fighters, skills, chars;
    const char* tip;
  } cases[] = {{{""}, {"San"}, {"Dogs"}, "当前未选择出战角色"},
               {{"Ichigo"}, {""}, {"Dogs"}, "当前未选择秘术"},
               {{"Ichigo"}, {"San"}, {}, "当前未选择支援"}};
  for (const Case& c : cases) {
    chosen.fighters = c.fighters;
    chosen.skillAssisters = c.skills;
    chosen.charAssisters = c.chars;
    EXPECT_FALSE(state->StartGame());
    EXPECT_EQ(LastTip(), c.tip);
  }
  // Only the two assist lists need filling, because the last case left "Ichigo" as the fighter.
  chosen.charAssisters = {"Dogs"};
  chosen.skillAssisters = {"San"};
  EXPECT_TRUE(state->StartGame());
  EXPECT_EQ(hub->GameMode, 32);
  const SelectFighterConfig* p1 = hub->GetFightFighterConfig("P1");
  const SelectFighterConfig* p2 = hub->GetFightFighterConfig("P2");
  EXPECT_EQ(p1->fighters, std::vector<std::string>{"Ichigo"});
  EXPECT_EQ(p1->skillAssisters, std::vector<std::string>{"San"});
  EXPECT_EQ(p1->charAssisters, std::vector<std::string>{"Dogs"});
  // The opponent is drawn from the catalogue, so only the presence of a name is checked. It fights
  // without a character assist, which is stored as one empty id and not as an empty list.
  ASSERT_EQ(p2->fighters.size(), 1u);
  EXPECT_FALSE(p2->fighters[0].empty());
  EXPECT_EQ(p2->charAssisters, std::vector<std::string>{""});
}

// Escape pressed while a hub's loading screen still covers it is refused with the switch; it must not lock the way out
// once the cover has gone.
TEST_F(TowerHub, AHubLeftWhileItsLoadingScreenIsUpCanBeLeftOnceItIsGone) {
  for (const char* scene : {"TrialTower", "Endless", "Adventure"}) {
    SCOPED_TRACE(scene);
    SceneManager::LoadScene(scene);
    Seconds(0.3f);
    ASSERT_EQ(SceneManager::activeSceneName(), scene);
    UIUtilsCtrler* ui = UIUtilsCtrler::I();
    ASSERT_NE(ui, nullptr);
    // The flag is raised by hand to stand for the cover. While it is up, Escape must leave
    // ui->loading null; once it is lowered, the same key has to start the switch.
    hub->IsLoadState = true;
    Press(KeyCode::Escape);
    EXPECT_FALSE(ui->loading);
    hub->IsLoadState = false;
    Press(KeyCode::Escape);
    EXPECT_TRUE(ui->loading);
    // The switch just begun is dropped by destroying its loading screen and lowering the flag, so
    // the next hub in the loop starts uncovered.
    if (LoadingState* screen = ui->loading.get()) rt.Destroy(&screen->object());
    hub->IsLoadState = false;
    Frames(2);
  }
}

// A hub's way into its fight chosen while the hub's loading screen still covers it is refused with the switch (the
// endless trial's only after the hub's wipe); the way back must still work once the cover has gone.
TEST_F(TowerHub, AHubsStartChosenWhileItsLoadingScreenIsUpLocksNothing) {
  struct Case {
    const char* scene;
    std::function<void()> start, back;
    float wait;  // from the choice to the refused switch
  };
  hub->config->LoadAdventureData("AdventureData.json");  // none saved: a fresh run
  // The lambdas fetch the hub's instance when called, because the scenes are not loaded yet when
  // this table is built. The adventure tries its switch at once and waits 0; the endless hub tries
  // it after its wipe, so its wait runs 0.2 seconds past that.
  const Case cases[] = {{"Adventure", [] { AdventureState::I()->StartGame(); }, [] { AdventureState::I()->Back(); }, 0},
                        {"Endless", [] { EndlessState::I()->GoNarutoAdventure(); }, [] { EndlessState::I()->Back(); },
                         EndlessState::kWipeTime + 0.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    SceneManager::LoadScene(c.scene);
    Seconds(0.3f);
    ASSERT_EQ(SceneManager::activeSceneName(), c.scene);
    UIUtilsCtrler* ui = UIUtilsCtrler::I();
    ASSERT_NE(ui, nullptr);
    hub->IsLoadState = true;
    c.start();
    // The flag has to stay up for the whole wait, since a delayed switch is refused only at the
    // end of it.
    Seconds(c.wait);
    EXPECT_FALSE(ui->loading);
    hub->IsLoadState = false;
    // Called directly: the fresh adventure's road panel and shop take Escape first.
    c.back();
    EXPECT_TRUE(ui->loading);
    if (LoadingState* screen = ui->loading.get()) rt.Destroy(&screen->object());
    hub->IsLoadState = false;
    Frames(2);
  }
}

TEST_F(TowerHub, OpponentsAreTheGuardiansOnTheirLayersAndNeverSuperFromLayerFifty) {
  // The guardians the game has: one here, the other two missing.
  Object* entry = rt.CreateObject("Pain_S_Data", &catalogue->package->object());
  entry->AddComponent<FighterData>()->id = "Pain_S";
  catalogue->package->Fighter.push_back(entry);
  Object* armor = rt.CreateObject("Armor_Data", &catalogue->package->object());
  armor->AddComponent<AssisterData>()->id = "Armor";
  catalogue->package->AssSkill.push_back(armor);
  // Opponents are drawn at random, so one draw would prove little. The guardian of layer 73 has to
  // come back on each of the 20 draws.
  for (int i = 0; i < 20; ++i) {
    TrialOpponent guardian = TrialTowerState::OpponentFor(73);
    EXPECT_EQ(guardian.fighter, "Pain_S");
    EXPECT_EQ(guardian.assSkill, "Armor");
    // A guardian the catalogue lacks leaves its layer to an ordinary opponent.
    EXPECT_NE(TrialTowerState::OpponentFor(74).fighter, "Tobi_bz");
    EXPECT_FALSE(TrialTowerState::OpponentFor(69).fighter.empty());
  }
  // The sets gather the names seen on either side of the limit, 49 and 50. The positive checks
  // rely on 200 draws being enough for a given fighter to turn up at least once.
  std::set<std::string> below, above;
  for (int i = 0; i < 200; ++i) {
    below.insert(TrialTowerState::OpponentFor(49).fighter);
    above.insert(TrialTowerState::OpponentFor(50).fighter);
    EXPECT_FALSE(TrialTowerState::OpponentFor(50).assSkill.empty());
  }
  EXPECT_TRUE(below.count("Sasuke"));
  EXPECT_FALSE(above.count("Sasuke"));
  EXPECT_TRUE(above.count("Luffy"));  // locked roles may wait in the tower
  EXPECT_FALSE(above.count("Hidden"));
}

TEST_F(TowerHub, ThePickerMakesItsChoiceTheRunsAndTheHubShowsIt) {
  tower().SetDifficulty(0);
  tower().Load();
  TrialTowerState* state = Open();
  ASSERT_NE(state, nullptr);
  ShowFighterUI* view = state->showFighterUI.get();
  ASSERT_NE(view, nullptr);
  // The skill assist's slot opens the picker over the run's skill assists.
  view->skillRole->button->onClick.Invoke();
  Frames(2);
  auto* picker = Find<AdvSelectRoleUI>();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(Shown(picker->titleText), "秘术库");
  ASSERT_EQ(picker->frames().size(), tower().fighterDatabase.skillAssisters.size());
  // The test picks the second slot, so with fewer than two there would be no change of choice to
  // observe.
  ASSERT_GE(picker->frames().size(), 2u);
  picker->frames()[1]->button->onClick.Invoke();
  // Copied before confirming, because the picker and its frames are gone by the time the id is
  // compared.
  const std::string second = picker->frames()[1]->data()->id;
  EXPECT_EQ(Shown(picker->nameText), picker->frames()[1]->data()->GetName("."));
  picker->confirmButton->button->onClick.Invoke();
  Seconds(1.2f);
  EXPECT_EQ(Find<AdvSelectRoleUI>(), nullptr);
  // Confirming moves the pick to the front of the run's own list as well as into the selection,
  // and the hub's slot is redrawn to match.
  EXPECT_EQ(tower().fighterDatabase.skillAssisters.front(), second);
  EXPECT_EQ(tower().selectFighter.skillAssisters.front(), second);
  EXPECT_EQ(view->skillRole->data()->id, second);
}

TEST_F(TowerHub, ThePickerTakesTheKeysAndShowsWhereTheyAre) {
  tower().SetDifficulty(0);
  tower().Load();
  TrialTowerState* state = Open();
  ASSERT_NE(state, nullptr);
  state->showFighterUI->skillRole->button->onClick.Invoke();
  Seconds(1);
  auto* picker = Find<AdvSelectRoleUI>();
  ASSERT_NE(picker, nullptr);
  auto* keys = picker->GetComponent<KeyNavigator>();
  ASSERT_EQ(KeyNavigator::Top(), keys);
  ASSERT_NE(keys->focused(), nullptr);
  // Objects are compared, not components: the focused control and confirmButton are different
  // components on the same object.
  EXPECT_EQ(&keys->focused()->object(), &picker->confirmButton->object());
  EXPECT_TRUE(picker->confirmButton->object().Find("Focus")->activeSelf());
  // Left of the confirm button lies a role's slot. The focus mark must leave the one and appear on
  // the other, which is checked after a short wait.
  ASSERT_TRUE(keys->Move(KeyNavigator::Direction::Left));
  Seconds(0.1f);
  EXPECT_FALSE(picker->confirmButton->object().Find("Focus")->activeSelf());
  EXPECT_TRUE(keys->focused()->object().Find("Focus")->activeSelf()) << "a role's slot shows the keys too";
}

TEST_F(TowerHub, PickerSlotsRunSevenToALine) {
  // Starting from size 0 leaves the list empty, so the pushes give exactly eight fighters, one
  // more than fills a line.
  SelectFighterConfig many{0};
  for (int i = 0; i < 8; ++i) many.fighters.push_back(i % 2 ? "Naruto" : "Ichigo");
  Object* made = Make("Prefabs/UI/Challenge/SelectRole");
  auto* picker = made->GetComponent<AdvSelectRoleUI>();
  picker->Intial("Fighter", &many);
  ASSERT_EQ(picker->frames().size(), 8u);
  // Slots are 120 apart: index 6 sits at 6 * 120 = 720 on the first line, and index 7 wraps to x 0
  // and one line down, where y is negative.
  EXPECT_EQ(picker->frames()[6]->rectTransform()->anchoredPosition, glm::vec2(720, 0));
  EXPECT_EQ(picker->frames()[7]->rectTransform()->anchoredPosition, glm::vec2(0, -120));
  EXPECT_EQ(picker->currentRoleData()->id, "Ichigo");
  EXPECT_FALSE(picker->emptyText->object().activeSelf());
  // Only empty ids: no slot, nothing considered, and a confirmation does nothing; the grid says what is missing.
  SelectFighterConfig empty{3};
  Object* other = Make("Prefabs/UI/Challenge/SelectRole");
  auto* blank = other->GetComponent<AdvSelectRoleUI>();
  // Set before Intial, which builds the empty grid's message with this hint in it.
  blank->gainHint = "招募";
  blank->Intial("AssChar", &empty);
  EXPECT_TRUE(blank->frames().empty());
  ASSERT_TRUE(blank->emptyText);
  EXPECT_TRUE(blank->emptyText->object().activeSelf());
  EXPECT_NE(blank->emptyText->text.find("还没有可用的支援"), std::string::npos);
  EXPECT_NE(blank->emptyText->text.find("招募"), std::string::npos);
  EXPECT_EQ(blank->currentRoleData(), nullptr);
  // With no current role, confirming must leave the three empty ids as they were.
  blank->Confirm();
  EXPECT_EQ(empty.charAssisters, std::vector<std::string>(3));
}

TEST_F(TowerHub, TheRewardWaitsForAHardClimbAndShowsWhenItIsClaimed) {
  hub->config->roleSaveDataGroup->fighterSaveDatas.push_back({TrialRewardUI::kRewardFighter, true});
  // Taken after the push, because growing the list can move its elements and leave an earlier
  // pointer dangling.
  RoleSaveData* record = hub->config->roleSaveDataGroup->GetData("Fighter", TrialRewardUI::kRewardFighter);
  TrialTowerState* state = Open();
  ASSERT_NE(state, nullptr);
  auto open = [&] {
    state->OpenReward();
    Frames(2);
    return Find<TrialRewardUI>();
  };
  tower().difficulty_Completed = 1;
  TrialRewardUI* reward = open();
  ASSERT_NE(reward, nullptr);
  EXPECT_FALSE(reward->claimButton->object().activeSelf());
  EXPECT_TRUE(reward->claimText->object().activeSelf());
  // Called directly although the button is hidden, to show that Claim checks the condition itself
  // and does not rely on the button's state.
  reward->Claim();
  EXPECT_EQ(LastTip(), "条件未满足。");
  EXPECT_TRUE(record->isLocked);
  tower().difficulty_Completed = 2;
  // The panel is already open, so it has to be told to read the raised completion; 2 is enough
  // where 1 was not.
  reward->UpdateData();
  EXPECT_TRUE(reward->claimButton->object().activeSelf());
  reward->claimButton->button->onClick.Invoke();
  EXPECT_EQ(LastTip(), "领取成功！！");
  EXPECT_FALSE(record->isLocked);
  EXPECT_EQ(Shown(reward->claimText), "已领取");
  EXPECT_FALSE(reward->claimButton->object().activeSelf());
  // However the fighter was unlocked (a recruit, a purchase), the reward reads as claimed.
  tower().difficulty_Completed = 0;
  // An unlocked record outweighs the completion: even at 0, which could not earn the reward, the
  // label reads claimed and the button stays hidden.
  reward->UpdateData();
  EXPECT_EQ(Shown(reward->claimText), "已领取");
  EXPECT_FALSE(reward->claimButton->object().activeSelf());
}

}  // namespace
}  // namespace rift
