// One wave of the challenge fights: which roles come, how many per run, how long between two of them, how often
// the wave runs again, and what happens when it starts, ends, adds an enemy or loses one. Each kind of wave sets
// its own numbers when it becomes current and scales every enemy it adds.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace rift {

class FighterMain;
class Object;
class WaveCtrl;

class Wave {
 public:
  virtual ~Wave() = default;

  WaveCtrl* _waveCtrl = nullptr;
  // Role ids of the catalogue's fighters; an id listed twice is drawn twice as often.
  std::vector<std::string> targetID;
  int count = 1;            // enemies per run of the wave
  float spawnInterval = 1;  // seconds after each enemy
  int repeatTime = 0;       // extra runs after the first; -1 for ever
  std::function<void()> StartWaveAction, EndWaveAction;
  std::function<void(FighterMain*)> AddFighterAction, DeathAction;

  virtual void Initial(WaveCtrl* ctrl) { _waveCtrl = ctrl; }
  virtual void OnStartWave();
  virtual void OnEndWave();
  virtual void OnAddFighter(FighterMain* fighter);
  virtual void OnDeath(FighterMain* fighter);
  // The catalogue template of a uniformly drawn target; none without targets or for an unknown id.
  Object* GetRandomTarget() const;
};

// The endless challenge: shadow clones of 鸣人, one more every fifth cleared wave; the player heals on every kill
// and more on every fifth wave.
class Wave_Naruto : public Wave {
 public:
  static constexpr int kHealPerKill = 200;
  static constexpr int kHealPerFifthWave = 2000;

  int addTimes = 0;  // cleared waves since the count last grew

  void Initial(WaveCtrl* ctrl) override;
  void OnStartWave() override;
  void OnEndWave() override;
  void OnAddFighter(FighterMain* fighter) override;
  void OnDeath(FighterMain* fighter) override;
};

// The boss team relay: one commander of the navy giants, who plays a sharp and quick game.
class Wave_RelayTeam : public Wave {
 public:
  void Initial(WaveCtrl* ctrl) override;
  void OnAddFighter(FighterMain* fighter) override;
};

}  // namespace rift
