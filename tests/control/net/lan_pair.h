// A host and a joined device of one room in one test process over loopback: the room's registry and one player
// for each, "P1" on the host and "P2" on the joined device, with every warning and error kept.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "control/input/control_links.h"
#include "control/net/player_main.h"
#include "fighter/net/fighter_net.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace rift::test {

struct LanPair {
  Runtime* rt = nullptr;
  net::NetworkManager* host = nullptr;
  net::NetworkManager* joined = nullptr;
  std::vector<std::string> warnings;
  int listener = 0;

  // `fighterPrefrab` is the body template the host spawns for a player, or empty.
  void Start(Runtime& runtime, const std::string& fighterPrefrab, const char* name1 = "", const char* name2 = "") {
    rt = &runtime;
    listener = Log::AddListener([this](LogLevel l, std::string_view m) {
      if (l != LogLevel::Info) warnings.emplace_back(m);
    });
    net::NetworkManager::RegisterSpawnable("Lan/NetworkData", [] {
      Object* o = Runtime::Get().CreateObject("NetworkData");
      o->AddComponent<NetworkData>();
      return o;
    });
    net::NetworkManager::RegisterSpawnable("Lan/Player", [fighterPrefrab] {
      Object* o = Runtime::Get().CreateObject("PlayerMain");
      o->AddComponent<PlayerMain>()->fighterPrefrab = fighterPrefrab;
      return o;
    });
    host = rt->CreateObject("Host")->AddComponent<net::NetworkManager>();
    host->port = 0;
    host->sceneLoader = [](const std::string&) {};
    ASSERT_TRUE(host->StartHost());
    joined = rt->CreateObject("Joined")->AddComponent<net::NetworkManager>();
    joined->port = host->boundPort();
    joined->sceneLoader = [](const std::string&) {};
    ASSERT_TRUE(joined->StartClient());
    ASSERT_TRUE(RunUntil([&] { return joined->localConnection() > 0; }));
    ASSERT_TRUE(host->Spawn(net::NetworkManager::MakeSpawnable("Lan/NetworkData"), "Lan/NetworkData"));
    AddPlayer(0, name1, "P1");
    AddPlayer(joined->localConnection(), name2, "P2");
    ASSERT_TRUE(RunUntil([&] { return Room(joined) && Room(joined)->players.size() == 2; }));
  }
  ~LanPair() { Log::RemoveListener(listener); }
  // What the players and the fighters' bodies linked into the fighter core, taken out again after a test.
  static void Unlink() {
    ControlLinks::Get() = ControlLinks{};
    FighterNet::SetPlayerCallSink({});
    FighterNet::SetWireSink({});
    FighterNet::SetHosting(false);
  }

  void AddPlayer(int connection, const char* name, const char* team) {
    Object* o = net::NetworkManager::MakeSpawnable("Lan/Player");
    auto* p = o->GetComponent<PlayerMain>();
    p->NetworkName(name);
    p->NetworkteamID(team);
    ASSERT_TRUE(host->AddPlayerForConnection(connection, o, "Lan/Player"));
  }
  static NetworkData* Room(net::NetworkManager* m) { return NetworkData::For(m); }
  bool RunUntil(const std::function<bool()>& done, int frames = 400) {
    for (int i = 0; i < frames && !done(); ++i) {
      rt->Frame(TimeState::kStep);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  bool Warned(std::string_view text) const {
    return std::find(warnings.begin(), warnings.end(), text) != warnings.end();
  }
};

}  // namespace rift::test
