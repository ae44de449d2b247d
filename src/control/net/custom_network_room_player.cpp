#include "control/net/custom_network_room_player.h"

#include "control/net/custom_network_room_manager.h"
#include "control/net/player_main.h"
#include "foundation/config/game_config.h"
#include "foundation/global_data.h"
#include "foundation/ui/ui_utils_ctrler.h"

namespace rift {

RIFT_REGISTER(CustomNetworkRoomPlayer, net::NetworkRoomPlayer);

namespace {
bool Short(const std::string& s, size_t n) { return s.size() <= n; }
}  // namespace

void CustomNetworkRoomPlayer::Register(Type<CustomNetworkRoomPlayer>& type) {
  type.Field("serverSignObject", &CustomNetworkRoomPlayer::serverSignObject);
}

void CustomNetworkRoomPlayer::RegisterNet(net::NetType<CustomNetworkRoomPlayer>& t) {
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

bool CustomNetworkRoomPlayer::HostConnection() const {
  return manager() && manager()->isHost() && ownerConnection() == manager()->localConnection();
}

void CustomNetworkRoomPlayer::SetNetwork(const std::string& str, bool) {
  SetSync(ip, str, 4);
  SetSync(isHost, HostConnection(), 8);
}

void CustomNetworkRoomPlayer::Join() {
  if (joined_) return;
  joined_ = true;
  if (NetworkData* room = NetworkData::For(manager())) room->roomData.emplace_back(this);
}

void CustomNetworkRoomPlayer::OnDestroy() {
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

void CustomNetworkRoomPlayer::OnStartLocalPlayer() {
  auto* room = dynamic_cast<CustomNetworkRoomManager*>(manager());
  GlobalData* data = GlobalData::I();
  const bool server = manager()->isServerActive();
  CmdSetNetwork(room ? room->defaultNetworkAddress : std::string(), server);
  CmdSetName(data && data->config ? data->config->Name : std::string("Player"));
  CmdSetTeamID(teamId());
  CmdSetServerSign(server);
  if (!isFighterSeat()) CmdChangeReadyState(true);  // spectators wait for nobody
}

void CustomNetworkRoomPlayer::Update() {
  // The seats close up when one leaves; a side follows its place.
  if (isSpawned() && isServer() && !teamID.empty() && teamID != teamId()) SetSync(teamID, teamId(), 32);
}

void CustomNetworkRoomPlayer::DoReady() {
  auto* room = dynamic_cast<CustomNetworkRoomManager*>(manager());
  if (!room || room->isGameStarted || !room->isClientConnected() || !isOwned()) return;
  CmdChangeReadyState(!readyToBegin);
}

void CustomNetworkRoomPlayer::DoRemovePlayer() {
  if (!manager() || !manager()->isServerActive()) return;
  if (manager()->isHost() && index == 0) return;  // the host's own seat
  StartSequence(Kick());
}

Sequence CustomNetworkRoomPlayer::Kick() {
  int owner = ownerConnection();
  TargetRpc(owner, "TRpcTip", "你被踢出了房间");
  co_await WaitSeconds{0.2f};
  if (manager()) manager()->Disconnect(owner, net::DisconnectReason::Kicked);
}

}  // namespace rift
