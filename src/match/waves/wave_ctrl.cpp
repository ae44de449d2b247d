#include "match/waves/wave_ctrl.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "fighter/fighter_main.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "match/game_mode.h"

namespace rift {

RIFT_REGISTER(WaveCtrl, Component);

void WaveCtrl::Register(Type<WaveCtrl>& type) {
  type.Field("currentWaveIndex", &WaveCtrl::currentWaveIndex)
      .Field("currentRepeatTime", &WaveCtrl::currentRepeatTime)
      .Field("secondTime", &WaveCtrl::secondTime);
}

GameCtrl* WaveCtrl::Game() const { return GetComponent<GameCtrl>(); }

FighterMain* WaveCtrl::Player() const {
  GameCtrl* game = Game();
  TeamVO* side = game ? game->GetTeam("P1") : nullptr;
  return side ? side->Leader() : nullptr;
}

Sequence WaveCtrl::EndLessNarutoWave() {
  StartWaves({std::make_shared<Wave_Naruto>()});
  co_return;
}

Sequence WaveCtrl::RelayTeamWave() {
  StartWaves({std::make_shared<Wave_RelayTeam>()});
  co_return;
}

void WaveCtrl::StartWaves(std::vector<std::shared_ptr<Wave>> list) {
  // A sequence started again drops the spawns still waiting of the one before.
  spawning_.Stop();
  waves = std::move(list);
  _currentWave.reset();
  currentWaveIndex = -1;
  currentRepeatTime = 0;
  SetDefaultSpawnPoint();
  StartNextWave();
}

void WaveCtrl::SetDefaultSpawnPoint() {
  spawnPoints.clear();
  for (int x = 5; x <= 19; x += 2)
    for (int z = 0; z >= -5; --z) spawnPoints.emplace_back(static_cast<float>(x), 0.0f, static_cast<float>(z));
}

void WaveCtrl::StartNextWave() {
  if (AdvanceWave()) spawning_ = StartSequence(SpawnWave());
}

bool WaveCtrl::AdvanceWave() {
  if (spawnPoints.empty()) {
    Log::Error("未设置出生点");
    return false;
  }
  const bool advance =
      !_currentWave || (currentRepeatTime >= _currentWave->repeatTime && _currentWave->repeatTime != -1);
  if (!advance) {
    ++currentRepeatTime;
    ++spawnRun_;
    return true;
  }
  ++currentWaveIndex;
  if (currentWaveIndex < static_cast<int>(waves.size())) {
    _currentWave = waves[static_cast<size_t>(currentWaveIndex)];
    _currentWave->Initial(this);
    currentRepeatTime = 0;
    ++spawnRun_;
    return true;
  }
  // Every wave is cleared: a boss team relay is won here. The adventure's round ending comes with the adventure.
  GameCtrl* game = Game();
  FighterMain* player = Player();
  if (game && player && GameMode::IsBossTeamRelayMode()) {
    if (game->runData) game->runData->SetWinnerTeam(player->team.get());
    if (OnEndRound) OnEndRound();
    game->DoEndEndless(player->team.get());
  }
  return false;
}

Sequence WaveCtrl::SpawnWave() {
  const int run = spawnRun_;
  co_await WaitSeconds{1};
  std::shared_ptr<Wave> wave = _currentWave;
  if (!wave) co_return;
  _currentRemainingCount = wave->count;
  wave->OnStartWave();
  for (int i = 0; i < wave->count; ++i) {
    GameCtrl* game = Game();
    if (!game || spawnPoints.empty() || run != spawnRun_) co_return;
    const glm::vec3 point =
        spawnPoints[static_cast<size_t>(Runtime::Get().random.Range(0, static_cast<int>(spawnPoints.size())))];
    FighterMain* enemy = game->AddFighter("P2", true, wave->GetRandomTarget(), false, point, false);
    if (enemy) {
      enemy->DoAppearAction(true);
      auto earlier = std::move(enemy->deathAction);
      enemy->deathAction = [this, earlier](FighterMain* dead) {
        if (earlier) earlier(dead);
        OnEmemyDeath(dead);
      };
      wave->OnAddFighter(enemy);
    } else {
      // A role that cannot be made would hold the wave open for ever.
      --_currentRemainingCount;
    }
    co_await WaitSeconds{wave->spawnInterval};
  }
  // Only enemies that could not be made can have emptied the run by now.
  if (run == spawnRun_ && _currentRemainingCount <= 0) {
    wave->OnEndWave();
    StartNextWave();
  }
}

void WaveCtrl::OnEmemyDeath(FighterMain* fighter) {
  if (--_currentRemainingCount == 0) {
    if (_currentWave) _currentWave->OnEndWave();
    StartNextWave();
  }
  if (_currentWave) _currentWave->OnDeath(fighter);
}

void WaveCtrl::Update() {
  GameCtrl* game = Game();
  FightRunData* run = game ? game->runData.get() : nullptr;
  if (!run || !run->IsFighting()) return;
  secondTime += Runtime::Get().time.deltaTime;
  // The adventure's hooks of every second come with the adventure; the excess of a long frame is dropped.
  if (secondTime > 1) secondTime = 0;
}

}  // namespace rift
