#include "lab_bench.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "control/input/fighter_control.h"
#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/puppet/puppet_frames.h"
#include "engine/puppet/puppet_sprite.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/global_data.h"
#include "foundation/roles/fighter_package.h"
#include "frontend/main_game.h"
#include "frontend/start_state.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "match/team_vo.h"
#include "match/waves/wave_ctrl.h"
#include "lab_duel.h"
#include "lab_game.h"
#include "lab_moves.h"

namespace rift::lab {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBenchLevel = 5;
constexpr int kDrawnFrames = 1800;  // 30 s of fight drawn at 60 frames a second
constexpr double kTimeout = 900;
constexpr int kRepeatedMatches = 20;
constexpr int kHeavyFrames = 900;  // frames of the heaviest moment, over as many ultimates as that takes

double MsSince(Clock::time_point from) {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// The processor time this process has used so far, on all of its threads (the CPU rasteriser's included), in ms.
double ProcessCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000 + double(t.tv_usec) / 1000; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The processor time the host has taken from this virtual machine so far, summed over its processors, in ms; 0
// where the system does not tell. Frame times measured while it grows say more of the machine than of the game.
double MachineStolenMs() {
  std::ifstream stat("/proc/stat");
  std::string cpu;
  long long fields[8] = {};
  if (!(stat >> cpu) || cpu != "cpu") return 0;
  for (long long& field : fields)
    if (!(stat >> field)) return 0;
  const long ticks = sysconf(_SC_CLK_TCK);
  return ticks > 0 ? double(fields[7]) * 1000.0 / double(ticks) : 0;  // the eighth: steal
}

// How many frames to draw: --frames N, or `otherwise`.
int DrawnFrames(const LabOptions& options, int otherwise) {
  auto it = options.extra.find("frames");
  if (it == options.extra.end()) return otherwise;
  try {
    return std::max(1, std::stoi(it->second));
  } catch (const std::exception&) {
    return otherwise;
  }
}

// The frames drawn through it, each with the GPU finished: their times, the processor time of all threads (the CPU
// rasteriser's included) and the draw calls, and how much of the machine the host held meanwhile. Frames run
// between them (a set-up) are not counted.
class FrameMeter {
 public:
  explicit FrameMeter(Renderer& renderer) : renderer_(renderer) {}
  // Runs one frame with `frame`, which is false when the game could not run it.
  bool Frame(const std::function<bool()>& frame) {
    const double stolen = MachineStolenMs(), cpu = ProcessCpuMs();
    const auto t = Clock::now();
    if (!frame()) return false;
    renderer_.Finish();
    const double ms = MsSince(t);
    frames_.push_back(ms);
    cpuMs_ += ProcessCpuMs() - cpu;
    stolenMs_ += MachineStolenMs() - stolen;
    wallMs_ += ms;
    drawCalls_ += renderer_.stats().drawCalls;
    return true;
  }
  size_t frames() const { return frames_.size(); }
  nlohmann::ordered_json Summary() const {
    std::vector<double> sorted = frames_;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double q) { return sorted[std::min(sorted.size() - 1, size_t(q * double(sorted.size())))]; };
    const double n = double(sorted.size());
    return {{"frameMsMedian", at(0.5)},
            {"frameMsP99", at(0.99)},
            {"cpuMsPerFrame", cpuMs_ / n},
            {"drawCallsPerFrame", double(drawCalls_) / n},
            {"drawnFrames", sorted.size()},
            // How many of the machine's processors the host held on average while the frames were drawn.
            {"stolenCpus", stolenMs_ / std::max(wallMs_, 1.0)}};
  }

 private:
  Renderer& renderer_;
  std::vector<double> frames_;
  double cpuMs_ = 0, stolenMs_ = 0, wallMs_ = 0;
  long drawCalls_ = 0;
};

// --glow off draws the fight without the glow, as the setting does; --motion-blur on adds the motion blur.
void ApplyEffectOptions(const LabOptions& options) {
  GameConfig* config = GlobalData::Config();
  if (!config) return;
  if (auto it = options.extra.find("glow"); it != options.extra.end()) config->isEnableBloom = it->second != "off";
  if (auto it = options.extra.find("motion-blur"); it != options.extra.end())
    config->isEnableMotionBlur = it->second == "on";
}

// The first two fighters of the catalogue, or the first one twice, in the forest unless --map names an arena;
// --fighters A,B names the two (a wave enemy's id among them).
bool BenchSetup(const LabOptions& options, DuelSetup& setup) {
  auto map = options.extra.find("map");
  setup.map = map != options.extra.end() ? map->second : "ShuLin";
  FighterPackage* package = FighterPackage::I();
  std::vector<std::string> ids;
  if (auto named = options.extra.find("fighters"); named != options.extra.end()) {
    std::stringstream in(named->second);
    for (std::string id; std::getline(in, id, ',');) ids.push_back(id);
  } else if (package)
    for (const Ref<Object>& entry : package->Fighter)
      if (auto* data = entry ? entry->GetComponent<BaseRoleData>() : nullptr) ids.push_back(data->id);
  if (ids.empty()) return false;
  setup.p1 = {ids[0]};
  setup.p2 = {ids.size() > 1 ? ids[1] : ids[0]};
  setup.p1Level = setup.p2Level = kBenchLevel;
  return true;
}

// Some drawn fighter shows a stand-in: the picture of its current frame is not painted yet.
bool ShowsStandIn() {
  for (PuppetSprite* drawn : Runtime::Get().FindObjectsOfType<PuppetSprite>()) {
    auto* animator = drawn->object().GetComponent<Animator>();
    puppet::PuppetFrames* frames = drawn->frames();
    if (animator && frames && animator->currentSprite() && !frames->cache().IsReady(animator->currentSprite()))
      return true;
  }
  return false;
}

nlohmann::ordered_json Fail(const std::string& why) { return {{"error", why}}; }

std::vector<std::string> SplitIds(const std::string& text) {
  std::vector<std::string> ids;
  std::stringstream in(text);
  for (std::string id; std::getline(in, id, ',');)
    if (!id.empty()) ids.push_back(id);
  return ids;
}

// A wave fight held at its heaviest: the endless challenge's scene with the enemies of --wave on the field at once,
// each brought in as a wave brings it (painted from the wave's start, on the field a second later), at random points
// of the spawn grid; one that falls is replaced once it has left. The player's fighter (the catalogue's first, or
// --fighters) is driven by the computer and never falls.
class WaveDriver {
 public:
  WaveDriver(std::vector<std::string> enemies, const std::string& player) : enemies_(std::move(enemies)) {
    GlobalData& data = *GlobalData::I();
    data.p1SelectFighter = SelectFighterConfig(1);
    data.p1SelectFighter.fighters = {player};
    data.p1SelectFighter.skillAssisters.clear();
    data.p1SelectFighter.charAssisters.clear();
    data.LoadConfigSelectToFight();
    data.AddLoadPrefabsByFighterConfig("P1");
    MainGame::LoadFightChallenge(kModeEndless);
    onField_.resize(enemies_.size());
  }
  std::string runState() const {
    GameCtrl* fight = GameCtrl::I();
    return fight && fight->runData ? fight->runData->runState() : "";
  }
  // False once the fight is gone.
  bool Frame() {
    GameCtrl* game = GameCtrl::I();
    WaveCtrl* waves = game ? game->waveCtrl.get() : nullptr;
    if (!waves || runState() != FightRunData::kFighting) return runState().empty() ? !started_ : true;
    if (!started_) {
      waves->StartWaves({});  // the endless wave gives way to the bench's own
      WaveCtrl::PaintAhead(enemies_);
      started_ = true;
      spawnFrom_ = Runtime::Get().time.time + kWaveLead;
    }
    if (Runtime::Get().time.time < spawnFrom_) return true;
    TeamVO* side = game->GetTeam("P1");
    if (FighterMain* player = side ? side->Leader() : nullptr) {
      if (FighterControl* control = player->GetFighterControl(); control && control->isPlayer)
        control->SetComputerPlayer(kBenchLevel);
      if (player->hp() < player->hpMax() / 2) player->SetHp(player->hpMax());
    }
    for (size_t i = 0; i < enemies_.size(); ++i) {
      if (onField_[i] || waves->spawnPoints.empty()) continue;
      const glm::vec3 point = waves->spawnPoints[static_cast<size_t>(
          Runtime::Get().random.Range(0, static_cast<int>(waves->spawnPoints.size())))];
      FighterPackage* package = FighterPackage::I();
      Object* role = package ? package->GetFighterPrefab("Fighter", enemies_[i]) : nullptr;
      FighterMain* enemy = role ? game->AddFighter("P2", true, role, false, point, false) : nullptr;
      if (!enemy) return false;
      enemy->DoAppearAction(true);
      if (FighterControl* control = enemy->GetFighterControl()) {
        control->SetAILevel(3);
        control->isAllowControl = true;
      }
      onField_[i] = enemy;
    }
    return true;
  }
  size_t enemies() const { return enemies_.size(); }

 private:
  static constexpr int kModeEndless = 31;
  static constexpr double kWaveLead = 1;  // seconds from a wave's start to its first enemy
  std::vector<std::string> enemies_;
  std::vector<Ref<FighterMain>> onField_;
  bool started_ = false;
  double spawnFrom_ = 0;
};

// Without drawing: the whole match, and the work of loading its fight (the waits of a virtual clock cost nothing).
nlohmann::ordered_json SimulatedHalf(const LabOptions& options) {
  LabGame game(options, false);
  if (std::string error = OpenToMainMenu(game); !error.empty()) return Fail(error);
  DuelSetup setup;
  if (!BenchSetup(options, setup)) return Fail("no fighter");
  const auto start = Clock::now();
  const long firstStep = Runtime::Get().time.stepCount;
  DuelDriver duel(setup);
  double loadMs = -1;
  // From the fight's Ready on, the match's steps alone: the wall clock, and the processor time that the machine's
  // load does not stretch.
  Clock::time_point readyAt;
  double readyCpuMs = 0;
  long readyStep = 0;
  bool over = game.RunUntil(
      [&] {
        if (loadMs < 0 && duel.runState() == "Ready") {
          loadMs = MsSince(start);
          readyAt = Clock::now();
          readyCpuMs = ProcessCpuMs();
          readyStep = Runtime::Get().time.stepCount;
        }
        return duel.Frame();
      },
      kTimeout);
  const long steps = Runtime::Get().time.stepCount - firstStep;
  const double wall = MsSince(start) / 1000;
  if (!over) return Fail("the match did not end");
  const double simulated = double(steps) * TimeState::kStep;
  const double fought = double(Runtime::Get().time.stepCount - readyStep) * TimeState::kStep;
  const double foughtWall = loadMs < 0 ? 0 : MsSince(readyAt) / 1000;
  const double foughtCpu = loadMs < 0 ? 0 : (ProcessCpuMs() - readyCpuMs) / 1000;
  return {{"simTimesRealTime", wall > 0 ? simulated / wall : 0},
          {"fightLoadMs", loadMs},
          {"simTimesRealTimeFighting", foughtWall > 0 ? fought / foughtWall : 0},
          {"simTimesCpuFighting", foughtCpu > 0 ? fought / foughtCpu : 0}};
}

double ResidentMb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Whole matches one after another in one process, without drawing, each left as its result screen leaves it:
// the memory held after the first and after the last.
nlohmann::ordered_json RepeatedHalf(const LabOptions& options) {
  LabGame game(options, false);
  if (std::string error = OpenToMainMenu(game); !error.empty()) return Fail(error);
  DuelSetup setup;
  if (!BenchSetup(options, setup)) return Fail("no fighter");
  double first = 0, last = 0;
  for (int i = 0; i < kRepeatedMatches; ++i) {
    DuelDriver duel(setup);
    if (!game.RunUntil([&] { return duel.Frame(); }, kTimeout)) return Fail("a match did not end");
    // The result screen leaves for the mode's select screen, and its back button for the main menu.
    if (GameCtrl* fight = GameCtrl::I()) fight->QuitGameSense();
    if (!game.RunUntil(
            [] {
              GlobalData* data = GlobalData::I();
              return data && SceneManager::activeSceneName() == "SelectFighter" && !data->IsLoadState;
            },
            kTimeout))
      return Fail("the select screen did not come after a match");
    MainGame::LoadMenu();
    if (std::string error = ToMainMenu(game); !error.empty()) return Fail(error);
    (i == 0 ? first : last) = ResidentMb();
  }
  return {{"matches", kRepeatedMatches}, {"rssAfterFirstMatchMb", first}, {"rssAfterLastMatchMb", last}};
}

// Drawn: the launch to the start screen, then frames of the fight with the GPU finished each time.
nlohmann::ordered_json DrawnHalf(const LabOptions& options, Clock::time_point launch) {
  LabGame game(options, true);
  if (std::string error = game.Open(); !error.empty()) return Fail(error);
  Renderer* renderer = game.host().renderer();
  if (!game.RunUntil([] { return Runtime::Get().FindObjectOfType<StartState>() != nullptr; }, 60) || !renderer)
    return Fail("no start screen");
  game.RunFor(LabGame::kFrameSeconds);
  renderer->Finish();
  const double startMs = MsSince(launch);
  DuelSetup setup;
  if (std::string error = ToMainMenu(game); !error.empty()) return Fail(error);
  ApplyEffectOptions(options);
  if (!BenchSetup(options, setup)) return Fail("no fighter");
  std::unique_ptr<DuelDriver> duel;
  std::unique_ptr<WaveDriver> wave;
  if (auto it = options.extra.find("wave"); it != options.extra.end()) {
    wave = std::make_unique<WaveDriver>(SplitIds(it->second), setup.p1.front());
    if (wave->enemies() == 0) return Fail("--wave names no enemy");
  } else {
    duel = std::make_unique<DuelDriver>(setup);
  }
  // One frame of the fight's driver; false once it is over.
  auto drive = [&] { return wave ? wave->Frame() : !duel->Frame(); };
  auto state = [&] { return wave ? wave->runState() : duel->runState(); };
  if (!game.RunUntil(
          [&] {
            drive();
            return state() == "Fighting";
          },
          kTimeout))
    return Fail("the fight did not start");
  // The wave's enemies come in over a few seconds and are measured once all of them are on the field.
  if (wave) game.RunFor(3);
  FrameMeter meter(*renderer);
  int standIns = 0;
  const int wanted = DrawnFrames(options, kDrawnFrames);
  for (int i = 0; i < wanted; ++i) {
    if (!meter.Frame([&] { return drive() && game.RunFor(LabGame::kFrameSeconds); })) break;
    if (ShowsStandIn()) ++standIns;
  }
  if (meter.frames() == 0) return Fail("no frame was drawn");
  nlohmann::ordered_json out = meter.Summary();
  out["startMs"] = startMs;
  out["standInFrames"] = standIns;
  if (wave) out["enemies"] = wave->enemies();
  return out;
}

// The heaviest moment of a fight, drawn: in the training ground the bench's two fighters (their assists by
// --assists A,B, the catalogue's Byakuya and Ichigo otherwise) face each other a few steps apart; both call their
// assist and, with the assists on the field, the first lets go his ultimate (its cut-in, its effects and the hits of
// its combo landing on the other). Measured from the calls until he stands again, over and over until the frames
// are drawn; the set-up between two of them is not measured.
nlohmann::ordered_json HeavyHalf(const LabOptions& options) {
  constexpr int kModeTraining = 40;
  constexpr float kUltimateQi = 400;
  constexpr float kDistance = 3;
  constexpr double kAssistLead = 0.4;  // from the calls to the ultimate: the assists are on the field by then
  constexpr double kMostSeconds = 10;  // of one ultimate, until he stands again
  LabGame game(options, true);
  if (std::string error = OpenToMainMenu(game); !error.empty()) return Fail(error);
  Renderer* renderer = game.host().renderer();
  if (!renderer) return Fail("no renderer");
  ApplyEffectOptions(options);
  DuelSetup setup;
  if (!BenchSetup(options, setup)) return Fail("no fighter");
  std::vector<std::string> assists = {"Byakuya", "Ichigo"};
  if (auto it = options.extra.find("assists"); it != options.extra.end()) assists = SplitIds(it->second);
  if (assists.size() != 2) return Fail("--assists names two assist characters");
  GlobalData& data = *GlobalData::I();
  for (int side = 0; side < 2; ++side) {
    SelectFighterConfig& config = side == 0 ? data.p1SelectFighter : data.p2SelectFighter;
    config = SelectFighterConfig(1);
    config.fighters = {side == 0 ? setup.p1.front() : setup.p2.front()};
    config.skillAssisters.clear();
    config.charAssisters = {assists[static_cast<size_t>(side)]};
  }
  data.LoadConfigSelectToFight();
  data.AddLoadPrefabsByFighterConfig("P1");
  data.AddLoadPrefabsByFighterConfig("P2");
  MainGame::LoadFightAgainst(kModeTraining);
  if (!game.RunUntil(
          [] {
            GameCtrl* fight = GameCtrl::I();
            return fight && fight->runData && fight->runData->IsFighting() && Leader("P1") && Leader("P2");
          },
          kTimeout))
    return Fail("the training fight did not start");
  FighterMain* p1 = Leader("P1");
  FighterMain* p2 = Leader("P2");
  const glm::vec3 centre = (p1->GetPos() + p2->GetPos()) * 0.5f;
  FrameMeter meter(*renderer);
  const int wanted = DrawnFrames(options, kHeavyFrames);
  int ultimates = 0;
  // --shots DIR: a picture every half second of the measured frames, to see what is measured.
  std::string shots;
  if (auto it = options.extra.find("shots"); it != options.extra.end()) shots = it->second;
  if (!shots.empty()) std::filesystem::create_directories(shots);
  auto frame = [&] {
    if (!shots.empty() && meter.frames() % 30 == 0)
      renderer->SavePng(shots + "/" + std::to_string(meter.frames() / 30) + ".png");
    return game.RunFor(LabGame::kFrameSeconds);
  };
  // A key held for one physics step, the frames measured.
  auto tap = [&](std::initializer_list<std::pair<FighterMain*, const char*>> keys) {
    for (auto [fighter, slot] : keys) Press(fighter, slot, true);
    const long until = Runtime::Get().time.stepCount + 1;
    bool ran = true;
    while (ran && Runtime::Get().time.stepCount < until) ran = meter.Frame(frame);
    for (auto [fighter, slot] : keys) Press(fighter, slot, false);
    return ran;
  };
  while (static_cast<int>(meter.frames()) < wanted) {
    p1 = Leader("P1");
    p2 = Leader("P2");
    if (!p1 || !p2) return Fail("a fighter left the training ground");
    for (FighterMain* f : {p1, p2}) {
      f->SetHp(f->hpMax());
      f->AddQi(-f->qi());
      if (FighterMainCtrler* ctrler = f->Main_Ctrler()) ctrler->Action.ClearCD();
    }
    p1->AddQi(kUltimateQi);
    p1->SetPos(centre.x - kDistance / 2, 0, centre.z);
    p2->SetPos(centre.x + kDistance / 2, 0, centre.z);
    p1->SetDirect(1);
    p2->SetDirect(-1);
    // Both stand idle, open to hits, and what the last ultimate threw has gone.
    if (!game.RunUntil([&] { return p1->IsIdle() && p2->IsIdle() && p2->IsAllowBehit(); }, kMostSeconds))
      return Fail("the fighters did not stand idle between two ultimates");
    game.RunFor(0.5);
    if (!tap({{p1, "assistChar"}, {p2, "assistChar"}})) break;
    for (double t = 0; t < kAssistLead; t += LabGame::kFrameSeconds) meter.Frame(frame);
    const float qi = p1->qi();
    if (!tap({{p1, "skill4"}})) break;
    // The ultimate took its qi, or it never started.
    if (ultimates == 0 && p1->qi() >= qi) {
      for (int i = 0; i < 30 && p1->qi() >= qi; ++i) meter.Frame(frame);
      if (p1->qi() >= qi) return Fail("the ultimate did not start");
    }
    ++ultimates;
    for (double t = 0; t < kMostSeconds && !(t > 0.5 && p1->IsIdle()); t += LabGame::kFrameSeconds)
      if (!meter.Frame(frame)) break;
  }
  if (meter.frames() == 0) return Fail("no frame was drawn");
  nlohmann::ordered_json out = meter.Summary();
  out["ultimates"] = ultimates;
  return out;
}

// Runs this program again for one half and reads the JSON line it prints.
nlohmann::ordered_json Child(const LabOptions& options, const char* half) {
  std::string command = std::filesystem::read_symlink("/proc/self/exe").string() + " bench --half " + half +
                        " --seed " + std::to_string(options.seed);
  for (const char* passed : {"map", "frames", "fighters", "wave", "assets", "size", "glow", "motion-blur", "assists"})
    if (auto it = options.extra.find(passed); it != options.extra.end())
      command += std::string(" --") + passed + " " + it->second;
  command += " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return Fail("cannot start a child");
  std::string out;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  pclose(pipe);
  return nlohmann::ordered_json::parse(out, nullptr, false);
}

}  // namespace

int RunBench(const LabOptions& options) {
  const auto launch = Clock::now();
  if (auto it = options.extra.find("half"); it != options.extra.end()) {
    nlohmann::ordered_json part = it->second == "sim"       ? SimulatedHalf(options)
                                  : it->second == "matches" ? RepeatedHalf(options)
                                  : it->second == "heavy"   ? HeavyHalf(options)
                                                            : DrawnHalf(options, launch);
    if (!part.contains("error")) {
      // This half's own peak, so that the whole bench's peak can be told apart by half.
      rusage self{};
      getrusage(RUSAGE_SELF, &self);
      part["peakRssMb"] = double(self.ru_maxrss) / 1024;
    }
    std::printf("%s\n", part.dump().c_str());
    return part.contains("error") ? 1 : 0;
  }
  // A wave fight has no match to simulate to its end or to repeat: only its drawn frames are measured.
  if (options.extra.count("wave")) {
    nlohmann::ordered_json drawn = Child(options, "draw");
    if (drawn.is_discarded() || drawn.contains("error")) {
      std::fprintf(stderr, "rift-lab bench: %s\n",
                   drawn.is_discarded() ? "a half printed nothing" : drawn.dump().c_str());
      return 1;
    }
    std::printf("%s\n", drawn.dump().c_str());
    return 0;
  }
  nlohmann::ordered_json sim = Child(options, "sim"), drawn = Child(options, "draw"), heavy = Child(options, "heavy"),
                         repeated = Child(options, "matches");
  for (auto* part : {&sim, &drawn, &heavy, &repeated})
    if (part->is_discarded() || part->contains("error")) {
      std::fprintf(stderr, "rift-lab bench: %s\n",
                   part->is_discarded() ? "a half printed nothing" : part->dump().c_str());
      return 1;
    }
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  nlohmann::ordered_json out;
  out["simTimesRealTime"] = sim["simTimesRealTime"];
  out["frameMsMedian"] = drawn["frameMsMedian"];
  out["frameMsP99"] = drawn["frameMsP99"];
  // Processor time per drawn frame over all threads: steadier than the wall clock on a busy machine.
  out["cpuMsPerFrame"] = drawn["cpuMsPerFrame"];
  out["startMs"] = drawn["startMs"];
  out["fightLoadMs"] = sim["fightLoadMs"];
  out["peakRssMb"] = double(usage.ru_maxrss) / 1024;
  out["peakRssMbByHalf"] = {{"sim", sim["peakRssMb"]},
                            {"draw", drawn["peakRssMb"]},
                            {"heavy", heavy["peakRssMb"]},
                            {"matches", repeated["peakRssMb"]}};
  out["drawCallsPerFrame"] = drawn["drawCallsPerFrame"];
  out["drawnFrames"] = drawn["drawnFrames"];
  out["standInFrames"] = drawn["standInFrames"];
  out["stolenCpus"] = drawn["stolenCpus"];
  // The heaviest moment beside the ordinary exchange: an ultimate against the other with both assists on the field.
  out["heavyFrameMsMedian"] = heavy["frameMsMedian"];
  out["heavyFrameMsP99"] = heavy["frameMsP99"];
  out["heavyCpuMsPerFrame"] = heavy["cpuMsPerFrame"];
  out["heavyDrawCallsPerFrame"] = heavy["drawCallsPerFrame"];
  out["heavyFrames"] = heavy["drawnFrames"];
  // Memory still held after the last of twenty matches, against after the first.
  out["rssGrowthMb"] = repeated["rssAfterLastMatchMb"].get<double>() - repeated["rssAfterFirstMatchMb"].get<double>();
  out["rssAfterFirstMatchMb"] = repeated["rssAfterFirstMatchMb"];
  std::printf("%s\n", out.dump().c_str());
  return 0;
}

}  // namespace rift::lab
