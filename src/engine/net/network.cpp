/*
 * Replicates objects from a server to its clients over ENet, with the server's steps as the shared
 * clock. Poll reads the sockets. Step then does the step's work: the server runs queued calls and
 * hooks, sends changed fields and closes the step with kStepEnd, while a client applies its
 * buffered messages one closed step at a time. A host is a server plus a local client that has
 * connection 0 and no peer, and whose calls go through localQueue_. Both roles keep their objects
 * in spawned_, keyed by network id.
 */
#include "engine/net/network.h"

#include <arpa/inet.h>
#include <enet/enet.h>

#include <utility>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"

namespace rift::net {

namespace {

// Message kinds. The server's messages carry its step after the kind; a client's do not.
enum Kind : uint8_t {
  kWelcome = 1,   // your connection id
  kSpawn,         // id, template, owned, player, then each component's full record
  kDestroy,       // id
  kSync,          // id, component, mask, the fields of the mask
  kCall,          // call kind, id, component, call, arguments
  kStepEnd,       // closes a host step
  kScene,         // the scene every device goes to
  // Client kinds lie outside the range kWelcome to kScene that ClientPacket accepts. All kinds
  // must stay below 128, because they are written as one raw byte and read with U64.
  kCommand = 20,  // id, component, call, arguments
  kSceneReady,    // the scene this client has loaded
};

constexpr uint8_t kChannel = 0;
NetworkManager* g_active = nullptr;
// Counts the managers that hold ENet open, as the library is started and stopped for the whole
// process.
int g_enetUsers = 0;

std::map<std::string, std::function<Object*()>>& Spawnables() {
  static std::map<std::string, std::function<Object*()>> makers;
  return makers;
}

void EnetUp() {
  if (g_enetUsers++ == 0) enet_initialize();
}
void EnetDown() {
  if (--g_enetUsers == 0) enet_deinitialize();
}

std::string PeerAddress(const ENetPeer* peer) {
  char text[64] = {};
  enet_address_get_host_ip(&peer->address, text, sizeof text);
  return text;
}

const char* CallWord(CallKind kind) {
  switch (kind) {
    case CallKind::Command:
      return "Command";
    case CallKind::ClientRpc:
      return "RPC";
    case CallKind::TargetRpc:
      return "TargetRPC";
  }
  return "";
}

// The position in this list is the component index sent in messages. Server and client each build
// the list from their own copy of the object, so both copies must give the same components in the
// same order.
std::vector<NetworkBehaviour*> BehavioursOf(Object* object) {
  std::vector<NetworkBehaviour*> out;
  object->GetComponentsInChildren<NetworkBehaviour>(out, true);
  return out;
}

}  // namespace

// The index is what travels in a call message, so the calls must be declared in the same order on
// both ends. It is left untouched when the name is not found.
const NetCallInfo* NetClass::FindCall(std::string_view name, int* index) const {
  for (size_t i = 0; i < calls.size(); ++i)
    if (calls[i].name == name) {
      if (index) *index = static_cast<int>(i);
      return &calls[i];
    }
  return nullptr;
}

const NetFieldInfo* NetClass::FindField(uint64_t bit) const {
  for (auto& f : fields)
    if (f.bit == bit) return &f;
  return nullptr;
}

// ---- networked components

const NetClass& NetworkBehaviour::netClass() const {
  static const NetClass empty;
  return empty;
}

// An owner_ of -2 marks a copy that ClientMessage built from a kSpawn.
bool NetworkBehaviour::isServer() const { return manager_ && manager_->isServerActive() && owner_ != -2; }

bool NetworkBehaviour::isClient() const { return manager_ && manager_->isClientActive(); }

// Common entry for the three call kinds: the name must be declared with this kind and these exact
// argument types, and the object must be spawned. A mismatch is logged and returns false before
// anything is queued or sent; otherwise SendCall picks the route.
bool NetworkBehaviour::Send(CallKind kind, int target, std::string_view name, std::type_index args,
                            const NetWriter& body) {
  int index = 0;
  const NetCallInfo* call = netClass().FindCall(name, &index);
  if (!call || call->kind != kind) {
    Log::Error("{} {} is not declared.", CallWord(kind), name);
    return false;
  }
  if (call->args != args) {
    Log::Error("{} {} called with the wrong arguments.", CallWord(kind), name);
    return false;
  }
  if (!isSpawned()) {
    Log::Error("{} {} called on an object that is not spawned.", CallWord(kind), name);
    return false;
  }
  return manager_->SendCall(*this, kind, target, index, body);
}

// Only the first component in the object's list acts, so clients get one kDestroy and the entry is
// erased once. Code that drops an entry itself sets manager_ to null, which turns this into a
// no-op.
void NetworkBehaviour::OnDestroy() {
  if (manager_ && manager_->isServerActive() && netId_.id) {
    auto it = manager_->spawned_.find(netId_.id);
    if (it != manager_->spawned_.end() && !it->second.behaviours.empty() && it->second.behaviours.front() == this) {
      NetWriter w = manager_->Header(kDestroy);
      w.U64(netId_.id);
      manager_->SendToClients(w);
      manager_->spawned_.erase(it);
    }
  } else if (manager_ && netId_.id) {
    auto it = manager_->spawned_.find(netId_.id);
    if (it != manager_->spawned_.end() && !it->second.behaviours.empty() && it->second.behaviours.front() == this)
      manager_->spawned_.erase(it);
  }
  manager_ = nullptr;
}

// ---- the manager

RIFT_REGISTER(NetworkBehaviour, Component);
RIFT_REGISTER(NetworkManager, Component);

void NetworkManager::Register(Type<NetworkManager>& type) {
  type.Field("networkAddress", &NetworkManager::networkAddress)
      .Field("port", &NetworkManager::port)
      .Field("maxConnections", &NetworkManager::maxConnections);
}

NetworkManager* NetworkManager::Active() { return g_active; }

void NetworkManager::RegisterSpawnable(const std::string& assetId, std::function<Object*()> make) {
  Spawnables()[assetId] = std::move(make);
}

// A registered maker wins over a template with the same id. On null, a client treats the spawn
// message as unreadable.
Object* NetworkManager::MakeSpawnable(const std::string& assetId) {
  if (assetId.empty()) return nullptr;
  if (auto m = Spawnables().find(assetId); m != Spawnables().end()) return m->second();
  if (auto t = Resources::Load<Template>(assetId)) return t->Instantiate();
  return nullptr;
}

// The hooks capture this and are registered under it, so OnDestroy can remove them before the
// manager goes. A sceneLoader set beforehand is kept.
void NetworkManager::Awake() {
  EnetUp();
  Runtime& rt = Runtime::Get();
  rt.AddPhaseHook(
      Phase::Input, [this] { Poll(); }, this);
  rt.AddPhaseHook(
      Phase::StepLate, [this] { Step(); }, this);
  if (!sceneLoader) sceneLoader = [](const std::string& scene) { SceneManager::LoadScene(scene); };
}

void NetworkManager::OnDestroy() {
  StopHost();
  if (Runtime::Exists()) Runtime::Get().RemovePhaseHooks(this);
  if (g_active == this) g_active = nullptr;
  EnetDown();
}

// Travels as the data of the connect request, where HandleServerConnect compares it with the
// server's own code. Devices must compute it identically, or equal versions would refuse each
// other.
uint32_t NetworkManager::VersionCode() const {
  uint32_t h = 2166136261u;  // FNV-1a of the version text; 0 never travels
  for (unsigned char ch : version) h = (h ^ ch) * 16777619u;
  return h ? h : 1;
}

bool NetworkManager::StartServer() {
  if (server_) return true;
  ENetAddress address{};
  // The listener takes this device's own address when the room names one, so that nothing else on the machine
  // that listens on the same port elsewhere stands in its way; a name such as "localhost" listens everywhere.
  if (networkAddress.empty() || enet_address_set_host_ip(&address, networkAddress.c_str()) != 0 ||
      networkAddress == "0.0.0.0")
    address.host = ENET_HOST_ANY;
  address.port = static_cast<uint16_t>(port);
  // The four slots beyond maxConnections let ENet accept a few extra peers, so HandleServerConnect
  // can turn them down with a reason. A maxConnections of 4 gives 8 slots; 0 gives 1 + 4 = 5.
  server_ = enet_host_create(&address, static_cast<size_t>(std::max(1, maxConnections)) + 4, 1, 0, 0);
  if (!server_) {
    Log::Error("无法在端口{}上启动网络服务器", port);
    return false;
  }
  g_active = this;
  step_ = 1;
  refuseNewConnections = false;
  OnStartServer();
  return true;
}

bool NetworkManager::StartHost() {
  if (!StartServer()) return false;
  StartLocalClient();
  return true;
}

// Makes the host its own client without a socket. Connection 0 has a null peer, which SendTo skips
// and Disconnect takes as the sign of the local client. If a scene is already set, the local
// client counts as having loaded it.
void NetworkManager::StartLocalClient() {
  localClient_ = true;
  clientConnected_ = true;
  localConnection_ = 0;
  Connection c;
  c.id = 0;
  c.address = "127.0.0.1";
  connections_[0] = c;
  OnServerConnect(0);
  OnClientConnect();
  if (!networkScene_.empty()) {
    connections_[0].scene = networkScene_;
    OnServerReady(0, networkScene_);
  }
}

bool NetworkManager::StartClient() {
  if (client_ || localClient_) return true;
  client_ = enet_host_create(nullptr, 1, 1, 0, 0);
  if (!client_) {
    Log::Error("无法创建网络客户端");
    return false;
  }
  ENetAddress address{};
  if (enet_address_set_host_ip(&address, networkAddress.c_str()) != 0 &&
      enet_address_set_host(&address, networkAddress.c_str()) != 0) {
    Log::Error("无法解析地址{}", networkAddress);
    enet_host_destroy(client_);
    client_ = nullptr;
    return false;
  }
  address.port = static_cast<uint16_t>(port);
  // This only starts the attempt. Poll sets clientConnected_ when the connect event arrives, or
  // gives up kConnectTimeout seconds after connectStarted_.
  serverPeer_ = enet_host_connect(client_, &address, 1, VersionCode());
  if (!serverPeer_) {
    enet_host_destroy(client_);
    client_ = nullptr;
    return false;
  }
  enet_peer_timeout(serverPeer_, 0, NetSettings::kPeerTimeoutMs / 2, NetSettings::kPeerTimeoutMs);
  if (!g_active) g_active = this;
  connectStarted_ = Runtime::Get().time.unscaledTime;
  // A new connection must forget the old one's tags: a leftover lastTag_ would make a new server's
  // lower step numbers look malformed.
  appliedStep_ = lastTag_ = 0;
  completeSteps_ = 0;
  buffer_.clear();
  return true;
}

// On a host only the local client's state is cleared, and the server runs on. A remote client gets
// no ENet event for a disconnect_now, so HandleClientDisconnect is called directly.
void NetworkManager::StopClient() {
  if (localClient_) {
    localClient_ = false;
    clientConnected_ = false;
    localConnection_ = -1;
    connections_.erase(0);
    localQueue_.clear();
    OnClientDisconnect(DisconnectReason::Closed);
    return;
  }
  if (!client_) return;
  if (serverPeer_) {
    enet_peer_disconnect_now(serverPeer_, static_cast<uint32_t>(DisconnectReason::Closed));
    enet_host_flush(client_);
  }
  HandleClientDisconnect(DisconnectReason::Closed);
}

void NetworkManager::StopServer() {
  if (!server_) return;
  for (auto& [id, c] : connections_)
    if (c.peer) enet_peer_disconnect_now(c.peer, static_cast<uint32_t>(DisconnectReason::Closed));
  enet_host_flush(server_);
  // References are collected and spawned_ is emptied before anything is destroyed, and the
  // components forget their manager. OnDestroy then neither edits the map nor sends kDestroy to
  // peers already disconnected.
  std::vector<Ref<Object>> objects;
  for (auto& [id, s] : spawned_) {
    objects.push_back(s.object);
    // The objects may outlive this manager by a frame: they no longer know it.
    if (s.object)
      for (auto* nb : s.behaviours) nb->manager_ = nullptr;
  }
  spawned_.clear();
  for (auto& o : objects)
    if (o) Runtime::Get().Destroy(o.get());
  connections_.clear();
  localQueue_.clear();
  deferred_.clear();
  enet_host_destroy(server_);
  server_ = nullptr;
  OnStopServer();
  if (g_active == this) g_active = nullptr;
}

void NetworkManager::StopHost() {
  StopClient();
  StopServer();
}

int NetworkManager::boundPort() const { return server_ ? server_->address.port : 0; }

int NetworkManager::numPlayers() const {
  int n = 0;
  // A player whose object has been destroyed no longer counts, though its connection remains.
  for (auto& [id, c] : connections_)
    if (c.player.id && Resolve(c.player)) ++n;
  return n;
}

std::vector<int> NetworkManager::connections() const {
  std::vector<int> out;
  for (auto& [id, c] : connections_) out.push_back(id);
  return out;
}

const std::string& NetworkManager::connectionAddress(int connection) const {
  static const std::string none;
  auto it = connections_.find(connection);
  return it == connections_.end() ? none : it->second.address;
}

NetworkManager::Connection* NetworkManager::FindConnection(int id) {
  auto it = connections_.find(id);
  return it == connections_.end() ? nullptr : &it->second;
}

void NetworkManager::Disconnect(int connection, DisconnectReason reason) {
  Connection* c = FindConnection(connection);
  if (!c || !server_) return;
  if (!c->peer) {  // the host's own client
    StopClient();
    return;
  }
  // enet_peer_disconnect_now raises no event on this side, so the bookkeeping is done here at
  // once.
  enet_peer_disconnect_now(c->peer, static_cast<uint32_t>(reason));
  HandleServerDisconnect(connection);
}

// ---- sending

NetWriter NetworkManager::Header(uint8_t kind) const {
  NetWriter w;
  w.bytes().push_back(kind);
  w.U64(step_);
  return w;
}

void NetworkManager::SendTo(const Connection& c, const NetWriter& w) {
  if (!c.peer) return;
  ENetPacket* packet = enet_packet_create(w.bytes().data(), w.bytes().size(), ENET_PACKET_FLAG_RELIABLE);
  // ENet owns the packet once it is queued; after a failed send it is still the caller's to free.
  if (enet_peer_send(c.peer, kChannel, packet) != 0) enet_packet_destroy(packet);
}

void NetworkManager::SendToClients(const NetWriter& w) {
  for (auto& [id, c] : connections_) SendTo(c, w);
}

// The ownership flag is worked out for the receiver, so the same object is written as owned for
// one connection and not for the others. A negative owner means nobody. The component count lets
// the client notice a copy built differently before it reads fields.
void NetworkManager::WriteSpawn(NetWriter& w, NetId id, const Spawned& s, int forConnection) const {
  w.U64(id.id);
  w.String(s.assetId);
  w.Bool(s.owner >= 0 && s.owner == forConnection);
  w.Bool(s.player);
  w.U64(s.behaviours.size());
  for (auto* nb : s.behaviours)
    for (auto& f : nb->netClass().fields) f.write(*nb, w);
}

bool NetworkManager::Spawn(Object* object, const std::string& assetId, int owner) {
  return SpawnAs(object, assetId, owner, false);
}

// The order matters. Components learn their id and manager before a hook runs, and the spawn
// message goes out before OnStartServer, so a call made in a hook reaches clients after the object
// does. dirty_ is cleared because the spawn message carries every field.
bool NetworkManager::SpawnAs(Object* object, const std::string& assetId, int owner, bool player) {
  if (!server_) {
    Log::Error("网络服务器未激活，无法生成对象");
    return false;
  }
  if (!object) return false;
  if (owner >= 0 && !FindConnection(owner)) {
    Log::Warning("连接{}不存在，对象{}无法生成", owner, object->name());
    return false;
  }
  NetId id{nextNetId_++};
  Spawned s;
  s.object = object;
  s.assetId = assetId;
  s.owner = owner;
  s.player = player;
  s.behaviours = BehavioursOf(object);
  int index = 0;
  for (auto* nb : s.behaviours) {
    nb->netId_ = id;
    nb->manager_ = this;
    nb->owner_ = owner;
    nb->index_ = index++;
    nb->owned_ = localClient_ && owner == localConnection_;
    nb->isPlayer_ = player;
    nb->dirty_ = 0;
  }
  if (player) FindConnection(owner)->player = id;
  auto& stored = spawned_[id.id] = std::move(s);
  for (auto& [cid, c] : connections_) {
    if (!c.peer) continue;
    NetWriter w = Header(kSpawn);
    WriteSpawn(w, id, stored, cid);
    SendTo(c, w);
  }
  for (auto* nb : stored.behaviours) nb->OnStartServer();
  if (localClient_) {
    for (auto* nb : stored.behaviours) nb->OnStartClient();
    if (player && owner == localConnection_)
      for (auto* nb : stored.behaviours) nb->OnStartLocalPlayer();
  }
  return true;
}

bool NetworkManager::AddPlayerForConnection(int connection, Object* object, const std::string& assetId) {
  if (!FindConnection(connection)) return false;
  return SpawnAs(object, assetId, connection, true);
}

Object* NetworkManager::PlayerObject(int connection) const {
  auto it = connections_.find(connection);
  return it == connections_.end() ? nullptr : Resolve(it->second.player);
}

void NetworkManager::Unspawn(Object* object) {
  if (!object) return;
  if (!server_) {
    Log::Warning("你没有权限执行该操作");
    return;
  }
  Runtime::Get().Destroy(object);  // the first component's destruction tells the clients
}

Object* NetworkManager::Resolve(NetId id) const {
  if (!id.id) return nullptr;
  auto it = spawned_.find(id.id);
  return it == spawned_.end() ? nullptr : it->second.object.get();
}

// Searches through the spawned objects, so the cost grows with their number. Null or an object not
// spawned here gives id 0.
NetId NetworkManager::IdOf(const Object* object) const {
  for (auto& [id, s] : spawned_)
    if (object && s.object.get() == object) return NetId{id};
  return {};
}

std::vector<Object*> NetworkManager::SpawnedObjects() const {
  std::vector<Object*> out;
  for (auto& [id, s] : spawned_)
    if (s.object) out.push_back(s.object.get());
  return out;
}

// Picks the route. A Command goes towards the server and only from the object's owner: a host
// queues it locally, a remote client sends it without a step. The RPC kinds need a running server.
// True means that the call was accepted for sending, not that it ran.
bool NetworkManager::SendCall(NetworkBehaviour& nb, CallKind kind, int target, int call, const NetWriter& body) {
  const std::string& name = nb.netClass().calls[call].name;
  if (kind == CallKind::Command) {
    if (!isClientConnected()) {
      Log::Error("Command {} called without an active client.", name);
      return false;
    }
    if (!nb.owned_) {
      Log::Warning("Command {} not sent: this device does not own {}.", name, nb.object().name());
      return false;
    }
    if (localClient_) {
      localQueue_.push_back({kind, nb.netId_, nb.index_, call, body.bytes(), localConnection_});
      return true;
    }
    NetWriter w;
    w.bytes().push_back(kCommand);
    w.U64(nb.netId_.id);
    w.U64(static_cast<uint64_t>(nb.index_));
    w.U64(static_cast<uint64_t>(call));
    w.Raw(body.bytes().data(), body.bytes().size());
    ENetPacket* packet = enet_packet_create(w.bytes().data(), w.bytes().size(), ENET_PACKET_FLAG_RELIABLE);
    if (enet_peer_send(serverPeer_, kChannel, packet) != 0) enet_packet_destroy(packet);
    return true;
  }
  if (!server_) {
    Log::Error("{} {} called on client.", CallWord(kind), name);
    return false;
  }
  // For an outgoing call the last member holds the target connection, which SendCallOut reads back
  // as q.sender. In localQueue_ the same member holds the sender, with -1 for the server.
  Queued q{kind, nb.netId_, nb.index_, call, body.bytes(), target};
  if (kind == CallKind::TargetRpc) {
    Connection* c = FindConnection(target);
    if (!c) {
      Log::Warning("TargetRPC {}: no connection {}", name, target);
      return false;
    }
    if (!c->peer) {
      localQueue_.push_back({kind, nb.netId_, nb.index_, call, body.bytes(), -1});
    } else if (deferCalls_) {
      deferred_.push_back(std::move(q));
    } else {
      SendCallOut(q);
    }
    return true;
  }
  // What the host's calls to itself and its step's own work cause runs on the host in the next step: the other
  // devices get it with that step too, so that every device runs it in the same host step.
  if (localClient_) localQueue_.push_back({kind, nb.netId_, nb.index_, call, body.bytes(), -1});
  // A call made in OnHostStep of step 7 is held until FlushServerStep has raised step_ to 8. It
  // goes out tagged 8, and the host runs its own copy from localQueue_ in step 8 as well. A call
  // made while polling is sent at once with the current number.
  if (deferCalls_)
    deferred_.push_back(std::move(q));
  else
    SendCallOut(q);
  return true;
}

void NetworkManager::SendCallOut(const Queued& q) {
  NetWriter w = Header(kCall);
  w.bytes().push_back(static_cast<uint8_t>(q.kind));
  w.U64(q.id.id);
  w.U64(static_cast<uint64_t>(q.index));
  w.U64(static_cast<uint64_t>(q.call));
  w.Raw(q.body.data(), q.body.size());
  if (q.kind != CallKind::TargetRpc) {
    SendToClients(w);
  } else if (Connection* c = FindConnection(q.sender)) {
    SendTo(*c, w);
  }
}

// False means the arguments cannot be read, and leads to a disconnect when the call came from a
// peer. True also covers calls that are logged and refused: wrong role, sender not the owner,
// arguments out of range. Validation has a reader of its own, so invoke starts again at the first
// byte.
bool NetworkManager::RunCall(NetworkBehaviour& nb, const NetCallInfo& call, const uint8_t* data, size_t size,
                             int sender, bool fromRemote) {
  NetReader check(data, size);
  if (!call.validate(check)) return false;  // unreadable: the sender goes, whatever it may send
  if (call.kind == CallKind::Command) {
    if (!server_) {
      Log::Error("Command {} called on client.", call.name);
      return true;
    }
    // For a remote Command the sender is the connection the packet came in on, not a value read
    // from the message.
    if (call.ownerOnly && nb.owner_ != sender) {
      Log::Warning("Command {} refused: connection {} does not own {}", call.name, sender, nb.object().name());
      return true;
    }
  } else if (fromRemote ? !client_ : !localClient_) {
    Log::Error("{} {} called on server.", CallWord(call.kind), call.name);
    return true;
  }
  NetReader r(data, size);
  bool refused = false;
  if (!call.invoke(nb, r, refused)) return false;
  if (refused) Log::Warning("{} {} refused: its arguments are out of range", CallWord(call.kind), call.name);
  return true;
}

// ---- the frame

void NetworkManager::Poll() {
  ENetEvent event;
  if (server_) {
    // A handler may stop the server or the client, which destroys the ENet host, so both loops
    // test the pointer again before the next event.
    while (server_ && enet_host_service(server_, &event, 0) > 0) {
      switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
          HandleServerConnect(event.peer, event.data);
          break;
        case ENET_EVENT_TYPE_RECEIVE: {
          // The peer's data holds the connection id. Comparing the peers as well drops events from
          // a peer without a connection: its data may read as 0, the id of the host's own client,
          // whose peer is null.
          auto id = static_cast<int>(reinterpret_cast<intptr_t>(event.peer->data));
          if (Connection* c = FindConnection(id); c && c->peer == event.peer)
            ServerPacket(*c, event.packet->data, event.packet->dataLength);
          enet_packet_destroy(event.packet);
          break;
        }
        case ENET_EVENT_TYPE_DISCONNECT: {
          auto id = static_cast<int>(reinterpret_cast<intptr_t>(event.peer->data));
          if (Connection* c = FindConnection(id); c && c->peer == event.peer) HandleServerDisconnect(id);
          break;
        }
        default:
          break;
      }
    }
  }
  while (client_ && enet_host_service(client_, &event, 0) > 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        if (event.peer == serverPeer_) {
          clientConnected_ = true;
          OnClientConnect();
        }
        break;
      case ENET_EVENT_TYPE_RECEIVE:
        if (event.peer == serverPeer_) ClientPacket(event.packet->data, event.packet->dataLength);
        enet_packet_destroy(event.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        if (event.peer == serverPeer_) {
          serverPeer_ = nullptr;
          auto reason = static_cast<DisconnectReason>(event.data);
          HandleClientDisconnect(reason == DisconnectReason::None ? DisconnectReason::TimedOut : reason);
        }
        break;
      default:
        break;
    }
  }
  DropSilentPeers();
  // A connection attempt that gets no answer ends, so nothing waits on it for ever.
  if (client_ && !clientConnected_ &&
      Runtime::Get().time.unscaledTime - connectStarted_ > NetSettings::kConnectTimeout) {
    Log::Warning("连接{}:{}超时", networkAddress, port);
    if (serverPeer_) enet_peer_reset(serverPeer_);
    HandleClientDisconnect(DisconnectReason::TimedOut);
  }
}

// A peer that has acknowledged nothing for kPeerTimeoutMs is gone. ENet weighs its own limits only when a resend falls
// due, and its resends back off by doubling from the measured round trip, so its verdict came anywhere from 3 to
// about 12 s after the last word, and the later the longer a busy machine's round trips. A live peer is heard at
// least twice a second (ENet pings a peer it has not heard for half a second), and the datagrams that waited in the
// socket during a long frame of this device have just been read, so only the other side's silence counts.
void NetworkManager::DropSilentPeers() {
  const enet_uint32 now = enet_time_get();
  auto silent = [now](const ENetPeer* peer) {
    // Until its first acknowledgement a peer has no time of its own (0); ENet's limits alone watch that moment.
    const enet_uint32 heard = peer ? peer->lastReceiveTime : 0;
    // The now >= heard test keeps the unsigned difference from wrapping to a huge number, which
    // would drop a live peer. At exactly 6000 ms the peer stays; at 6001 it is gone.
    return heard != 0 && peer->state == ENET_PEER_STATE_CONNECTED && now >= heard &&
           now - heard > NetSettings::kPeerTimeoutMs;
  };
  // Collected first, because HandleServerDisconnect erases from connections_ while the loop would
  // still be walking it.
  std::vector<int> gone;
  for (auto& [id, c] : connections_)
    if (server_ && silent(c.peer)) gone.push_back(id);
  for (int id : gone) {
    Log::Warning("连接{}已{}毫秒没有应答，断开连接", id, NetSettings::kPeerTimeoutMs);
    // A reset raises no event here, so the connection's state is cleaned up by hand.
    enet_peer_reset(connections_[id].peer);
    HandleServerDisconnect(id);
  }
  if (client_ && clientConnected_ && silent(serverPeer_)) {
    Log::Warning("房间已{}毫秒没有应答，断开连接", NetSettings::kPeerTimeoutMs);
    enet_peer_reset(serverPeer_);
    HandleClientDisconnect(DisconnectReason::TimedOut);
  }
}

// On the server, calls held back while hooks and local calls ran are sent last: they must follow
// FlushServerStep, which raises step_, to carry the next step's number.
void NetworkManager::Step() {
  if (server_) {
    RunLocalQueue();
    deferCalls_ = true;
    EveryBehaviour(&NetworkBehaviour::OnHostStep);
    deferCalls_ = false;
    EveryBehaviour(&NetworkBehaviour::OnServerStepEnd);
    FlushServerStep();
    for (const Queued& q : std::exchange(deferred_, {})) SendCallOut(q);
  }
  if (client_ && clientConnected_) {
    ClientApplyOneStep();
    // The count is taken after the first step was applied: 12 waiting become 11, which is above
    // 10, so a second one follows; 11 become 10, and it does not.
    if (completeSteps_ > static_cast<size_t>(NetSettings::kCatchUpSteps)) ClientApplyOneStep();
  }
}

void NetworkManager::EveryBehaviour(void (NetworkBehaviour::*hook)()) {
  // Taken first: a hook may spawn or remove objects.
  std::vector<Ref<NetworkBehaviour>> all;
  for (auto& [id, s] : spawned_)
    if (s.object)
      for (auto* nb : s.behaviours) all.emplace_back(nb);
  // The reference is null once the component is destroyed, and manager_ differs once the object
  // was let go, so both are skipped.
  for (auto& nb : all)
    if (NetworkBehaviour* b = nb.get(); b && b->manager_ == this) (b->*hook)();
}

void NetworkManager::RunLocalQueue() {
  // What the host's calls to itself cause is queued again and waits for the next step.
  deferCalls_ = true;
  // Clears the flag on every way out of the function, including an exception.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{deferCalls_};
  // Only the calls waiting at the start are run, which keeps two objects that call each other from
  // looping here for ever. The empty test covers a call that stops the host and so clears the
  // queue.
  size_t n = localQueue_.size();
  for (size_t i = 0; i < n && !localQueue_.empty(); ++i) {
    Queued q = std::move(localQueue_.front());
    localQueue_.pop_front();
    auto it = spawned_.find(q.id.id);
    if (it == spawned_.end() || !it->second.object || q.index >= static_cast<int>(it->second.behaviours.size()))
      continue;
    NetworkBehaviour& nb = *it->second.behaviours[q.index];
    RunCall(nb, nb.netClass().calls[q.call], q.body.data(), q.body.size(), q.sender, false);
  }
}

// Sends one kSync for each component with changed fields: the mask, then those fields in
// declaration order, which is the order ClientMessage reads them in. The end mark goes out even
// when nothing changed, because clients advance only on kStepEnd.
void NetworkManager::FlushServerStep() {
  for (auto& [id, s] : spawned_) {
    if (!s.object) continue;
    for (auto* nb : s.behaviours) {
      if (!nb->dirty_) continue;
      NetWriter w = Header(kSync);
      w.U64(id);
      w.U64(static_cast<uint64_t>(nb->index_));
      w.U64(nb->dirty_);
      for (auto& f : nb->netClass().fields)
        if (nb->dirty_ & f.bit) f.write(*nb, w);
      nb->dirty_ = 0;
      SendToClients(w);
    }
  }
  NetWriter end = Header(kStepEnd);
  SendToClients(end);
  enet_host_flush(server_);
  ++step_;
}

// ---- the server's side

void NetworkManager::HandleServerConnect(ENetPeer* peer, uint32_t data) {
  if (data != VersionCode()) {
    Log::Warning("{}的版本不同，连接被拒绝", PeerAddress(peer));
    enet_peer_disconnect_now(peer, static_cast<uint32_t>(DisconnectReason::WrongVersion));
    return;
  }
  // The size includes the host's own client: with maxConnections 4, a playing host has room for 3
  // others.
  if (refuseNewConnections || static_cast<int>(connections_.size()) >= maxConnections) {
    Log::Warning("房间不再接受连接，{}被拒绝", PeerAddress(peer));
    enet_peer_disconnect_now(peer, static_cast<uint32_t>(DisconnectReason::Refused));
    return;
  }
  enet_peer_timeout(peer, 0, NetSettings::kPeerTimeoutMs / 2, NetSettings::kPeerTimeoutMs);
  Connection c;
  c.id = nextConnection_++;
  c.peer = peer;
  c.address = PeerAddress(peer);
  peer->data = reinterpret_cast<void*>(static_cast<intptr_t>(c.id));
  auto& stored = connections_[c.id] = c;
  // The welcome goes first, as it gives the client its id. The scene is added only when one is
  // set; a message that ends after the id means no scene yet.
  NetWriter w = Header(kWelcome);
  w.U64(static_cast<uint64_t>(stored.id));
  if (!networkScene_.empty()) w.String(networkScene_);
  SendTo(stored, w);
  for (auto& [id, s] : spawned_) {
    if (!s.object) continue;
    NetWriter sw = Header(kSpawn);
    WriteSpawn(sw, NetId{id}, s, stored.id);
    SendTo(stored, sw);
  }
  // Called after the loop above, so an object spawned in the hook is sent once, by SpawnAs, and
  // not again by the loop.
  OnServerConnect(stored.id);
}

// The hook runs first, while the connection and its objects can still be looked up. Owned objects
// are collected before they are unspawned, since that may change spawned_. A second call for the
// same connection finds nothing and returns.
void NetworkManager::HandleServerDisconnect(int connection) {
  if (!FindConnection(connection)) return;
  OnServerDisconnect(connection);
  std::vector<Ref<Object>> owned;
  for (auto& [id, s] : spawned_)
    if (s.owner == connection) owned.push_back(s.object);
  for (auto& o : owned)
    if (o) Unspawn(o.get());
  connections_.erase(connection);
  ConnectionGone(connection);
}

void NetworkManager::ServerReceive(int connection, const uint8_t* data, size_t size) {
  if (Connection* c = FindConnection(connection)) ServerPacket(*c, data, size);
}

void NetworkManager::ServerPacket(Connection& c, const uint8_t* data, size_t size) {
  NetReader r(data, size);
  // Copied now, because handling the message can remove the connection that c refers to.
  int id = c.id;
  if (size > static_cast<size_t>(NetSettings::kMaxPacket) || !ServerMessage(c, r)) {
    Log::Warning("连接{}发来无法读取的数据，断开连接", id);
    Disconnect(id, DisconnectReason::Malformed);
  }
}

// False means malformed and makes ServerPacket disconnect the sender. A readable message that
// cannot be carried out, such as a Command for an object that has gone, is logged and returns
// true.
bool NetworkManager::ServerMessage(Connection& c, NetReader& r) {
  if (r.remaining() == 0) return false;
  uint64_t kind = r.U64();  // every kind is below 128: one byte
  if (!r.ok()) return false;
  if (kind == kSceneReady) {
    std::string scene = r.String();
    if (!r.ok() || !r.AtEnd()) return false;
    c.scene = scene;
    OnServerReady(c.id, scene);
    return true;
  }
  if (kind != kCommand) {
    // A client that sends what only a server may is forged or broken.
    if (kind == kCall) {
      r.U64();  // the call's kind
      uint64_t id = r.U64(), index = r.U64(), call = r.U64();
      if (!r.ok()) return false;
      auto it = spawned_.find(static_cast<uint32_t>(id));
      if (it != spawned_.end() && index < it->second.behaviours.size() &&
          call < it->second.behaviours[index]->netClass().calls.size()) {
        Log::Error("RPC {} called on server.", it->second.behaviours[index]->netClass().calls[call].name);
        return true;
      }
    }
    return false;
  }
  uint64_t id = r.U64(), index = r.U64(), call = r.U64();
  if (!r.ok() || id > UINT32_MAX) return false;
  auto it = spawned_.find(static_cast<uint32_t>(id));
  if (it == spawned_.end() || !it->second.object) {
    Log::Warning("Command for unknown object {} ignored", id);  // it may have gone a moment ago
    return true;
  }
  // Unlike a missing object, a component or call number out of range cannot be a matter of timing,
  // so it counts as malformed.
  if (index >= it->second.behaviours.size()) return false;
  NetworkBehaviour& nb = *it->second.behaviours[index];
  const auto& calls = nb.netClass().calls;
  if (call >= calls.size()) return false;
  if (calls[call].kind != CallKind::Command) {
    Log::Error("{} {} called on server.", CallWord(calls[call].kind), calls[call].name);
    return true;
  }
  return RunCall(nb, calls[call], r.rest(), r.remaining(), c.id, true);
}

// ---- the client's side

void NetworkManager::ClientReceive(const uint8_t* data, size_t size) { ClientPacket(data, size); }

// Puts a packet through the same checks as a received one but only reports the verdict, leaving
// the connection open. A valid Command still takes effect.
bool NetworkManager::DecodeClientPacket(int connection, const uint8_t* data, size_t size) {
  Connection* c = FindConnection(connection);
  if (!c || size > static_cast<size_t>(NetSettings::kMaxPacket)) return false;
  NetReader r(data, size);
  return ServerMessage(*c, r);
}

// Skips the step buffer and applies the message at once. kWelcome is rejected, because
// ClientPacket handles it itself, and a kStepEnd is only checked for leftover bytes.
bool NetworkManager::DecodeServerMessage(const uint8_t* data, size_t size) {
  NetReader r(data, size);
  uint64_t kind = r.U64();
  r.U64();  // the step
  if (!r.ok() || size > static_cast<size_t>(NetSettings::kMaxPacket) || kind < kSpawn || kind > kScene) return false;
  if (kind == kStepEnd) return r.AtEnd();
  return ClientMessage(r, static_cast<uint8_t>(kind));
}

void NetworkManager::DropServer(DisconnectReason reason) {
  Log::Warning("服务器发来无法读取的数据，断开连接");
  if (serverPeer_) {
    enet_peer_disconnect_now(serverPeer_, static_cast<uint32_t>(reason));
    enet_host_flush(client_);
    serverPeer_ = nullptr;
  }
  HandleClientDisconnect(reason);
}

void NetworkManager::ClientPacket(const uint8_t* data, size_t size) {
  if (!client_) return;
  NetReader r(data, size);
  uint64_t kind = r.U64();
  uint64_t tag = r.U64();
  // Tags may repeat but not fall: after 12, another 12 or a 13 is accepted, and an 11 drops the
  // server.
  if (!r.ok() || size > static_cast<size_t>(NetSettings::kMaxPacket) || tag < lastTag_ || kind < kWelcome ||
      kind > kScene) {
    DropServer(DisconnectReason::Malformed);
    return;
  }
  lastTag_ = tag;
  // Handled on arrival instead of being buffered, so the client knows its id before it applies a
  // spawn.
  if (kind == kWelcome) {
    uint64_t id = r.U64();
    std::string scene = r.AtEnd() ? std::string() : r.String();
    if (!r.ok() || !r.AtEnd() || id > INT32_MAX) {
      DropServer(DisconnectReason::Malformed);
      return;
    }
    localConnection_ = static_cast<int>(id);
    if (!scene.empty()) LoadScene(scene);
    return;
  }
  buffer_.push_back({static_cast<uint8_t>(kind), std::vector<uint8_t>(data, data + size)});
  if (kind == kStepEnd) ++completeSteps_;
  // A server that never closes its steps cannot be kept up with.
  if (buffer_.size() > 100000) DropServer(DisconnectReason::Malformed);
}

// Does nothing until a kStepEnd has arrived, so a step received in part is not begun. Otherwise it
// takes messages from the front up to the first end mark and then runs OnHostStep.
void NetworkManager::ClientApplyOneStep() {
  if (completeSteps_ == 0) return;
  // client_ is tested each time, because a hook run by a message may disconnect and destroy it.
  while (!buffer_.empty() && client_) {
    Buffered b = std::move(buffer_.front());
    buffer_.pop_front();
    NetReader r(b.bytes);
    r.U64();
    uint64_t tag = r.U64();
    if (b.kind == kStepEnd) {
      --completeSteps_;
      appliedStep_ = tag;
      if (!r.AtEnd()) {
        DropServer(DisconnectReason::Malformed);
        return;
      }
      EveryBehaviour(&NetworkBehaviour::OnHostStep);
      return;
    }
    if (!ClientMessage(r, b.kind)) {
      DropServer(DisconnectReason::Malformed);
      return;
    }
  }
}

// Applies one message whose kind and step have already been read. On false, ClientApplyOneStep
// drops the server. A message for an object already gone here is accepted and ignored.
bool NetworkManager::ClientMessage(NetReader& r, uint8_t kind) {
  switch (kind) {
    case kSpawn: {
      uint64_t id = r.U64();
      std::string assetId = r.String();
      bool owned = r.Bool();
      bool player = r.Bool();
      uint64_t count = r.U64();
      if (!r.ok() || id == 0 || id > UINT32_MAX) return false;
      if (auto it = spawned_.find(static_cast<uint32_t>(id)); it != spawned_.end()) {
        // The server sends an object again when it becomes this device's player: the old copy goes.
        if (it->second.object) Runtime::Get().Destroy(it->second.object.get());
        for (auto* nb : it->second.behaviours) nb->manager_ = nullptr;
        spawned_.erase(it);
      }
      Object* object = MakeSpawnable(assetId);
      if (!object) {
        Log::Error("无法生成网络对象{}", assetId);
        return false;
      }
      Spawned s;
      s.object = object;
      s.assetId = assetId;
      s.player = player;
      s.behaviours = BehavioursOf(object);
      // With a different number of components, the field data that follows could not be matched to
      // them. Until the object is stored in spawned_, each failure has to destroy it here.
      if (s.behaviours.size() != count) {
        Runtime::Get().Destroy(object);
        return false;
      }
      int index = 0;
      for (auto* nb : s.behaviours) {
        nb->netId_ = NetId{static_cast<uint32_t>(id)};
        nb->manager_ = this;
        nb->owner_ = -2;  // a client's copy: the server owns the truth
        nb->index_ = index++;
        nb->owned_ = owned;
        nb->isPlayer_ = player;
        for (auto& f : nb->netClass().fields)
          if (!f.read(*nb, r)) {
            Runtime::Get().Destroy(object);
            return false;
          }
      }
      if (!r.AtEnd()) {
        Runtime::Get().Destroy(object);
        return false;
      }
      auto& stored = spawned_[static_cast<uint32_t>(id)] = std::move(s);
      // Hooks run once all fields are read and the object is stored, so they see its full state
      // and can resolve its id.
      for (auto* nb : stored.behaviours) nb->OnStartClient();
      if (owned && player)
        for (auto* nb : stored.behaviours) nb->OnStartLocalPlayer();
      return true;
    }
    case kDestroy: {
      uint64_t id = r.U64();
      if (!r.ok() || !r.AtEnd()) return false;
      auto it = spawned_.find(static_cast<uint32_t>(id));
      if (it == spawned_.end()) return true;
      // OnStopClient runs while manager_ is still set; it is cleared afterwards, as the entry goes
      // below.
      for (auto* nb : it->second.behaviours)
        if (it->second.object) nb->OnStopClient();
      if (it->second.object) Runtime::Get().Destroy(it->second.object.get());
      for (auto* nb : it->second.behaviours)
        if (it->second.object) nb->manager_ = nullptr;
      spawned_.erase(it);
      return true;
    }
    case kSync: {
      uint64_t id = r.U64(), index = r.U64(), mask = r.U64();
      if (!r.ok()) return false;
      auto it = spawned_.find(static_cast<uint32_t>(id));
      if (it == spawned_.end() || !it->second.object) return true;  // gone here already
      if (index >= it->second.behaviours.size()) return false;
      NetworkBehaviour& nb = *it->second.behaviours[index];
      // A bit that no field here has would leave its bytes unread and shift what follows, so the
      // message is refused before a field changes.
      if (mask & ~nb.netClass().allBits) return false;
      for (auto& f : nb.netClass().fields)
        if ((mask & f.bit) && !f.read(nb, r)) return false;
      return r.AtEnd();
    }
    case kCall: {
      uint64_t callKind = r.U64(), id = r.U64(), index = r.U64(), call = r.U64();
      if (!r.ok() || callKind > 2) return false;
      auto it = spawned_.find(static_cast<uint32_t>(id));
      if (it == spawned_.end() || !it->second.object) return true;
      if (index >= it->second.behaviours.size()) return false;
      NetworkBehaviour& nb = *it->second.behaviours[index];
      const auto& calls = nb.netClass().calls;
      if (call >= calls.size() || static_cast<uint64_t>(calls[call].kind) != callKind) return false;
      return RunCall(nb, calls[call], r.rest(), r.remaining(), -1, true);
    }
    case kScene: {
      std::string scene = r.String();
      if (!r.ok() || !r.AtEnd()) return false;
      LoadScene(scene);
      return true;
    }
    default:
      return false;
  }
}

// Serves remote clients, for the scene in the welcome and for kScene. The report goes out only
// after sceneLoader has returned, and makes the server call OnServerReady.
void NetworkManager::LoadScene(const std::string& scene) {
  networkScene_ = scene;
  if (sceneLoader) sceneLoader(scene);
  OnClientSceneChanged(scene);
  if (client_ && serverPeer_) {
    NetWriter w;
    w.bytes().push_back(kSceneReady);
    w.String(scene);
    ENetPacket* packet = enet_packet_create(w.bytes().data(), w.bytes().size(), ENET_PACKET_FLAG_RELIABLE);
    if (enet_peer_send(serverPeer_, kChannel, packet) != 0) enet_packet_destroy(packet);
  }
}

void NetworkManager::ServerChangeScene(const std::string& scene) {
  if (!server_) return;
  // With its scene cleared, a connection counts as not loaded until it reports again.
  for (auto& [id, c] : connections_) c.scene.clear();
  NetWriter w = Header(kScene);
  w.String(scene);
  SendToClients(w);
  networkScene_ = scene;
  if (sceneLoader) sceneLoader(scene);
  if (localClient_) {
    OnClientSceneChanged(scene);
    // Looked up again, as the hook above may have stopped the local client.
    if (Connection* c = FindConnection(0)) {
      c->scene = scene;
      OnServerReady(0, scene);
    }
  }
}

// Works in passes: hooks first, with all objects still registered; then the components forget the
// manager; then the map is emptied and the objects are destroyed. OnDestroy therefore finds no
// manager and leaves the map alone.
void NetworkManager::ClearClientObjects() {
  std::vector<Ref<Object>> objects;
  for (auto& [id, s] : spawned_) {
    for (auto* nb : s.behaviours)
      if (s.object) nb->OnStopClient();
    objects.push_back(s.object);
  }
  for (auto& [id, s] : spawned_)
    for (auto* nb : s.behaviours)
      if (s.object) nb->manager_ = nullptr;
  spawned_.clear();
  for (auto& o : objects)
    if (o) Runtime::Get().Destroy(o.get());
}

// Common end of a remote client's connection. The first test makes a repeated call harmless. State
// is reset before OnClientDisconnect, so the hook can call StartClient again and get past its
// client_ test.
void NetworkManager::HandleClientDisconnect(DisconnectReason reason) {
  if (!client_) return;
  clientConnected_ = false;
  lastReason_ = reason;
  enet_host_destroy(client_);
  client_ = nullptr;
  serverPeer_ = nullptr;
  buffer_.clear();
  completeSteps_ = 0;
  localConnection_ = -1;
  ClearClientObjects();
  if (g_active == this && !server_) g_active = nullptr;
  OnClientDisconnect(reason);
}

}  // namespace rift::net
