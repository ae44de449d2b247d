#include "lab_trace.h"

#include "engine/core/runtime.h"
#include "engine/net/network.h"
#include "fighter/fighter_main.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "match/team_vo.h"

namespace rift::lab {

StepTrace::~StepTrace() {
  if (Runtime::Exists()) Runtime::Get().RemovePhaseHooks(this);
  if (file_) std::fclose(file_);
}

std::string StepTrace::Open(const std::string& path, LabGame& game) {
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) return "cannot write " + path;
  game.afterFrame = [this] { AfterFrame(); };
  return {};
}

void StepTrace::AfterFrame() {
  // The hook goes after the network's own step, so that it sees the step just sent or applied; a new endpoint (a
  // room joined again) hooks in after it, and so this one again after that.
  auto* manager = Runtime::Get().FindObjectOfType<net::NetworkManager>();
  if (manager != manager_) {
    Runtime::Get().RemovePhaseHooks(this);
    manager_ = manager;
    lastStep_ = ~0ull;
    if (manager_)
      Runtime::Get().AddPhaseHook(
          Phase::StepLate, [this] { AfterStep(); }, this);
  }
}

void StepTrace::AfterStep() {
  if (!manager_ || !Runtime::Get().FindObjectOfType<net::NetworkManager>()) return;
  GameCtrl* game = GameCtrl::I();
  if (!game || !game->runData) {
    decided_ = false;
    return;
  }
  // The server has counted past the step it just sent; a client names the last one it applied.
  unsigned long long step = manager_->isServerActive() ? manager_->serverStep() - 1 : manager_->appliedStep();
  if (step == lastStep_) return;
  lastStep_ = step;
  std::fprintf(file_, "step %llu", step);
  for (auto& side : game->TeamData)
    for (FighterMain* f : side->GetFighterMains())
      std::fprintf(file_, " %s %.4f %d", side->Name.c_str(), f->x(), f->hp());
  std::fputc('\n', file_);
  TeamVO* winner = game->runData->finalWinnerTeam.get();
  const bool decided = game->runData->runState() == "End" || winner;
  if (decided && !decided_) {
    std::fprintf(file_, "result %s", winner ? winner->Name.c_str() : "-");
    for (auto& side : game->TeamData)
      for (FighterMain* f : side->GetFighterMains()) std::fprintf(file_, " %s %d", side->Name.c_str(), f->hp());
    std::fputc('\n', file_);
  }
  decided_ = decided;
  std::fflush(file_);
}

}  // namespace rift::lab
