#include "control/net/lobby/lan_state.h"

#include "control/net/custom_network_room_manager.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/text.h"
#include "foundation/config/game_config.h"
#include "foundation/global_data.h"
#include "foundation/ui/tip_box_ctrler.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/escape_layer.h"
#include "frontend/main_game.h"
#include "frontend/main_menu.h"

namespace rift {

RIFT_REGISTER(LANState, Component);

void LANState::Register(Type<LANState>& type) {
  type.Field("manager", &LANState::manager)
      .Field("nameText", &LANState::nameText)
      .Field("keyHint", &LANState::keyHint)
      .Event("LoadMenu", &LANState::LoadMenu);
}

void LANState::Awake() {
  if (GameConfig* config = GlobalData::Config(); config && nameText) nameText->SetTextWithoutNotify(config->Name);
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->FinishLoad();
}

void LANState::Start() {
  if (std::string hint = MainMenu::KeysHint(); keyHint && !hint.empty())
    keyHint->text = hint + "　<color=#F6C352>Esc</color> 返回";
  UIUtilsCtrler* ui = UIUtilsCtrler::I();
  TipBoxCtrler* box = ui ? ui->CreatTipBox(
                               "局域网联机目前为仍为实验阶段，会出现许多奇怪的BUG，之后版本会统一修复，无需转告作者。"
                               "\n\n若能接受以上前提可继续游玩。")
                         : nullptr;
  if (!box) return;
  // The notice is longer than the box's usual one line.
  if (Text* text = box->textMesh.get()) {
    text->fontSize = 32;
    if (auto* rect = text->object().GetComponent<RectTransform>()) rect->anchoredPosition.y = 18;
  }
  box->InitialTipBoxButton({}, false, true);
}

void LANState::Update() {
  if (GameConfig* config = GlobalData::Config(); config && nameText) config->Name = nameText->text;
}

void LANState::FixedUpdate() {
  // Escape goes back as the button does, once the windows over the lobby (its notice first) are closed.
  if (Input::Exists() && Input::Get().GetKeyDown(KeyCode::Escape) && !EscapeLayer::TakesEscape()) LoadMenu();
}

void LANState::LoadMenu() {
  // Nothing is torn down for a switch that a loading screen still up would refuse: the key can be pressed again.
  GlobalData* hub = GlobalData::I();
  if (leaving_ || (hub && hub->IsLoadState)) return;
  leaving_ = true;
  if (manager) Runtime::Get().Destroy(&manager->object());
  MainGame::LoadMenu();
}

}  // namespace rift
