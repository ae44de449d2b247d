#include "lab_play.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <optional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/media/audio.h"
#include "engine/puppet/puppet_cache.h"
#include "engine/render/renderer.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/ui_query.h"
#include "fighter/fighter_main.h"
#include "foundation/global_data.h"
#include "foundation/web/services_config.h"
#include "foundation/save/json_record.h"
#include "foundation/roles/base_role_data.h"
#include "frontend/main_game.h"
#include "progression/records/trial_tower_data.h"
#include "engine/core/tween.h"
#include "engine/render/material.h"
#include "match/effects/effect_ctrl.h"
#include "match/effects/global_volume.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "match/game_mode.h"
#include "match/hud/fight_faces.h"
#include "match/hud/fighter_ui_ctrler.h"
#include "match/team_vo.h"
#include "progression/abilities/ablity_database.h"
#include "progression/adventure/adventure_data.h"
#include "progression/items/item.h"
#include "lab_game.h"
#include "lab_script.h"
#include "lab_time_server.h"
#include "lab_trace.h"

namespace rift::lab {
namespace {

// On the wall clock, a LAN scenario's runner measures how long a device took in the device's own game clock, which
// holds its timers and waits: SIGUSR1 asks for the clock, and every echo prints it after its text.
std::atomic<bool> g_clockAsked{false};
void AskClock(int) { g_clockAsked = true; }
void PrintClock() {
  std::printf("{\"clock\":%.3f}\n", Runtime::Get().time.unscaledTime);
  std::fflush(stdout);
}

constexpr double kFindTimeout = 20;  // how long click and until wait for what they look for
// On the wall clock what a line waits for is often another device's doing, which a busy machine can hold up for
// a long while: the scenario's own time-out is the limit that matters there.
constexpr double kFindTimeoutRealtime = 120;
// How long await waits for a run state: a fight's set-up waits for its loading, which takes longer on a busy machine.
constexpr double kStateTimeout = 120;
constexpr double kPaintTimeout = 10;  // real seconds a shot waits for the puppets being painted
constexpr int kShotTries = 5;

bool ContainsVisibleText(const std::string& text) {
  for (const std::string& t : UiQuery::VisibleTexts())
    if (t.find(text) != std::string::npos) return true;
  return false;
}

// Whether a press at the control's middle would reach it, and not a cover over it (a wipe, a dialog).
bool Reachable(const UiControlInfo& info) {
  RaycastResult hit = EventSystem::Raycast(info.screenRect.center());
  for (Object* o = hit.object.get(); o; o = o->parent())
    if (o == info.object.get()) return true;
  return false;
}

void PrintJson(const nlohmann::json& j) {
  std::printf("%s\n", j.dump().c_str());
  std::fflush(stdout);
}

// The scene, the time scale, and in a fight its run state, every side's fighters and the emoji shown; outside a
// fight there are none. The hub's names, in capitals, come first.
nlohmann::json StateJson() {
  nlohmann::json fighters = nlohmann::json::array();
  std::string runState;
  if (GameCtrl* game = GameCtrl::I()) {
    if (game->runData) runState = game->runData->runState();
    for (auto& side : game->TeamData)
      for (FighterMain* f : side->GetFighterMains()) {
        FighterData* data = f->GetFighterData();
        fighters.push_back({{"team", side->Name},
                            {"id", data ? data->id : ""},
                            {"x", f->x()},
                            {"y", f->y()},
                            {"z", f->z()},
                            {"hp", f->hp()},
                            {"qi", f->qi()},
                            {"actionState", f->actionState()},
                            {"buffs", f->buffs().size()}});
      }
  }
  // The sides whose emoji bubble shows over the HUD.
  nlohmann::json emoji = nlohmann::json::array();
  if (FighterUICtrler* hud = FighterUICtrler::I())
    for (const char* side : {"P1", "P2"})
      if (FighterUIGroup* group = hud->GetUIGroup(side);
          group && group->GetEmojiUI() && group->GetEmojiUI()->isShowing())
        emoji.push_back(side);
  // The hub's mode number, and in a fight what each side brought into it: its fighters and assists by id, three of
  // each in a team match.
  nlohmann::json out = {{"emoji", emoji},
                        {"scene", SceneManager::activeSceneName()},
                        {"runState", runState},
                        {"timeScale", Runtime::Get().time.timeScale},
                        {"fighters", fighters}};
  if (GlobalData* hub = GlobalData::I()) {
    out["GameMode"] = hub->GameMode;
    if (GameCtrl::I())
      for (const char* side : {"P1", "P2"})
        if (SelectFighterConfig* chosen = hub->GetFightFighterConfig(side))
          out["Teams"][side] = {{"fighters", chosen->fighters},
                                {"skillAssisters", chosen->skillAssisters},
                                {"charAssisters", chosen->charAssisters}};
  }
  return out;
}

// What the mixer plays now: every voice's clip, group and the level it is mixed at.
nlohmann::json SoundsJson() {
  nlohmann::json voices = nlohmann::json::array();
  for (const Audio::PlayingVoice& v : Audio::Playing())
    voices.push_back(
        {{"clip", v.clip}, {"group", v.group == AudioGroup::Music ? "Music" : "Sound"}, {"level", v.level}});
  return voices;
}

constexpr const char* kNotReadYet = "the configuration is not read yet (it is, once the start button was pressed)";

// The persistent hub once it has read the configuration, or null.
GlobalData* ReadHub() {
  GlobalData* hub = GlobalData::I();
  return hub && hub->isLoaded() ? hub : nullptr;
}

// A field of the saved configuration by its name in "save.json", the value given as JSON. The volumes go through
// their setters (named without the leading underscore as well), so whoever follows them hears of the change.
std::string SetConfig(const std::string& field, const std::string& value) {
  GlobalData* hub = ReadHub();
  if (!hub) return kNotReadYet;
  GameConfig& config = *hub->config;
  Json parsed = Json::parse(value, nullptr, false);
  if (parsed.is_discarded()) return "not a JSON value: " + value;
  if (field == "MusicValue" || field == "_MusicValue" || field == "SoundValue" || field == "_SoundValue") {
    if (!parsed.is_number()) return field + " needs a number";
    float volume = parsed.get<float>();
    if (field.find("Music") != std::string::npos)
      config.MusicValue(volume);
    else
      config.SoundValue(volume);
    return {};
  }
  const auto& members = RecordSchema<GameConfig>::Get().members();
  auto it = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.name == field && m.readable; });
  if (it == members.end()) return "no setting " + field + " in the configuration";
  // The member's own reader, which refuses a value of the wrong type (a whole document would keep the default).
  try {
    it->read(config, parsed, JsonWriter::Full);
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

// A field of the configuration in memory, by its name in "save.json", printed as {"FIELD": VALUE}.
std::string PrintConfig(const std::string& field) {
  GlobalData* hub = ReadHub();
  if (!hub) return kNotReadYet;
  const auto& members = RecordSchema<GameConfig>::Get().members();
  auto it = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.name == field && m.write; });
  if (it == members.end()) return "no setting " + field + " in the configuration";
  Json out;
  out[field] = it->write(*hub->config, JsonWriter::Full);
  std::printf("%s\n", out.dump().c_str());
  std::fflush(stdout);
  return {};
}

// Moves the trial tower's climb to a layer, as if the ones below had been won, and saves it: the hub shows it when
// it is opened next, and its start button fights that layer's opponent.
std::string SetTowerLayer(int layer) {
  GlobalData* hub = ReadHub();
  if (!hub) return kNotReadYet;
  TrialTowerData* tower = TrialTowerData::Current();
  if (!tower || tower->difficulty < 0) return "no climb of the trial tower with a difficulty";
  if (layer > tower->layerMax) return "the climb has " + std::to_string(tower->layerMax) + " layers";
  tower->SetLayer(layer);
  tower->reachLayerMax = std::max(tower->reachLayerMax, layer);
  hub->SaveConfig();
  return {};
}

// The tower's difficulties up to `difficulty` count as completed, so that the difficulty after them can be chosen.
std::string SetTowerCompleted(int difficulty) {
  GlobalData* hub = ReadHub();
  if (!hub) return kNotReadYet;
  TrialTowerData* tower = TrialTowerData::Current();
  if (!tower) return "no trial tower record in the configuration";
  if (difficulty > 3) return "the tower has the difficulties 0 to 3";
  tower->difficulty_Completed = difficulty;
  hub->SaveConfig();
  return {};
}

// Gives the adventure run an item, an ability of the catalogue (a copy, as a pick does) or a pending pick.
std::string Grant(const ScriptLine& line) {
  GlobalData* hub = ReadHub();
  if (!hub) return kNotReadYet;
  AdventureData* run = AdventureData::Current();
  if (!run) return "no adventure run in the configuration";
  if (line.text == "pick") {
    run->ablityCtrler.AddGetAblityTime(line.index);
  } else if (line.text == "ablity") {
    AblityDatabase* catalogue = AblityDatabase::I();
    const Ablity* ablity = catalogue ? catalogue->GetAblity(line.index) : nullptr;
    if (!ablity) return "no ability " + std::to_string(line.index) + " in the catalogue";
    run->ablityCtrler.AddAblity(ablity->Copy());
  } else {
    run->inventory.AddItem(line.index, line.points);
  }
  return {};
}

FighterMain* LeaderOf(const std::string& side) {
  GameCtrl* game = GameCtrl::I();
  TeamVO* team = game ? game->GetTeamData(side) : nullptr;
  return team ? team->Leader() : nullptr;
}

// The post-processing's pulses and the screen overlays, each held about a second and a half.
bool ShowScreenEffect(const std::string& what, EffectCtrl& fx) {
  GlobalVolume* volume = GlobalVolume::I();
  if (what == "gray") {
    fx.SetScreenGray(1.5f, 0.2f);
  } else if (what == "invert") {
    fx.SetScreenInvert(1.5f, 0.1f);
  } else if (what == "blur") {
    fx.SetScreenBlur(1.5f, 0.3f);
  } else if (what == "shine") {
    if (Material* m = fx.GetScreenShine()) {
      // Dark focus lines, as a cinematic move draws them, taken away again after a while.
      m->SetColor("_Color1", {0, 0, 0, 1});
      m->SetColor("_Color2", {0, 0, 0, 1});
      m->SetVector("_Range", {0, 0.1f, 0, 0});
      m->SetFloat("_Speed", 5);
      m->SetFloat("_IsPolar", 1);
      m->SetVector("_Tiling", {1, 2, 0, 0});
      Tween::NewSequence(&fx).AppendInterval(1.5f).AppendCallback([m] { m->SetVector("_Range", {0, 0, 0, 0}); });
    }
  } else if (!volume) {
    return false;
  } else if (what == "chromatic") {
    volume->SetChromaticAberration(1.5f, 0.2f);
  } else if (what == "grain") {
    volume->SetFilm(1.5f, 0.2f);
  } else if (what == "lift") {
    volume->SetLift({0, 0, 0, -0.25f}, 1.5f, 0.2f);
  } else if (what == "gamma") {
    volume->SetGamma({0.35f, 0.15f, -0.2f, 0}, 1.5f, 0.2f);
  } else if (what == "motionblur") {
    volume->EnableMotionBlue(true);
    fx.StartScreenShake(1.5f, 0.4f, 0.2f);
  } else {
    return false;
  }
  return true;
}

// A fight effect shown on a side's leader by name, to look at or to play through.
// The result screen of a challenge mode over the running fight, as the mode's own fight ends with it: the waves
// cleared, the adventure's stage and rewards, the tower's floor.
std::string ShowSettle(const std::string& what, const std::string& winner) {
  FighterUICtrler* hud = FighterUICtrler::I();
  if (!hud) return "no fight interface here";
  const int index = winner == "P1" ? 0 : 1;
  if (what == "wave") {
    hud->CreatFightWaveSettle(index, 12);
  } else if (what == "adventure") {
    std::vector<std::shared_ptr<Item>> rewards;
    for (auto [name, count, quality] : {std::tuple{"银币碎片", 35, 1}, std::tuple{"经验", 120, 0}}) {
      auto item = std::make_shared<Item>();
      item->name = name;
      item->stack = count;
      item->quality = quality;
      rewards.push_back(std::move(item));
    }
    hud->CreatFightAdvSettle(index, std::move(rewards));
  } else if (what == "trial") {
    hud->CreatFightTrialSettle(index, 7);
  } else {
    return "unknown result screen " + what + " (wave, adventure, trial)";
  }
  return {};
}

std::string ShowEffect(const std::string& what, FighterMain* f) {
  EffectCtrl* fx = EffectCtrl::I();
  if (!fx) return "no effect service here";
  if (what == "dust") {
    fx->TouchFloor(f);
  } else if (what == "dash") {
    fx->AddDashEffect(f);
  } else if (what == "guard") {
    fx->AddDefenseEffect(f);
  } else if (what == "assistskill") {
    fx->AddReleaseAssSkill(f);
  } else if (what == "assistchar") {
    fx->AddReleaseAssChar(f);
  } else if (what == "ghost") {
    fx->StartGhostShadow(f, 1, 0.1f, 0.5f);
  } else if (what == "shake") {
    fx->StartScreenShake(0.4f, 0.3f, 0.3f);
  } else if (what == "mapshake") {
    fx->StartMapShake(0.6f, 0.08f);
  } else if (what == "finality") {
    fx->StartSequence(fx->CreatAoyiFinality());
  } else if (what == "defeat") {
    fx->CreatDefeatBackGround();
  } else if (!ShowScreenEffect(what, *fx)) {
    return "unknown effect " + what +
           " (dust, dash, guard, assistskill, assistchar, ghost, shake, mapshake, finality, defeat, gray, invert, "
           "blur, shine, chromatic, grain, lift, gamma, motionblur)";
  }
  return {};
}

class Player {
 public:
  explicit Player(LabGame& game) : game_(game) {}

  // Returns an error message, or "" when the line was carried out.
  std::string Run(const ScriptLine& line) {
    Input& input = Input::Get();
    switch (line.kind) {
      case ScriptLine::Kind::Click: {
        UiControlInfo info;
        if (!game_.RunUntil([&] { return UiQuery::FindControl(line.text, info) && Reachable(info); }, FindTimeout()))
          return "no visible control that can be pressed shows " + line.text;
        glm::vec2 at = info.windowCenter();
        input.InjectMouseMove(at);
        game_.RunFor(LabGame::kFrameSeconds);
        input.InjectMouseButton(0, true, at);
        game_.RunFor(LabGame::kFrameSeconds);
        input.InjectMouseButton(0, false, at);
        game_.RunFor(LabGame::kFrameSeconds);
        return {};
      }
      case ScriptLine::Kind::Tap:
      case ScriptLine::Kind::Down:
      case ScriptLine::Kind::Up: {
        auto code = KeyCodeFromName(line.text);
        if (!code) return "unknown key " + line.text;
        if (line.kind != ScriptLine::Kind::Up) input.InjectKey(*code, true);
        if (line.kind == ScriptLine::Kind::Tap) {
          game_.RunFor(LabGame::kFrameSeconds);
          input.InjectKey(*code, false);
        }
        if (line.kind == ScriptLine::Kind::Up) input.InjectKey(*code, false);
        game_.RunFor(LabGame::kFrameSeconds);
        return {};
      }
      case ScriptLine::Kind::Touch: {
        PointerPhase phase = line.text == "down" ? PointerPhase::Down
                             : line.text == "up" ? PointerPhase::Up
                                                 : PointerPhase::Move;
        input.InjectTouch(line.touchId, phase, {line.x, line.y});
        game_.RunFor(LabGame::kFrameSeconds);
        return {};
      }
      case ScriptLine::Kind::Mouse: {
        glm::vec2 window = glm::vec2(input.windowSize()) * glm::vec2(line.x, line.y) / Input::kDesignSize;
        input.InjectMouseMove(window);
        if (line.text != "move") input.InjectMouseButton(0, line.text == "down", window);
        game_.RunFor(LabGame::kFrameSeconds);
        return {};
      }
      case ScriptLine::Kind::Platform: {
        GlobalData* hub = GlobalData::I();
        if (!hub) return "no global data hub yet";
        hub->platformType = line.index;
        return {};
      }
      case ScriptLine::Kind::Type:
        input.InjectText(line.text);
        game_.RunFor(LabGame::kFrameSeconds);
        return {};
      case ScriptLine::Kind::Wait:
        game_.RunFor(line.seconds);
        return {};
      case ScriptLine::Kind::Until:
        if (!game_.RunUntil([&] { return ContainsVisibleText(line.text); }, FindTimeout()))
          return "no visible text contains " + line.text;
        return {};
      case ScriptLine::Kind::Await:
        if (!game_.RunUntil(
                [&] {
                  GameCtrl* fight = GameCtrl::I();
                  return fight && fight->runData && fight->runData->runState() == line.text;
                },
                kStateTimeout))
          return "the fight's run state never became " + line.text;
        return {};
      case ScriptLine::Kind::Field: {
        UiControlInfo info;
        InputField* field = nullptr;
        if (!game_.RunUntil(
                [&] {
                  field = UiQuery::FindControl(line.text, info) && info.object ? info.object->GetComponent<InputField>()
                                                                               : nullptr;
                  return field != nullptr;
                },
                FindTimeout()))
          return "no visible text field is named " + line.text;
        field->SetText(line.value);
        game_.RunFor(LabGame::kFrameSeconds);
        return {};
      }
      case ScriptLine::Kind::Today: {
        if (std::string error = timeServer_.Serve(line.text); !error.empty()) return error;
        ServicesConfig services = ServicesConfig::Current();
        services.timeServer = "127.0.0.1:" + std::to_string(timeServer_.port());
        ServicesConfig::Set(std::move(services));
        return {};
      }
      case ScriptLine::Kind::Echo:
        std::printf("%s\n", line.text.c_str());
        std::fflush(stdout);
        if (game_.realtime()) PrintClock();
        return {};
      case ScriptLine::Kind::Texts:
        PrintJson(UiQuery::VisibleTexts());
        return {};
      case ScriptLine::Kind::State:
        PrintJson(StateJson());
        return {};
      case ScriptLine::Kind::Sounds:
        PrintJson(SoundsJson());
        return {};
      case ScriptLine::Kind::Set:
        return SetConfig(line.text, line.value);
      case ScriptLine::Kind::Config:
        return PrintConfig(line.text);
      case ScriptLine::Kind::Repeat:
      case ScriptLine::Kind::End:
        return {};  // the script's loop runs them
      case ScriptLine::Kind::Grant:
        return Grant(line);
      case ScriptLine::Kind::Tower:
        return line.text == "layer" ? SetTowerLayer(line.index) : SetTowerCompleted(line.index);
      case ScriptLine::Kind::Hp: {
        // The waves' enemies come and fall one by one: every one standing takes the points, and between two of
        // them there is nobody to set.
        GameCtrl* game = GameCtrl::I();
        TeamVO* team = game ? game->GetTeamData(line.side) : nullptr;
        if (team && GameMode::IsChallengeMode() && line.side == "P2") {
          for (FighterMain* enemy : team->GetFighterMains())
            if (enemy && !enemy->isDie() && enemy->hp() > 0) enemy->SetHp(line.points);
          game_.RunFor(LabGame::kFrameSeconds);
          return {};
        }
        FighterMain* f = LeaderOf(line.side);
        if (!f) return "no leader of " + line.side + " in a fight";
        f->SetHp(line.points);
        game_.RunFor(LabGame::kFrameSeconds);
        return {};
      }
      case ScriptLine::Kind::Buff:
      case ScriptLine::Kind::Effect: {
        FighterMain* f = LeaderOf(line.side);
        if (!f) return "no leader of " + line.side + " in a fight";
        if (line.kind == ScriptLine::Kind::Effect) return ShowEffect(line.text, f);
        EffectCtrl* fx = EffectCtrl::I();
        if (!fx || !fx->ApplyBuff(line.index, f, line.power, line.seconds))
          return "no buff " + std::to_string(line.index);
        game_.RunFor(LabGame::kFrameSeconds);
        return {};
      }
      case ScriptLine::Kind::Select:
        MainGame::LoadSelect(line.index);
        game_.RunFor(LabGame::kFrameSeconds);
        return {};
      case ScriptLine::Kind::Settle: {
        if (std::string error = ShowSettle(line.text, line.side); !error.empty()) return error;
        game_.RunFor(LabGame::kFrameSeconds);
        return {};
      }
      case ScriptLine::Kind::Open: {
        auto made = Resources::Load<Template>(line.text);
        if (!made || !made->root) return "no template " + line.text;
        Object* canvas = Runtime::Get().FindObject("Canvas");
        if (!canvas) return "no object named Canvas in this scene";
        made->Instantiate(canvas);
        game_.RunFor(LabGame::kFrameSeconds);
        return {};
      }
      case ScriptLine::Kind::Shot: {
        Renderer* renderer = game_.host().renderer();
        if (!renderer || !renderer->drawing()) return "nothing is drawn in this run";
        renderer->present = false;
        // Puppets paint on worker threads; wait for what is queued so the picture shows no stand-in, and draw
        // again while a frame of the drawing asked for a pose that was not painted yet.
        for (int tries = 0; tries < kShotTries; ++tries) {
          puppet::PuppetCache::Shared().Finish(kPaintTimeout);
          game_.RunFor(LabGame::kFrameSeconds);
          if (puppet::PuppetCache::Shared().pending() == 0) break;
        }
        bool saved = renderer->SavePng(line.text);
        renderer->present = true;
        return saved ? "" : "cannot write " + line.text;
      }
    }
    return "unknown command";
  }

 private:
  double FindTimeout() const { return game_.realtime() ? kFindTimeoutRealtime : kFindTimeout; }
  LabGame& game_;
  LabTimeServer timeServer_;
};

}  // namespace

int RunPlay(const LabOptions& options) {
  if (options.args.empty()) {
    std::fprintf(stderr, "rift-lab play: which script?\n");
    return 2;
  }
  std::ifstream in(options.args[0]);
  if (!in) {
    std::fprintf(stderr, "rift-lab play: cannot read %s\n", options.args[0].c_str());
    return 2;
  }
  auto read = [](const std::string& path) -> std::optional<std::string> {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  };
  std::stringstream source;
  source << in.rdbuf();
  ParsedScript script = ParseScript(source.str(), options.args[0], read);
  for (auto& e : script.errors) std::fprintf(stderr, "%s: %s\n", options.args[0].c_str(), e.c_str());
  if (!script.errors.empty()) return 2;

  // `--headless`: nothing is drawn, so a script without shots runs many times faster.
  LabGame game(options, options.extra.count("headless") == 0);
  if (std::string error = game.Open(); !error.empty()) {
    std::fprintf(stderr, "rift-lab: %s\n", error.c_str());
    return 1;
  }
  // `--trace-steps FILE`: the fighters at every host step of a LAN match, for comparing devices.
  StepTrace trace;
  if (auto it = options.extra.find("trace-steps"); it != options.extra.end())
    if (std::string error = trace.Open(it->second, game); !error.empty()) {
      std::fprintf(stderr, "rift-lab play: %s\n", error.c_str());
      return 2;
    }
  if (game.realtime()) {
    std::signal(SIGUSR1, AskClock);
    game.afterFrame = [traced = std::move(game.afterFrame)] {
      if (traced) traced();
      if (g_clockAsked.exchange(false)) PrintClock();
    };
  }
  // `--set FIELD=VALUE,...`: the same script with other settings, given once the configuration has been read.
  std::vector<std::pair<std::string, std::string>> settings;
  if (auto it = options.extra.find("set"); it != options.extra.end()) {
    std::stringstream list(it->second);
    for (std::string item; std::getline(list, item, ',');) {
      size_t eq = item.find('=');
      if (eq == std::string::npos) {
        std::fprintf(stderr, "rift-lab play: --set needs FIELD=VALUE, not %s\n", item.c_str());
        return 2;
      }
      settings.emplace_back(item.substr(0, eq), item.substr(eq + 1));
    }
  }
  auto applySettings = [&]() -> std::string {
    GlobalData* hub = GlobalData::I();
    if (settings.empty() || !hub || !hub->isLoaded()) return {};
    for (auto& [field, value] : settings)
      if (std::string error = SetConfig(field, value); !error.empty()) return "--set " + field + ": " + error;
    settings.clear();
    return {};
  };
  Player player(game);
  int status = 0;
  std::vector<int> passes(script.lines.size(), 0);  // of each repeat, those done
  for (size_t at = 0; at < script.lines.size(); ++at) {
    const ScriptLine& line = script.lines[at];
    std::string error = applySettings();
    if (error.empty() && line.kind == ScriptLine::Kind::Repeat) {
      passes[at] = 0;
      if (!line.text.empty() && ContainsVisibleText(line.text)) at = line.partner;
    } else if (error.empty() && line.kind == ScriptLine::Kind::End) {
      const ScriptLine& repeat = script.lines[line.partner];
      const bool done = !repeat.text.empty() && ContainsVisibleText(repeat.text);
      if (!done && ++passes[line.partner] < repeat.index)
        at = line.partner;
      else if (!done && !repeat.text.empty())
        error = "no visible text contains " + repeat.text + " after " + std::to_string(repeat.index) + " rounds";
    } else if (error.empty()) {
      error = player.Run(line);
    }
    if (!error.empty()) {
      // A line of an included script also names its own place.
      std::fprintf(stderr, "%s:%d: %s%s\n", options.args[0].c_str(), line.lineNumber,
                   line.from.empty() ? "" : ("(" + line.from + ") ").c_str(), error.c_str());
      status = 1;
      break;
    }
  }
  // The script's end quits as when the window is closed.
  game.host().Quit();
  return status;
}

}  // namespace rift::lab
