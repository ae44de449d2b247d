// The lobby panel of the room manager: the rooms found on the local network, creating a room (as host or as a
// dedicated server), joining a listed room, the join-by-address panel, and closing or leaving a room. It goes with
// the room manager across scenes and shows only what fits the room's state: the list while unconnected, one way out
// while in a room, nothing during a match. A device whose room goes away while it is out of the lobby goes back to
// a fresh lobby.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"
#include "engine/net/network.h"
#include "engine/net/network_discovery.h"

namespace rift {

class ButtonCtrler;
class CustomNetworkDiscovery;
class CustomNetworkRoomManager;
class LANLinkState;
class NetworkRoomBarUI;
class Template;
class Text;

class CustomNetworkHUD : public Component {
 public:
  static void Register(Type<CustomNetworkHUD>& type);

  // The rooms found, by server id, in the order in which they were first found.
  std::vector<std::pair<int64_t, net::ServerResponse>> discoveredServers;
  Ref<CustomNetworkDiscovery> networkDiscovery;
  Ref<ButtonCtrler> startServerButton;
  Ref<ButtonCtrler> stopServerButton;
  Ref<ButtonCtrler> startHostButton;
  Ref<ButtonCtrler> stopHostButton;
  Ref<ButtonCtrler> findButton;
  Ref<ButtonCtrler> clientButton;
  Ref<ButtonCtrler> stopClientButton;
  Ref<Object> scrollRoom;
  std::vector<Ref<NetworkRoomBarUI>> rooms;
  Ref<Text> serverNumText;
  Ref<LANLinkState> linkState;
  std::shared_ptr<Template> LANlinkPrefab;
  std::shared_ptr<Template> fightConfigObj;
  net::ServerResponse roomInfo;
  // The scene the panel belongs to: a device that has left its room elsewhere comes back here.
  std::string lobbyScene = "LANLobby";

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnDiscoveredServer(const net::ServerResponse& reply);
  void DoFindServer();
  void CreatVSHostObject() { CreatFightConfigObject(2); }
  void CreatVSServerObject() { CreatFightConfigObject(3); }
  void CreatFightConfigObject(int index);
  void CreatLinkObject();
  void EnableLink();
  void DoStartHost();
  void DoStartServer();
  void DoStopHost();
  void DoStopClient();
  void DoStopServer();
  // The room's way out that this device shows: closing the room, the server, or leaving it.
  void DoLeaveRoom();
  void Connect(const net::ServerResponse& reply);
  const net::ServerResponse& GetRoomInfo() const { return roomInfo; }
  void DiscoverServer();

  void RenderUnconnectUI();
  void RenderconnectUI();
  void RenderStartHostUI();
  void RenderStartServerUI();
  void RenderStartGameUI();
  void ReturnRoomUI();

  CustomNetworkRoomManager* manager() const;
  // No server, no client: the lobby's own state.
  bool isOffline() const;

 private:
  void Show(std::initializer_list<Object*> shown);
  std::vector<Object*> Controls() const;
  void StopDiscovery();
  // Closes or leaves the room with `stop`; refused with that tip while the local seat is ready, when given.
  void Leave(void (net::NetworkManager::*stop)(), const char* refusedWhenReady);
  // Leaves a room that is gone for a fresh lobby, with `tip` when not empty.
  void BackToLobby(const std::string& tip);
  bool wasOnline_ = false;
  bool wasConnected_ = false;
  bool wasInRoom_ = false;
  bool leaving_ = false;  // the player closed or left the room himself
};

}  // namespace rift
