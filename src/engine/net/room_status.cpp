#include "engine/net/room_status.h"

#include <httplib.h>

#include "engine/core/log.h"

namespace rift::net {

const char* RoomStatusWord(const RoomStatus& status, const std::string* asked) {
  if (!asked || *asked != status.version) return "differentVerson";
  if (status.started) return "gameStarted";
  if (status.players < status.capacity) return "available";
  return "full";
}

RoomStatusService::RoomStatusService() = default;

RoomStatusService::~RoomStatusService() { Stop(); }

bool RoomStatusService::Start(const std::string& address, int port) {
  Stop();
  auto server = std::make_unique<httplib::Server>();
  // Only this service may hold its port: no second listener shares it.
  server->set_socket_options([](int sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  // Every path and every method gets the same answer, from one snapshot.
  server->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    RoomStatus snapshot = Snapshot();
    std::string asked;
    bool has = req.has_param("verson");
    if (has) asked = req.get_param_value("verson");
    res.status = 200;
    res.body = RoomStatusWord(snapshot, has ? &asked : nullptr);
    return httplib::Server::HandlerResponse::Handled;
  });
  bool bound = false;
  if (port == 0) {
    int got = server->bind_to_any_port(address);
    bound = got > 0;
    port = got;
  } else {
    bound = server->bind_to_port(address, port);
  }
  if (!bound) {
    Log::Warning("HTTP服务器无法在{}:{}上启动，房间状态查询不可用", address, port);
    return false;
  }
  address_ = address;
  port_ = port;
  server_ = std::move(server);
  thread_ = std::thread([s = server_.get()] { s->listen_after_bind(); });
  // Stopping before the listener runs would leave it running, so wait until it does.
  for (int i = 0; i < 2000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  Log::Info("HTTP服务器已启动，正在监听请求...\n{}", prefix());
  return true;
}

void RoomStatusService::Stop() {
  if (!server_) return;
  server_->stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
}

bool RoomStatusService::isRunning() const { return server_ != nullptr; }

void RoomStatusService::Publish(const RoomStatus& status) {
  std::lock_guard lock(mutex_);
  status_ = status;
}

RoomStatus RoomStatusService::Snapshot() const {
  std::lock_guard lock(mutex_);
  return status_;
}

}  // namespace rift::net
