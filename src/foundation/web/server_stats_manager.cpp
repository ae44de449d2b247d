/*
 * Polls one address in an endless sequence and logs each outcome. Start settles the address once,
 * so a service list set later does not change a poller already running.
 */
#include "foundation/web/server_stats_manager.h"

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "foundation/web/services_config.h"

namespace rift {

RIFT_REGISTER(ServerStatsManager, Component);

void ServerStatsManager::Register(Type<ServerStatsManager>& type) {
  type.Field("statsApiUrl", &ServerStatsManager::statsApiUrl).Field("pollInterval", &ServerStatsManager::pollInterval);
}

void ServerStatsManager::Start() {
  if (statsApiUrl.empty()) {
    const ServicesConfig& services = ServicesConfig::Current();
    statsApiUrl = services.statistics.empty() ? services.versionFile : services.statistics;
  }
  // With no address from any source the sequence is not started at all.
  if (!statsApiUrl.empty()) StartSequence(Poll());
}

Sequence ServerStatsManager::Poll() {
  for (;;) {
    auto request = HttpClient::Current().Get(statsApiUrl);
    co_await request->Wait();
    HttpResult result = request->result();
    if (result == HttpResult::ConnectionError || result == HttpResult::ProtocolError)
      Log::Error("获取服务器数据失败: {}", request->error());
    else
      Log::Info("获取到服务器数据: {}", request->text());
    // The wait begins after the reply, so requests do not overlap: a 2-second reply and an
    // interval of 30 put the starts about 32 seconds apart. A failed fetch is logged and the loop
    // goes on.
    co_await WaitSeconds{pollInterval};
  }
}

}  // namespace rift
