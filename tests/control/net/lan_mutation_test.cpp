// Mutated arguments and field values through every call and synchronised field of the game's LAN classes, as the
// host reads a joined device's commands and as the joined device applies the host's calls and fields. Nothing may
// crash or read out of bounds (the sanitizer build runs the same test), and afterwards the room still works. The
// headers of the messages are the layer's own test's concern; here only what the game's classes read is mutated.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "control/net/custom_network_room_player.h"
#include "control/net/lan_pair.h"
#include "control/net/network_room_game_manager.h"
#include "engine/net/net_buffer.h"
#include "foundation/global_data.h"

namespace rift {
namespace {

void Mutate(std::vector<uint8_t>& p, size_t from, std::mt19937& rng) {
  int edits = std::uniform_int_distribution<int>(1, 4)(rng);
  for (int e = 0; e < edits; ++e) {
    size_t at = p.size() > from ? std::uniform_int_distribution<size_t>(from, p.size() - 1)(rng) : from;
    switch (rng() % 5) {
      case 0:
        if (at < p.size()) p[at] ^= static_cast<uint8_t>(1u << (rng() % 8));
        break;
      case 1:
        if (at < p.size()) p[at] = static_cast<uint8_t>(rng());
        break;
      case 2:
        p.resize(std::min(p.size(), at));
        break;
      case 3:
        p.insert(p.begin() + static_cast<long>(std::min(p.size(), at)), static_cast<uint8_t>(rng()));
        break;
      case 4:
        if (at < p.size()) p[at] = std::array<uint8_t, 5>{0x00, 0x01, 0x7f, 0x80, 0xff}[rng() % 5];
        break;
    }
  }
}

// Arguments that a call takes, found by trying short lists of typical values until the call's own check reads them
// whole: every call of the catalogue gets a well-formed seed without a list kept by hand.
std::vector<uint8_t> ArgumentsFor(const net::NetCallInfo& call) {
  using Writer = void (*)(net::NetWriter&);
  static const Writer kinds[] = {
      [](net::NetWriter& w) { w.String("Naruto"); },
      [](net::NetWriter& w) { w.Int(2); },
      [](net::NetWriter& w) { net::NetCodec<std::vector<bool>>::Write(w, std::vector<bool>(14, true)); },
      [](net::NetWriter& w) { w.Float(0.5f); },
      [](net::NetWriter& w) { w.Bool(true); },
  };
  const int n = static_cast<int>(std::size(kinds));
  for (int length = 0; length <= 3; ++length) {
    int combos = 1;
    for (int i = 0; i < length; ++i) combos *= n;
    for (int c = 0; c < combos; ++c) {
      net::NetWriter w;
      for (int i = 0, k = c; i < length; ++i, k /= n) kinds[k % n](w);
      net::NetReader r(w.bytes());
      if (call.validate(r)) return w.bytes();
    }
  }
  ADD_FAILURE() << "no arguments found for " << call.name;
  return {};
}

struct Seed {
  std::vector<uint8_t> bytes;
  size_t header = 0;  // the bytes before the arguments or field values, kept whole
  bool toHost = false;
};

struct NetGameMutation : ::testing::Test, test::LanPair {
  Runtime rt;
  void SetUp() override {
    rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
    net::NetworkManager::RegisterSpawnable("Lan/Body", [] { return Runtime::Get().CreateObject("Body"); });
    net::NetworkManager::RegisterSpawnable("Lan/Seat", [] {
      Object* o = Runtime::Get().CreateObject("Seat");
      o->AddComponent<CustomNetworkRoomPlayer>();
      return o;
    });
    net::NetworkManager::RegisterSpawnable("Lan/Config", [] {
      Object* o = Runtime::Get().CreateObject("Config");
      o->AddComponent<NetworkRoomGameManager>();
      return o;
    });
    Start(rt, "Lan/Body", "一护", "鸣人");
  }

  // Every call and every field of the behaviour `nb` of a host object, as the joined device would send or apply it.
  void AddSeeds(net::NetworkBehaviour& nb, std::vector<Seed>& seeds) {
    const net::NetClass& cls = nb.netClass();
    const uint64_t id = nb.netId().id;
    for (size_t call = 0; call < cls.calls.size(); ++call) {
      const net::NetCallInfo& info = cls.calls[call];
      std::vector<uint8_t> args = ArgumentsFor(info);
      net::NetWriter w;
      Seed s;
      if (info.kind == net::CallKind::Command) {
        w.bytes().push_back(20), w.U64(id), w.U64(0), w.U64(call);
        s.toHost = true;
      } else {
        w.bytes().push_back(5), w.U64(1), w.U64(static_cast<uint64_t>(info.kind)), w.U64(id), w.U64(0), w.U64(call);
      }
      s.header = w.bytes().size();
      s.bytes = w.bytes();
      s.bytes.insert(s.bytes.end(), args.begin(), args.end());
      seeds.push_back(std::move(s));
    }
    net::NetWriter sync;
    sync.bytes().push_back(4), sync.U64(1), sync.U64(id), sync.U64(0);
    uint64_t mask = 0;
    for (auto& f : cls.fields) mask |= f.bit;
    sync.U64(mask);
    Seed s;
    s.header = sync.bytes().size() - 1;  // the mask is the game's to read too
    for (auto& f : cls.fields) f.write(nb, sync);
    s.bytes = sync.bytes();
    seeds.push_back(std::move(s));
  }
};

TEST_F(NetGameMutation, AMillionMutatedMessagesThroughTheGamesClasses) {
  int quiet = Log::AddListener([](LogLevel, std::string_view) {});
  const int guest = joined->localConnection();
  Object* seat = net::NetworkManager::MakeSpawnable("Lan/Seat");
  ASSERT_TRUE(host->Spawn(seat, "Lan/Seat", guest));
  Object* config = net::NetworkManager::MakeSpawnable("Lan/Config");
  ASSERT_TRUE(host->Spawn(config, "Lan/Config"));
  ASSERT_TRUE(RunUntil([&] { return joined->SpawnedObjects().size() == host->SpawnedObjects().size(); }));

  std::vector<Seed> seeds;
  for (Object* o : host->SpawnedObjects())
    if (auto* nb = o->GetComponent<net::NetworkBehaviour>()) AddSeeds(*nb, seeds);
  ASSERT_GT(seeds.size(), 40u);
  for (const Seed& s : seeds) {
    bool read = s.toHost ? host->DecodeClientPacket(guest, s.bytes.data(), s.bytes.size())
                         : joined->DecodeServerMessage(s.bytes.data(), s.bytes.size());
    EXPECT_TRUE(read) << "a seed does not read";
  }

  std::mt19937 rng(20261229);
  const int packets = 1'000'000;
  for (int i = 0; i < packets; ++i) {
    const Seed& s = seeds[static_cast<size_t>(i) % seeds.size()];
    std::vector<uint8_t> m = s.bytes;
    Mutate(m, s.header, rng);
    if (s.toHost)
      host->DecodeClientPacket(guest, m.data(), m.size());
    else
      joined->DecodeServerMessage(m.data(), m.size());
    if (i % 5000 == 0) rt.Frame(TimeState::kStep);
  }
  rt.Frame(TimeState::kStep);
  // The room is whole afterwards: the seeds still read and put every field back, both players are known on both
  // devices, and a command still goes through.
  for (const Seed& s : seeds) {
    if (!s.toHost) {
      EXPECT_TRUE(joined->DecodeServerMessage(s.bytes.data(), s.bytes.size()));
    }
  }
  Log::RemoveListener(quiet);
  ASSERT_TRUE(joined->isClientConnected());
  for (auto* m : {host, joined}) {
    ASSERT_NE(Room(m), nullptr);
    EXPECT_NE(Room(m)->GetPlayMain("P1"), nullptr);
    EXPECT_NE(Room(m)->GetPlayMain("P2"), nullptr);
  }
  Room(joined)->GetLocalPlayer()->CmdSetState("afterwards");
  EXPECT_TRUE(RunUntil([&] { return Room(host)->GetPlayMain("P2")->networkState == "afterwards"; }));
}

}  // namespace
}  // namespace rift
