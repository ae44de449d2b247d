// The adventure's fights: the waves of each round and the round's content. The first stage's five rounds and round
// 2-2 are written out; every other round is a monster wave followed by one fighter of the catalogue. Every enemy is
// scaled by the run's stage, round and difficulty when it comes in, and the round's rewards are what its fight pays
// when the last wave is cleared.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "match/waves/wave.h"

namespace rift {

class AdventureData;
class Item;
class ItemDatabase;

// Every adventure wave: hell tints its enemies and makes them stronger with every fallen ally, the harder roads
// keep them steady on their feet, and the computer plays them without power moves, assists or counter skill.
class Wave_Adventure : public Wave {
 public:
  void OnAddFighter(FighterMain* fighter) override;
  void OnDeath(FighterMain* fighter) override;

 protected:
  // The run's stage, round and difficulty as the enemy comes in.
  static int Stage();
  static int Round();
  static int Difficulty();
  // The enemy's hp max scaled by `factor`, its power, and facing left when `faceLeft`.
  static void Scale(FighterMain* fighter, float hpFactor, float power, bool faceLeft);
};

// 1-1: two sound ninjas at a tenth of their hp.
class Wave_AdventureS1R1 : public Wave_Adventure {
 public:
  void Initial(WaveCtrl* ctrl) override;
  void OnAddFighter(FighterMain* fighter) override;
};

// 1-2 and 1-3: three sound ninjas.
class Wave_AdventureS1R2 : public Wave_Adventure {
 public:
  void Initial(WaveCtrl* ctrl) override;
  void OnAddFighter(FighterMain* fighter) override;
};

// Two runs of two sound ninjas; no round uses it yet.
class Wave_AdventureS1R3 : public Wave_Adventure {
 public:
  void Initial(WaveCtrl* ctrl) override;
  void OnAddFighter(FighterMain* fighter) override;
};

// 1-4, 1-5 and 2-2: two runs of three, the big ninja among them.
class Wave_AdventureS1R4 : public Wave_Adventure {
 public:
  void Initial(WaveCtrl* ctrl) override;
  void OnAddFighter(FighterMain* fighter) override;
};

// The end of the first stage: one of 鸣人, 佐助 and 一护, who fights as a duelist.
class Wave_AdventureS1R5 : public Wave_Adventure {
 public:
  void Initial(WaveCtrl* ctrl) override;
  void OnAddFighter(FighterMain* fighter) override;
};

// A pack of one kind: ninjas, the wolf and the bear, or the navy (its axe man from normal on, its giant from hard
// on); more of them late in a stage and as many runs as the stage's number.
class Wave_AdventureMonster : public Wave_Adventure {
 public:
  void Initial(WaveCtrl* ctrl) override;
  void OnAddFighter(FighterMain* fighter) override;
};

// One fighter of the catalogue, quicker and sharper on the harder roads; from stage 3 on with its special skill.
class Wave_AdventureFighter : public Wave_Adventure {
 public:
  void Initial(WaveCtrl* ctrl) override;
  void OnAddFighter(FighterMain* fighter) override;
};

// What one adventure round holds: its waves in order and the rewards its fight pays.
class RoundWaveData {
 public:
  virtual ~RoundWaveData() = default;
  std::vector<std::shared_ptr<Wave>> waves;
  std::vector<std::shared_ptr<Item>> rewards;

  // The round data for the run's stage and round: the written rounds by key, the random round for any other.
  static std::unique_ptr<RoundWaveData> ForRound(int stage, int round);

 protected:
  static AdventureData* Data();
  static ItemDatabase* Database();
  // Appends a catalogue copy when there is one.
  void Reward(std::shared_ptr<Item> item);
  // Silver fragments from `min` to `max`, both included.
  void RewardSilver(int min, int max);
};

class RoundWaveDataS1R1 : public RoundWaveData {
 public:
  RoundWaveDataS1R1();
};
class RoundWaveDataS1R2 : public RoundWaveData {
 public:
  RoundWaveDataS1R2();
};
class RoundWaveDataS1R3 : public RoundWaveData {
 public:
  RoundWaveDataS1R3();
};
class RoundWaveDataS1R4 : public RoundWaveData {
 public:
  RoundWaveDataS1R4();
};
class RoundWaveDataS1R5 : public RoundWaveData {
 public:
  RoundWaveDataS1R5();
};
class RoundWaveDataS2R2 : public RoundWaveData {
 public:
  RoundWaveDataS2R2();
};
class RoundWaveDataFighter : public RoundWaveData {
 public:
  RoundWaveDataFighter(int stage, int round);
};

}  // namespace rift
