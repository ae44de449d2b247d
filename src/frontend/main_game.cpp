#include "frontend/main_game.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type.h"
#include "engine/scene/scene_manager.h"
#include "foundation/global_data.h"
#include "foundation/ui/ui_utils_ctrler.h"

namespace rift {

namespace {

// Game modes stored before the switch; the select and fight scenes read them from the hub.
constexpr int kModeAdventure = 30;
constexpr int kModeTrialTower = 32;
constexpr int kModeBossTeam = 33;

void StoreMode(int mode) {
  if (GlobalData* data = GlobalData::I()) data->GameMode = mode;
}

void Load(const char* scene) {
  UIUtilsCtrler* ui = UIUtilsCtrler::I();
  if (!ui) {
    Log::Error("没有界面工具，无法切换场景：{}", scene);
    return;
  }
  // The challenge hubs and the LAN lobby come in later versions; until a scene is there, the main menu stands in
  // for it.
  if (!SceneManager::Exists(scene)) {
    Log::Warning("场景尚未开放：{}，回到主菜单", scene);
    scene = "MainMenu";
  }
  ui->CreatLoadState(scene);
}

}  // namespace

void MainGame::LoadSelect(int mode) {
  StoreMode(mode);
  Load("SelectFighter");
}

void MainGame::LoadAdventure() {
  StoreMode(kModeAdventure);
  Load("Adventure");
}

void MainGame::LoadTrialTower() {
  StoreMode(kModeTrialTower);
  Load("TrialTower");
}

void MainGame::LoadEndless() { Load("Endless"); }

void MainGame::LoadBossTeam() {
  StoreMode(kModeBossTeam);
  Load("SelectFighter");
}

void MainGame::LoadFightAgainst(int mode) {
  StoreMode(mode);
  Load("FightDuel");
}

void MainGame::LoadFightChallenge(int mode) {
  StoreMode(mode);
  Load("FightChallenge");
}

void MainGame::LoadMenu() { Load("MainMenu"); }
void MainGame::LoadLANLobby() { Load("LANLobby"); }
void MainGame::LoadLANRoom() { Load("LANRoom"); }
void MainGame::LoadProductionTeam() { Load("ProductionTeam"); }

void MainGame::ExitGame() { Runtime::Get().Quit(); }

}  // namespace rift
