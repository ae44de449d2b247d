// Mutated packets through every decoder of LAN play: the game connection on both sides, and discovery. Nothing
// may crash or read out of bounds (the sanitizer build runs the same test), and the packets they came from still
// read afterwards.
#include <gtest/gtest.h>

#include <random>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/net/network_discovery.h"
#include "engine/net/network_room.h"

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

}  // namespace
}  // namespace rift::net
