#include "lab_tower.h"

#include <cstdio>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <string>

#include "control/input/fighter_control.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/graphics/text.h"
#include "fighter/fighter_main.h"
#include "foundation/global_data.h"
#include "foundation/ui/description_box.h"
#include "foundation/utils.h"
#include "frontend/main_game.h"
#include "frontend/tower/trial_panels.h"
#include "frontend/tower/trial_tower_state.h"
#include "lab_duel.h"
#include "lab_game.h"
#include "match/game_ctrl.h"
#include "match/team_vo.h"
#include "match/ui/fight_settle_ui.h"
#include "progression/records/trial_tower_data.h"

namespace rift::lab {
namespace {

// Game seconds the whole climb may take.
constexpr double kClimbTimeout = 30 * 60;
constexpr std::string_view kLayerEnd = "试炼之塔本层结束：";

struct TowerSetup {
  int difficulty = 0;
  int aiLevel = 5;
  float strength = 1;   // the carried power and hp are multiplied by it once, at the start of the climb
  std::string fighter;  // empty: the one the tower drew
};

std::string ParseTower(const LabOptions& options, TowerSetup& out) {
  if (!options.args.empty()) return "takes no arguments";
  auto number = [&](const char* key, auto& value) -> bool {
    auto it = options.extra.find(key);
    if (it == options.extra.end()) return true;
    try {
      size_t used = 0;
      if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>)
        value = std::stoi(it->second, &used);
      else
        value = std::stof(it->second, &used);
      return used == it->second.size();
    } catch (const std::exception&) {
      return false;
    }
  };
  if (!number("difficulty", out.difficulty) || out.difficulty < 0 || out.difficulty > 3)
    return "--difficulty takes 0 to 3";
  if (!number("ai", out.aiLevel) || out.aiLevel < 0 || out.aiLevel > 5) return "--ai takes 0 to 5";
  if (!number("strength", out.strength) || out.strength < 1) return "--strength takes a factor of 1 or more";
  if (auto it = options.extra.find("fighter"); it != options.extra.end()) out.fighter = it->second;
  return "";
}

// A fresh climb on the difficulty, with the run's roles in place as the picker would leave them.
void PrepareClimb(TrialTowerData& tower, const TowerSetup& setup) {
  tower.ResetData();
  tower.difficulty_Completed = std::max(tower.difficulty_Completed, setup.difficulty - 1);
  tower.SetDifficulty(setup.difficulty);
  if (!setup.fighter.empty()) Utils::SetListElementToFrist(tower.fighterDatabase.fighters, setup.fighter);
  tower.ConfirmSelectConfig();
  FighterAttribute& carried = tower.fighterAttribute;
  carried.power *= setup.strength;
  carried.SetHpMax(static_cast<int32_t>(static_cast<float>(carried.hpMax()) * setup.strength));
  carried.SetHp(carried.hpMax());
}

// The player's leader is the computer's, at the level asked for; the opponent keeps the tower's level.
void DrivePlayer(int level) {
  GameCtrl* game = GameCtrl::I();
  TeamVO* team = game ? game->GetTeam("P1") : nullptr;
  FighterMain* leader = team ? team->Leader() : nullptr;
  FighterControl* control = leader ? leader->GetFighterControl() : nullptr;
  if (control && (control->isPlayer || control->AILevel() != level)) control->SetComputerPlayer(level);
}

}  // namespace

int RunTower(const LabOptions& options) {
  TowerSetup setup;
  if (std::string error = ParseTower(options, setup); !error.empty()) {
    std::fprintf(stderr, "rift-lab tower: %s\n", error.c_str());
    return 2;
  }
  LabGame game(options, false);
  if (std::string error = OpenToMainMenu(game); !error.empty()) {
    std::fprintf(stderr, "rift-lab: %s\n", error.c_str());
    return 1;
  }
  TrialTowerData* tower = TrialTowerData::Current();
  if (!tower) {
    std::fprintf(stderr, "rift-lab tower: the configuration has no tower\n");
    return 1;
  }
  PrepareClimb(*tower, setup);
  const int bootWarnings = Log::WarningCount();
  const int completedBefore = tower->difficulty_Completed;
  int won = 0, lost = 0, highest = 1;
  bool ended = false, completed = false;
  const int listener = Log::AddListener([&](LogLevel, std::string_view line) {
    if (line.rfind(kLayerEnd, 0) != 0) return;
    (line.substr(kLayerEnd.size()) == "P1" ? won : lost)++;
  });
  MainGame::LoadTrialTower();
  const bool done = game.RunUntil(
      [&] {
        Runtime& rt = Runtime::Get();
        const std::string scene = SceneManager::activeSceneName();
        GlobalData* data = GlobalData::I();
        if (data && data->IsLoadState) return false;
        if (scene == "FightDuel") {
          DrivePlayer(setup.aiLevel);
          // The result screen leaves for the hub as a key would, once it lets itself be left.
          if (auto* result = rt.FindObjectOfType<FightTrialSettleUI>(); result && result->isAllowBack) result->Back();
          return false;
        }
        TrialTowerState* hub = scene == "TrialTower" ? TrialTowerState::I() : nullptr;
        if (!hub) return false;
        TrialTowerData* climb = TrialTowerData::Current();
        if (!climb) return true;
        // The panels after a fight close as a click on them would; a new climb's difficulty panel ends the run.
        if (rt.FindObjectOfType<SelectTrialDifficultyUI>()) {
          ended = true;
          return true;
        }
        if (auto* panel = rt.FindObjectOfType<DescriptionBox>()) {
          if (panel->titleText && panel->titleText->text == "登顶成功") completed = true;
          panel->Destroy();
          return false;
        }
        // A climb that ended has no difficulty until its panel asks for one.
        if (climb->difficulty == -1) {
          ended = true;
          return true;
        }
        highest = std::max(highest, climb->layer());
        hub->StartGame();
        return false;
      },
      kClimbTimeout);
  Log::RemoveListener(listener);
  if (!done || !ended) {
    std::fprintf(stderr, "rift-lab tower: the climb did not end within %.0f s (won %d, lost %d)\n", kClimbTimeout, won,
                 lost);
    return 1;
  }
  tower = TrialTowerData::Current();
  nlohmann::ordered_json out;
  out["difficulty"] = TrialTowerData::GetDifficultyName(setup.difficulty);
  out["completed"] = completed;
  out["won"] = won;
  out["lost"] = lost;
  out["highestLayer"] = highest;
  out["difficulty_Completed"] = tower ? tower->difficulty_Completed : completedBefore;
  out["warnings"] = Log::WarningCount() - bootWarnings;
  std::printf("%s\n", out.dump().c_str());
  std::fflush(stdout);
  game.host().Quit();
  return 0;
}

}  // namespace rift::lab
