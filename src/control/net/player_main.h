// The networked player of one connection in a local-network match, and the registry of the room's players on each
// device. Commands go through the device's own player to the host, which answers most of them with the client call
// of the same arguments; every device, the sender's included, acts only when that call arrives. A player that is not
// networked (a match set up without a room) acts on its own device at once.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/core/type.h"
#include "engine/net/network.h"

namespace rift {

class CustomNetworkRoomPlayer;
class FighterMain;
class FighterMainCtrler;
class Object;
class PlayerMain;

// What the select screen does for the relayed picks: it sets these while it is open and clears them when it
// closes, so that the players reach its panels without knowing them. `link` finds the panel of a side (nullptr
// when there is none); the others act on the panel a player is linked with.
struct SelectScreenHooks {
  std::function<Component*(PlayerMain& player, const std::string& side)> link;
  std::function<void(Component& panel, const std::string& type, const std::string& id, int slot)> pick;
  std::function<void(Component& panel, const std::string& type, int slot)> clear;
  std::function<void(Component& panel, bool finished)> finish;
  explicit operator bool() const { return static_cast<bool>(link); }
};

class PlayerMain : public net::NetworkBehaviour {
 public:
  RIFT_NETWORKED(PlayerMain, net::NetworkBehaviour)
  static void Register(Type<PlayerMain>& type);
  static void RegisterNet(net::NetType<PlayerMain>& t);

  // Synchronised, host to clients, in this order.
  std::string Name;             // 0x1
  std::string teamID;           // 0x2
  int platformType = 0;         // 0x4
  float randomNum = 0;          // 0x8
  bool isSelectFinish = false;  // 0x10
  net::NetId fighterObject;     // 0x20
  std::vector<net::NetId> attackerEmptyObjects, attackerActiveObjects, assisterEmptyObjects,
      assisterActiveObjects;  // 0x40, 0x80, 0x100, 0x200

  Ref<FighterMain> fighterMain;
  Ref<Component> selectGroup;  // this player's side of the select screen on this device
  // The fighter body of this round on this device, once it exists here.
  Ref<Object> NetworkfighterObject;
  std::string networkState;
  std::string fighterPrefrab = "Lan/FighterBody";  // the template of the body the host spawns for this player
  bool isLocalPlayer = false;

  void NetworkName(std::string value) { SetSync(Name, std::move(value), 0x1); }
  void NetworkteamID(std::string value) { SetSync(teamID, std::move(value), 0x2); }

  // This player's 14 key states, sent by its own device every physics step; the host relays them to every device,
  // which writes them into the player's fighter there.
  void CmdRenderInput(const std::vector<bool>& bools);
  void CRpcRenderInput(const std::vector<bool>& bools);
  // The key states this device's own fighter acts on in the current step, given those read now and those the host
  // last relayed: a joined device waits for the relay, and the host acts on what it read one step before, which is
  // what the relay brings every other device for this step. A player that is not networked acts at once.
  std::vector<bool> KeysToActOn(const std::vector<bool>& read, const std::vector<bool>& relayed);
  // On the host: sends the call of an accepted key action ("CRpcAttackControl" ...) to every device, which then
  // performs it on its copy of the fighter. False for a call that is not a key action.
  bool SendAction(std::string_view call);

  // The select screen in a LAN match: every pick, cleared slot and confirmation goes through the host, which
  // takes only roles of the catalogue and slots that can exist, and then changes the slot on every device.
  static SelectScreenHooks& SelectScreen();
  void OnNetworkPlayerLoaded();
  void CRpcOnNetworkPlayerLoaded() { SetSelectGroup(teamID); }
  void SetSelectGroup(const std::string& id);
  void SelectFighter(const std::string& type, const std::string& fighterID, int showBoxIndex);
  void CRpcSelectFighter(const std::string& type, const std::string& fighterID, int showBoxIndex);
  void CmdClearShowBox(const std::string& type, int index);
  void CRpcClearShowBox(const std::string& type, int index);
  void SelectFinish();
  void OnSelectFinishd(const bool& old, const bool& now);

  void CmdSetState(std::string_view state);
  void CmdClearFighter();
  void CmdRequestFighter();
  void CmdInitFighter();
  void CmdSetMapID(std::string_view id);
  // A dedicated server has no player of its own to choose the arena: it sends its choice to every device itself.
  static void ServerSetMapID(const std::string& id);
  // An emoji of this player: the host answers every device with CRpcSendFightEmoji, which shows it in the bubble
  // of this player's side.
  void CmdSendFightEmoji(int id);
  void CRpcSendFightEmoji(int id);
  void CRpcSetState(const std::string& state);
  void CRpcClearFighter();
  void CRpcInitFighter();
  void CRpcSetMapID(const std::string& id);
  // Announces `state`, then waits until every player of the room holds it, testing every 0.5 s; past `timeOut`
  // it warns, runs `timeOutCall` and goes on.
  Sequence WaitAllPlayerState(std::string state, std::function<void()> timeOutCall, float timeOut);
  // The device still takes part in the room: it serves it or its client is connected.
  static bool IsConnected(const net::NetworkManager* manager);
  void OnTeamIDChanged(const std::string&, const std::string&) {}

  void OnStartServer() override;
  void OnStartClient() override;
  void OnStartLocalPlayer() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Join();
  static void InstallLinks();
  void RelayRenderInput(const std::vector<bool>& bools) { ClientRpc("CRpcRenderInput", bools); }
  template <void (FighterMainCtrler::*Op)()>
  void RunAction();
  void RelaySetState(const std::string& state);
  void RelayClearFighter() { ClientRpc("CRpcClearFighter"); }
  void RelayInitFighter() { ClientRpc("CRpcInitFighter"); }
  // Only the host's own player chooses the arena.
  void RelaySetMapID(const std::string& id);
  void RelayPlayerLoaded() { ClientRpc("CRpcOnNetworkPlayerLoaded"); }
  void RelaySelectFighter(const std::string& type, const std::string& id, const int& index) {
    ClientRpc("CRpcSelectFighter", type, id, index);
  }
  void RelayClearShowBox(const std::string& type, const int& index) { ClientRpc("CRpcClearShowBox", type, index); }
  void FinishSelect() { SetSync(isSelectFinish, true, 0x10); }
  void RelayEmoji(int id) { ClientRpc("CRpcSendFightEmoji", id); }
  void SpawnFighter();
  bool joined_ = false;
  std::vector<bool> ownKeys_, actOn_;  // host: the keys read in the last step, and those this step acts on
  uint64_t ownKeysStep_ = ~0ull;
};

class NetworkData : public net::NetworkBehaviour {
 public:
  RIFT_NETWORKED(NetworkData, net::NetworkBehaviour)
  static void Register(Type<NetworkData>& type);
  // Null outside a network match.
  static NetworkData* I();
  // The registry that `manager` keeps (in a process that runs more than one device, each has its own).
  static NetworkData* For(const net::NetworkManager* manager);

  std::vector<std::string> playerIDs;  // the fighting seats, "P1" and "P2"
  std::vector<Ref<PlayerMain>> players;
  std::vector<Ref<CustomNetworkRoomPlayer>> roomData;  // every seat present on this device

  // The server runs and this process's client is connected.
  static bool IsHost();
  // The server runs with no client of this process: a dedicated server.
  static bool IsServer();
  static bool IsFighter(std::string_view id) { return id == "P1" || id == "P2"; }
  static std::optional<std::string> GetVirtualIPAddress();

  PlayerMain* GetLocalPlayer() const;
  PlayerMain* GetPlayMain(std::string_view id) const;
  // Every fighting seat has its player here; stops at the first that does not.
  bool IsAllNetworkPlayerLoaded() const;
  // Every player of the room is in `state`.
  bool IsAllPlayerState(std::string_view state) const;
  CustomNetworkRoomPlayer* GetLocalRoomData() const;
  // Host: destroys every player object, or every seat, on every device.
  void DestroyAllPlayers();
  void DestroyAllRooms();

  void Awake() override;
  void OnStartClient() override;
  void OnStartServer() override;
};

}  // namespace rift
