// The room's HTTP status service: a device that joins by address asks first whether the room will take it. The
// answer is one word: "differentVerson", "gameStarted", "available" or "full". The request handler runs on the
// listener's thread and reads only the snapshot that the main thread publishes.
#pragma once
#include <memory>
#include <mutex>
#include <string>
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

 private:
  mutable std::mutex mutex_;
  RoomStatus status_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::string address_;
  int port_ = 0;
};

}  // namespace rift::net
