// The room's configuration object carries the host's match settings to a joined device, exactly.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "control/net/network_room_game_manager.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "foundation/global_data.h"

namespace rift {
namespace {

// Runs a host and a joined device in one process over loopback, both working on the same
// GlobalData. The host's settings go in before the configuration object is spawned, and different
// ones overwrite them once the client is connected, so only values carried by that object can
// bring the first set back.
TEST(NetRoomConfig, AJoinedDeviceTakesTheHostsSettingsOneSecondAfterConnecting) {
  Runtime rt;
  auto* data = rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
  net::NetworkManager::RegisterSpawnable("Lan/RoomConfig", [] {
    Object* o = Runtime::Get().CreateObject("NetworkRoomGameManager");
    o->AddComponent<NetworkRoomGameManager>();
    return o;
  });
  auto* host = rt.CreateObject("Host")->AddComponent<net::NetworkManager>();
  // Port 0 lets the system pick a free port; the client reads the real one from boundPort().
  host->port = 0;
  host->sceneLoader = [](const std::string&) {};
  ASSERT_TRUE(host->StartHost());
  data->GameMode = 22, data->fightRoundTime = 120, data->fightHpRate = 0.5f, data->fightInitQi = 233.3f;
  data->isDisplaySuper = true;
  ASSERT_TRUE(host->Spawn(net::NetworkManager::MakeSpawnable("Lan/RoomConfig"), "Lan/RoomConfig"));

  auto run = [&](const std::function<bool()>& done) {
    // Gives up after 400 frames; the 1 ms sleep gives the sockets real time between steps.
    for (int i = 0; i < 400 && !done(); ++i) {
      rt.Frame(TimeState::kStep);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  };
  auto* joined = rt.CreateObject("Joined")->AddComponent<net::NetworkManager>();
  joined->port = host->boundPort();
  joined->sceneLoader = [](const std::string&) {};
  ASSERT_TRUE(joined->StartClient());
  ASSERT_TRUE(run([&] { return joined->isClientConnected(); }));
  // This process's settings change meanwhile; the copy puts the host's back, float for float.
  data->GameMode = 12, data->fightRoundTime = 60, data->fightHpRate = 1, data->fightInitQi = 100;
  data->isDisplaySuper = false;
  joined->StartSequence(NetworkRoomGameManager::CopyAfterConnect(joined));
  ASSERT_TRUE(run([&] { return data->GameMode == 22; }));
  EXPECT_EQ(data->fightRoundTime, 120);
  EXPECT_EQ(data->fightHpRate, 0.5f);
  // 233.3 has no exact binary form, so plain equality also catches a value rounded on the way.
  EXPECT_EQ(data->fightInitQi, 233.3f);
  EXPECT_TRUE(data->isDisplaySuper);

  // A device whose connection ends within the second keeps its own settings.
  std::vector<std::string> warnings;
  int id = Log::AddListener([&](LogLevel l, std::string_view m) {
    if (l == LogLevel::Warning) warnings.emplace_back(m);
  });
  data->GameMode = 12;
  joined->StartSequence(NetworkRoomGameManager::CopyAfterConnect(joined));
  // No frame runs between starting the sequence and this stop, so the connection is gone before
  // the wait can end.
  joined->StopClient();
  run([&] { return !warnings.empty() && warnings.back() == "连接中止"; });
  // The listener holds a reference to the local warnings, so it must go before they do.
  Log::RemoveListener(id);
  EXPECT_EQ(data->GameMode, 12);
  EXPECT_NE(std::find(warnings.begin(), warnings.end(), "连接中止"), warnings.end());
}

}  // namespace
}  // namespace rift
