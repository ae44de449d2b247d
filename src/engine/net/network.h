// LAN play's client-server layer. One process may be a server (the host of a room, or a dedicated server), a
// client, or both (a host: the server with its own local client, connection 0).
//
// A networked object is an object spawned by the server: every device makes its own copy from the same
// template, and its NetworkBehaviour components share one network id. Each class declares its messages in
// `static void RegisterNet(NetType<T>&)`: synchronised fields with their change-mask bit and optional hook, and
// calls by name: commands (client to server, from the object's owner only, each with an optional argument check),
// client calls (server to every client, the host's own included) and target calls (server to one connection).
//
// Traffic uses one reliable ordered ENet channel. The server tags every message with its physics step and closes
// each step with a marker, after sending the fields that changed in it; so a call arrives before the field changes
// it causes. A client buffers what arrives and applies one host step for each step of its own, so jitter does not
// turn into distance. The host's calls to itself are queued and run at the end of the step, never inline.
//
// Checks: a client takes messages from its server alone; the server runs a command only from the object's owner
// and only when its arguments pass the check; a packet that cannot be read drops its sender and nothing else; a
// connection from another version, or to a room that refuses newcomers, is turned away.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"
#include "engine/net/net_buffer.h"
#include "engine/net/net_settings.h"

// The transport stays inside the engine: its types are only named here.
struct _ENetHost;
struct _ENetPeer;

namespace rift::net {

class NetworkBehaviour;
class NetworkManager;

enum class CallKind { Command, ClientRpc, TargetRpc };

struct NetFieldInfo {
  std::string name;
  uint64_t bit = 0;
  std::function<void(const NetworkBehaviour&, NetWriter&)> write;
  // Reads the value and assigns it; runs the hook when it changed. False when the bytes could not be read.
  std::function<bool(NetworkBehaviour&, NetReader&)> read;
  std::function<void(NetworkBehaviour&, const void* old)> hook;  // empty without a hook
};

struct NetCallInfo {
  std::string name;
  CallKind kind = CallKind::Command;
  std::type_index args = typeid(void);
  bool ownerOnly = true;
  // Reads the arguments and runs the call. Returns false when the bytes could not be read; sets `refused` when the
  // argument check said no.
  std::function<bool(NetworkBehaviour&, NetReader&, bool& refused)> invoke;
  // Only reads the arguments: false when they cannot be read.
  std::function<bool(NetReader&)> validate;
};

struct NetClass {
  std::vector<NetFieldInfo> fields;
  std::vector<NetCallInfo> calls;
  uint64_t allBits = 0;
  const NetCallInfo* FindCall(std::string_view name, int* index = nullptr) const;
  const NetFieldInfo* FindField(uint64_t bit) const;
};

// A call's argument as it travels: text of any kind travels as a string.
template <typename A>
using NetArg =
    std::conditional_t<std::is_convertible_v<const A&, std::string_view> && !std::is_same_v<std::decay_t<A>, bool>,
                       std::string, std::decay_t<A>>;

template <typename T>
class NetType {
 public:
  explicit NetType(NetClass& cls) : cls_(cls) {}

  template <typename V>
  NetType& Sync(std::string name, V T::*member, uint64_t bit) {
    return Sync(std::move(name), member, bit, static_cast<void (T::*)(V, V)>(nullptr));
  }
  template <typename V, typename H>
  NetType& Sync(std::string name, V T::*member, uint64_t bit, H hook) {
    NetFieldInfo f;
    f.name = std::move(name);
    f.bit = bit;
    f.write = [member](const NetworkBehaviour& nb, NetWriter& w) {
      NetCodec<V>::Write(w, static_cast<const T&>(nb).*member);
    };
    if (hook)
      f.hook = [member, hook](NetworkBehaviour& nb, const void* old) {
        T& self = static_cast<T&>(nb);
        (self.*hook)(*static_cast<const V*>(old), self.*member);
      };
    f.read = [member, hook](NetworkBehaviour& nb, NetReader& r) {
      V value = NetCodec<V>::Read(r);
      if (!r.ok()) return false;
      T& self = static_cast<T&>(nb);
      if (value == self.*member) return true;
      V old = std::move(self.*member);
      self.*member = std::move(value);
      if (hook) (self.*hook)(old, self.*member);
      return true;
    };
    cls_.allBits |= bit;
    cls_.fields.push_back(std::move(f));
    return *this;
  }

  // `check` takes the arguments and says whether they are in range; a command that fails it is refused.
  template <typename... P>
  NetType& Command(std::string name, void (T::*method)(P...), std::function<bool(const NetArg<P>&...)> check = {}) {
    return Add(std::move(name), CallKind::Command, method, std::move(check));
  }
  template <typename... P>
  NetType& ClientRpc(std::string name, void (T::*method)(P...)) {
    return Add(std::move(name), CallKind::ClientRpc, method, {});
  }
  template <typename... P>
  NetType& TargetRpc(std::string name, void (T::*method)(P...)) {
    return Add(std::move(name), CallKind::TargetRpc, method, {});
  }
  // A command any connection may send, for objects that serve everybody.
  NetType& AnyoneMay(std::string_view name) {
    for (auto& c : cls_.calls)
      if (c.name == name) c.ownerOnly = false;
    return *this;
  }

 private:
  template <typename... P>
  NetType& Add(std::string name, CallKind kind, void (T::*method)(P...),
               std::function<bool(const NetArg<P>&...)> check) {
    NetCallInfo c;
    c.name = std::move(name);
    c.kind = kind;
    c.args = typeid(std::tuple<NetArg<P>...>);
    c.invoke = [method, check](NetworkBehaviour& nb, NetReader& r, bool& refused) {
      std::tuple<NetArg<P>...> args{NetCodec<NetArg<P>>::Read(r)...};
      if (!r.ok() || !r.AtEnd()) return false;
      if (check && !std::apply(check, args)) {
        refused = true;
        return true;
      }
      std::apply([&](auto&... a) { (static_cast<T&>(nb).*method)(a...); }, args);
      return true;
    };
    c.validate = [](NetReader& r) {
      std::tuple<NetArg<P>...> args{NetCodec<NetArg<P>>::Read(r)...};
      (void)args;
      return r.ok() && r.AtEnd();
    };
    cls_.calls.push_back(std::move(c));
    return *this;
  }
  NetClass& cls_;
};

template <typename T>
concept HasNetRegister = requires(NetType<T>& t) {
  T::RegisterNet(t);
};

template <typename T, typename Base>
const NetClass& NetClassOf();

// Put inside a networked class's public section: RIFT_NETWORKED(PlayerMain, NetworkBehaviour)
#define RIFT_NETWORKED(T, B) \
  using NetBase = B;         \
  const ::rift::net::NetClass& netClass() const override { return ::rift::net::NetClassOf<T, B>(); }

class NetworkBehaviour : public Component {
 public:
  virtual const NetClass& netClass() const;
  static void Register(Type<NetworkBehaviour>&) {}

  NetId netId() const { return netId_; }
  bool isSpawned() const { return netId_.id != 0 && manager_; }
  NetworkManager* manager() const { return manager_; }
  // The connection that owns the object, on the server (-1: the server owns it).
  int ownerConnection() const { return owner_; }
  bool isServer() const;                   // this copy is the server's
  bool isClient() const;                   // this device runs a client that has the object
  bool isOwned() const { return owned_; }  // this device's client owns the object: its local player
  bool isLocalPlayer() const { return owned_ && isPlayer_; }

  // The setter of a synchronised field: on the server a new value marks the bit and runs the hook; on a client it
  // changes only this device's copy until the server's next record.
  template <typename V, typename U>
  void SetSync(V& field, U&& value, uint64_t bit) {
    if (field == value) return;
    V old = std::move(field);
    field = std::forward<U>(value);
    if (!isServer()) return;
    dirty_ |= bit;
    if (auto* f = netClass().FindField(bit); f && f->hook) f->hook(*this, &old);
  }
  uint64_t dirtyMask() const { return dirty_; }

  // Calls by name with the declared arguments. A call that may not be sent from here logs why and is dropped.
  template <typename... A>
  bool Command(std::string_view name, const A&... args) {
    return Send(CallKind::Command, -1, name, typeid(std::tuple<NetArg<A>...>), Pack(args...));
  }
  template <typename... A>
  bool ClientRpc(std::string_view name, const A&... args) {
    return Send(CallKind::ClientRpc, -1, name, typeid(std::tuple<NetArg<A>...>), Pack(args...));
  }
  template <typename... A>
  bool TargetRpc(int connection, std::string_view name, const A&... args) {
    return Send(CallKind::TargetRpc, connection, name, typeid(std::tuple<NetArg<A>...>), Pack(args...));
  }

  // Lifecycle hooks of the network, after the object's own Awake.
  virtual void OnStartServer() {}
  virtual void OnStartClient() {}
  virtual void OnStartLocalPlayer() {}  // on the owner's device, for a connection's player object
  virtual void OnStopClient() {}
  // Once for every host step, after its calls: on the server before the step's state goes out (the calls it
  // causes go out with the next step, when the host runs them too), on a client once it applied the whole step.
  // A device runs here what must keep the host's step order.
  virtual void OnHostStep() {}
  // Once for every host step on the server, after OnHostStep, just before the step's changed fields go out: what
  // is sent here travels in that step.
  virtual void OnServerStepEnd() {}

  void OnDestroy() override;

 private:
  friend class NetworkManager;
  template <typename... A>
  static NetWriter Pack(const A&... args) {
    NetWriter w;
    (NetCodec<NetArg<A>>::Write(w, NetArg<A>(args)), ...);
    return w;
  }
  bool Send(CallKind kind, int target, std::string_view name, std::type_index args, const NetWriter& body);

  NetId netId_;
  NetworkManager* manager_ = nullptr;
  int owner_ = -1;
  int index_ = 0;  // among the object's networked components
  bool owned_ = false;
  bool isPlayer_ = false;
  uint64_t dirty_ = 0;
};

template <typename T, typename Base>
const NetClass& NetClassOf() {
  static const NetClass cls = [] {
    NetClass c;
    if constexpr (!std::is_same_v<Base, NetworkBehaviour>) c = NetClassOf<Base, typename Base::NetBase>();
    if constexpr (HasNetRegister<T>) {
      NetType<T> t(c);
      T::RegisterNet(t);
    }
    return c;
  }();
  return cls;
}

// Why a connection ended, as the server or the client saw it.
enum class DisconnectReason : uint32_t {
  None = 0,
  WrongVersion = 1,
  Refused = 2,  // the room has started or is full
  Malformed = 3,
  Kicked = 4,
  TimedOut = 5,
  Closed = 6,
};

class NetworkManager : public Component {
 public:
  static void Register(Type<NetworkManager>& type);
  // The manager that runs this device's room, if any.
  static NetworkManager* Active();

  // Settings, from content.
  std::string networkAddress = "127.0.0.1";  // where the client connects
  int port = NetSettings::kGamePort;
  int maxConnections = NetSettings::kSeats;
  // The version every device must share; connections from another are refused.
  std::string version = RIFT_VERSION;

  bool StartServer();
  bool StartHost();
  bool StartClient();
  void StopServer();
  void StopClient();
  void StopHost();

  // The port the server listens on (port 0 asks the system for a free one).
  int boundPort() const;
  bool isServerActive() const { return server_ != nullptr; }
  bool isClientActive() const { return client_ != nullptr || localClient_; }
  bool isClientConnected() const { return clientConnected_; }
  bool isHost() const { return server_ && localClient_; }
  int localConnection() const { return localConnection_; }
  // Connections that have a player object (the host's own counts).
  int numPlayers() const;
  std::vector<int> connections() const;
  const std::string& connectionAddress(int connection) const;
  // The server stops taking connections: a started room sets it.
  bool refuseNewConnections = false;
  void Disconnect(int connection, DisconnectReason reason = DisconnectReason::Kicked);

  // Spawning. A template is found by its id among the registered makers, else loaded as a content template.
  static void RegisterSpawnable(const std::string& assetId, std::function<Object*()> make);
  // Server: makes the object networked on every device, owned by `owner` (-1: the server).
  bool Spawn(Object* object, const std::string& assetId, int owner = -1);
  // Server: the object becomes the connection's player object (counted, and its owner's local player).
  bool AddPlayerForConnection(int connection, Object* object, const std::string& assetId);
  Object* PlayerObject(int connection) const;
  // Server: destroys a spawned object on every device.
  void Unspawn(Object* object);
  Object* Resolve(NetId id) const;
  // The network id of a spawned object; none when it is not spawned.
  NetId IdOf(const Object* object) const;
  std::vector<Object*> SpawnedObjects() const;

  // Server: every device changes to the scene; each client reports when it is there.
  void ServerChangeScene(const std::string& scene);
  const std::string& networkSceneName() const { return networkScene_; }
  // How a scene is loaded; the scene manager by default (tests replace it).
  std::function<void(const std::string&)> sceneLoader;

  // Steps
  uint64_t serverStep() const { return step_; }
  uint64_t appliedStep() const { return appliedStep_; }
  size_t bufferedSteps() const { return completeSteps_; }
  // The step of the last message a client took from its server; later ones may not be older.
  uint64_t lastServerTag() const { return lastTag_; }

  // Events for derived managers.
  virtual void OnServerConnect(int /*connection*/) {}
  virtual void OnServerDisconnect(int /*connection*/) {}
  virtual void OnServerReady(int /*connection*/, const std::string& /*scene*/) {}
  virtual void OnClientConnect() {}
  virtual void OnClientDisconnect(DisconnectReason /*reason*/) {}
  virtual void OnStartServer() {}
  virtual void OnStopServer() {}
  virtual void OnClientSceneChanged(const std::string& /*scene*/) {}
  // After a connection has left the server and its objects are gone.
  virtual void ConnectionGone(int /*connection*/) {}
  bool ConnectionExists(int connection) const { return connections_.count(connection) > 0; }
  // A copy of a spawnable template, by its id.
  static Object* MakeSpawnable(const std::string& assetId);
  DisconnectReason lastDisconnectReason() const { return lastReason_; }

  // Delivers a raw packet to the server as if `connection` had sent it; the decoder tests drive it.
  void ServerReceive(int connection, const uint8_t* data, size_t size);
  // Delivers a raw packet to this client as if the server had sent it.
  void ClientReceive(const uint8_t* data, size_t size);
  // The two decoders on their own, with no connection dropped: one client packet as the server reads it, and one
  // server message applied at once as a client's step would. False when the bytes cannot be read.
  bool DecodeClientPacket(int connection, const uint8_t* data, size_t size);
  bool DecodeServerMessage(const uint8_t* data, size_t size);

  void Awake() override;
  void OnDestroy() override;

 private:
  friend class NetworkBehaviour;
  struct Connection {
    int id = 0;
    _ENetPeer* peer = nullptr;  // none for the host's own
    std::string address;
    NetId player;
    std::string scene;  // the scene it reported ready in
  };
  struct Spawned {
    Ref<Object> object;
    std::string assetId;
    int owner = -1;
    bool player = false;
    std::vector<NetworkBehaviour*> behaviours;
  };
  struct Queued {
    CallKind kind;
    NetId id;
    int index;
    int call;
    std::vector<uint8_t> body;
    int sender;
  };
  struct Buffered {
    uint8_t kind;
    std::vector<uint8_t> bytes;  // the whole message
  };

  void Poll();
  void Step();
  void FlushServerStep();
  void RunLocalQueue();
  void ServerPacket(Connection& c, const uint8_t* data, size_t size);
  bool ServerMessage(Connection& c, NetReader& r);
  void ClientPacket(const uint8_t* data, size_t size);
  bool ClientMessage(NetReader& r, uint8_t kind);
  void ClientApplyOneStep();
  void EveryBehaviour(void (NetworkBehaviour::*hook)());
  void SendCallOut(const Queued& q);
  void HandleServerConnect(_ENetPeer* peer, uint32_t data);
  void HandleServerDisconnect(int connection);
  void DropSilentPeers();
  void HandleClientDisconnect(DisconnectReason reason);
  void DropServer(DisconnectReason reason);
  void SendTo(const Connection& c, const NetWriter& w);
  void SendToClients(const NetWriter& w);
  NetWriter Header(uint8_t kind) const;
  void WriteSpawn(NetWriter& w, NetId id, const Spawned& s, int forConnection) const;
  bool SpawnAs(Object* object, const std::string& assetId, int owner, bool player);
  bool SendCall(NetworkBehaviour& nb, CallKind kind, int target, int call, const NetWriter& body);
  bool RunCall(NetworkBehaviour& nb, const NetCallInfo& call, const uint8_t* data, size_t size, int sender,
               bool fromRemote);
  void StartLocalClient();
  void ClearClientObjects();
  void LoadScene(const std::string& scene);
  Connection* FindConnection(int id);
  uint32_t VersionCode() const;

  _ENetHost* server_ = nullptr;
  _ENetHost* client_ = nullptr;
  _ENetPeer* serverPeer_ = nullptr;
  bool localClient_ = false;
  bool clientConnected_ = false;
  double connectStarted_ = 0;
  int localConnection_ = -1;
  int nextConnection_ = 1;
  uint32_t nextNetId_ = 1;
  uint64_t step_ = 0;         // the server's current step
  uint64_t appliedStep_ = 0;  // the last host step a client applied
  uint64_t lastTag_ = 0;
  size_t completeSteps_ = 0;  // host steps buffered whole on a client
  std::map<int, Connection> connections_;
  std::map<uint32_t, Spawned> spawned_;  // by network id: the server's objects, or a client's copies
  std::deque<Queued> localQueue_;
  // Calls for the other devices caused while the host runs its calls to itself or its step's own work: they go
  // out with the next step, when the host runs them too. A target call keeps its connection in `sender`.
  std::vector<Queued> deferred_;
  bool deferCalls_ = false;
  std::deque<Buffered> buffer_;
  std::string networkScene_;
  DisconnectReason lastReason_ = DisconnectReason::None;
};

}  // namespace rift::net
