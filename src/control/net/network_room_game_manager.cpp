/*
 * Spreads the host's match settings through synced fields and relays tips to the devices. The
 * server fills the fields from its global data when it starts; a joining device copies them into
 * its own global data through CopyAfterConnect, so the match code there can read the same values.
 */
#include "control/net/network_room_game_manager.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/net/net_interfaces.h"
#include "foundation/global_data.h"
#include "foundation/ui/ui_utils_ctrler.h"

namespace rift {

RIFT_REGISTER(NetworkRoomGameManager, net::NetworkBehaviour);

void NetworkRoomGameManager::RegisterNet(net::NetType<NetworkRoomGameManager>& t) {
  // The numbers are one bit per field, and the SetSync calls below must pass the same bit for the
  // same field: fightHpRate is 8 in both places. A new field needs the next free power of two.
  t.Sync("ip", &NetworkRoomGameManager::ip, 1)
      .Sync("gameMode", &NetworkRoomGameManager::gameMode, 2)
      .Sync("fightRoundTime", &NetworkRoomGameManager::fightRoundTime, 4)
      .Sync("fightHpRate", &NetworkRoomGameManager::fightHpRate, 8)
      .Sync("fightInitQi", &NetworkRoomGameManager::fightInitQi, 16)
      .Sync("isDisplaySuper", &NetworkRoomGameManager::isDisplaySuper, 32)
      .ClientRpc("CRpcTip", &NetworkRoomGameManager::CRpcTip)
      .ClientRpc("CRpcLANRoomTip", &NetworkRoomGameManager::CRpcLANRoomTip);
}

NetworkRoomGameManager* NetworkRoomGameManager::I() {
  static Ref<NetworkRoomGameManager> cached;
  if (!cached && Runtime::Exists()) cached = Runtime::Get().FindObjectOfType<NetworkRoomGameManager>();
  return cached.get();
}

void NetworkRoomGameManager::OnStartServer() {
  Runtime::Get().DontDestroyOnLoad(&object());
  // Without a local IPv4 address the text stays empty.
  SetSync(ip, net::LocalIPv4Address().value_or(""), 1);
  if (GlobalData* data = GlobalData::I())
    SetRoomConfig(data->GameMode, data->fightRoundTime, data->fightHpRate, data->fightInitQi, data->isDisplaySuper);
}

void NetworkRoomGameManager::OnStartClient() {
  // On a host the server start has already kept the object across scenes.
  if (!isServer()) Runtime::Get().DontDestroyOnLoad(&object());
}

void NetworkRoomGameManager::SetRoomConfig(int mode, int roundTime, float hpRate, float initQi, bool isSuper) {
  SetSync(gameMode, mode, 2);
  SetSync(fightRoundTime, roundTime, 4);
  SetSync(fightHpRate, hpRate, 8);
  SetSync(fightInitQi, initQi, 16);
  SetSync(isDisplaySuper, isSuper, 32);
}

void NetworkRoomGameManager::CRpcTip(const std::string& txt) {
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->CreatTip(txt);
}

namespace {
// The room screen answers "Tip" by name; it is there only while the room scene is.
Component* FindByType(const Object& o, const TypeInfo& type) {
  if (Component* c = o.GetComponent(type)) return c;
  for (auto& child : o.children())
    if (Component* c = FindByType(*child, type)) return c;
  return nullptr;
}
}  // namespace

// Goes by type name and event name, so renaming LANRoom or its "Tip" event would silence the
// countdown without a build error. Outside the room scene nothing matches and the text is dropped.
void NetworkRoomGameManager::CRpcLANRoomTip(const std::string& txt) {
  const TypeInfo* room = TypeRegistry::Get().Find("LANRoom");
  if (!room) return;
  for (auto& root : Runtime::Get().activeScene().roots())
    if (Component* c = FindByType(*root, *room)) {
      CallEvent(*c, "Tip", txt);
      return;
    }
}

void NetworkRoomGameManager::CopyToGlobalData() const {
  GlobalData* data = GlobalData::I();
  if (!data) return;
  data->GameMode = gameMode;
  data->fightRoundTime = fightRoundTime;
  data->fightHpRate = fightHpRate;
  data->fightInitQi = fightInitQi;
  data->isDisplaySuper = isDisplaySuper;
}

Sequence NetworkRoomGameManager::CopyAfterConnect(net::NetworkManager* manager) {
  // Held as a reference across the wait, so a manager destroyed within that second is seen as gone
  // instead of being used.
  Ref<net::NetworkManager> m(manager);
  co_await WaitSeconds{1};
  if (!m || !m->isClientConnected()) {
    Log::Warning("连接中止");
    co_return;
  }
  // The copy of this device: in a process that runs several devices, the one its manager keeps.
  for (auto* config : Runtime::Get().FindObjectsOfType<NetworkRoomGameManager>())
    if (config->manager() == m.get()) {
      config->CopyToGlobalData();
      co_return;
    }
}

}  // namespace rift
