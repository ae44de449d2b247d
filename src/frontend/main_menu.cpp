#include "frontend/main_menu.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "foundation/ui/tip_box_ctrler.h"
#include "foundation/ui/widgets/escape_layer.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "frontend/main_game.h"

namespace rift {

namespace {
Ref<MainMenu> g_instance;
}

void MainMenu::Register(Type<MainMenu>& type) {
  type.Event("CreatExitTip", &MainMenu::CreatExitTip).Event("ExitGame", &MainMenu::ExitGame);
}
RIFT_REGISTER(MainMenu, Component);

MainMenu* MainMenu::I() {
  if (!g_instance && Runtime::Exists()) g_instance = Runtime::Get().FindObjectOfType<MainMenu>();
  return g_instance.get();
}

void MainMenu::Awake() {
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->FinishLoad();
}

void MainMenu::FixedUpdate() {
  // While a window is open over the menu, Escape closes that window instead.
  if (Input::Exists() && Input::Get().GetKeyDown(KeyCode::Escape) && !EscapeLayer::TakesEscape()) CreatExitTip();
}

void MainMenu::CreatExitTip() {
  UIUtilsCtrler* ui = UIUtilsCtrler::I();
  if (!ui) return;
  if (TipBoxCtrler* box = ui->CreatTipBox("是否退出游戏？")) box->InitialTipBoxButton([] { MainGame::ExitGame(); });
}

void MainMenu::ExitGame() { MainGame::ExitGame(); }

}  // namespace rift
