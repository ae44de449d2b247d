// `rift-lab duel P1 P2 [--ai A,B] [--assists random] [--map ID] [--shots DIR]`: a whole match between two computer
// players, through the start screen, the selection the select screen would make and the real fight scene.
#pragma once
#include <string>
#include <vector>

#include "lab_game.h"
#include "lab_options.h"

namespace rift::lab {

struct DuelSetup {
  std::vector<std::string> p1, p2;  // one role, or three for a team match
  int p1Level = 3, p2Level = 3;
  bool randomAssists = false;
  std::string map;    // the arena's id; empty for the game's own random choice
  std::string shots;  // a picture a second into this folder; empty for none (and no drawing at all)
};

// Reads the command line; "" or the reason it cannot be a duel.
std::string ParseDuel(const LabOptions& options, DuelSetup& out);

// Opens the game, presses the start button as a player would and runs until the main menu is up with the save
// read; "" or what went wrong.
std::string OpenToMainMenu(LabGame& game);
// The same for a game already open.
std::string ToMainMenu(LabGame& game);

// A match asked for: makes the selection the select screen would make and loads the fight scene. Call Frame once a
// frame: it hands both leaders to the computer at their side's level and follows the rounds.
class DuelDriver {
 public:
  explicit DuelDriver(const DuelSetup& setup);
  ~DuelDriver();
  DuelDriver(const DuelDriver&) = delete;
  DuelDriver& operator=(const DuelDriver&) = delete;

  // True once the match is over.
  bool Frame();
  bool over() const { return over_; }
  int rounds() const { return rounds_; }
  // The run state of the fight; "" outside it.
  std::string runState() const;

 private:
  const DuelSetup& setup_;
  bool over_ = false;
  int rounds_ = 0;
  std::string lastState_;
  int listener_ = 0;
};

int RunDuel(const LabOptions& options);

}  // namespace rift::lab
