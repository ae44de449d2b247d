// Commands a joined device forges, well formed on the wire: on the host's player, which it does not own, or on its
// own with arguments out of range, or calls only a server may send. The host refuses each and nothing changes on
// either device; the joined device stays connected, since none of them is malformed.
#include <gtest/gtest.h>

#include <functional>

#include "control/net/lan_pair.h"
#include "engine/net/net_buffer.h"

namespace rift {
namespace {

struct NetForged : ::testing::Test, test::LanPair {
  Runtime rt;
  void SetUp() override {
    net::NetworkManager::RegisterSpawnable("Lan/Body", [] { return Runtime::Get().CreateObject("Body"); });
    Start(rt, "Lan/Body", "一护", "鸣人");
  }

  // What a forged command could change, as each device sees it.
  std::string Snapshot() {
    std::string out;
    for (auto* m : {host, joined})
      for (const char* team : {"P1", "P2"}) {
        PlayerMain* p = Room(m)->GetPlayMain(team);
        if (!p) return "no player " + std::string(team);
        out += p->Name + "|" + p->teamID + "|" + p->networkState + "|" + std::to_string(p->isSelectFinish) + "|" +
               std::to_string(p->fighterObject.id) + "|" + std::to_string(p->platformType) + ";";
      }
    return out + std::to_string(host->SpawnedObjects().size()) + "/" + std::to_string(joined->SpawnedObjects().size());
  }

  // The joined device's connection sends the call `name` on `target` with the arguments `write` adds.
  void Forge(PlayerMain* target, const char* name, const std::function<void(net::NetWriter&)>& write) {
    int call = -1;
    ASSERT_TRUE(target->netClass().FindCall(name, &call)) << name;
    net::NetWriter w;
    w.bytes().push_back(20);  // a command
    w.U64(target->netId().id), w.U64(0), w.U64(static_cast<uint64_t>(call));
    if (write) write(w);
    EXPECT_TRUE(host->DecodeClientPacket(joined->localConnection(), w.bytes().data(), w.bytes().size())) << name;
  }
};

TEST_F(NetForged, ForgedCommandsChangeNothingOnAnyDevice) {
  PlayerMain* hosts = Room(host)->GetPlayMain("P1");
  PlayerMain* own = Room(host)->GetPlayMain("P2");
  const std::string before = Snapshot();
  const std::string notOwned = "does not own";
  const std::string outOfRange = "refused: its arguments are out of range";
  struct Case {
    const char* what;
    PlayerMain* target;
    const char* call;
    std::function<void(net::NetWriter&)> args;
    std::string warning;
  } cases[] = {
      {"the host's barrier state", hosts, "CmdSetState", [](auto& w) { w.String("returnRoom"); }, notOwned},
      {"the host's keys", hosts, "CmdRenderInput",
       [](auto& w) { net::NetCodec<std::vector<bool>>::Write(w, std::vector<bool>(14, true)); }, notOwned},
      {"a body for the host", hosts, "CmdRequestFighter", nullptr, notOwned},
      {"the host's pick", hosts, "SelectFighter", [](auto& w) { w.String("Fighter"), w.String("Naruto"), w.Int(0); },
       notOwned},
      {"the host's confirmation", hosts, "SelectFinish", nullptr, notOwned},
      {"the host's emoji", hosts, "CmdSendFightEmoji", [](auto& w) { w.Int(3); }, notOwned},
      {"thirteen keys", own, "CmdRenderInput",
       [](auto& w) { net::NetCodec<std::vector<bool>>::Write(w, std::vector<bool>(13, true)); }, outOfRange},
      {"fifteen keys", own, "CmdRenderInput",
       [](auto& w) { net::NetCodec<std::vector<bool>>::Write(w, std::vector<bool>(15, false)); }, outOfRange},
      {"an emoji past the last", own, "CmdSendFightEmoji", [](auto& w) { w.Int(64); }, outOfRange},
      {"a negative emoji", own, "CmdSendFightEmoji", [](auto& w) { w.Int(-1); }, outOfRange},
      {"a state of ten thousand letters", own, "CmdSetState", [](auto& w) { w.String(std::string(10000, 'r')); },
       outOfRange},
      {"a client call sent up", own, "CRpcSetState", [](auto& w) { w.String("returnRoom"); },
       "RPC CRpcSetState called on server."},
      {"a client call on the host's player", hosts, "CRpcSelectFighter",
       [](auto& w) { w.String("Fighter"), w.String("Naruto"), w.Int(0); }, "RPC CRpcSelectFighter called on server."},
  };
  for (const Case& c : cases) {
    warnings.clear();
    Forge(c.target, c.call, c.args);
    RunUntil([] { return false; }, 10);
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [&](const std::string& w) {
      return w.find(c.warning) != std::string::npos;
    })) << c.what;
    EXPECT_EQ(Snapshot(), before) << c.what;
    EXPECT_TRUE(joined->isClientConnected()) << c.what;
  }
}

}  // namespace
}  // namespace rift
