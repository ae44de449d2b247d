#include "lab_call.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "control/input/fighter_control.h"
#include "engine/core/runtime.h"
#include "engine/media/audio_source.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/fighter_main.h"
#include "foundation/global_data.h"
#include "frontend/main_game.h"
#include "lab_duel.h"
#include "lab_game.h"
#include "lab_moves.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "match/sound/sound_ctrl.h"
#include "match/team_vo.h"

namespace rift::lab {
namespace {

constexpr int kModeSingleVsPeople = 10;  // both sides on keys: nobody presses the second side's
constexpr double kFightTimeout = 180;    // game seconds until a round fights (loading runs on workers)
constexpr double kComeOnTimeout = 3;     // from the key until the assist's body is on the field
constexpr double kEndTimeout = 180;      // from the fall until the next round fights

bool Fighting() {
  GameCtrl* fight = GameCtrl::I();
  return fight && fight->runData && fight->runData->IsFighting() && Leader("P1") && Leader("P2");
}

// An assist of the first side, or what one spawned, is on the field.
bool AssistOnField() {
  GameCtrl* game = GameCtrl::I();
  if (!game) return false;
  return std::any_of(game->FighterList.begin(), game->FighterList.end(), [](const Ref<BaseFighter>& ref) {
    auto* a = dynamic_cast<const FighterAttacker*>(ref.get());
    return a && a->IsAssister() && a->team && a->team->Name == "P1";
  });
}

nlohmann::ordered_json FighterState(FighterMain* f) {
  if (!f) return nullptr;
  FighterControl* control = f->GetFighterControl();
  return {{"speed", f->speed()},
          {"power", f->power},
          {"defense", f->defense},
          {"powerMultiplier", f->powerMultiplier()},
          {"defenseMultiplier", f->defenseMultiplier()},
          {"armor", f->armorStack()},
          {"hittable", f->isAllowBeHit()},
          {"control", control && control->isAllowControl},
          {"buffs", f->buffs().size()}};
}

// What must be as it was once an assist has gone with its round.
nlohmann::ordered_json State() {
  SoundCtrl* sound = SoundCtrl::I();
  AudioSource* music = sound ? sound->bgmAudio.get() : nullptr;
  return {{"P1", FighterState(Leader("P1"))},
          {"P2", FighterState(Leader("P2"))},
          {"musicVolume", music ? music->volume : -1.0f},
          {"timeScale", Runtime::Get().time.timeScale}};
}

}  // namespace

int RunCall(const LabOptions& options) {
  if (options.args.empty()) {
    std::fprintf(stderr, "rift-lab call: which assist?\n");
    return 2;
  }
  const std::string id = options.args[0];
  double after = 0.5;
  if (auto it = options.extra.find("after"); it != options.extra.end()) after = std::atof(it->second.c_str());
  LabGame game(options, false);
  if (std::string error = OpenToMainMenu(game); !error.empty()) {
    std::fprintf(stderr, "rift-lab: %s\n", error.c_str());
    return 1;
  }
  const std::string kind = KindOf(options, id);
  if (kind != "AssSkill" && kind != "AssChar") {
    std::fprintf(stderr, "rift-lab call: %s is no assist of the catalogue\n", id.c_str());
    return 2;
  }
  const std::string fighter = CarrierOf(options, id);
  GlobalData& data = *GlobalData::I();
  for (SelectFighterConfig* config : {&data.p1SelectFighter, &data.p2SelectFighter}) {
    *config = SelectFighterConfig(1);
    config->fighters = {fighter};
    config->skillAssisters.clear();
    config->charAssisters.clear();
  }
  const char* slot = kind == "AssSkill" ? "assistSkill" : "assistChar";
  (kind == "AssSkill" ? data.p1SelectFighter.skillAssisters : data.p1SelectFighter.charAssisters) = {id};
  data.LoadConfigSelectToFight();
  data.AddLoadPrefabsByFighterConfig("P1");
  data.AddLoadPrefabsByFighterConfig("P2");
  MainGame::LoadFightAgainst(kModeSingleVsPeople);
  if (!game.RunUntil(Fighting, kFightTimeout)) {
    std::fprintf(stderr, "rift-lab call: the first round did not start\n");
    return 1;
  }
  // The player stands still, qi full, until the key.
  FighterMain* caller = Leader("P1");
  caller->AddQi(400);
  game.RunFor(0.1);
  nlohmann::ordered_json before = State();
  Press(caller, slot, true);
  game.RunFor(LabGame::kFrameSeconds * 2);
  Press(caller, slot, false);
  const bool came = game.RunUntil(AssistOnField, kComeOnTimeout);
  game.RunFor(after);
  const bool onField = AssistOnField();
  if (FighterMain* loser = Leader("P2")) loser->AddHp(-loser->hp());
  // Held by reference, not address: the next round's leader may be made where the fallen one lay.
  Ref<FighterMain> fallen(Leader("P2"));
  const bool next = game.RunUntil(
      [&fallen] { return Fighting() && Leader("P2") && (!fallen || Leader("P2") != fallen.get()); }, kEndTimeout);
  if (!next) {
    std::fprintf(stderr, "rift-lab call: the next round did not start\n");
    return 1;
  }
  nlohmann::ordered_json afterRound = State();
  nlohmann::ordered_json out;
  out["kind"] = kind;
  out["with"] = fighter;
  out["came"] = came;
  out["onFieldAtEnd"] = onField;
  out["before"] = before;
  out["after"] = afterRound;
  out["same"] = before == afterRound;
  std::printf("%s\n", out.dump().c_str());
  std::fflush(stdout);
  game.host().Quit();
  return before == afterRound ? 0 : 1;
}

}  // namespace rift::lab
