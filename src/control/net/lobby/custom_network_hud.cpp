/*
 * Polls the room manager in Update and shows the controls that fit its state, while button actions
 * start, join or stop a room. Start wires the buttons and begins a search; replies collect in
 * discoveredServers, DiscoverServer draws them into rows, and a row's button hands its reply to
 * Connect. Starting or joining a room ends the search first, and a started room is then
 * advertised. Update remembers the last pass in the was... flags, so that connecting, returning to
 * the room and losing it are each handled once, on the change. The Render methods all go through
 * Show, which sets the whole set of controls at once.
 */
#include "control/net/lobby/custom_network_hud.h"

#include <algorithm>
#include <cstdlib>

#include "control/net/custom_network_discovery.h"
#include "control/net/custom_network_room_manager.h"
#include "control/net/custom_network_room_player.h"
#include "control/net/lobby/lan_link_state.h"
#include "control/net/lobby/network_room_bar_ui.h"
#include "control/net/player_main.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/text.h"
#include "foundation/global_data.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "frontend/main_game.h"
#include "frontend/menu/fight_config_ui.h"

namespace rift {

RIFT_REGISTER(CustomNetworkHUD, Component);

void CustomNetworkHUD::Register(Type<CustomNetworkHUD>& type) {
  type.Field("networkDiscovery", &CustomNetworkHUD::networkDiscovery)
      .Field("startServerButton", &CustomNetworkHUD::startServerButton)
      .Field("stopServerButton", &CustomNetworkHUD::stopServerButton)
      .Field("startHostButton", &CustomNetworkHUD::startHostButton)
      .Field("stopHostButton", &CustomNetworkHUD::stopHostButton)
      .Field("findButton", &CustomNetworkHUD::findButton)
      .Field("clientButton", &CustomNetworkHUD::clientButton)
      .Field("stopClientButton", &CustomNetworkHUD::stopClientButton)
      .Field("scrollRoom", &CustomNetworkHUD::scrollRoom)
      .Field("rooms", &CustomNetworkHUD::rooms)
      .Field("serverNumText", &CustomNetworkHUD::serverNumText)
      .Field("LANlinkPrefab", &CustomNetworkHUD::LANlinkPrefab)
      .Field("fightConfigObj", &CustomNetworkHUD::fightConfigObj)
      .Field("lobbyScene", &CustomNetworkHUD::lobbyScene)
      .Event("DoFindServer", &CustomNetworkHUD::DoFindServer)
      .Event("CreatVSHostObject", &CustomNetworkHUD::CreatVSHostObject)
      .Event("CreatVSServerObject", &CustomNetworkHUD::CreatVSServerObject)
      .Event("EnableLink", &CustomNetworkHUD::EnableLink)
      .Event("DoStopHost", &CustomNetworkHUD::DoStopHost)
      .Event("DoStopClient", &CustomNetworkHUD::DoStopClient)
      .Event("DoStopServer", &CustomNetworkHUD::DoStopServer);
}

// Looked up anew on each call, because BackToLobby destroys the manager while this panel can
// outlive it. The result is null without GlobalData or when its manager is of another type, so
// callers check it before use.
CustomNetworkRoomManager* CustomNetworkHUD::manager() const {
  GlobalData* data = GlobalData::I();
  return data ? dynamic_cast<CustomNetworkRoomManager*>(data->networkManager.get()) : nullptr;
}

// A missing manager counts as offline. A host runs a server and a client, so both must be down.
bool CustomNetworkHUD::isOffline() const {
  CustomNetworkRoomManager* room = manager();
  return !room || (!room->isServerActive() && !room->isClientActive());
}

void CustomNetworkHUD::Awake() {
  if (!networkDiscovery) Log::Error("HUD未设置Discovery! ! !");
  // The panel goes with the room manager through the room's scenes.
  if (!object().parent()) Runtime::Get().DontDestroyOnLoad(&object());
}

// Without a manager nothing is wired and no search starts; Start does not try again later.
void CustomNetworkHUD::Start() {
  if (!manager()) return;
  if (isOffline()) RenderUnconnectUI();
  auto wire = [](const Ref<ButtonCtrler>& button, const char* label, std::function<void()> call) {
    if (button) button->Initial(std::string(label), -1, std::move(call));
  };
  wire(startHostButton, "创建房间", [this] { CreatVSHostObject(); });
  wire(startServerButton, "创建服务器", [this] { CreatVSServerObject(); });
  wire(findButton, "刷新", [this] { DoFindServer(); });
  CreatLinkObject();
  wire(clientButton, "查找 . . .", [this] { EnableLink(); });
  wire(stopHostButton, "关闭房间", [this] { DoStopHost(); });
  wire(stopServerButton, "关闭服务器", [this] { DoStopServer(); });
  wire(stopClientButton, "离开房间", [this] { DoStopClient(); });
  if (networkDiscovery)
    networkDiscovery->onServerFound = [this](const net::ServerResponse& r) { OnDiscoveredServer(r); };
  // Comes after onServerFound is set, so that the first replies already have a receiver.
  DoFindServer();
}

void CustomNetworkHUD::Update() {
  CustomNetworkRoomManager* room = manager();
  if (!room) return;
  const bool offline = isOffline();
  if (offline) {
    // Repeated on each offline pass, so the lobby's controls come back however the connection
    // ended.
    RenderUnconnectUI();
    DiscoverServer();
    if (serverNumText) serverNumText->text = "已搜索到房间：" + std::to_string(discoveredServers.size());
  }
  // True only on the pass where the room went away, and only outside the lobby scene. In the lobby
  // itself the list is already showing, so no scene change is needed.
  if (offline && wasOnline_ && SceneManager::activeSceneName() != lobbyScene) {
    const bool kicked = room->lastDisconnectReason() == net::DisconnectReason::Kicked;
    // The tip is for unexpected losses: it stays empty when the player left by himself or was
    // kicked.
    BackToLobby(leaving_ || kicked ? "" : "与房间的连接已断开");
    return;
  }
  // Kept while offline, since the check above needs it on the pass after leaving; being online
  // again makes it stale.
  if (!offline) leaving_ = false;
  wasOnline_ = !offline;
  // The device's client has just connected, however it joined: the room's way out.
  const bool connected = room->isClientConnected();
  if (connected && !wasConnected_) room->isServerActive() ? RenderStartHostUI() : RenderconnectUI();
  wasConnected_ = connected;
  // Back in the room from a match: the way out again.
  const bool inRoom = SceneManager::activeSceneName() == room->roomScene;
  // Undoes RenderStartGameUI, which hid all the controls for the match. It runs on entering the
  // room scene, not on each pass in it.
  if (inRoom && !wasInRoom_ && !offline) ReturnRoomUI();
  wasInRoom_ = inRoom;
}

void CustomNetworkHUD::OnDestroy() {
  // The link panel may hang under the UIUtilsCtrler object instead of this one, so it would not go
  // away with this panel by itself.
  if (linkState) Runtime::Get().Destroy(&linkState->object());
}

void CustomNetworkHUD::BackToLobby(const std::string& tip) {
  // Cleared here because Update returns right after this call, before it would store the new
  // state; otherwise the same loss could be handled again.
  wasOnline_ = false;
  if (!tip.empty())
    if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->CreatTip(tip);
  // The lobby scene brings a room manager of its own: this one goes with the room it served.
  if (CustomNetworkRoomManager* room = manager()) Runtime::Get().Destroy(&room->object());
  MainGame::LoadLANLobby();
}

// One entry per server id: a repeated reply overwrites the old one in place. Replies from A, B and
// A again leave two entries, with A still first and its player count renewed.
void CustomNetworkHUD::OnDiscoveredServer(const net::ServerResponse& reply) {
  for (auto& [id, known] : discoveredServers)
    if (id == reply.serverId) {
      known = reply;
      return;
    }
  discoveredServers.emplace_back(reply.serverId, reply);
}

void CustomNetworkHUD::DoFindServer() {
  // Replies are only added or overwritten, so clearing the list is what drops rooms that no longer
  // answer.
  discoveredServers.clear();
  if (networkDiscovery) networkDiscovery->StartDiscovery();
}

void CustomNetworkHUD::StopDiscovery() {
  if (networkDiscovery) networkDiscovery->StopDiscovery();  // both the search and the answers
}

// The index tells the config panel what is being created: 2 for a host's room, 3 for a dedicated
// server.
void CustomNetworkHUD::CreatFightConfigObject(int index) {
  if (!fightConfigObj || !fightConfigObj->root) {
    Log::Warning("大厅未设置对战配置面板");
    return;
  }
  Object* panel = Runtime::Get().Instantiate(*fightConfigObj->root, &object());
  if (FightConfigUI* config = panel ? panel->GetComponent<FightConfigUI>() : nullptr) {
    config->networkHUD = this;
    config->SetGameIndex(index);
  }
}

void CustomNetworkHUD::CreatLinkObject() {
  // An existing panel is kept, so calling this again does not build a second one.
  if (linkState || !LANlinkPrefab || !LANlinkPrefab->root) return;
  UIUtilsCtrler* ui = UIUtilsCtrler::I();
  Object* panel = Runtime::Get().Instantiate(*LANlinkPrefab->root, ui ? &ui->object() : &object());
  linkState = panel ? panel->GetComponent<LANLinkState>() : nullptr;
}

void CustomNetworkHUD::EnableLink() {
  if (!linkState) return;
  Object& panel = linkState->object();
  if (panel.activeSelf())
    linkState->Disable();
  else
    panel.SetActive(true);
}

// The order matters: StopDiscovery ends the answers as well as the search, so it must come before
// AdvertiseServer. Advertising waits for a successful start, so that no other device is offered a
// room that does not exist.
void CustomNetworkHUD::DoStartHost() {
  CustomNetworkRoomManager* room = manager();
  if (!room) return;
  discoveredServers.clear();
  if (networkDiscovery) networkDiscovery->StopDiscovery();
  if (!room->StartHost()) return;
  if (networkDiscovery) networkDiscovery->AdvertiseServer();
  RenderStartHostUI();
}

void CustomNetworkHUD::DoStartServer() {
  CustomNetworkRoomManager* room = manager();
  if (!room) return;
  discoveredServers.clear();
  if (networkDiscovery) networkDiscovery->StopDiscovery();
  if (!room->StartServer()) return;
  if (networkDiscovery) networkDiscovery->AdvertiseServer();
  // A running server with no connected client is how this class tells a dedicated server from a
  // host.
  if (room->isServerActive() && !room->isClientConnected()) RenderStartServerUI();
}

namespace {
// False when there is no room data or no local seat, so a device without a seat is not held back
// from leaving.
bool LocalSeatReady(CustomNetworkRoomManager* room) {
  NetworkData* data = NetworkData::For(room);
  CustomNetworkRoomPlayer* seat = data ? data->GetLocalRoomData() : nullptr;
  return seat && seat->readyToBegin;
}
void Tip(const char* txt) {
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->CreatTip(txt);
}
}  // namespace

void CustomNetworkHUD::Leave(void (net::NetworkManager::*stop)(), const char* refusedWhenReady) {
  CustomNetworkRoomManager* room = manager();
  if (!room) return;
  if (refusedWhenReady && LocalSeatReady(room)) {
    Tip(refusedWhenReady);
    return;
  }
  // Set before the stop call, so that Update finds it when it sees the connection gone and shows
  // no lost-connection tip.
  leaving_ = true;
  RenderUnconnectUI();
  (room->*stop)();
  StopDiscovery();
}

void CustomNetworkHUD::DoStopHost() {
  CustomNetworkRoomManager* room = manager();
  if (!room || !room->isServerActive() || !room->isClientConnected()) {
    Tip("未加入房间");
    return;
  }
  Leave(&net::NetworkManager::StopHost, "准备状态无法关闭房间");
}

void CustomNetworkHUD::DoStopClient() { Leave(&net::NetworkManager::StopClient, "准备状态无法离开房间"); }

// No refusal text: a dedicated server has no seat of its own that could be ready.
void CustomNetworkHUD::DoStopServer() { Leave(&net::NetworkManager::StopServer, nullptr); }

// The server tests come first because a host is also an active client; testing the client first
// would make a host leave as a guest and not close its room.
void CustomNetworkHUD::DoLeaveRoom() {
  CustomNetworkRoomManager* room = manager();
  if (!room) return;
  if (room->isServerActive() && !room->isClientConnected())
    DoStopServer();
  else if (room->isServerActive())
    DoStopHost();
  else if (room->isClientActive())
    DoStopClient();
}

// The checks judge the reply as it was when listed, in order: version, match started, room full at
// two players. Nothing changes until all three pass.
void CustomNetworkHUD::Connect(const net::ServerResponse& reply) {
  if (reply.verson != GlobalData::Version()) {
    Tip("与房间版本不一致，无法连接！");
    return;
  }
  if (reply.isGameStarted) {
    Tip("当前房间对局已开始！");
    return;
  }
  if (reply.numPlayers >= 2) {
    Tip("当前房间人数已满！");
    return;
  }
  CustomNetworkRoomManager* room = manager();
  if (!room) return;
  RenderconnectUI();
  if (networkDiscovery) networkDiscovery->StopDiscovery();
  // "rift://address:port": the address is the sender's, put there when the reply arrived.
  const size_t start = reply.uri.find("://") == std::string::npos ? 0 : reply.uri.find("://") + 3;
  const size_t colon = reply.uri.rfind(':');
  room->networkAddress = reply.uri.substr(start, colon > start ? colon - start : std::string::npos);
  if (colon > start && colon != std::string::npos) room->port = std::atoi(reply.uri.c_str() + colon + 1);
  roomInfo = reply;
  if (!room->StartClient()) RenderUnconnectUI();
}

void CustomNetworkHUD::DiscoverServer() {
  // Rows are hidden first and then refilled from the top, so a shorter list leaves no stale rows.
  // Rooms beyond the last row are not drawn, though the counter in Update includes them.
  for (auto& row : rooms)
    if (row) row->object().SetActive(false);
  size_t i = 0;
  for (auto& [id, reply] : discoveredServers) {
    if (i >= rooms.size()) break;
    NetworkRoomBarUI* row = rooms[i++].get();
    if (!row) continue;
    row->object().SetActive(true);
    if (row->idText) row->idText->text = reply.address;
    if (row->nameText) row->nameText->text = "(" + std::to_string(reply.numPlayers) + "/2) " + reply.name + "的房间";
    if (row->modeText) row->modeText->text = reply.gameMode == 12 ? "单人对决" : "小队对决";
    if (row->addButton) {
      row->addButton->ClearAction();
      // The action keeps its own copy, since the list may be cleared or its storage moved before
      // the button is pressed.
      net::ServerResponse copy = reply;
      row->addButton->Initial(std::string("加入"), -1, [this, copy] { Connect(copy); });
    }
  }
}

// Everything that Show manages. A new control must be added here, or no Render method will show or
// hide it. Unset references give null entries, which Show skips.
std::vector<Object*> CustomNetworkHUD::Controls() const {
  std::vector<Object*> all;
  for (const Ref<ButtonCtrler>* b : {&startServerButton, &stopServerButton, &startHostButton, &stopHostButton,
                                     &findButton, &clientButton, &stopClientButton})
    all.push_back(*b ? &(*b)->object() : nullptr);
  all.push_back(scrollRoom.get());
  all.push_back(serverNumText ? &serverNumText->object() : nullptr);
  return all;
}

// Controls not named in the list are hidden, so each Render method names only what stays visible.
void CustomNetworkHUD::Show(std::initializer_list<Object*> shown) {
  for (Object* o : Controls())
    if (o) o->SetActive(std::find(shown.begin(), shown.end(), o) != shown.end());
}

namespace {
Object* Of(const Ref<ButtonCtrler>& b) { return b ? &b->object() : nullptr; }
}  // namespace

void CustomNetworkHUD::RenderUnconnectUI() {
  Show({Of(startServerButton), Of(startHostButton), Of(findButton), Of(clientButton), scrollRoom.get(),
        serverNumText ? &serverNumText->object() : nullptr});
}
void CustomNetworkHUD::RenderconnectUI() { Show({Of(stopClientButton)}); }
void CustomNetworkHUD::RenderStartHostUI() { Show({Of(stopHostButton)}); }
void CustomNetworkHUD::RenderStartServerUI() { Show({Of(stopServerButton)}); }
void CustomNetworkHUD::RenderStartGameUI() { Show({}); }

// Tests the state in the same order as DoLeaveRoom, so the button shown is the one whose action
// fits. With neither server nor client active the controls stay as they are.
void CustomNetworkHUD::ReturnRoomUI() {
  CustomNetworkRoomManager* room = manager();
  if (!room) return;
  // A dedicated server keeps its own way out: "关闭房间" would be refused there.
  if (room->isServerActive() && !room->isClientConnected())
    RenderStartServerUI();
  else if (room->isServerActive())
    RenderStartHostUI();
  else if (room->isClientActive())
    RenderconnectUI();
}

}  // namespace rift
