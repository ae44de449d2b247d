// The one place where a scene switch is asked for: stores the mode the target scene needs, then opens the loading
// screen for it. A request made while a loading screen is up is refused by the toolkit (the mode is still stored):
// each returns whether its switch was accepted, so that a screen that leaves only once can be left again later.
#pragma once

namespace rift {

class MainGame {
 public:
  MainGame() = delete;

  static bool LoadSelect(int mode);
  static bool LoadAdventure();
  static bool LoadTrialTower();
  static bool LoadEndless();
  static bool LoadBossTeam();
  static bool LoadFightAgainst(int mode);
  static bool LoadFightChallenge(int mode);
  static bool LoadMenu();
  static bool LoadLANLobby();
  static bool LoadLANRoom();
  static bool LoadProductionTeam();
  static void ExitGame();
};

}  // namespace rift
