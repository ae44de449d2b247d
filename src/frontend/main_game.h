// The one place where a scene switch is asked for: stores the mode the target scene needs, then opens the loading
// screen for it. A request made while a loading screen is up is refused by the toolkit (the mode is still stored).
#pragma once

namespace rift {

class MainGame {
 public:
  MainGame() = delete;

  static void LoadSelect(int mode);
  static void LoadAdventure();
  static void LoadTrialTower();
  static void LoadEndless();
  static void LoadBossTeam();
  static void LoadFightAgainst(int mode);
  static void LoadFightChallenge(int mode);
  static void LoadMenu();
  static void LoadLANLobby();
  static void LoadLANRoom();
  static void LoadProductionTeam();
  static void ExitGame();
};

}  // namespace rift
