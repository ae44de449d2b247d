/*
 * Asks a time server for the current time with a single UDP datagram and turns the reply into a
 * Unix-based time. The exchange resolves the host, sends a random stamp and waits under one
 * deadline until a matching reply arrives; failures it detects leave as SntpError. The query runs
 * that exchange on a detached thread and passes the outcome through a state object both sides own.
 * The main thread must see the done flag before it reads the time or the error.
 */
#include "engine/net/sntp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <random>
#include <thread>

#include <fmt/format.h>

namespace rift {

namespace {

constexpr size_t kPacketSize = 48;
constexpr uint64_t kEraSeconds = uint64_t{1} << 32;
constexpr int64_t kUnixFromNtpSeconds = 2208988800;  // 1900-01-01 to 1970-01-01

// Each byte is widened before its shift, so a first byte of 0x80 or more cannot run into the sign
// bit of an int. Bytes 83 AA 7E 80 give 2208988800.
uint32_t ReadBig32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
void WriteBig32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v >> 24);
  p[1] = static_cast<uint8_t>(v >> 16);
  p[2] = static_cast<uint8_t>(v >> 8);
  p[3] = static_cast<uint8_t>(v);
}

// Closes the socket on every way out.
struct Socket {
  int fd = -1;
  ~Socket() {
    if (fd >= 0) close(fd);
  }
};

// Same family, address and port; the rest of a socket address may differ between the two reports.
bool SameEndpoint(const sockaddr_storage& a, const sockaddr* b) {
  if (a.ss_family != b->sa_family) return false;
  if (a.ss_family == AF_INET) {
    auto& x = reinterpret_cast<const sockaddr_in&>(a);
    auto& y = *reinterpret_cast<const sockaddr_in*>(b);
    return x.sin_port == y.sin_port && x.sin_addr.s_addr == y.sin_addr.s_addr;
  }
  if (a.ss_family == AF_INET6) {
    auto& x = reinterpret_cast<const sockaddr_in6&>(a);
    auto& y = *reinterpret_cast<const sockaddr_in6*>(b);
    return x.sin6_port == y.sin6_port && std::memcmp(&x.sin6_addr, &y.sin6_addr, sizeof(x.sin6_addr)) == 0;
  }
  return false;
}

// Reads errno, so call it straight after the failing call, before anything else can overwrite it.
std::string SystemError(const char* what) { return fmt::format("{}: {}", what, std::strerror(errno)); }

}  // namespace

NetworkTime NtpStampToTime(uint32_t seconds, uint32_t fraction) {
  uint64_t total = seconds;
  // Seconds 2208988800 have the top bit set and give Unix time 0. Seconds 0 become 4294967296,
  // which is 2085978496 in Unix seconds, in February 2036.
  if ((seconds & 0x80000000u) == 0) total += kEraSeconds;
  // The sum stays far below 2^53, so a double still holds parts of a millisecond for the rounding
  // below. A fraction of 0x80000000 adds 500 ms.
  double milliseconds = static_cast<double>(total) * 1000.0 + static_cast<double>(fraction) * 1000.0 / 4294967296.0;
  auto sinceNtpEpoch = std::chrono::milliseconds(static_cast<int64_t>(milliseconds + 0.5));
  return NetworkTime(sinceNtpEpoch - std::chrono::seconds(kUnixFromNtpSeconds));
}

NetworkTime SntpExchange(const SntpOptions& options) {
  if (options.host.empty()) throw SntpError("未设置时间服务器");
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  std::string port = std::to_string(options.port);
  if (int rc = getaddrinfo(options.host.c_str(), port.c_str(), &hints, &found); rc != 0 || !found)
    throw SntpError(fmt::format("无法解析时间服务器 {}: {}", options.host, gai_strerror(rc)));
  std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, freeaddrinfo);

  Socket sock;
  sock.fd = socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
  if (sock.fd < 0) throw SntpError(SystemError("socket"));
  // A connected socket takes datagrams only from the server's address and port.
  if (connect(sock.fd, found->ai_addr, found->ai_addrlen) != 0) throw SntpError(SystemError("connect"));

  // Leap indicator 0, version 3, client mode. Our transmit stamp is a random nonce the server must echo back as
  // its originate stamp, which tells its reply from a forged or stale one.
  std::array<uint8_t, kPacketSize> request{};
  request[0] = 0x1B;
  std::random_device entropy;
  // The forced top bit keeps the upper half from being zero, so a reply with an empty originate
  // stamp can never match.
  uint32_t nonceHigh = entropy() | 0x80000000u, nonceLow = entropy();
  WriteBig32(&request[40], nonceHigh);
  WriteBig32(&request[44], nonceLow);
  if (send(sock.fd, request.data(), request.size(), 0) != static_cast<ssize_t>(request.size()))
    throw SntpError(SystemError("send"));

  // Fixed once before the loop, so stray datagrams cannot prolong the wait.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(options.timeoutSeconds);
  std::array<uint8_t, 512> reply{};
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
      throw SntpError(fmt::format("时间服务器 {} 在 {} 秒内没有回复", options.host, options.timeoutSeconds));
    pollfd waiting{sock.fd, POLLIN, 0};
    int ready = poll(&waiting, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) throw SntpError(SystemError("poll"));
    // Nothing came in time; the check at the top of the loop then throws the time-out.
    if (ready == 0) continue;
    sockaddr_storage from{};
    socklen_t fromLength = sizeof(from);
    ssize_t got = recvfrom(sock.fd, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
    if (got < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      throw SntpError(SystemError("recv"));
    }
    if (!SameEndpoint(from, found->ai_addr)) continue;
    // Checked before any field is read, because the stamps lie in bytes 24 to 47 and a shorter
    // datagram would leave them unfilled.
    if (static_cast<size_t>(got) < kPacketSize) throw SntpError(fmt::format("时间服务器的回复过短：{} 字节", got));
    if (ReadBig32(&reply[24]) != nonceHigh || ReadBig32(&reply[28]) != nonceLow) continue;
    return NtpStampToTime(ReadBig32(&reply[40]), ReadBig32(&reply[44]));
  }
}

std::shared_ptr<SntpQuery> SntpQuery::Start(SntpOptions options) {
  auto query = std::make_shared<SntpQuery>();
  // The worker holds its own reference to the state, so dropping the query early leaves it valid
  // memory to write to.
  std::thread([state = query->state_, options = std::move(options)] {
    try {
      state->time = SntpExchange(options);
    } catch (const std::exception& e) {
      state->error = e.what();
      // An empty error means success to the query, so a failure without a message needs some text.
      if (state->error.empty()) state->error = "未知错误";
    }
    // Must come last: the release store pairs with the acquire load in isDone, which makes the
    // time and error written above visible to the reader.
    state->done.store(true, std::memory_order_release);
  }).detach();
  return query;
}

}  // namespace rift
