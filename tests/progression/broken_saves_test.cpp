// A save folder with one broken file, loaded as the game loads it after the start button: whatever the damage,
// the configuration is read, every value that could be read is still there, and the broken file is kept aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "fixtures/save_folder.h"
#include "progression/adventure/adventure_data.h"
#include "progression/progression_fixture.h"
#include "progression/records/trial_tower_data.h"

namespace rift {
namespace {

using test::AdventureWorld;
using testing::SaveFolder;

namespace fs = std::filesystem;

// What the first run saved, file by file.
struct Saved {
  int coin = 777;
  int aiLevel = 4;
  const char* name = "玩家一号";
  std::vector<std::string> team = {"Naruto", "Ichigo", "Sasuke"};
  int stage = 3, round = 2, silver = 40;
  int potions = 5;  // of item 20 in the adventure's bag
  int towerFailed = 2, towerDifficulty = 1;
  int pity = 7;  // of the "Vergil" pool
};

void SaveEverything(const Saved& s) {
  AdventureWorld first(false);
  GameConfig& config = *first.hub->config;
  config.coin = s.coin;
  config.AILevel = s.aiLevel;
  config.Name = s.name;
  AdventureData& run = first.run();
  run.difficulty = 1;
  run.stage = s.stage;
  run.round = s.round;
  run.SetSilverFragment(s.silver);
  run.inventory.AddItem(20, s.potions - run.inventory.GetItemNum(20));
  TrialTowerData& tower = *config.trialTowerData();
  tower.difficulty = s.towerDifficulty;
  tower.failedTime = s.towerFailed;
  config.exchangeDataGroup.GetData("雪松亭")->isExchanged = true;
  config.recruitPoolDataGroup.GetPoolData("Vergil")->protectionProgressTime = s.pity;
  config.roleSaveDataGroup->GetData("Fighter", "Luffy")->isLocked = false;
  first.hub->p1SelectFighter.fighters = s.team;
  first.hub->SaveFighterInTeamConfig();
}

// One field of a saved document changed by hand: `edit` works on its JSON, which is written back in its layout.
std::function<void(const SaveFolder&)> EditField(const char* file, std::function<void(Json&)> edit) {
  return [file, edit](const SaveFolder& folder) {
    std::string bytes = folder.Read(file);
    bool container = SaveUtils::IsEncryptedFormat(bytes);
    Json j = Json::parse(container ? SaveUtils::DecryptData(bytes) : bytes);
    edit(j);
    folder.Write(file, container ? SaveUtils::EncryptData(j.dump()) : j.dump());
  };
}

std::function<void(const SaveFolder&)> Replace(const char* file, std::string bytes) {
  return [file, bytes](const SaveFolder& folder) { folder.Write(file, bytes); };
}

std::function<void(const SaveFolder&)> Folder(const char* file) {
  return [file](const SaveFolder& folder) {
    fs::remove(folder.Path(file));
    fs::create_directories(folder.Path(file) + "/inside");
  };
}

// The values a case loses: each is a file, or a file and one of its members.
enum Lost : unsigned {
  kNone = 0,
  kConfig = 1,   // all of save.json
  kCoin = 2,     // save.json's coins alone
  kAILevel = 4,  // save.json's computer level alone
  kTeam = 8,     // the saved team selection
  kRun = 16,     // the whole adventure run
  kRound = 32,   // the run's round alone
  kSilver = 64,  // the run's silver fragments alone
  kBag = 128,    // the run's bag
  kTowerFailed = 256,
  kPotions = 512,    // the stack of the bag's potion entry alone
  kExchange = 1024,  // the gift codes used
  kRecruit = 2048,   // the recruit pools' counters
  kRoles = 4096,     // the unlocked roles
};

TEST(BrokenSaves, EachBrokenFileCostsOnlyWhatCannotBeRead) {
  std::string truncated = SaveUtils::EncryptData(R"({"coin": 9, "Name": "被截断"})");
  truncated.resize(truncated.size() / 2);
  struct Case {
    const char* what;
    const char* file;
    std::function<void(const SaveFolder&)> breakIt;
    unsigned lost;
    const char* warned = nullptr;  // the member a warning names
  };
  const Case cases[] = {
      {"truncated configuration", "save.json", Replace("save.json", truncated), kConfig},
      {"empty configuration", "save.json", Replace("save.json", ""), kConfig},
      {"configuration of random bytes", "save.json", Replace("save.json", std::string("\x01\xff\x10rnd\x00yz", 8)),
       kConfig},
      {"folder for the configuration", "save.json", Folder("save.json"), kConfig},
      {"folder for a record", "AdventureData.json", Folder("AdventureData.json"), kRun},
      {"folder for a selection", "p1TeamFighterGroup.json", Folder("p1TeamFighterGroup.json"), kTeam},
      {"folder for a list", "Inventory.json", Folder("Inventory.json"), kBag},
      {"folder for the shop's list", "StoreBuyData.json", Folder("StoreBuyData.json"), kNone},
      {"plain text cut short", "RecruitPoolDataGroup.json",
       Replace("RecruitPoolDataGroup.json", "{\"recruitPoolDatas\": ["), kRecruit},
      {"a run without its stage starts afresh", "AdventureData.json",
       Replace("AdventureData.json", SaveUtils::EncryptData(R"({"stage": "two"})")), kRun, "stage"},
      {"number for a list", "ExchangeData.json",
       EditField("ExchangeData.json", [](Json& j) { j["exchangeDatas"] = 5; }), kExchange, "exchangeDatas"},
      {"text for a flag in a list", "RoleSaveDataGroup.json",
       EditField("RoleSaveDataGroup.json",
                 [](Json& j) {
                   j["fighterSaveDatas"] = {{{"isLocked", "no"}}};
                 }),
       kRoles, "fighterSaveDatas[0].isLocked"},
      {"text for the coins", "save.json", EditField("save.json", [](Json& j) { j["coin"] = "lots"; }), kCoin, "coin"},
      {"text for the computer's level", "save.json", EditField("save.json", [](Json& j) { j["AILevel"] = "hard"; }),
       kAILevel, "AILevel"},
      {"text for a round", "AdventureData.json", EditField("AdventureData.json", [](Json& j) { j["round"] = "two"; }),
       kRound, "round"},
      {"numbers for names", "p1TeamFighterGroup.json",
       EditField("p1TeamFighterGroup.json",
                 [](Json& j) {
                   j["fighters"] = {1, 2};
                 }),
       kTeam, "fighters"},
      {"text for a stack in a list", "Inventory.json",
       EditField("Inventory.json",
                 [](Json& j) {
                   for (auto& entry : j["$values"])
                     if (entry["id"] == 20) entry["stack"] = "many";
                 }),
       kPotions, "stack"},
      {"negative coins", "save.json", EditField("save.json", [](Json& j) { j["coin"] = -50; }), kCoin, "coin"},
      {"negative silver fragments", "AdventureData.json",
       EditField("AdventureData.json", [](Json& j) { j["_silverFragment"] = -5; }), kSilver, "_silverFragment"},
      {"negative lives lost", "TrialTowerData.json",
       EditField("TrialTowerData.json", [](Json& j) { j["failedTime"] = -1; }), kTowerFailed, "failedTime"},
  };
  // Saved once; each case breaks a copy.
  const Saved s;
  SaveFolder original;
  SaveEverything(s);
  const std::string saved = SaveUtils::GetSaveRoute();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaveFolder folder;
    fs::copy(saved, SaveUtils::GetSaveRoute(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    c.breakIt(folder);
    const bool isFolder = fs::is_directory(folder.Path(c.file));
    std::string broken = isFolder ? "" : folder.Read(c.file);

    std::vector<std::string> warnings;
    int listener = Log::AddListener([&](LogLevel level, std::string_view line) {
      if (level != LogLevel::Info) warnings.emplace_back(line);
    });
    AdventureWorld second(false);
    Log::RemoveListener(listener);

    // The main menu's configuration is read, and the tower still has its fighter to show.
    ASSERT_TRUE(second.hub->isLoaded());
    GameConfig& config = *second.hub->config;
    ASSERT_NE(config.trialTowerData(), nullptr);
    EXPECT_FALSE(config.trialTowerData()->selectFighter.fighters.at(0).empty());
    GameConfig fresh;
    auto lost = [&](unsigned what) { return (c.lost & what) != 0; };
    EXPECT_EQ(config.coin, lost(kConfig | kCoin) ? 0 : s.coin);
    EXPECT_EQ(config.AILevel, lost(kConfig | kAILevel) ? fresh.AILevel : s.aiLevel);
    EXPECT_EQ(config.Name, lost(kConfig) ? fresh.Name : s.name);
    EXPECT_EQ(config.p1TeamFighterConfig.fighters == s.team, !lost(kTeam));
    AdventureData& run = second.run();
    EXPECT_EQ(run.stage, lost(kRun) ? 1 : s.stage);
    EXPECT_EQ(run.round, lost(kRun) ? 1 : lost(kRound) ? AdventureData().round : s.round);
    EXPECT_EQ(run.silverFragment(), lost(kRun | kSilver) ? 0 : s.silver);
    // A fresh run starts with two potions, a lost bag is empty, and a potion entry whose stack did not read keeps its
    // default of none.
    EXPECT_EQ(run.inventory.GetItemNum(20), lost(kRun) ? 2 : lost(kBag) ? 0 : lost(kPotions) ? 0 : s.potions);
    EXPECT_EQ(config.trialTowerData()->failedTime, lost(kTowerFailed) ? 0 : s.towerFailed);
    EXPECT_EQ(config.trialTowerData()->difficulty, s.towerDifficulty);
    EXPECT_EQ(config.exchangeDataGroup.GetData("雪松亭")->isExchanged, !lost(kExchange));
    EXPECT_EQ(config.recruitPoolDataGroup.GetPoolData("Vergil")->protectionProgressTime, lost(kRecruit) ? 1 : s.pity);
    EXPECT_EQ(config.roleSaveDataGroup->GetData("Fighter", "Luffy")->isLocked, lost(kRoles));

    // The file as it was is kept aside; a folder is moved there whole.
    if (isFolder) {
      EXPECT_TRUE(fs::is_directory(folder.Path(c.file) + ".corrupt/inside"));
    } else if (!broken.empty()) {
      EXPECT_EQ(folder.Read(std::string(c.file) + ".corrupt"), broken);
    }
    if (c.warned) {
      bool named = std::any_of(warnings.begin(), warnings.end(), [&](const std::string& line) {
        return line.find(c.file) != std::string::npos && line.find(c.warned) != std::string::npos;
      });
      EXPECT_TRUE(named) << "no warning names " << c.file << " " << c.warned;
    }
    // The next save puts a whole file in its place (an empty selection is not written).
    ASSERT_TRUE(second.hub->SaveConfig());
    if (!(isFolder && lost(kTeam))) {
      EXPECT_TRUE(fs::is_regular_file(folder.Path(c.file)));
      EXPECT_NE(folder.Read(c.file), "");
    }
  }
}

}  // namespace
}  // namespace rift
