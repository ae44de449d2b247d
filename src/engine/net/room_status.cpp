#include "engine/net/room_status.h"

#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <optional>

#include "engine/core/log.h"

namespace rift::net {

const char* RoomStatusWord(const RoomStatus& status, const std::string* asked) {
  if (!asked || *asked != status.version) return "differentVerson";
  if (status.started) return "gameStarted";
  if (status.players < status.capacity) return "available";
  return "full";
}

namespace {

using Clock = std::chrono::steady_clock;

// One request's bytes, decoded from memory; the answer collects in `out`.
class MemoryStream final : public httplib::Stream {
 public:
  explicit MemoryStream(std::string in) : in_(std::move(in)) {}
  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  ssize_t read(char* ptr, size_t size) override {
    size_t n = std::min(size, in_.size() - at_);
    std::memcpy(ptr, in_.data() + at_, n);
    at_ += n;
    return static_cast<ssize_t>(n);
  }
  ssize_t write(const char* ptr, size_t size) override {
    out.append(ptr, size);
    return static_cast<ssize_t>(size);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { ip.clear(), port = 0; }
  void get_local_ip_and_port(std::string& ip, int& port) const override { ip.clear(), port = 0; }
  socket_t socket() const override { return INVALID_SOCKET; }
  std::string out;

 private:
  std::string in_;
  size_t at_ = 0;
};

// The request without its Range headers: the answer is one word, and byte ranges of it would only cost the
// service work (many ranges make a multipart answer) or an error for a range it cannot serve.
std::string WithoutRange(std::string_view request) {
  std::string out;
  out.reserve(request.size());
  size_t headEnd = request.find("\r\n\r\n");
  std::string_view head = request.substr(0, headEnd);
  bool first = true;
  for (size_t at = 0; at <= head.size();) {
    size_t end = head.find("\r\n", at);
    if (end == std::string_view::npos) end = head.size();
    std::string_view line = head.substr(at, end - at);
    std::string_view name = line.substr(0, line.find(':'));
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
    bool range = !first && line.find(':') != std::string_view::npos && name.size() == 5 &&
                 std::equal(name.begin(), name.end(), "range",
                            [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    if (!range) {
      out.append(line);
      if (end < head.size()) out.append("\r\n");
    }
    first = false;
    if (end == head.size()) break;
    at = end + 2;
  }
  if (headEnd != std::string_view::npos) out.append(request.substr(headEnd));
  return out;
}

// The head of one request: up to its blank line, the cap, or the asker's end of sending. None when the asker sends
// nothing in time or the connection fails.
std::optional<std::string> ReadHead(int sock) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(RoomStatusService::kReadTimeoutMs);
  std::string head;
  char buffer[1024];
  while (head.size() < RoomStatusService::kRequestCap) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return std::nullopt;
    pollfd p{sock, POLLIN, 0};
    int ready = poll(&p, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    ssize_t n = recv(sock, buffer, std::min(sizeof buffer, RoomStatusService::kRequestCap - head.size()), 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    size_t from = head.size() < 3 ? 0 : head.size() - 3;
    head.append(buffer, static_cast<size_t>(n));
    if (head.find("\r\n\r\n", from) != std::string::npos) break;
  }
  if (head.empty()) return std::nullopt;
  return head;
}

void SendAll(int sock, const std::string& bytes) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(RoomStatusService::kReadTimeoutMs);
  for (size_t sent = 0; sent < bytes.size();) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd p{sock, POLLOUT, 0};
    if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) return;
    ssize_t n = send(sock, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

}  // namespace

// The library's server with the service's limits: each connection gets one request read under the cap and the
// time-out, decoded by the library from memory, and one answer; then it is closed.
class RoomStatusService::Server final : public httplib::Server {
 public:
  explicit Server(RoomStatusService& service) {
    new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // Only this service may hold its port: no second listener shares it.
    set_socket_options([](socket_t sock) {
      int yes = 1;
      setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Every path and every method gets the same answer, from one snapshot.
    set_pre_routing_handler([&service](const httplib::Request& req, httplib::Response& res) {
      RoomStatus snapshot = service.Snapshot();
      std::string asked;
      bool has = req.has_param("verson");
      if (has) asked = req.get_param_value("verson");
      res.status = 200;
      res.body = RoomStatusWord(snapshot, has ? &asked : nullptr);
      return httplib::Server::HandlerResponse::Handled;
    });
  }

  std::string Decode(std::string_view request) {
    MemoryStream stream(WithoutRange(request.substr(0, kRequestCap)));
    bool closed = true;
    process_request(stream, true, closed, nullptr);
    return std::move(stream.out);
  }

 private:
  bool process_and_close_socket(socket_t sock) override {
    if (std::optional<std::string> head = ReadHead(sock)) SendAll(sock, Decode(*head));
    shutdown(sock, SHUT_RDWR);
    close(sock);
    return true;
  }
};

RoomStatusService::RoomStatusService() : decoder_(std::make_unique<Server>(*this)) {}

RoomStatusService::~RoomStatusService() { Stop(); }

bool RoomStatusService::Start(const std::string& address, int port) {
  Stop();
  auto server = std::make_unique<Server>(*this);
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

std::string RoomStatusService::Answer(std::string_view request) { return decoder_->Decode(request); }

}  // namespace rift::net
