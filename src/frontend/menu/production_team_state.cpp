/*
 * Ends the loading screen on waking, then watches for Escape every frame; the key and the
 * registered Exit event take the same way back to the main menu.
 */
#include "frontend/menu/production_team_state.h"

#include "engine/input/input.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "frontend/main_game.h"

namespace rift {

void ProductionTeamState::Register(Type<ProductionTeamState>& type) { type.Event("Exit", &ProductionTeamState::Exit); }
RIFT_REGISTER(ProductionTeamState, Component);

void ProductionTeamState::Awake() {
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->FinishLoad();
}

void ProductionTeamState::Update() {
  if (Input::Exists() && Input::Get().GetKeyDown(KeyCode::Escape)) Exit();
}

void ProductionTeamState::Exit() { MainGame::LoadMenu(); }

}  // namespace rift
