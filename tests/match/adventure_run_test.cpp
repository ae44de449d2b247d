// The adventure with the shipped roles, waves and hub: a whole run with the computer at the controls, every fight of
// the easy road from 1-1 to the end of stage 5, each pick taken and a ware bought between fights, and the run closed
// as a completed one (the carried attributes are strengthened, so that the computer's fighter wins every fight); and
// the hub opening what the run needs: the celebration of a completed run, then the fresh run's road, one pick at a
// time.
#include <gtest/gtest.h>

#include "control/input/fighter_control.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "fighter/fighter_main.h"
#include "frontend/adventure/adventure_state.h"
#include "frontend/adventure/adventure_windows.h"
#include "frontend/adventure/panels/ablity_cards.h"
#include "fixtures/linked_assets.h"
#include "fixtures/save_folder.h"
#include "foundation/config/game_config.h"
#include "foundation/global_data.h"
#include "foundation/roles/fighter_package.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "progression/abilities/ablity_database.h"
#include "progression/adventure/adventure_data.h"
#include "progression/items/item_database.h"
#include "progression/records/achievement_data_group.h"

namespace rift {
namespace {

struct ComputerRun {
  testing::SaveFolder folder;
  testing::LinkedAssets assets{"adventure-run", {}};
  Runtime rt;
  GlobalData* hub = nullptr;
  AblityDatabase* ablitys = nullptr;

  ComputerRun() {
    Object* pack = Resources::Load<Template>("Prefabs/FighterPack")->Instantiate(nullptr);
    rt.DontDestroyOnLoad(pack);
    Object* global = rt.CreateObject("GlobalData");
    rt.DontDestroyOnLoad(global);
    hub = global->AddComponent<GlobalData>();
    global->AddComponent<ItemDatabase>()->LoadItemData();
    ablitys = global->AddComponent<AblityDatabase>();
    hub->LoadConfig();
    hub->GameMode = 30;
    Frames(2);
  }
  AdventureData& Run() { return *hub->config->adventureData(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Frame(TimeState::kStep);
  }
  template <typename F>
  bool RunUntil(F done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / TimeState::kStep); ++i) {
      if (done()) return true;
      rt.Frame(TimeState::kStep);
    }
    return done();
  }

  // One fight as the hub starts it, the run's fighter played by the strongest computer; true when it was won.
  bool Fight() {
    AdventureData& run = Run();
    SelectFighterConfig& side = hub->p1FightFighter;
    side.ClearData();
    side.AddData(run.fighterConfig.fighters.front(), "", "");
    SceneManager::LoadScene("FightChallenge");
    Frames(2);
    GameCtrl* game = GameCtrl::I();
    if (!game) return false;
    FightRunData& record = *game->runData;
    if (!RunUntil([&] { return record.IsFighting(); }, 10)) return false;
    TeamVO* p1 = game->GetTeam("P1");
    FighterMain* player = p1 ? p1->Leader() : nullptr;
    if (!player || !player->GetFighterControl()) return false;
    player->GetFighterControl()->SetComputerPlayer(FighterControl::kMaxAILevel);
    if (!RunUntil([&] { return record.runState() == FightRunData::kEnd; }, 600)) return false;
    const TeamVO* winner = record.currentRoundWinnerTeam();
    return winner && winner->Name == "P1";
  }
};

TEST(AdventureByComputer, AWholeEasyRunReachesItsEndAndIsClosedAsCompleted) {
  ComputerRun c;
  AdventureData& run = c.Run();
  run.SetDifficulty(0);
  int fights = 0;
  while (!run.isCompleted && fights < 50) {
    // Strong enough to outlast any juggle and to end every wave quickly.
    run.fighterAttribute.SetHpMax(400000);
    run.fighterAttribute.SetHp(400000);
    run.fighterAttribute.powerMultiplier = 20;
    const std::string before = run.GetProgress();
    ASSERT_TRUE(c.Fight()) << "fight " << before;
    ++fights;
    EXPECT_NE(run.GetProgress(), before);
    // Between fights: every pending pick taken, and the first ware bought when the purse allows.
    for (int tier = run.ablityCtrler.TakePendingTier(); tier != -1; tier = run.ablityCtrler.TakePendingTier())
      if (auto pick = c.ablitys->GetRandomAdvAblity(tier)) run.ablityCtrler.GrantPick(pick.get());
    run.store.Buy(0);
  }
  // Five rounds in stage 1 and nine in each of stages 2 to 5.
  EXPECT_EQ(fights, 5 + 4 * 9);
  EXPECT_TRUE(run.isCompleted);
  EXPECT_EQ(run.GetProgress(), "6-1");
  EXPECT_FALSE(run.ablityCtrler.ablities.empty());
  Achievement* reached = c.hub->config->achievementDataGroup.GetData("Adv_ReachStage2");
  ASSERT_NE(reached, nullptr);
  EXPECT_TRUE(reached->isFinished());
  run.Complete();
  EXPECT_EQ(run.difficulty_Completed, 0);
  EXPECT_EQ(run.difficulty, -1);
  EXPECT_EQ(run.GetProgress(), "1-1");
}

TEST(AdventureHub, ACompletedRunIsCelebratedAndClosedThenTheFreshRunAsksForItsRoad) {
  ComputerRun c;
  AdventureData& run = c.Run();
  run.SetDifficulty(1);
  run.stage = 8;
  run.isCompleted = true;
  SceneManager::LoadScene("Adventure");
  c.Frames(2);
  ASSERT_NE(AdventureState::I(), nullptr);
  ASSERT_TRUE(c.RunUntil([&] { return c.rt.FindObjectOfType<CompleteAdventureUI>() != nullptr; }, 1));
  // Only the celebration: the run is closed at once, and nothing else opens before it ends.
  EXPECT_FALSE(run.isCompleted);
  EXPECT_EQ(run.difficulty_Completed, 1);
  EXPECT_EQ(run.GetProgress(), "1-1");
  EXPECT_EQ(c.rt.FindObjectOfType<SelectAdvDifficultyUI>(), nullptr);
  ASSERT_TRUE(c.RunUntil([&] { return c.rt.FindObjectOfType<SelectAdvDifficultyUI>() != nullptr; }, 2.5));
  EXPECT_EQ(c.rt.FindObjectOfType<CompleteAdventureUI>(), nullptr);
}

TEST(AdventureHub, PendingPicksAreOfferedOnePanelAtATime) {
  ComputerRun c;
  AdventureData& run = c.Run();
  run.SetDifficulty(0);
  run.ablityCtrler.AddGetAblityTime(0);
  run.ablityCtrler.AddGetAblityTime(1);
  SceneManager::LoadScene("Adventure");
  c.Frames(2);
  auto panels = [&] {
    int n = 0;
    for (auto* panel : c.rt.FindObjectsOfType<AblitySelectCardGroup>()) n += panel != nullptr;
    return n;
  };
  ASSERT_TRUE(c.RunUntil([&] { return panels() == 1; }, 1));
  // A refresh while the pick shows opens no second one.
  AdventureState::I()->UpdateUI();
  c.Frames(1);
  EXPECT_EQ(panels(), 1);
  ASSERT_FALSE(run.ablityCtrler.canGetAblitys.empty());
}

}  // namespace
}  // namespace rift
