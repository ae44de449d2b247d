// The wave spawner of the challenge fights, beside the fight controller: it runs an ordered list of waves,
// brings each wave's enemies in one after another on side "P2" at random points of a fixed grid, counts them down
// as they die, moves on to the next wave and ends the run when the last one is cleared.
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/core/type.h"
#include "match/waves/wave.h"

namespace rift {

class FighterMain;
class GameCtrl;
class Item;
class RoundWaveData;

class WaveCtrl : public Component {
 public:
  static void Register(Type<WaveCtrl>& type);

  // (x, height, depth); empty until a wave sequence starts.
  std::vector<glm::vec3> spawnPoints;
  std::vector<std::shared_ptr<Wave>> waves;
  // What the running adventure round pays when its last wave is cleared.
  std::vector<std::shared_ptr<Item>> rewards;
  std::shared_ptr<Wave> _currentWave;
  int currentWaveIndex = -1;
  int currentRepeatTime = 0;  // runs of the current wave after its first
  int _currentRemainingCount = 0;
  // Run when the last wave of a run that can be won is cleared.
  std::function<void()> OnEndRound;
  float secondTime = 0;

  int currentRemainingTime() const { return _currentRemainingCount; }
  GameCtrl* Game() const;
  // The leader of side "P1".
  FighterMain* Player() const;

  // The endless challenge: one wave of shadow clones that repeats for ever.
  Sequence EndLessNarutoWave();
  // The boss team relay: one wave with the giants' commander, won when he falls.
  Sequence RelayTeamWave();
  // The adventure round of the run's stage and round; what the fight grants meanwhile joins the round's rewards.
  Sequence AdventureWave();
  // Takes the round's waves and rewards.
  void LoadRound(RoundWaveData& roundData);
  // Merges a grant into the rewards: onto the first entry of its id with room, the rest as an entry of its own.
  void AddReward(std::shared_ptr<Item> data);
  Item* GetSpareReward(int id) const;
  // Hands the rewards to the adventure's bag.
  void SettleRewards();
  // From now on grants go to the bag again.
  static void StopTakingRewards();
  // Starts `list` from its first wave, on a fresh spawn grid.
  void StartWaves(std::vector<std::shared_ptr<Wave>> list);
  // Starts painting every picture of the fighters of these role ids, so that they show at once when they come in.
  static void PaintAhead(const std::vector<std::string>& roles);
  // 48 points on the floor: x from 5 to 19 in steps of 2, depth 0 to -5.
  void SetDefaultSpawnPoint();
  // Advances or repeats the wave at once, then brings its enemies in after a second.
  void StartNextWave();
  void OnEmemyDeath(FighterMain* fighter);

  void Update() override;
  void OnDestroy() override;

 private:
  // Steps to the next wave, or runs the same one again; false when nothing more runs.
  bool AdvanceWave();
  Sequence SpawnWave();

  SequenceHandle spawning_;
  // Counts the runs of waves, so that a spawning run knows when a later one has taken over.
  int spawnRun_ = 0;
};

}  // namespace rift
