// Two or three endpoints of LAN play in one process, over loopback: spawning, fields, calls, ownership, forged and
// malformed traffic, step order through a jittery relay, and a room of seats.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <thread>
#include <tuple>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/net/network_room.h"

namespace rift::net {
namespace {

struct NetPawn : NetworkBehaviour {
  RIFT_NETWORKED(NetPawn, NetworkBehaviour)
  static void RegisterNet(NetType<NetPawn>& t) {
    t.Sync("name", &NetPawn::name, 0x1, &NetPawn::OnNameChanged)
        .Sync("hp", &NetPawn::hp, 0x2)
        .Sync("speed", &NetPawn::speed, 0x4)
        .Sync("keys", &NetPawn::keys, 0x8)
        .Sync("target", &NetPawn::target, 0x10)
        .Command("CmdSetName", &NetPawn::SetName, {[](const std::string& s) { return s.size() <= 16; }})
        .Command("CmdDamage", &NetPawn::Damage, {[](const int& n) { return n >= 0 && n <= 100; }})
        .ClientRpc("CRpcHit", &NetPawn::Hit)
        .ClientRpc("CRpcEcho", &NetPawn::Echo)
        .TargetRpc("TRpcTip", &NetPawn::Tip);
  }
  void FixedUpdate() override {
    if (countSteps && isServer()) SetSync(hp, static_cast<int>(manager()->serverStep()), 0x2);
  }
  // With `countSteps` the host also calls out its step number as the step closes, and each copy notes, after every
  // host step, the step, the last call and the hp it then has.
  void OnServerStepEnd() override {
    if (countSteps) ClientRpc("CRpcHit", static_cast<int>(manager()->serverStep()));
  }
  void OnHostStep() override {
    if (!isServer()) afterSteps.push_back({manager()->appliedStep(), hits.empty() ? -1 : hits.back().first, hp});
  }
  void SetName(const std::string& s) { SetSync(name, s, 0x1); }
  void Damage(int n) { SetSync(hp, hp - n, 0x2); }
  void Hit(int n) {
    hits.push_back({n, hp});
    if (countSteps && isServer()) ClientRpc("CRpcEcho", n);  // caused by the host's call to itself
  }
  // The number echoed, and the host step in which this device runs the echo.
  void Echo(int n) {
    echoes.push_back({n, static_cast<int>(isServer() ? manager()->serverStep() : manager()->appliedStep() + 1)});
  }
  void Tip(const std::string& s) { tips.push_back(s); }
  void OnNameChanged(const std::string&, const std::string&) { ++nameHooks; }

  std::string name;
  int hp = 100;
  float speed = 0;
  std::vector<bool> keys;
  NetId target;
  bool countSteps = false;
  std::vector<std::pair<int, int>> hits;  // the damage and the hp when it arrived
  std::vector<std::pair<int, int>> echoes;
  std::vector<std::string> tips;
  int nameHooks = 0;
  std::vector<std::tuple<uint64_t, int, int>> afterSteps;
};
RIFT_REGISTER(NetPawn, NetworkBehaviour);

struct NetSeat : NetworkRoomPlayer {
  RIFT_NETWORKED(NetSeat, NetworkRoomPlayer)
};
RIFT_REGISTER(NetSeat, NetworkRoomPlayer);

struct CountingRoom : NetworkRoomManager {
  int readyReports = 0;
  void OnRoomServerPlayersReady() override { ++readyReports; }
};
RIFT_REGISTER(CountingRoom, NetworkRoomManager);

Object* MakePawn() {
  Object* o = Runtime::Get().CreateObject("Pawn");
  o->AddComponent<NetPawn>();
  return o;
}

struct Net : ::testing::Test {
  Runtime rt;
  std::vector<std::string> errors;
  int listener = 0;

  void SetUp() override {
    NetworkManager::RegisterSpawnable("Pawn", MakePawn);
    NetworkManager::RegisterSpawnable("Seat", [] {
      Object* o = Runtime::Get().CreateObject("Seat");
      o->AddComponent<NetSeat>();
      return o;
    });
    listener = Log::AddListener([this](LogLevel level, std::string_view m) {
      if (level != LogLevel::Info) errors.emplace_back(m);
    });
  }
  void TearDown() override { Log::RemoveListener(listener); }

  template <typename M = NetworkManager>
  M* Endpoint(const char* name) {
    auto* m = rt.CreateObject(name)->AddComponent<M>();
    m->port = 0;
    m->sceneLoader = [](const std::string&) {};
    return m;
  }
  NetworkManager* Client(int port, const char* name, std::string version = RIFT_VERSION) {
    auto* c = Endpoint(name);
    c->port = port;
    c->version = std::move(version);
    EXPECT_TRUE(c->StartClient());
    return c;
  }
  // Frames of one physics step each, a little real time apart so the sockets move.
  bool RunUntil(const std::function<bool()>& done, int frames = 400, int sleepMs = 1) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      rt.Frame(TimeState::kStep);
      std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
    }
    return done();
  }
  void Run(int frames) {
    RunUntil([] { return false; }, frames);
  }
  static NetPawn* Copy(NetworkManager* m, NetId id) {
    Object* o = m->Resolve(id);
    return o ? o->GetComponent<NetPawn>() : nullptr;
  }
  bool Logged(std::string_view text) const {
    for (auto& e : errors)
      if (e.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(Net, SpawnedObjectsCarryFieldsAndEachKindOfCall) {
  auto* host = Endpoint("Host");
  ASSERT_TRUE(host->StartHost());
  auto* a = Client(host->boundPort(), "A");
  auto* b = Client(host->boundPort(), "B");
  ASSERT_TRUE(RunUntil([&] { return a->localConnection() > 0 && b->localConnection() > 0; }));

  Object* o = MakePawn();
  auto* pawn = o->GetComponent<NetPawn>();
  pawn->SetSync(pawn->name, std::string("一护"), 0x1);  // before the spawn: no record, no hook
  EXPECT_EQ(pawn->nameHooks, 0);
  ASSERT_TRUE(host->Spawn(o, "Pawn", a->localConnection()));
  NetId id = pawn->netId();
  ASSERT_TRUE(RunUntil([&] { return Copy(a, id) && Copy(b, id); }));
  NetPawn* onA = Copy(a, id);
  NetPawn* onB = Copy(b, id);
  EXPECT_EQ(onA->name, "一护");  // the full record, with its hook
  EXPECT_EQ(onA->nameHooks, 1);
  EXPECT_TRUE(onA->isOwned());
  EXPECT_FALSE(onB->isOwned());
  EXPECT_FALSE(pawn->isOwned());

  // Changed fields travel; a client's own assignment stays on that device.
  pawn->SetSync(pawn->speed, 0.5f, 0x4);
  pawn->SetSync(pawn->keys, std::vector<bool>{true, false, true}, 0x8);
  pawn->SetSync(pawn->target, id, 0x10);
  onB->SetSync(onB->hp, 1, 0x2);
  ASSERT_TRUE(RunUntil([&] { return onA->speed == 0.5f && onB->target == id; }));
  EXPECT_EQ(onA->keys, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(onB->hp, 1);
  EXPECT_EQ(pawn->hp, 100);

  // The owner's command reaches the server, which changes the field for everybody.
  EXPECT_TRUE(onA->Command("CmdSetName", "鸣人"));
  ASSERT_TRUE(RunUntil([&] { return onB->name == "鸣人"; }));
  EXPECT_EQ(pawn->name, "鸣人");
  EXPECT_EQ(pawn->nameHooks, 1);  // the host's own assignment runs the hook once
  EXPECT_EQ(onA->nameHooks, 2);

  // A client call reaches every client, the host's own too, but never inline; it arrives before the field change
  // that the same step makes.
  EXPECT_TRUE(pawn->ClientRpc("CRpcHit", 7));
  pawn->SetSync(pawn->hp, 93, 0x2);
  EXPECT_TRUE(pawn->hits.empty());
  ASSERT_TRUE(RunUntil([&] { return !pawn->hits.empty() && !onA->hits.empty() && !onB->hits.empty(); }));
  EXPECT_EQ(onA->hits, (std::vector<std::pair<int, int>>{{7, 100}}));
  EXPECT_EQ(onB->hits, (std::vector<std::pair<int, int>>{{7, 1}}));
  Run(3);
  EXPECT_EQ(onA->hp, 93);

  // A target call reaches its connection alone.
  EXPECT_TRUE(pawn->TargetRpc(b->localConnection(), "TRpcTip", "你被踢出了房间"));
  ASSERT_TRUE(RunUntil([&] { return !onB->tips.empty(); }));
  Run(3);
  EXPECT_TRUE(onA->tips.empty());
  EXPECT_TRUE(pawn->tips.empty());

  // What may not be sent from a device is not sent.
  errors.clear();
  EXPECT_FALSE(onB->Command("CmdSetName", "佐助"));
  EXPECT_FALSE(onA->ClientRpc("CRpcHit", 1));
  EXPECT_FALSE(onA->Command("CmdSetName", 5));
  EXPECT_TRUE(Logged("RPC CRpcHit called on client."));
  EXPECT_TRUE(Logged("wrong arguments"));

  // A connection that leaves takes its objects with it, on every device.
  a->StopClient();
  EXPECT_EQ(Copy(a, id), nullptr);
  ASSERT_TRUE(RunUntil([&] { return !Copy(b, id) && !Copy(host, id); }));
}

// Builds a command packet as a client would send it.
std::vector<uint8_t> CommandPacket(NetId id, std::string_view call, const std::function<void(NetWriter&)>& args,
                                   int kind = 20) {
  int index = -1;
  NetClassOf<NetPawn, NetworkBehaviour>().FindCall(call, &index);
  NetWriter w;
  w.bytes().push_back(static_cast<uint8_t>(kind));
  w.U64(id.id);
  w.U64(0);
  w.U64(static_cast<uint64_t>(index));
  if (args) args(w);
  return w.bytes();
}

TEST_F(Net, ForgedCommandsChangeNothingAndAMalformedPacketDropsOnlyItsSender) {
  auto* host = Endpoint("Host");
  ASSERT_TRUE(host->StartHost());
  auto* a = Client(host->boundPort(), "A");
  auto* b = Client(host->boundPort(), "B");
  ASSERT_TRUE(RunUntil([&] { return a->localConnection() > 0 && b->localConnection() > 0; }));
  Object* o = MakePawn();
  auto* pawn = o->GetComponent<NetPawn>();
  pawn->name = "一护";
  ASSERT_TRUE(host->Spawn(o, "Pawn", a->localConnection()));
  NetId id = pawn->netId();
  ASSERT_TRUE(RunUntil([&] { return Copy(a, id) && Copy(b, id); }));
  int ownerConn = a->localConnection(), other = b->localConnection();

  struct Forged {
    const char* what;
    int from;
    std::vector<uint8_t> packet;
  };
  auto str = [](std::string s) { return [s](NetWriter& w) { w.String(s); }; };
  std::vector<Forged> forged = {
      {"a command through an object the sender does not own", other, CommandPacket(id, "CmdSetName", str("佐助"))},
      {"a name over the allowed length", ownerConn, CommandPacket(id, "CmdSetName", str(std::string(40, 'x')))},
      {"damage out of range", ownerConn, CommandPacket(id, "CmdDamage", [](NetWriter& w) { w.Int(1000); })},
      {"negative damage", ownerConn, CommandPacket(id, "CmdDamage", [](NetWriter& w) { w.Int(-5); })},
      {"a client call sent to the server", ownerConn,
       [&] {
         NetWriter w;
         w.bytes().push_back(5);
         w.U64(1);
         w.U64(id.id);
         w.U64(0);
         int index = 0;
         NetClassOf<NetPawn, NetworkBehaviour>().FindCall("CRpcHit", &index);
         w.U64(static_cast<uint64_t>(index));
         w.Int(50);
         return w.bytes();
       }()},
      {"a command for an object that does not exist", ownerConn,
       CommandPacket(NetId{999}, "CmdDamage", [](NetWriter& w) { w.Int(1); })},
  };
  for (auto& f : forged) {
    host->ServerReceive(f.from, f.packet.data(), f.packet.size());
    Run(2);
    EXPECT_EQ(pawn->name, "一护") << f.what;
    EXPECT_EQ(pawn->hp, 100) << f.what;
    EXPECT_TRUE(pawn->hits.empty()) << f.what;
    EXPECT_TRUE(a->isClientConnected() && b->isClientConnected()) << f.what;
  }
  EXPECT_TRUE(Logged("RPC CRpcHit called on server."));

  // Packets that cannot be read: each drops its sender, and the rest of the room plays on.
  std::vector<std::vector<uint8_t>> malformed = {
      CommandPacket(id, "CmdDamage", {}),                                        // no argument
      CommandPacket(id, "CmdDamage", [](NetWriter& w) { w.Int(1), w.Int(2); }),  // one too many
      CommandPacket(id, "CmdSetName", [](NetWriter& w) { w.U64(1000); }),        // string past the end
      {20, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff},    // endless number
      {99},                                                                      // no such kind
      {},
  };
  for (auto& m : malformed) {
    auto* victim = Client(host->boundPort(), "Victim");
    ASSERT_TRUE(RunUntil([&] { return victim->localConnection() > 0 && Copy(victim, id); }));
    int conn = victim->localConnection();
    host->ServerReceive(conn, m.data(), m.size());
    EXPECT_FALSE(host->ConnectionExists(conn));
    ASSERT_TRUE(RunUntil([&] { return !victim->isClientConnected(); }));
    EXPECT_EQ(victim->lastDisconnectReason(), DisconnectReason::Malformed);
    EXPECT_TRUE(a->isClientConnected() && b->isClientConnected());
  }
  // The owner still commands its object afterwards.
  Copy(a, id)->Command("CmdDamage", 30);
  ASSERT_TRUE(RunUntil([&] { return Copy(b, id)->hp == 70; }));
}

TEST_F(Net, AClientTakesOnlyWhatAServerMaySendAndDropsTheServerOnGarbage) {
  auto* host = Endpoint("Host");
  ASSERT_TRUE(host->StartServer());
  auto* a = Client(host->boundPort(), "A");
  auto* b = Client(host->boundPort(), "B");
  ASSERT_TRUE(RunUntil([&] { return a->localConnection() > 0 && b->localConnection() > 0; }));
  Object* o = MakePawn();
  ASSERT_TRUE(host->Spawn(o, "Pawn", a->localConnection()));
  NetId id = o->GetComponent<NetPawn>()->netId();
  ASSERT_TRUE(RunUntil([&] { return Copy(a, id) && Copy(b, id); }));
  EXPECT_FALSE(host->isHost());
  EXPECT_FALSE(o->GetComponent<NetPawn>()->Command("CmdSetName", "x"));  // a dedicated server has no client

  // A command handed to a client is refused by name.
  {
    int index = 0;
    NetClassOf<NetPawn, NetworkBehaviour>().FindCall("CmdSetName", &index);
    NetWriter w;
    w.bytes().push_back(5);
    w.U64(a->lastServerTag());
    w.U64(0);  // kind: command
    w.U64(id.id);
    w.U64(0);
    w.U64(static_cast<uint64_t>(index));
    w.String("佐助");
    NetWriter end;
    end.bytes().push_back(6);
    end.U64(a->lastServerTag());
    a->ClientReceive(w.bytes().data(), w.bytes().size());
    a->ClientReceive(end.bytes().data(), end.bytes().size());
  }
  Run(2);
  EXPECT_TRUE(Logged("Command CmdSetName called on client."));
  ASSERT_NE(Copy(a, id), nullptr);
  EXPECT_EQ(Copy(a, id)->name, "");

  // A record with an unknown bit, a stale step or plain garbage ends the connection to that server.
  uint8_t garbage[] = {4, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 7};
  b->ClientReceive(garbage, sizeof garbage);
  EXPECT_FALSE(b->isClientConnected());
  EXPECT_EQ(b->lastDisconnectReason(), DisconnectReason::Malformed);
  EXPECT_EQ(Copy(b, id), nullptr);
  ASSERT_TRUE(RunUntil([&] { return host->connections().size() == 1; }));
  EXPECT_TRUE(a->isClientConnected());
}

TEST_F(Net, TheServerTurnsAwayAnotherVersionAndAClosedRoom) {
  auto* host = Endpoint("Host");
  ASSERT_TRUE(host->StartHost());
  auto* old = Client(host->boundPort(), "Old", "0.9.0");
  ASSERT_TRUE(RunUntil([&] { return !old->isClientActive(); }));
  EXPECT_EQ(old->lastDisconnectReason(), DisconnectReason::WrongVersion);
  host->refuseNewConnections = true;
  auto* late = Client(host->boundPort(), "Late");
  ASSERT_TRUE(RunUntil([&] { return !late->isClientActive(); }));
  EXPECT_EQ(late->lastDisconnectReason(), DisconnectReason::Refused);
  EXPECT_EQ(host->connections(), std::vector<int>{0});

  // Nobody answers: the attempt ends by itself.
  int port = host->boundPort();
  host->StopHost();
  auto* lost = Client(port, "Lost");
  ASSERT_TRUE(RunUntil([&] { return !lost->isClientActive(); }, 2000, 3));
  EXPECT_EQ(lost->lastDisconnectReason(), DisconnectReason::TimedOut);
}

TEST_F(Net, AManagerDestroyedBeforeItsObjectsLeavesThemNothingToReach) {
  auto* host = Endpoint("Host");
  ASSERT_TRUE(host->StartHost());
  auto* c = Client(host->boundPort(), "C");
  ASSERT_TRUE(RunUntil([&] { return c->localConnection() > 0; }));
  Object* o = MakePawn();
  ASSERT_TRUE(host->Spawn(o, "Pawn", c->localConnection()));
  NetId id = o->GetComponent<NetPawn>()->netId();
  ASSERT_TRUE(RunUntil([&] { return Copy(c, id) != nullptr; }));
  Ref<Object> pawn(o);
  rt.Destroy(&host->object());
  rt.Frame(TimeState::kStep);
  EXPECT_FALSE(pawn);
  ASSERT_TRUE(RunUntil([&] { return !c->isClientActive(); }));
  EXPECT_EQ(c->lastDisconnectReason(), DisconnectReason::Closed);
  EXPECT_TRUE(c->SpawnedObjects().empty());
}

// Forwards datagrams between one client and the server, each late by 30 ± 15 ms, and loses 5 % of them.
class Relay {
 public:
  Relay(int serverPort, uint32_t seed) : rng_(seed) {
    front_ = Bind(0);
    back_ = Bind(0);
    server_.sin_family = AF_INET;
    server_.sin_port = htons(static_cast<uint16_t>(serverPort));
    server_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  }
  ~Relay() {
    close(front_);
    close(back_);
  }
  int port() const {
    sockaddr_in a{};
    socklen_t n = sizeof a;
    getsockname(front_, reinterpret_cast<sockaddr*>(&a), &n);
    return ntohs(a.sin_port);
  }
  void Pump() {
    auto now = std::chrono::steady_clock::now();
    uint8_t buf[4096];
    sockaddr_in from{};
    socklen_t n = sizeof from;
    ssize_t got;
    while ((got = recvfrom(front_, buf, sizeof buf, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &n)) > 0) {
      client_ = from, hasClient_ = true;
      Delay(now, buf, got, true);
    }
    while ((got = recvfrom(back_, buf, sizeof buf, MSG_DONTWAIT, nullptr, nullptr)) > 0) Delay(now, buf, got, false);
    for (auto it = queue_.begin(); it != queue_.end();) {
      if (it->at > now) {
        ++it;
        continue;
      }
      if (it->toServer)
        sendto(back_, it->bytes.data(), it->bytes.size(), 0, reinterpret_cast<sockaddr*>(&server_), sizeof server_);
      else if (hasClient_)
        sendto(front_, it->bytes.data(), it->bytes.size(), 0, reinterpret_cast<sockaddr*>(&client_), sizeof client_);
      it = queue_.erase(it);
    }
  }

 private:
  struct Datagram {
    std::chrono::steady_clock::time_point at;
    std::vector<uint8_t> bytes;
    bool toServer;
  };
  static int Bind(int port) {
    int s = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    return s;
  }
  void Delay(std::chrono::steady_clock::time_point now, const uint8_t* data, ssize_t size, bool toServer) {
    if (std::uniform_real_distribution<float>(0, 1)(rng_) < 0.05f) return;
    int ms = std::uniform_int_distribution<int>(15, 45)(rng_);
    queue_.push_back({now + std::chrono::milliseconds(ms), std::vector<uint8_t>(data, data + size), toServer});
  }
  std::mt19937 rng_;
  int front_, back_;
  sockaddr_in server_{}, client_{};
  bool hasClient_ = false;
  std::vector<Datagram> queue_;
};

TEST_F(Net, AClientAppliesOneHostStepForEachOfItsOwnThroughAJitteryRelay) {
  auto* host = Endpoint("Host");
  ASSERT_TRUE(host->StartHost());
  Relay relay(host->boundPort(), 7);
  auto* c = Client(relay.port(), "Far");
  auto pump = [&](int frames, const std::function<bool()>& done) {
    for (int i = 0; i < frames && !done(); ++i) {
      relay.Pump();
      rt.Frame(TimeState::kStep);
      relay.Pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(16));  // about the real pace
    }
    return done();
  };
  ASSERT_TRUE(pump(3000, [&] { return c->localConnection() > 0; }));
  Object* o = MakePawn();
  auto* pawn = o->GetComponent<NetPawn>();
  pawn->countSteps = true;  // the host writes its step number into hp every step
  ASSERT_TRUE(host->Spawn(o, "Pawn", c->localConnection()));
  NetId id = pawn->netId();
  ASSERT_TRUE(pump(3000, [&] { return Copy(c, id) != nullptr; }));

  // Every host step the client applies leaves it exactly where the host was then, and it advances by one host
  // step a frame (two when far behind), never jumping with the network's jitter.
  std::vector<uint64_t> applied;
  int wrong = 0;
  pump(200, [&] {
    NetPawn* copy = Copy(c, id);
    if (!copy) return true;
    if (static_cast<uint64_t>(copy->hp) != c->appliedStep()) ++wrong;
    applied.push_back(c->appliedStep());
    return false;
  });
  ASSERT_GE(applied.size(), 200u);
  EXPECT_EQ(wrong, 0);
  int stalls = 0;
  for (size_t i = 1; i < applied.size(); ++i) {
    uint64_t d = applied[i] - applied[i - 1];
    EXPECT_LE(d, 2u) << "at " << i;
    if (d == 0) ++stalls;
  }
  EXPECT_GT(applied.back(), applied.front() + 100);
  // Each applied host step is seen once, whole: its call sent as it closed and its fields are both in.
  NetPawn* copy = Copy(c, id);
  ASSERT_TRUE(copy);
  ASSERT_GE(copy->afterSteps.size(), 100u);
  for (size_t i = 0; i < copy->afterSteps.size(); ++i) {
    auto [step, call, hp] = copy->afterSteps[i];
    EXPECT_EQ(call, static_cast<int>(step)) << "at " << i;
    EXPECT_EQ(hp, static_cast<int>(step)) << "at " << i;
    if (i) {
      EXPECT_EQ(step, std::get<0>(copy->afterSteps[i - 1]) + 1) << "at " << i;
    }
  }
  // What the host's call to itself causes runs in the host's next step, on the host and on every other device.
  ASSERT_FALSE(pawn->echoes.empty());
  ASSERT_FALSE(copy->echoes.empty());
  for (auto* p : {pawn, copy})
    for (auto [n, at] : p->echoes) EXPECT_EQ(at, n + 2) << (p == pawn ? "on the host" : "on the client");
  std::printf("host steps applied %d of %zu frames, %d stalls\n", static_cast<int>(applied.back() - applied.front()),
              applied.size(), stalls);
}

TEST_F(Net, SeatsTakeTheirPlacesAndTheRoomReportsWhenAllAreReady) {
  auto* host = Endpoint<CountingRoom>("Room");
  host->roomPlayerPrefab = "Seat";
  host->gamePlayerPrefab = "Pawn";
  ASSERT_TRUE(host->StartHost());
  auto* a = Client(host->boundPort(), "A");
  ASSERT_TRUE(RunUntil([&] { return host->seats().size() == 2; }));
  auto* b = Client(host->boundPort(), "B");
  ASSERT_TRUE(RunUntil([&] { return host->seats().size() == 3; }));
  auto seats = host->seats();
  EXPECT_EQ(seats[0]->ownerConnection(), 0);
  EXPECT_EQ(seats[1]->ownerConnection(), a->localConnection());
  EXPECT_EQ(seats[2]->teamId(), "P3");
  EXPECT_FALSE(seats[2]->isFighterSeat());
  EXPECT_EQ(host->numPlayers(), 3);

  auto mySeat = [](NetworkManager* m) -> NetworkRoomPlayer* {
    for (Object* o : m->SpawnedObjects())
      if (auto* s = o->GetComponent<NetworkRoomPlayer>(); s && s->isOwned()) return s;
    return nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return mySeat(a) && mySeat(b); }));
  NetworkRoomPlayer* mineOnA = mySeat(a);
  NetworkRoomPlayer* mineOnB = mySeat(b);
  ASSERT_TRUE(RunUntil([&] { return mineOnB->index == 2; }));

  host->SeatOf(0)->CmdChangeReadyState(true);
  ASSERT_TRUE(RunUntil([&] { return mineOnA && host->SeatOf(0)->readyToBegin; }));
  RunUntil([] { return false; }, 5);
  EXPECT_FALSE(host->allPlayersReady());
  EXPECT_EQ(host->readyReports, 0);
  // A seat's owner alone changes its ready flag.
  std::vector<NetworkRoomPlayer*> others;
  for (Object* o : a->SpawnedObjects())
    if (auto* s = o->GetComponent<NetworkRoomPlayer>(); s && !s->isOwned()) others.push_back(s);
  for (auto* s : others) EXPECT_FALSE(s->CmdChangeReadyState(true));
  // The two fighting seats decide: the spectator in the third has nothing to ready.
  mineOnA->CmdChangeReadyState(true);
  ASSERT_TRUE(RunUntil([&] { return host->readyReports == 1; }));
  EXPECT_TRUE(host->allPlayersReady());
  EXPECT_FALSE(mineOnB->readyToBegin);

  // A spectator leaving: the seats close up and the room is no longer all ready until it is again.
  mineOnA->CmdChangeReadyState(false);
  ASSERT_TRUE(RunUntil([&] { return !host->allPlayersReady(); }));
  b->StopClient();
  ASSERT_TRUE(RunUntil([&] { return host->seats().size() == 2; }));
  mineOnA->CmdChangeReadyState(true);
  ASSERT_TRUE(RunUntil([&] { return host->readyReports == 2; }));

  // Starting closes the room to newcomers and gives every connection its game player.
  std::vector<std::string> scenesOnA;
  a->sceneLoader = [&](const std::string& s) { scenesOnA.push_back(s); };
  host->StartGame();
  ASSERT_TRUE(RunUntil([&] {
    return host->PlayerObject(a->localConnection()) &&
           host->PlayerObject(a->localConnection())->GetComponent<NetPawn>();
  }));
  EXPECT_EQ(scenesOnA, std::vector<std::string>{"SelectFighter"});
  ASSERT_TRUE(RunUntil([&] {
    for (Object* o : a->SpawnedObjects())
      if (auto* p = o->GetComponent<NetPawn>(); p && p->isLocalPlayer()) return true;
    return false;
  }));
  auto* late = Client(host->boundPort(), "Late");
  ASSERT_TRUE(RunUntil([&] { return !late->isClientActive(); }));
  EXPECT_EQ(late->lastDisconnectReason(), DisconnectReason::Refused);
  host->ReturnToRoom();
  EXPECT_FALSE(host->refuseNewConnections);

  // Back from a match the seats are made anew, in whatever order the devices arrive: each takes its old place.
  for (auto* s : host->seats()) host->Unspawn(&s->object());
  host->OnServerReady(a->localConnection(), "LANRoom");  // the opponent comes back before the host
  host->OnServerReady(0, "LANRoom");
  seats = host->seats();
  ASSERT_EQ(seats.size(), 2u);
  EXPECT_EQ(seats[0]->ownerConnection(), 0);
  EXPECT_EQ(seats[0]->teamId(), "P1");
  EXPECT_EQ(seats[1]->teamId(), "P2");
  EXPECT_FALSE(seats[1]->readyToBegin);
}

}  // namespace
}  // namespace rift::net
