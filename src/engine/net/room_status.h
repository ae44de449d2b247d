// The room's HTTP status service: a device that joins by address asks first whether the room will take it. The
// answer is one word: "differentVerson", "gameStarted", "available" or "full". The request handler runs on the
// listener's threads and reads only the snapshot that the main thread publishes.
//
// Anyone on the network can reach the service, so it keeps a stranger from tying it up: two workers, one request a
// connection (no keep-alive), a request head of at most kRequestCap bytes that must arrive within kReadTimeoutMs,
// and no Range handling (the answer is always the whole word).
#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/net/net_settings.h"

namespace httplib {
class Server;
}

namespace rift::net {

struct RoomStatus {
  std::string version;
  bool started = false;
  int players = 0;
  int capacity = NetSettings::kSeats;
};

// The word for one request: `asked` is the asker's version, or none when it sent no "verson" parameter.
const char* RoomStatusWord(const RoomStatus& status, const std::string* asked);

class RoomStatusService {
 public:
  static constexpr int kWorkers = 2;
  static constexpr size_t kRequestCap = 4096;  // a status request is one line and a few headers
  static constexpr int kReadTimeoutMs = 500;   // for the whole head, not for each read

  RoomStatusService();
  ~RoomStatusService();
  // Listens on address:port alone. When that fails it logs why and returns false; the room goes on without it.
  bool Start(const std::string& address, int port = NetSettings::kStatusPort);
  void Stop();
  bool isRunning() const;
  int port() const { return port_; }
  std::string prefix() const { return "http://" + address_ + ":" + std::to_string(port_) + "/"; }
  // Main thread, every frame while the service runs and once before it starts.
  void Publish(const RoomStatus& status);
  RoomStatus Snapshot() const;
  // The bytes that go back for `request`, the bytes of one connection, decoded as the listener decodes them (empty
  // when nothing is answered). The listener need not run.
  std::string Answer(std::string_view request);

  class Server;

 private:
  mutable std::mutex mutex_;
  RoomStatus status_;
  std::unique_ptr<Server> server_;
  std::unique_ptr<Server> decoder_;
  std::thread thread_;
  std::string address_;
  int port_ = 0;
};

}  // namespace rift::net
