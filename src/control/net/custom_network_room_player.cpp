/*
 * Represents one seat of the room, both as synchronized data and as the card that shows it. When
 * the local player starts, its device sends address, name, team and ready state as commands, and
 * the server spreads the results through the synchronized fields. Update follows the active scene
 * and the seat's index: the card is moved away when a match scene opens and is placed again after
 * the return or when the index changes. Start has to wire the buttons before Update may place the
 * card.
 */
#include "control/net/custom_network_room_player.h"

#include "control/net/custom_network_room_manager.h"
#include "control/net/player_main.h"
#include "foundation/config/game_config.h"
#include "foundation/global_data.h"
#include "control/net/lobby/custom_network_hud.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/text.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/button_ctrler.h"

namespace rift {

RIFT_REGISTER(CustomNetworkRoomPlayer, net::NetworkRoomPlayer);

namespace {
// Counts bytes and not characters: a Chinese character usually takes three in UTF-8, so a limit of
// 64 holds 21 of them.
bool Short(const std::string& s, size_t n) { return s.size() <= n; }
}  // namespace

void CustomNetworkRoomPlayer::Register(Type<CustomNetworkRoomPlayer>& type) {
  type.Field("serverSignObject", &CustomNetworkRoomPlayer::serverSignObject)
      .Field("nameText", &CustomNetworkRoomPlayer::nameText)
      .Field("sideText", &CustomNetworkRoomPlayer::sideText)
      .Field("readyImage", &CustomNetworkRoomPlayer::readyImage)
      .Field("readyButton", &CustomNetworkRoomPlayer::readyButton)
      .Field("removePlayerButton", &CustomNetworkRoomPlayer::removePlayerButton);
}

void CustomNetworkRoomPlayer::RegisterNet(net::NetType<CustomNetworkRoomPlayer>& t) {
  // The number given with a field has to match the one in its SetSync calls, such as 4 for ip, 8
  // for isHost and 32 for teamID. The lambdas beside the commands check the length of the text a
  // client sends.
  t.Sync("ip", &CustomNetworkRoomPlayer::ip, 4)
      .Sync("isHost", &CustomNetworkRoomPlayer::isHost, 8)
      .Sync("Name", &CustomNetworkRoomPlayer::Name, 16, &CustomNetworkRoomPlayer::OnNameChanged)
      .Sync("teamID", &CustomNetworkRoomPlayer::teamID, 32)
      .Command("CmdSetNetwork", &CustomNetworkRoomPlayer::SetNetwork,
               {[](const std::string& s, const bool&) { return Short(s, 45); }})
      .Command("CmdSetName", &CustomNetworkRoomPlayer::SetName, {[](const std::string& s) { return Short(s, 64); }})
      .Command("CmdSetTeamID", &CustomNetworkRoomPlayer::SetTeamID, {[](const std::string& s) { return Short(s, 8); }})
      .Command("CmdSetServerSign", &CustomNetworkRoomPlayer::SetServerSign)
      .ClientRpc("RpcSetServerSign", &CustomNetworkRoomPlayer::RpcSetServerSign)
      .TargetRpc("TRpcTip", &CustomNetworkRoomPlayer::TRpcTip);
}

// True for the seat owned by the host's own connection. A dedicated server has no such seat, and a
// missing manager gives false.
bool CustomNetworkRoomPlayer::HostConnection() const {
  return manager() && manager()->isHost() && ownerConnection() == manager()->localConnection();
}

// The flag sent by the client is ignored; the server works out isHost from the connection that
// owns the seat.
void CustomNetworkRoomPlayer::SetNetwork(const std::string& str, bool) {
  SetSync(ip, str, 4);
  SetSync(isHost, HostConnection(), 8);
}

void CustomNetworkRoomPlayer::Join() {
  // Keeps the seat from being listed twice in the room data when Join is called again.
  if (joined_) return;
  joined_ = true;
  if (NetworkData* room = NetworkData::For(manager())) room->roomData.emplace_back(this);
}

void CustomNetworkRoomPlayer::OnDestroy() {
  // Also drops entries whose seat is already gone, so the list keeps no dead references.
  if (NetworkData* room = NetworkData::For(manager()))
    std::erase_if(room->roomData, [this](const Ref<CustomNetworkRoomPlayer>& s) { return !s || s.get() == this; });
  NetworkRoomPlayer::OnDestroy();
}

void CustomNetworkRoomPlayer::RpcSetServerSign(bool enable) {
  if (serverSignObject) serverSignObject->SetActive(enable);
}

void CustomNetworkRoomPlayer::TRpcTip(const std::string& txt) {
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->CreatTip(txt);
}

void CustomNetworkRoomPlayer::Awake() {
  NetworkRoomPlayer::Awake();
  // The card is drawn over every scene of the room, under the interface root.
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I(); ui && object().GetComponent<RectTransform>())
    object().SetParent(&ui->object());
}

void CustomNetworkRoomPlayer::Start() {
  // Update holds PlaceCard back until this is set.
  started_ = true;
  if (readyButton) readyButton->SetAction([this] { DoReady(); });
  if (removePlayerButton) removePlayerButton->SetAction([this] { DoRemovePlayer(); });
  PlaceCard();
  // Draws a name that arrived before Start; later changes come through OnNameChanged.
  if (nameText) nameText->text = Name;
  DrawPlayerReadyState();
}

void CustomNetworkRoomPlayer::PlaceCard() {
  auto* rect = object().GetComponent<RectTransform>();
  if (!rect) return;
  // The fighters face each other across the screen; the spectators sit side by side below, smaller.
  float x = index == 0 ? 0.25f : index == 1 ? 0.75f : index == 2 ? 0.35f : index == 3 ? 0.65f : 0.5f;
  // Both anchors share one point, so the card keeps its size and is positioned from there: seat 0
  // at a quarter of the width, seat 1 at three quarters, and any seat after the fourth in the
  // middle.
  rect->anchorMin = rect->anchorMax = {x, 0.5f};
  rect->anchoredPosition = {0, isFighterSeat() ? 130.0f : -330.0f};
  object().localScale = isFighterSeat() ? glm::vec3(1) : glm::vec3(0.65f, 0.65f, 1);
  if (sideText) sideText->text = index == 0 ? "1P" : index == 1 ? "2P" : "观战";
  object().SetName("Seat" + std::to_string(index));  // "Seat2/Kick" names the kick button of the first spectator
  // The owner readies a fighting seat; the server may send anyone else away. Both follow the seat's place.
  const bool mine = isOwned();
  if (readyButton) readyButton->object().SetActive(mine && isFighterSeat());
  // On a host the first seat gets no remove button, as it is the host's own; a dedicated server
  // may remove that seat too. DoRemovePlayer tests the same conditions again.
  if (removePlayerButton)
    removePlayerButton->object().SetActive(!mine && manager() && manager()->isServerActive() &&
                                           (index > 0 || !manager()->isHost()));
}

void CustomNetworkRoomPlayer::OnNameChanged(const std::string&, const std::string& now) {
  if (nameText) nameText->text = now;
}

void CustomNetworkRoomPlayer::RenderReadyButton() {
  if (!readyButton) return;
  // Being ready is tested first, so a ready seat offers to cancel on the server's device as well.
  // An unready one offers to start the fight there and to get ready elsewhere.
  if (readyToBegin)
    readyButton->SetButton("取消准备", 2);
  else if (manager() && manager()->isServerActive())
    readyButton->SetButton("开战", 1);
  else
    readyButton->SetButton("准备", 0);
}

void CustomNetworkRoomPlayer::DrawPlayerReadyState() {
  if (readyImage) readyImage->SetActive(readyToBegin);
  RenderReadyButton();
}

void CustomNetworkRoomPlayer::OnStartGame() {
  // Changes the height alone to take the card out of the way; PlaceCard later brings it back to
  // 130 or -330.
  if (auto* rect = object().GetComponent<RectTransform>()) rect->anchoredPosition.y = 1200;
  GlobalData* data = GlobalData::I();
  // The lobby's HUD is searched among the children of the network manager's object; without one,
  // just the card moves.
  if (Object* room = data && data->networkManager ? &data->networkManager->object() : nullptr)
    if (auto* hud = room->GetComponentInChildren<CustomNetworkHUD>(true)) hud->RenderStartGameUI();
}

void CustomNetworkRoomPlayer::OnStartLocalPlayer() {
  auto* room = dynamic_cast<CustomNetworkRoomManager*>(manager());
  GlobalData* data = GlobalData::I();
  const bool server = manager()->isServerActive();
  // With another kind of manager there is no default address, and an empty one is sent.
  CmdSetNetwork(room ? room->defaultNetworkAddress : std::string(), server);
  CmdSetName(data && data->config ? data->config->Name : std::string("Player"));
  CmdSetTeamID(teamId());
  CmdSetServerSign(server);
  if (!isFighterSeat()) CmdChangeReadyState(true);  // spectators wait for nobody
}

void CustomNetworkRoomPlayer::Update() {
  // An empty scene name does not count as a match. The flag lets OnStartGame run once per match
  // and not on every Update.
  if (!isStarted && SceneManager::activeSceneName() != "LANRoom" && !SceneManager::activeSceneName().empty()) {
    OnStartGame();
    isStarted = true;
  } else if (isStarted && SceneManager::activeSceneName() == "LANRoom") {
    // Back in the room after a match: the card takes its place again, for the next one.
    isStarted = false;
    // No seat has index -1, so the test below places the card in this same Update, even if the
    // seat kept its index.
    placed_ = -1;
  }
  if (started_ && index != placed_) {
    placed_ = index;
    PlaceCard();
  }
  // The seats close up when one leaves; a side follows its place.
  if (isSpawned() && isServer() && !teamID.empty() && teamID != teamId()) SetSync(teamID, teamId(), 32);
}

void CustomNetworkRoomPlayer::DoReady() {
  auto* room = dynamic_cast<CustomNetworkRoomManager*>(manager());
  // Once the countdown has marked the game as started, or without a connection, the press is
  // dropped and no command is sent.
  if (!room || room->isGameStarted || !room->isClientConnected() || !isOwned()) return;
  // Asks for the opposite of the current state; the local value is not changed here but follows
  // from the server.
  CmdChangeReadyState(!readyToBegin);
}

void CustomNetworkRoomPlayer::DoRemovePlayer() {
  if (!manager() || !manager()->isServerActive()) return;
  if (manager()->isHost() && index == 0) return;  // the host's own seat
  StartSequence(Kick());
}

Sequence CustomNetworkRoomPlayer::Kick() {
  // The connection is read before the pause, so the notice and the disconnect go to the same one
  // even if the seat changes meanwhile.
  int owner = ownerConnection();
  TargetRpc(owner, "TRpcTip", "你被踢出了房间");
  // Leaves the notice a moment to arrive, since disconnecting at once could cut it off.
  co_await WaitSeconds{0.2f};
  // The manager may have gone during the pause, so it is tested again.
  if (manager()) manager()->Disconnect(owner, net::DisconnectReason::Kicked);
}

}  // namespace rift
