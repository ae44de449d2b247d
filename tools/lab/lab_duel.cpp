/*
 * Plays one whole match with nobody at the keys and prints its outcome as a line of JSON. RunDuel
 * reads the command line, brings the game to the main menu and then makes a DuelDriver, which
 * fills in both selections and loads the fight. From there RunUntil calls DuelDriver::Frame ahead
 * of each game frame: Frame keeps both leaders on the computer and counts rounds, while a log
 * listener notes the end. The menu has to be up first, because the driver writes its selection
 * straight into GlobalData.
 */
#include "lab_duel.h"

#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sstream>

#include "control/input/fighter_control.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "fighter/fighter_main.h"
#include "foundation/global_data.h"
#include "frontend/main_game.h"
#include "frontend/start_state.h"
#include "lab_fight_watch.h"
#include "lab_game.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "match/team_vo.h"

namespace rift::lab {
namespace {

constexpr int kTeamSize = 3;
constexpr int kModeSingleVsCpu = 11;
constexpr int kModeTeamVsCpu = 21;
constexpr double kBootTimeout = 60;    // game seconds from launch to the main menu
constexpr double kMatchTimeout = 900;  // game seconds a match may take at most

// An empty part between two commas is kept, so "a,,b" gives three parts and ParseDuel can refuse
// the blank one by name.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');) out.push_back(part);
  return out;
}

// What the select screen leaves behind: both sides' selections, random places resolved, the templates queued.
void Select(GlobalData& data, const DuelSetup& setup) {
  // The first side alone decides; ParseDuel has already refused three roles against one.
  const bool team = setup.p1.size() > 1;
  auto fill = [&](SelectFighterConfig& config, const std::vector<std::string>& fighters) {
    config = SelectFighterConfig(team ? kTeamSize : 1);
    config.fighters = fighters;
    for (auto* list : {&config.skillAssisters, &config.charAssisters})
      for (auto& place : *list) place = setup.randomAssists ? SelectFighterConfig::kRandom : "";
    // Without random assists both lists end up empty instead of holding blank places.
    if (!setup.randomAssists) config.skillAssisters.clear(), config.charAssisters.clear();
  };
  fill(data.p1SelectFighter, setup.p1);
  fill(data.p2SelectFighter, setup.p2);
  data.LoadConfigSelectToFight();
  data.AddLoadPrefabsByFighterConfig("P1");
  data.AddLoadPrefabsByFighterConfig("P2");
}

// Both sides' leaders are driven by the computer at their side's level.
void DriveByComputer(const DuelSetup& setup) {
  GameCtrl* game = GameCtrl::I();
  if (!game) return;
  for (const char* side : {"P1", "P2"}) {
    TeamVO* team = game->GetTeam(side);
    FighterMain* leader = team ? team->Leader() : nullptr;
    FighterControl* control = leader ? leader->GetFighterControl() : nullptr;
    if (!control) continue;
    const int level = side == std::string_view("P1") ? setup.p1Level : setup.p2Level;
    // Runs every frame but acts only on a leader still on keys or at another level, so one already
    // set is left alone and a new leader is taken over on the next frame.
    if (control->isPlayer || control->AILevel() != level) control->SetComputerPlayer(level);
  }
}

// The match controller says so in its log when a match is over, with a winner or drawn.
constexpr std::string_view kGameOverLine = "游戏结束";

}  // namespace

std::string OpenToMainMenu(LabGame& game) {
  std::string error = game.Open();
  return error.empty() ? ToMainMenu(game) : error;
}

std::string ToMainMenu(LabGame& game) {
  // Polled before each frame, so the start button is pressed again for as long as a StartState
  // exists. The scene's name alone is not enough: the save must be loaded and the load state over
  // as well.
  bool menu = game.RunUntil(
      [] {
        if (auto* start = Runtime::Get().FindObjectOfType<StartState>()) start->GoMainMenu();
        GlobalData* data = GlobalData::I();
        return data && data->isLoaded() && SceneManager::activeSceneName() == "MainMenu" && !data->IsLoadState;
      },
      kBootTimeout);
  return menu ? "" : "the main menu did not come";
}

// Keeps a reference to the setup, not a copy, so the caller's DuelSetup must outlive the driver.
// The listener goes in before the fight is loaded, so no line of the match can be missed.
DuelDriver::DuelDriver(const DuelSetup& setup) : setup_(setup) {
  listener_ = Log::AddListener([this](LogLevel level, std::string_view line) {
    // A match at position 0 makes this a prefix test, so whatever follows the words does not
    // matter. Once set, over_ stays set.
    if (level == LogLevel::Info && line.rfind(kGameOverLine, 0) == 0) over_ = true;
  });
  Select(*GlobalData::I(), setup);
  MainGame::LoadFightAgainst(setup.p1.size() > 1 ? kModeTeamVsCpu : kModeSingleVsCpu);
}

// The listener captures this, so it must not outlive the driver.
DuelDriver::~DuelDriver() { Log::RemoveListener(listener_); }

std::string DuelDriver::runState() const {
  GameCtrl* fight = GameCtrl::I();
  return fight && fight->runData ? fight->runData->runState() : "";
}

bool DuelDriver::Frame() {
  // The arena asked for is the fight's map before the first round makes one.
  if (GameCtrl* fight = GameCtrl::I(); fight && !setup_.map.empty() && fight->runData && !fight->map)
    fight->runData->defaultMapid = setup_.map;
  DriveByComputer(setup_);
  // A round is over when the run state turns to "End".
  const std::string state = runState();
  // Counts the change into "End", not the frames spent there: End, End, another state, End makes
  // two rounds.
  if (state == FightRunData::kEnd && lastState_ != state) ++rounds_;
  lastState_ = state;
  return over_;
}

std::string ParseDuel(const LabOptions& options, DuelSetup& out) {
  if (options.args.size() != 2) return "needs two sides: P1 P2 (role ids, three with commas for a team)";
  out.p1 = Split(options.args[0]);
  out.p2 = Split(options.args[1]);
  // Either side with more than one role makes it a team match, so three roles against one is
  // refused by the size check below.
  const bool team = out.p1.size() > 1 || out.p2.size() > 1;
  for (auto* side : {&out.p1, &out.p2}) {
    if (team && side->size() != kTeamSize) return fmt::format("a team brings {} roles", kTeamSize);
    for (const std::string& id : *side)
      if (id.empty()) return "an empty role id";
  }
  if (auto it = options.extra.find("ai"); it != options.extra.end()) {
    char comma = 0;
    std::istringstream in(it->second);
    // The whole text must be used up: "3,5" passes, while "3", "3;5", "3,5x" and "3,6" are
    // refused.
    if (!(in >> out.p1Level >> comma >> out.p2Level) || comma != ',' || !in.eof() || out.p1Level < 0 ||
        out.p1Level > 5 || out.p2Level < 0 || out.p2Level > 5)
      return "--ai takes two levels from 0 to 5: A,B";
  }
  if (auto it = options.extra.find("assists"); it != options.extra.end()) {
    if (it->second != "random") return "--assists takes random";
    out.randomAssists = true;
  }
  if (auto it = options.extra.find("shots"); it != options.extra.end()) out.shots = it->second;
  if (auto it = options.extra.find("map"); it != options.extra.end()) out.map = it->second;
  return "";
}

int RunDuel(const LabOptions& options) {
  DuelSetup setup;
  if (std::string error = ParseDuel(options, setup); !error.empty()) {
    std::fprintf(stderr, "rift-lab duel: %s\n", error.c_str());
    return 2;
  }
  if (!setup.shots.empty()) std::filesystem::create_directories(setup.shots);
  LabGame game(options, !setup.shots.empty());
  if (std::string error = OpenToMainMenu(game); !error.empty()) {
    std::fprintf(stderr, "rift-lab: %s\n", error.c_str());
    return 1;
  }
  // Made before the driver loads the fight, so it is there from the first physics step.
  FightWatch* watch = FightWatch::Create();
  // Warnings of the boot (a fresh data folder has no saves) are not the match's.
  const int bootWarnings = Log::WarningCount();
  DuelDriver duel(setup);
  int shot = 0;
  double next = 0, clock = 0;
  bool over = game.RunUntil(
      [&] {
        // The clock adds one fixed frame length per poll, so the first picture comes at 0 and the
        // next once a second's worth of frames has passed.
        if (!setup.shots.empty() && clock >= next) {
          if (Renderer* renderer = game.host().renderer())
            renderer->SavePng(fmt::format("{}/{:04d}.png", setup.shots, shot++));
          next += 1;
        }
        clock += LabGame::kFrameSeconds;
        return duel.Frame();
      },
      kMatchTimeout);
  if (!over) {
    std::fprintf(stderr, "rift-lab duel: the match did not end within %.0f s\n", kMatchTimeout);
    return 1;
  }
  FightRunData& run = *GameCtrl::I()->runData;
  nlohmann::ordered_json out;
  // A match that ends with no winning team is reported as a draw.
  out["winner"] = run.finalWinnerTeam ? run.finalWinnerTeam->Name : "draw";
  out["rounds"] = duel.rounds();
  out["steps"] = watch->steps();
  out["hits"] = {watch->hits(0), watch->hits(1)};
  out["warnings"] = Log::WarningCount() - bootWarnings;
  // Padded to 16 hex digits, so digests of two runs compare as plain text.
  out["digest"] = fmt::format("{:016x}", watch->digest());
  std::printf("%s\n", out.dump().c_str());
  std::fflush(stdout);
  game.host().Quit();
  return 0;
}

}  // namespace rift::lab
