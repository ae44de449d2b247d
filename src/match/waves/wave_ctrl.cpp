#include "match/waves/wave_ctrl.h"

#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/puppet/puppet_sprite.h"
#include "foundation/global_data.h"
#include "foundation/roles/fighter_package.h"
#include "fighter/fighter_main.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "match/game_mode.h"
#include "match/waves/adventure_waves.h"
#include "progression/adventure/adventure_data.h"
#include "progression/items/inventory.h"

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

Sequence WaveCtrl::AdventureWave() {
  AdventureData* run = AdventureData::Current();
  std::unique_ptr<RoundWaveData> round = RoundWaveData::ForRound(run ? run->stage : 1, run ? run->round : 1);
  LoadRound(*round);
  // Whatever the fight grants from now on, a kill's silver or experience, is paid with the round.
  Ref<WaveCtrl> self(this);
  Inventory::SetRoundRewards([self](std::shared_ptr<Item> item) {
    if (WaveCtrl* ctrl = self.get()) ctrl->AddReward(std::move(item));
  });
  StartWaves(std::move(waves));
  co_return;
}

void WaveCtrl::LoadRound(RoundWaveData& roundData) {
  waves = roundData.waves;
  rewards = roundData.rewards;
}

Item* WaveCtrl::GetSpareReward(int id) const {
  for (const auto& entry : rewards)
    if (entry && entry->id == id && entry->GetRemainStack() > 0) return entry.get();
  return nullptr;
}

void WaveCtrl::AddReward(std::shared_ptr<Item> data) {
  if (!data) return;
  Item* entry = GetSpareReward(data->id);
  if (!entry) {
    rewards.push_back(std::move(data));
    return;
  }
  const int room = std::max(0, entry->stackMax - entry->stack);
  if (data->stack <= room) {
    entry->stack += data->stack;
    return;
  }
  entry->stack = entry->stackMax;
  data->stack -= room;
  rewards.push_back(std::move(data));
}

void WaveCtrl::SettleRewards() {
  AdventureData* run = AdventureData::Current();
  if (!run) return;
  const auto list = rewards;
  for (const auto& item : list)
    if (item) run->inventory.AddItem(*item);
}

void WaveCtrl::StopTakingRewards() { Inventory::SetRoundRewards(nullptr); }

void WaveCtrl::OnDestroy() {
  // A fight left by its pause menu pays nothing, and grants after it reach the bag again.
  if (GameMode::IsAdventureMode()) StopTakingRewards();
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

void WaveCtrl::PaintAhead(const std::vector<std::string>& roles) {
  FighterPackage* pack = FighterPackage::I();
  if (!pack) return;
  for (const std::string& id : std::set<std::string>(roles.begin(), roles.end()))
    if (Object* prefab = pack->GetFighterPrefab("Fighter", id)) PuppetSprite::PreloadLooks(*prefab);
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
    // A second before its first one comes in, rather than when each kind first shows.
    PaintAhead(_currentWave->targetID);
    currentRepeatTime = 0;
    ++spawnRun_;
    return true;
  }
  // Every wave is cleared: the adventure round and the boss team relay are won here.
  GameCtrl* game = Game();
  FighterMain* player = Player();
  // Only the first time: a later death or spawn run that finds the waves exhausted pays nothing again.
  const bool ended = game && game->runData && game->runData->runState() == FightRunData::kEnd;
  if (game && player && !ended && GameMode::IsAdventureMode()) {
    if (game->runData) game->runData->SetWinnerTeam(player->team.get());
    if (OnEndRound) OnEndRound();
    game->DoEndAdventure(true, rewards);
    AdventureData* run = AdventureData::Current();
    if (run && game->runData && game->runData->isAoyiFinality)
      run->fighterAttribute.SetQi(run->fighterAttribute.qi() + 100);
    SettleRewards();
    // A new stock after every won fight; a lock holds through this one re-roll only.
    if (run) {
      run->store.UpdateGoods();
      run->store.isLock = false;
    }
    // The rewards are in the bag: they are kept even when the player quits at the result screen.
    if (GlobalData* hub = GlobalData::I()) hub->SaveConfig();
  } else if (game && player && !ended && GameMode::IsBossTeamRelayMode()) {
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
  if (GameMode::IsAdventureMode())
    if (AdventureData* run = AdventureData::Current()) run->OnKillEnemy(Player(), fighter);
  if (_currentWave) _currentWave->OnDeath(fighter);
}

void WaveCtrl::Update() {
  GameCtrl* game = Game();
  FightRunData* run = game ? game->runData.get() : nullptr;
  if (!run || !run->IsFighting()) return;
  secondTime += Runtime::Get().time.deltaTime;
  // The adventure's whole seconds are counted by its fighter itself; the excess of a long frame is dropped.
  if (secondTime > 1) secondTime = 0;
}

}  // namespace rift
