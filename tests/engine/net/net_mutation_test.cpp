// Mutated packets through every decoder of LAN play: the game connection on both sides, discovery and the room
// status service. Nothing may crash or read out of bounds (the sanitizer build runs the same test), and the packets
// they came from still read afterwards.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/net/network_discovery.h"
#include "engine/net/network_room.h"
#include "engine/net/room_status.h"

namespace rift::net {
namespace {

struct FuzzPawn : NetworkBehaviour {
  RIFT_NETWORKED(FuzzPawn, NetworkBehaviour)
  static void RegisterNet(NetType<FuzzPawn>& t) {
    t.Sync("name", &FuzzPawn::name, 0x1, &FuzzPawn::OnName)
        .Sync("hp", &FuzzPawn::hp, 0x2)
        .Sync("rate", &FuzzPawn::rate, 0x4)
        .Sync("keys", &FuzzPawn::keys, 0x8)
        .Sync("objects", &FuzzPawn::objects, 0x10)
        .Command("CmdRenderInput", &FuzzPawn::Keys, {[](const std::vector<bool>& k) { return k.size() == 14; }})
        .Command("CmdSetState", &FuzzPawn::State)
        .ClientRpc("CRpcSelectFighter", &FuzzPawn::Select)
        .TargetRpc("TRpcTip", &FuzzPawn::State);
  }
  void Keys(const std::vector<bool>& k) { SetSync(keys, k, 0x8); }
  void State(const std::string& s) { SetSync(name, s, 0x1); }
  void Select(const std::string&, const std::string&, int) {}
  void OnName(const std::string&, const std::string&) {}
  std::string name = "P1";
  int hp = 100;
  float rate = 1;
  std::vector<bool> keys;
  std::vector<NetId> objects;
};
RIFT_REGISTER(FuzzPawn, NetworkBehaviour);

std::vector<uint8_t> Mutate(const std::vector<uint8_t>& seed, std::mt19937& rng) {
  std::vector<uint8_t> p = seed;
  int edits = std::uniform_int_distribution<int>(1, 4)(rng);
  for (int e = 0; e < edits; ++e) {
    size_t at = p.empty() ? 0 : std::uniform_int_distribution<size_t>(0, p.size() - 1)(rng);
    switch (std::uniform_int_distribution<int>(0, 4)(rng)) {
      case 0:
        if (!p.empty()) p[at] ^= static_cast<uint8_t>(1u << (rng() % 8));
        break;
      case 1:
        if (!p.empty()) p[at] = static_cast<uint8_t>(rng());
        break;
      case 2:
        p.resize(at);
        break;
      case 3:
        p.insert(p.begin() + static_cast<long>(at), static_cast<uint8_t>(rng()));
        break;
      case 4:
        if (!p.empty()) p[at] = std::array<uint8_t, 4>{0x00, 0x7f, 0x80, 0xff}[rng() % 4];
        break;
    }
  }
  return p;
}

TEST(NetMutation, MutatedPacketsNeverBreakTheDecoders) {
  Runtime rt;
  int quiet = Log::AddListener([](LogLevel, std::string_view) {});
  NetworkManager::RegisterSpawnable("FuzzPawn", [] {
    Object* o = Runtime::Get().CreateObject("FuzzPawn");
    o->AddComponent<FuzzPawn>();
    return o;
  });
  auto* host = rt.CreateObject("Host")->AddComponent<NetworkManager>();
  host->port = 0;
  host->sceneLoader = [](const std::string&) {};
  ASSERT_TRUE(host->StartHost());
  Object* o = NetworkManager::MakeSpawnable("FuzzPawn");
  ASSERT_TRUE(host->Spawn(o, "FuzzPawn", 0));
  auto* pawn = o->GetComponent<FuzzPawn>();
  uint32_t id = pawn->netId().id;
  const NetClass& cls = pawn->netClass();
  auto callIndex = [&](std::string_view name) {
    int i = 0;
    cls.FindCall(name, &i);
    return static_cast<uint64_t>(i);
  };

  // Seeds: what a client sends, and what a server sends.
  std::vector<std::vector<uint8_t>> toServer, toClient;
  {
    NetWriter w;
    w.bytes().push_back(20), w.U64(id), w.U64(0), w.U64(callIndex("CmdRenderInput"));
    NetCodec<std::vector<bool>>::Write(w, std::vector<bool>(14, true));
    toServer.push_back(w.bytes());
    NetWriter s;
    s.bytes().push_back(20), s.U64(id), s.U64(0), s.U64(callIndex("CmdSetState")), s.String("returnRoom");
    toServer.push_back(s.bytes());
    NetWriter r;
    r.bytes().push_back(21), r.String("LANRoom");
    toServer.push_back(r.bytes());
  }
  {
    NetWriter spawn;
    spawn.bytes().push_back(2), spawn.U64(5), spawn.U64(77), spawn.String("FuzzPawn"), spawn.Bool(true),
        spawn.Bool(true), spawn.U64(1);
    for (auto& f : cls.fields) f.write(*pawn, spawn);
    toClient.push_back(spawn.bytes());
    NetWriter sync;
    sync.bytes().push_back(4), sync.U64(6), sync.U64(77), sync.U64(0), sync.U64(0x1f), sync.String("P2"), sync.Int(-3),
        sync.Float(0.5f);
    NetCodec<std::vector<bool>>::Write(sync, {true, false});
    NetCodec<std::vector<NetId>>::Write(sync, {NetId{1}, NetId{77}});
    toClient.push_back(sync.bytes());
    NetWriter call;
    call.bytes().push_back(5), call.U64(6), call.U64(1), call.U64(77), call.U64(0),
        call.U64(callIndex("CRpcSelectFighter")), call.String("Fighter"), call.String("Ichigo"), call.Int(2);
    toClient.push_back(call.bytes());
    NetWriter destroy;
    destroy.bytes().push_back(3), destroy.U64(7), destroy.U64(77);
    toClient.push_back(destroy.bytes());
    NetWriter scene;
    scene.bytes().push_back(7), scene.U64(7), scene.String("SelectFighter");
    toClient.push_back(scene.bytes());
  }
  auto* client = rt.CreateObject("Client")->AddComponent<NetworkManager>();
  client->sceneLoader = [](const std::string&) {};
  for (auto& seed : toServer) EXPECT_TRUE(host->DecodeClientPacket(0, seed.data(), seed.size()));
  for (auto& seed : toClient) EXPECT_TRUE(client->DecodeServerMessage(seed.data(), seed.size()));

  auto* finder = rt.CreateObject("Finder")->AddComponent<NetworkDiscovery>();
  auto* room = rt.CreateObject("Room")->AddComponent<NetworkDiscovery>();
  room->transport = host;
  int found = 0;
  finder->onServerFound = [&](const ServerResponse&) { ++found; };
  std::vector<uint8_t> request, reply;
  for (int i = 0; i < 8; ++i)
    request.push_back(static_cast<uint8_t>(static_cast<uint64_t>(finder->handshake) >> (8 * i)));
  room->HandleRequest(request.data(), request.size(), "127.0.0.1", 1,
                      [&](const std::vector<uint8_t>& r) { reply = r; });
  ASSERT_FALSE(reply.empty());

  std::mt19937 rng(20261229);
  const int rounds = 350000;  // three packets a round: over a million in all
  for (int i = 0; i < rounds; ++i) {
    auto& s = toServer[i % toServer.size()];
    auto m = Mutate(s, rng);
    host->DecodeClientPacket(0, m.data(), m.size());
    auto& c = toClient[i % toClient.size()];
    auto n = Mutate(c, rng);
    client->DecodeServerMessage(n.data(), n.size());
    auto d = Mutate(i % 2 ? reply : request, rng);
    if (i % 2)
      finder->HandleReply(d.data(), d.size(), "10.0.0.9", 47777);
    else
      room->HandleRequest(d.data(), d.size(), "10.0.0.9", 47777, [](const std::vector<uint8_t>&) {});
    if (i % 2000 == 0) rt.Frame(TimeState::kStep);
  }
  rt.Frame(TimeState::kStep);
  // Still whole afterwards: the object, the seeds and the room.
  EXPECT_EQ(host->Resolve(NetId{id}), o);
  for (auto& seed : toServer) EXPECT_TRUE(host->DecodeClientPacket(0, seed.data(), seed.size()));
  for (auto& seed : toClient) EXPECT_TRUE(client->DecodeServerMessage(seed.data(), seed.size()));
  int before = found;
  finder->HandleReply(reply.data(), reply.size(), "10.0.0.9", 47777);
  EXPECT_EQ(found, before + 1);
  Log::RemoveListener(quiet);
}

// What askers of the status service send: a plain question, one with ranges and keep-alive, a form post with a
// body, and a chunked head request of another version.
const std::vector<std::string> kStatusRequests = {
    "GET /?verson=1.0.0 HTTP/1.1\r\nHost: 10.77.0.1:8080\r\nUser-Agent: curl/7.88.1\r\nAccept: */*\r\n\r\n",
    "GET /any/path?verson=1.0.0&x=%E6%B5%8B HTTP/1.1\r\nHost: a\r\nRange: bytes=0-1,2-3,4-5,-1\r\n"
    "Connection: keep-alive\r\n\r\n",
    "POST /?verson=1.0.0 HTTP/1.1\r\nHost: a\r\nContent-Type: application/x-www-form-urlencoded\r\n"
    "Content-Length: 9\r\n\r\nverson=1.",
    "HEAD /?verson=0.9 HTTP/1.0\r\nExpect: 100-continue\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
};

std::string MutateText(const std::string& seed, std::mt19937& rng) {
  std::vector<uint8_t> m = Mutate(std::vector<uint8_t>(seed.begin(), seed.end()), rng);
  return std::string(m.begin(), m.end());
}

bool IsAnswer(const std::string& answer) { return answer.empty() || answer.starts_with("HTTP/1.1 "); }

TEST(NetMutation, AMillionMutatedStatusRequestsThroughTheServicesDecoding) {
  RoomStatusService service;
  service.Publish({"1.0.0", false, 1, 4});
  // The seeds as they stand: the word, the whole of it whatever range was asked, and no body for a head request
  // (whose asker waits for a "continue" first).
  const char* words[] = {"available", "available", "available", nullptr};
  for (size_t i = 0; i < kStatusRequests.size(); ++i) {
    std::string answer = service.Answer(kStatusRequests[i]);
    EXPECT_NE(answer.find("HTTP/1.1 200 OK\r\n"), std::string::npos) << answer;
    if (words[i]) {
      EXPECT_TRUE(answer.ends_with(std::string("\r\n\r\n") + words[i])) << answer;
    }
  }
  EXPECT_EQ(service.Answer("GET / HTTP/1.1\r\nRange: bytes=9-1\r\n\r\n").find("416"), std::string::npos);

  std::mt19937 rng(20261230);
  int answered = 0;
  for (int i = 0; i < 1000000; ++i) {
    std::string answer = service.Answer(MutateText(kStatusRequests[i % kStatusRequests.size()], rng));
    ASSERT_TRUE(IsAnswer(answer)) << answer;
    answered += !answer.empty();
  }
  EXPECT_GT(answered, 500000);
  EXPECT_TRUE(service.Answer(kStatusRequests[0]).ends_with("available"));
}

// One connection a request, as a stranger on the network would open them: the service answers or drops each at
// once, none waits for a keep-alive or a time-out, and a plain question is answered afterwards.
TEST(NetMutation, MutatedStatusRequestsOverLoopbackEndQuickly) {
  RoomStatusService service;
  service.Publish({"1.0.0", false, 1, 4});
  ASSERT_TRUE(service.Start("127.0.0.1", 0));
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(service.port()));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  using Clock = std::chrono::steady_clock;
  // Sends the bytes, ends its side when `finish`, and reads until the service closes; the seconds that took.
  auto ask = [&](const std::string& bytes, bool finish, std::string* answer = nullptr) {
    int sock = socket(AF_INET, SOCK_STREAM, 0);
    auto start = Clock::now();
    if (connect(sock, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
      close(sock);
      return -1.0;
    }
    if (!bytes.empty()) send(sock, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (finish) shutdown(sock, SHUT_WR);
    char buffer[4096];
    for (pollfd p{sock, POLLIN, 0}; poll(&p, 1, 5000) > 0;) {
      ssize_t n = recv(sock, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      if (answer) answer->append(buffer, static_cast<size_t>(n));
    }
    close(sock);
    return std::chrono::duration<double>(Clock::now() - start).count();
  };

  std::mt19937 rng(20261231);
  const int count = 5000;
  double slowest = 0;
  auto start = Clock::now();
  for (int i = 0; i < count; ++i) {
    double took = ask(MutateText(kStatusRequests[i % kStatusRequests.size()], rng), true);
    ASSERT_GE(took, 0) << "the service stopped taking connections at request " << i;
    slowest = std::max(slowest, took);
  }
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("%d mutated status requests over loopback in %.2f s: %.0f a second, the slowest %.3f s\n", count, seconds,
              count / seconds, slowest);
  // A request the service does not end waits out the asker's 5 s; the margin below that is for a busy machine.
  EXPECT_LT(slowest, 2.5);

  // An asker that sends nothing, or never ends its head, is dropped after the read time-out (0.5 s), well before
  // the asker's own 5 s.
  EXPECT_LT(ask("", false), 3.5);
  EXPECT_LT(ask("GET /?verson=1.0.0 HTTP/1.1\r\nHost: a\r\n", false), 3.5);
  // A head beyond the cap is not waited for either.
  EXPECT_LT(ask("GET /?verson=" + std::string(3 * RoomStatusService::kRequestCap, 'x'), false), 3.5);
  std::string answer;
  ask(kStatusRequests[0], false, &answer);
  EXPECT_TRUE(answer.ends_with("\r\n\r\navailable")) << answer;
}

}  // namespace
}  // namespace rift::net
