// A time server on loopback that answers every request with one date, at noon of Beijing time: the game's network
// clock then knows "today" without any request leaving the machine.
#pragma once
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace rift::lab {

class LabTimeServer {
 public:
  LabTimeServer() = default;
  ~LabTimeServer() { Stop(); }
  LabTimeServer(const LabTimeServer&) = delete;
  LabTimeServer& operator=(const LabTimeServer&) = delete;

  // Answers `date` ("yyyy-MM-dd") from now on, on a port of its own; returns an error, or "" when serving.
  std::string Serve(const std::string& date);
  void Stop();
  int port() const { return port_; }

 private:
  void Loop();
  int fd_ = -1;
  int port_ = 0;
  std::atomic<uint32_t> seconds_{0};  // the answer, in seconds since 1900
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace rift::lab
