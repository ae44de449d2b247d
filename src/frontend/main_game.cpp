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

bool Load(const char* scene) {
  UIUtilsCtrler* ui = UIUtilsCtrler::I();
  if (!ui) {
    Log::Error("没有界面工具，无法切换场景：{}", scene);
    return false;
  }
  // The challenge hubs and the LAN lobby come in later versions; until a scene is there, the main menu stands in
  // for it.
  if (!SceneManager::Exists(scene)) {
    Log::Warning("场景尚未开放：{}，回到主菜单", scene);
    scene = "MainMenu";
  }
  return ui->CreatLoadState(scene) != nullptr;
}

}  // namespace

bool MainGame::LoadSelect(int mode) {
  StoreMode(mode);
  return Load("SelectFighter");
}

bool MainGame::LoadAdventure() {
  StoreMode(kModeAdventure);
  return Load("Adventure");
}

bool MainGame::LoadTrialTower() {
  StoreMode(kModeTrialTower);
  return Load("TrialTower");
}

bool MainGame::LoadEndless() { return Load("Endless"); }

bool MainGame::LoadBossTeam() {
  StoreMode(kModeBossTeam);
  return Load("SelectFighter");
}

bool MainGame::LoadFightAgainst(int mode) {
  StoreMode(mode);
  return Load("FightDuel");
}

bool MainGame::LoadFightChallenge(int mode) {
  StoreMode(mode);
  return Load("FightChallenge");
}

bool MainGame::LoadMenu() { return Load("MainMenu"); }
bool MainGame::LoadLANLobby() { return Load("LANLobby"); }
bool MainGame::LoadLANRoom() { return Load("LANRoom"); }
bool MainGame::LoadProductionTeam() { return Load("ProductionTeam"); }

void MainGame::ExitGame() { Runtime::Get().Quit(); }

}  // namespace rift
