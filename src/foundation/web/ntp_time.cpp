/*
 * Turns a time server's UTC answer into Beijing calendar time and prints it. Both query forms
 * build their options with ServerOptions and shift the result with ToBeijingTime; the blocking
 * form does so at once, the task form only when Result is called.
 */
#include "foundation/web/ntp_time.h"

#include <fmt/chrono.h>

#include <charconv>

#include "foundation/web/services_config.h"

namespace rift {

// Flooring drops the milliseconds, and the sys_seconds wrapper only lets fmt print the value as it
// stands, with no further zone shift.
std::string FormatDate(DateTime t) {
  return fmt::format("{:%Y-%m-%d}",
                     std::chrono::sys_seconds(std::chrono::floor<std::chrono::seconds>(t).time_since_epoch()));
}

std::string FormatDateTime(DateTime t) {
  return fmt::format("{:%Y-%m-%d %H:%M:%S}",
                     std::chrono::sys_seconds(std::chrono::floor<std::chrono::seconds>(t).time_since_epoch()));
}

DateTime NTPTask::Result() const { return NTPTime::ToBeijingTime(query_->time()); }

std::string NTPTime::ntpServer() { return ServicesConfig::Current().timeServer; }

// The shift can change the date: 20:30 UTC on 1 March becomes 04:30 on 2 March.
DateTime NTPTime::ToBeijingTime(NetworkTime utc) { return DateTime(utc.time_since_epoch() + kBeijingOffset); }

SntpOptions NTPTime::ServerOptions(const std::string& server) {
  SntpOptions options{.host = server, .port = ntpPort, .timeoutSeconds = kTimeoutSeconds};
  // A port after the last colon, unless the colons belong to an IPv6 address.
  if (size_t colon = server.rfind(':'); colon != std::string::npos && server.find(':') == colon) {
    int port = 0;
    auto [end, ec] = std::from_chars(server.data() + colon + 1, server.data() + server.size(), port);
    // The whole tail must be a number from 1 to 65535. "host:124" splits into host and 124, while
    // "host:", "host:12x" and "host:0" stay whole as the host name with the default port.
    if (ec == std::errc() && end == server.data() + server.size() && port > 0 && port < 65536) {
      options.host = server.substr(0, colon);
      options.port = port;
    }
  }
  return options;
}

DateTime NTPTime::GetBeijingTime() { return ToBeijingTime(SntpExchange(ServerOptions(ntpServer()))); }

std::shared_ptr<NTPTask> NTPTime::GetBeijingTimeAsync() {
  return std::make_shared<NTPTask>(SntpQuery::Start(ServerOptions(ntpServer())));
}

}  // namespace rift
