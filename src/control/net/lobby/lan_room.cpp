/*
 * Fills the room screen and keeps its keyboard navigation in step with the people in the room. A
 * sequence started once waits for the networked room objects and then writes the address and port,
 * while Update rebuilds the navigator's reach every frame from the current seats. Tip is
 * registered as an event so that the countdown can be sent to it by name.
 */
#include "control/net/lobby/lan_room.h"

#include "control/net/custom_network_room_manager.h"
#include "control/net/custom_network_room_player.h"
#include "control/net/lobby/custom_network_hud.h"
#include "control/net/network_room_game_manager.h"
#include "control/net/player_main.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/media/audio_clip.h"
#include "engine/net/network.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "foundation/global_data.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "foundation/ui/widgets/escape_layer.h"
#include "foundation/ui/widgets/key_navigator.h"
#include "frontend/main_menu.h"

namespace rift {

RIFT_REGISTER(LANRoom, Component);

void LANRoom::Register(Type<LANRoom>& type) {
  type.Field("IPtext", &LANRoom::IPtext)
      .Field("portText", &LANRoom::portText)
      .Field("tipText", &LANRoom::tipText)
      .Field("keyHint", &LANRoom::keyHint)
      .Field("numberTipAudio", &LANRoom::numberTipAudio)
      .Event("Tip", &LANRoom::Tip);
}

LANRoom* LANRoom::I() {
  static Ref<LANRoom> cached;
  // Searches again whenever the kept reference is empty, so a later room screen is found as well.
  if (!cached && Runtime::Exists()) cached = Runtime::Get().FindObjectOfType<LANRoom>();
  return cached.get();
}

namespace {
CustomNetworkRoomManager* Room() {
  GlobalData* data = GlobalData::I();
  return data ? dynamic_cast<CustomNetworkRoomManager*>(data->networkManager.get()) : nullptr;
}
}  // namespace

void LANRoom::Start() {
  if (std::string hint = MainMenu::KeysHint(); keyHint && !hint.empty())
    keyHint->text = hint + "　<color=#F6C352>Esc</color> 离开房间";
  StartSequence(ShowRoom());
}

void LANRoom::Update() {
  KeyNavigator* navigator = object().GetComponent<KeyNavigator>();
  CustomNetworkRoomManager* room = Room();
  NetworkData* data = room ? NetworkData::For(room) : nullptr;
  if (!navigator) return;
  // The way out is on the lobby panel and every card on the interface root: both stay through the room's scenes.
  navigator->include.clear();
  // The list was just cleared and is built anew, so seats that have gone drop out and new ones are
  // reachable from the next frame.
  if (room) navigator->include.emplace_back(&room->object());
  if (data)
    for (const Ref<CustomNetworkRoomPlayer>& seat : data->roomData)
      if (seat) navigator->include.emplace_back(&seat->object());
  CustomNetworkRoomPlayer* mine = data ? data->GetLocalRoomData() : nullptr;
  Object* ready = mine && mine->readyButton ? &mine->readyButton->object() : nullptr;
  navigator->first = ready;
  // The focus is given once, when the ready button first shows; repeating it every frame would
  // pull the focus back from wherever the player moved it.
  if (!focused_ && ready && ready->activeInHierarchy() && mine->readyButton->button) {
    focused_ = true;
    navigator->Focus(mine->readyButton->button.get());
  }
}

void LANRoom::FixedUpdate() {
  // Escape leaves the room as its button does, once the windows over the room are closed.
  if (!Input::Exists() || !Input::Get().GetKeyDown(KeyCode::Escape) || EscapeLayer::TakesEscape()) return;
  if (CustomNetworkRoomManager* room = Room())
    if (auto* hud = room->object().GetComponentInChildren<CustomNetworkHUD>(true)) hud->DoLeaveRoom();
}

// Both objects may appear after this screen does, so their absence means waiting, not failure; the
// address is read only once the configuration object exists.
Sequence LANRoom::ShowRoom() {
  while (!NetworkData::I()) co_await WaitSeconds{0.5f};
  while (!NetworkRoomGameManager::I()) co_await WaitFrame{};
  GlobalData* data = GlobalData::I();
  auto* transport = data ? dynamic_cast<net::NetworkManager*>(data->networkManager.get()) : nullptr;
  if (!IPtext) co_return;
  IPtext->text = "房间IP：" + NetworkRoomGameManager::I()->ip;
  if (portText && transport)
    portText->text = "端口：" + std::to_string(transport->port == 0 ? transport->boundPort() : transport->port);
}

void LANRoom::Tip(const std::string& txt) {
  if (tipText) tipText->text = txt;
  // The text was already set above, so an empty one clears the line silently.
  if (txt.empty() || !numberTipAudio) return;
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->PlayAudioOnce(numberTipAudio);
}

}  // namespace rift
