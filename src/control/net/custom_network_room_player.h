// The seat of one connection in the room, as the game sees it: its owner's address, name, side and host badge. What
// a seat is follows from its index and its connection on the server, whatever its owner's commands claim: "P" +
// (index + 1) for the side, and the host badge only for the host's own connection.
#pragma once
#include <string>

#include "engine/core/sequence.h"
#include "engine/net/network_room.h"

namespace rift {

class ButtonCtrler;
class Text;

class CustomNetworkRoomPlayer : public net::NetworkRoomPlayer {
 public:
  RIFT_NETWORKED(CustomNetworkRoomPlayer, net::NetworkRoomPlayer)
  static void Register(Type<CustomNetworkRoomPlayer>& type);
  static void RegisterNet(net::NetType<CustomNetworkRoomPlayer>& t);

  std::string ip;                // 4
  bool isHost = false;           // 8
  std::string Name;              // 16, hook OnNameChanged
  std::string teamID;            // 32
  Ref<Object> serverSignObject;  // the host badge
  // The card of the room screen.
  Ref<Text> nameText;
  Ref<Text> sideText;  // "1P", "2P" or "观战"
  Ref<Object> readyImage;
  Ref<ButtonCtrler> readyButton;  // looks: 0 ready, 1 start (the host's own), 2 cancel
  Ref<ButtonCtrler> removePlayerButton;
  bool isStarted = false;

  void CmdSetNetwork(const std::string& str, bool host) { Command("CmdSetNetwork", str, host); }
  void CmdSetName(const std::string& str) { Command("CmdSetName", str); }
  void CmdSetTeamID(const std::string& str) { Command("CmdSetTeamID", str); }
  void CmdSetServerSign(bool enable) { Command("CmdSetServerSign", enable); }
  void RpcSetServerSign(bool enable);
  void TRpcTip(const std::string& txt);
  virtual void OnNameChanged(const std::string& /*old*/, const std::string& now);
  void RenderReadyButton();
  // The match begins: the card leaves the screen and the lobby panel hides its controls.
  void OnStartGame();
  void DrawPlayerReadyState();
  void ReadyStateChanged(bool, bool) override { DrawPlayerReadyState(); }

  // The ready button's action: only before the match, on the owner's device.
  void DoReady();
  // The kick button's action: the host kicks any seat but its own, a dedicated server any seat.
  void DoRemovePlayer();

  void Awake() override;
  void Start() override;
  void OnStartLocalPlayer() override;
  void OnStartServer() override { Join(); }
  void OnStartClient() override { Join(); }
  void OnDestroy() override;
  void Update() override;

 private:
  void SetNetwork(const std::string& str, bool host);
  void SetName(const std::string& str) { SetSync(Name, str, 16); }
  void SetTeamID(const std::string&) { SetSync(teamID, teamId(), 32); }
  void SetServerSign(bool) { ClientRpc("RpcSetServerSign", HostConnection()); }
  bool HostConnection() const;
  void Join();
  void PlaceCard();
  bool joined_ = false;
  bool started_ = false;
  int placed_ = -1;
  Sequence Kick();
};

}  // namespace rift
