// Beijing time (UTC+8) from a public time server, so that the daily sign-in does not trust the device's clock.
//
// One exchange per call; the asynchronous form runs it on a worker and is polled once a frame by a sequence.
#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/net/sntp.h"

namespace rift {

// A moment as a calendar shows it in one time zone, to the millisecond.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

// "yyyy-MM-dd" and "yyyy-MM-dd HH:mm:ss".
std::string FormatDate(DateTime t);
std::string FormatDateTime(DateTime t);

// A running query: done once it has a time or a failure.
class NTPTask {
 public:
  explicit NTPTask(std::shared_ptr<SntpQuery> query) : query_(std::move(query)) {}
  bool IsCompleted() const { return query_->isDone(); }
  bool IsFaulted() const { return IsCompleted() && !query_->succeeded(); }
  // Valid once completed without a fault.
  DateTime Result() const;
  // The failure's text once faulted.
  const std::string& Exception() const { return query_->error(); }

 private:
  std::shared_ptr<SntpQuery> query_;
};

class NTPTime {
 public:
  static constexpr int32_t ntpPort = 123;
  static constexpr uint8_t ntpDataLength = 48;
  static constexpr std::chrono::hours kBeijingOffset{8};
  // The time server from the service list; "host" or "host:port".
  static std::string ntpServer();
  // A reply that does not come within this is a failure.
  static constexpr float kTimeoutSeconds = 5;

  // One exchange on the calling thread; throws SntpError on any failure.
  static DateTime GetBeijingTime();
  // The same on a worker; the main thread polls the task and never waits on it.
  static std::shared_ptr<NTPTask> GetBeijingTimeAsync();

  // The server's UTC time as Beijing time.
  static DateTime ToBeijingTime(NetworkTime utc);
  // "host:port" or "host" into exchange options (the port defaulting to ntpPort).
  static SntpOptions ServerOptions(const std::string& server);
};

}  // namespace rift
