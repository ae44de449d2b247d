// One exchange with a network time server (simple network time protocol over UDP).
//
// The exchange blocks, so queries run on a worker thread of their own and the main thread polls them. A reply counts
// only when it comes from the address and port that were asked and echoes the stamp of our request; anything else is
// ignored until the time-out. A query still running at quitting is simply left behind.
#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace rift {

using NetworkTime = std::chrono::sys_time<std::chrono::milliseconds>;

struct SntpOptions {
  std::string host;
  int port = 123;
  float timeoutSeconds = 5;
};

class SntpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The time of an NTP time stamp (seconds and 2^-32 fractions since 1900). The 32-bit seconds wrap in February 2036;
// stamps with the top bit clear are read as the era after that, since no server reports a time before 1968.
NetworkTime NtpStampToTime(uint32_t seconds, uint32_t fraction);
// Performs one exchange on the calling thread and returns the server's transmit time; throws SntpError.
NetworkTime SntpExchange(const SntpOptions& options);

class SntpQuery {
 public:
  // Starts an exchange on a worker thread.
  static std::shared_ptr<SntpQuery> Start(SntpOptions options);

  bool isDone() const { return state_->done.load(std::memory_order_acquire); }
  // Valid once done.
  bool succeeded() const { return isDone() && state_->error.empty(); }
  NetworkTime time() const { return state_->time; }
  const std::string& error() const { return state_->error; }

 private:
  // Shared with the worker, which may outlive the query.
  struct State {
    std::atomic<bool> done{false};
    NetworkTime time{};
    std::string error;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace rift
