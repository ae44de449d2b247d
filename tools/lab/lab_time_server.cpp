/*
 * Answers 48-byte time requests over UDP from a background thread. Serve checks the date, stores
 * its seconds and, on the first call, opens the socket and starts Loop; later calls just swap the
 * atomic value that Loop reads. Stop ends the thread and closes the socket.
 */
#include "lab_time_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdio>

namespace rift::lab {

namespace {
constexpr int64_t kSecondsFrom1900To1970 = 2208988800LL;
constexpr int kNoonInBeijingAsUtc = 4 * 3600;
}  // namespace

std::string LabTimeServer::Serve(const std::string& date) {
  int y = 0;
  unsigned m = 0, d = 0;
  char tail = 0;
  // The extra %c catches trailing text: "2024-05-01x" yields 4 fields and is refused.
  if (std::sscanf(date.c_str(), "%d-%u-%u%c", &y, &m, &d, &tail) != 3) return "a date is yyyy-MM-dd, not " + date;
  const std::chrono::year_month_day day{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
  if (!day.ok()) return "no such day " + date;
  const int64_t unix = std::chrono::sys_seconds(std::chrono::sys_days(day)).time_since_epoch().count();
  // For 1970-01-01 this is 0 + 2208988800 + 14400 = 2209003200.
  seconds_ = static_cast<uint32_t>(unix + kSecondsFrom1900To1970 + kNoonInBeijingAsUtc);
  if (fd_ >= 0) return {};  // already serving: only the date changes

  fd_ = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  // The port was left at zero, so bind lets the system choose one and getsockname reads it back.
  if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    Stop();
    return "cannot open a time server on loopback";
  }
  port_ = ntohs(address.sin_port);
  stop_ = false;
  thread_ = std::thread([this] { Loop(); });
  return {};
}

void LabTimeServer::Loop() {
  while (!stop_) {
    pollfd waiting{fd_, POLLIN, 0};
    // The 50 ms limit lets the loop notice stop_ when no request comes.
    if (poll(&waiting, 1, 50) <= 0) continue;
    std::array<uint8_t, 48> request{};
    sockaddr_in client{};
    socklen_t length = sizeof(client);
    if (recvfrom(fd_, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&client), &length) != 48) continue;
    std::array<uint8_t, 48> reply{};
    reply[0] = 0x1C;                                                     // version 3, server mode
    reply[1] = 1;                                                        // stratum
    std::copy(request.begin() + 40, request.end(), reply.begin() + 24);  // the request's stamp, echoed
    const uint32_t s = seconds_;
    // Most significant byte first, as network order requires.
    for (int i = 0; i < 4; ++i) reply[40 + i] = static_cast<uint8_t>(s >> (24 - 8 * i));
    sendto(fd_, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&client), sizeof(client));
  }
}

void LabTimeServer::Stop() {
  stop_ = true;
  // Joined before the close, because Loop still uses the descriptor.
  if (thread_.joinable()) thread_.join();
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

}  // namespace rift::lab
