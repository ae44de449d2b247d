/*
 * Runs GlobalData and GameConfig against a temporary save folder, covering first start, loading,
 * saving and repair of bad key maps. LoadedHub supplies a running hub whose saved data is read
 * only after a catalogue exists and another frame has passed. Tests of stored data write files or
 * run a first hub, then build a new one, so what they see must have come through the folder. The
 * achievement test instead calls the loader directly, with its definitions supplied by a replaced
 * host hook.
 */
#include "foundation/config/game_config.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "fixtures/fixture_catalogue.h"
#include "fixtures/save_folder.h"
#include "foundation/global_data.h"
#include "progression/adventure/adventure_data.h"
#include "progression/records/trial_tower_data.h"

namespace rift {
namespace {

using testing::FixtureCatalogue;
using testing::SaveFolder;

// A running hub whose load sequence has read the save folder.
struct LoadedHub {
  // Declared first so that it is destroyed last: the catalogue is built on this runtime and has to
  // go before it.
  Runtime rt;
  GlobalData* hub = nullptr;
  std::unique_ptr<FixtureCatalogue> catalogue;
  // With false the hub has run one frame but has no catalogue, which leaves it waiting with
  // nothing loaded.
  explicit LoadedHub(bool pressStart = true) {
    hub = rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
    rt.Frame(0.016);
    if (pressStart) PressStart();
  }
  void PressStart() {
    catalogue = std::make_unique<FixtureCatalogue>(rt);
    // Creating the catalogue does not load anything by itself; the hub needs this frame to notice
    // it and read the folder.
    rt.Frame(0.016);
  }
};

TEST(GlobalData, StartsOnTheDevicesPresentationAndWaitsForTheCatalogue) {
  SaveFolder folder;
  folder.Write("save.json", R"({"coin": 500})");
  LoadedHub app(false);
  EXPECT_EQ(app.hub->platformType, 0);
  EXPECT_EQ(app.hub->tipTexts.size(), 91u);
  EXPECT_EQ(app.hub->tipTexts[7], "当前的版本是" + GlobalData::Version() + "哦~");
  EXPECT_FALSE(app.hub->isLoaded());
  // The file already says 500, but the config shows its default until the load has run.
  EXPECT_EQ(app.hub->config->coin, 0);
  // Nothing is written before the save was read: quitting here must not put defaults over the player's coins.
  EXPECT_FALSE(app.hub->SaveConfig());
  EXPECT_EQ(folder.Read("save.json"), R"({"coin": 500})");

  app.PressStart();
  EXPECT_TRUE(app.hub->isLoaded());
  EXPECT_EQ(app.hub->config->coin, 500);
  // Loading also converts: the plain text written above is now stored in the encrypted container.
  EXPECT_TRUE(SaveUtils::IsEncryptedFormat(folder.Read("save.json")));
}

TEST(GlobalData, FirstRunWritesTheRecordFilesButNoEmptySelection) {
  SaveFolder folder;
  LoadedHub app;
  auto& config = *app.hub->config;
  EXPECT_EQ(config.p1TrainFighterConfig.fighters[0], "Naruto");
  EXPECT_EQ(config.p2TrainFighterConfig.charAssisters[0], "Byakuya");
  // The training selections come with preset roles, while this one starts empty. That difference
  // decides which selection files SaveConfig writes below.
  EXPECT_TRUE(config.p1SingleFighterConfig.IsEmpty());
  ASSERT_NE(config.adventureData(), nullptr);
  EXPECT_EQ(config.adventureData()->difficulty, -1);
  EXPECT_EQ(config.exchangeDataGroup.exchangeDatas.size(), 9u);
  // Every displayable role gets a locked record.
  ASSERT_NE(config.roleSaveDataGroup->GetData("Fighter", "Luffy"), nullptr);
  EXPECT_TRUE(config.roleSaveDataGroup->GetData("Fighter", "Luffy")->isLocked);

  ASSERT_TRUE(app.hub->SaveConfig());
  for (const char* file : {"save.json", "ExchangeData.json", "RecruitPoolDataGroup.json", "p1TrainFighterGroup.json",
                           "p2TrainFighterGroup.json", "AdventureData.json", "TrialTowerData.json",
                           "RoleSaveDataGroup.json", "AchievementData.json"})
    EXPECT_TRUE(folder.Exists(file)) << file;
  for (const char* file : {"p1SingleFighterGroup.json", "LANTeamFighterGroup.json", "EndlessFighterGroup.json"})
    EXPECT_FALSE(folder.Exists(file)) << file;
}

TEST(GlobalData, SaveAndLoadRoundTrip) {
  SaveFolder folder;
  {
    // The inner block destroys the first hub and its runtime before the second is built, so the
    // values checked afterwards can only come from the files.
    LoadedHub app;
    auto& config = *app.hub->config;
    config.coin = 42;
    config.Name = "玩家";
    config.MusicValue(0.25f);
    config.exchangeDataGroup.GetData("雪松亭")->isExchanged = true;
    config.recruitPoolDataGroup.GetPoolData("Vergil")->protectionProgressTime = 7;
    config.roleSaveDataGroup->GetData("Fighter", "Luffy")->isLocked = false;
    app.hub->p1SelectFighter.fighters = {"Ichigo", "Random", ""};
    // There is no SaveConfig call in this block, so the coin, name and record changes have to
    // reach the disk through this call or the hub's teardown. It also carries the current
    // selection into p1TeamFighterConfig.
    app.hub->SaveFighterInTeamConfig();
  }
  LoadedHub app;
  auto& config = *app.hub->config;
  EXPECT_EQ(config.coin, 42);
  EXPECT_EQ(config.Name, "玩家");
  EXPECT_FLOAT_EQ(config.MusicValue(), 0.25f);
  EXPECT_TRUE(config.exchangeDataGroup.GetData("雪松亭")->isExchanged);
  EXPECT_EQ(config.recruitPoolDataGroup.GetPoolData("Vergil")->protectionProgressTime, 7);
  EXPECT_FALSE(config.roleSaveDataGroup->GetData("Fighter", "Luffy")->isLocked);
  // The saved team selection keeps its "Random" place for the next visit.
  EXPECT_EQ(config.p1TeamFighterConfig.fighters, (std::vector<std::string>{"Ichigo", "Random", ""}));
}

TEST(GameConfig, KeyMapsOfTheWrongLengthResetBoth) {
  SaveFolder folder;
  GameConfig written;
  auto p1 = written.p1Keys();
  // Only player 1's map gets the wrong length. Player 2's keeps its length and merely has one key
  // changed, so its return to the defaults shows that one bad map discards both.
  p1.pop_back();
  written.p1Keys(p1);
  auto p2 = written.p2Keys();
  p2[0] = KeyCode::Q;
  written.p2Keys(p2);
  SaveUtils::SaveJsonFile(&written, "save.json", true);
  LoadedHub app;
  EXPECT_EQ(app.hub->config->p1Keys(), GameConfig::DefaultP1Keys());
  EXPECT_EQ(app.hub->config->p2Keys(), GameConfig::DefaultP2Keys());
}

TEST(GameConfig, SetDefaultKeyRaisesKeysThreeTimes) {
  GameConfig config;
  int raised = 0;
  config.OnChangeKeys.Add([&] { ++raised; });
  config.SetDefaultKey();
  // One reset notifies listeners three times, so a handler must tolerate being called repeatedly.
  EXPECT_EQ(raised, 3);
}

TEST(GameConfig, AchievementsMergeTheSavedProgressOfEveryLayout) {
  SaveFolder folder;
  // The hook belongs to the shared HostServices, so the previous one is kept and put back at the
  // end for whatever runs later.
  auto previous = HostServices::Get().loadText;
  HostServices::Get().loadText = [](std::string_view path) -> std::optional<std::string> {
    if (path != "Config/achievementData") return std::nullopt;
    return R"({"achievements": [{"id": "a", "title": "一", "targetValue": 3},
                                {"id": "b", "title": "二", "targetValue": 10}]})";
  };
  // Two save layouts with different list and member names must give the same result. Each carries
  // a trap: the id "gone" has no definition and must not add a third achievement, and the second
  // "a" with 0 must not lower the 3 already read.
  for (const char* saved : {R"({"achievementSaveDatas": [{"id": "a", "currentValue": 3, "isUnlocked": true},
                                                           {"id": "gone", "currentValue": 1}]})",
                            R"({"achievements": [{"id": "a", "_currentValue": 3, "_isUnlocked": true},
                                                 {"id": "a", "_currentValue": 0}]})"}) {
    SCOPED_TRACE(saved);
    folder.Write("AchievementData.json", saved);
    GameConfig config;
    config.LoadAchievementDataGroup();
    ASSERT_EQ(config.achievementDataGroup.achievements.size(), 2u);
    const Achievement* a = config.achievementDataGroup.GetData("a");
    EXPECT_EQ(a->title, "一");
    EXPECT_EQ(a->_currentValue, 3);
    EXPECT_TRUE(a->_isUnlocked);
    // Neither layout stores this flag; it follows from the progress, 3 of 3 for "a" against
    // nothing of 10 for "b".
    EXPECT_TRUE(a->_isFinished);
    EXPECT_FALSE(config.achievementDataGroup.GetData("b")->_isFinished);
  }
  HostServices::Get().loadText = previous;
}

}  // namespace
}  // namespace rift
