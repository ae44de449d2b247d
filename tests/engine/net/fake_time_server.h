// A time server on loopback for tests: answers one request with a scripted series of datagrams, some of them
// from other ports or addresses, some not echoing the request's stamp.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <thread>
#include <vector>

namespace rift {

// Built on three UDP sockets that the constructor binds and a thread that runs Serve once; the
// test reads the port from port, which is set before the thread starts.
class FakeTimeServer {
 public:
  enum class From { Server, OtherPort, OtherAddress };
  struct Reply {
    From from = From::Server;
    uint32_t seconds = 3944678400u;
    bool echoStamp = true;
    size_t length = 48;
  };

  explicit FakeTimeServer(std::initializer_list<Reply> replies) : replies_(replies) {
    server_ = Bind("127.0.0.1");
    otherPort_ = Bind("127.0.0.1");
    otherAddress_ = Bind("127.0.0.2");
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    getsockname(server_, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    // Started last, because Serve reads the sockets and replies_ from the new thread.
    thread_ = std::thread([this] { Serve(); });
  }
  ~FakeTimeServer() {
    // If no request came, Serve still blocks in recvfrom; this wakes it so that join can return.
    // The sockets are closed only after the join, since Serve may still be sending from them.
    shutdown(server_, SHUT_RDWR);
    thread_.join();
    for (int fd : {server_, otherPort_, otherAddress_}) close(fd);
  }
  int port = 0;

 private:
  static int Bind(const char* ip) {
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    inet_pton(AF_INET, ip, &address.sin_addr);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    return fd;
  }
  void Serve() {
    std::array<uint8_t, 48> request{};
    sockaddr_in client{};
    socklen_t length = sizeof(client);
    if (recvfrom(server_, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&client), &length) != 48)
      return;
    for (const Reply& r : replies_) {
      std::array<uint8_t, 48> reply{};
      reply[0] = 0x1C;  // version 3, server mode
      // The last 8 bytes of the request (40 to 47) go into bytes 24 to 31 of the reply; without
      // the echo those stay zero.
      if (r.echoStamp) std::copy(request.begin() + 40, request.end(), reply.begin() + 24);
      // Big-endian: the default 3944678400 is 0xEB1F0400, so bytes 40 to 43 become EB 1F 04 00.
      for (int i = 0; i < 4; ++i) reply[40 + i] = static_cast<uint8_t>(r.seconds >> (24 - 8 * i));
      int fd = r.from == From::Server ? server_ : r.from == From::OtherPort ? otherPort_ : otherAddress_;
      // A length below 48 sends a truncated reply; it must not exceed the 48 bytes of the array.
      sendto(fd, reply.data(), r.length, 0, reinterpret_cast<sockaddr*>(&client), sizeof(client));
    }
  }
  std::vector<Reply> replies_;
  int server_ = -1, otherPort_ = -1, otherAddress_ = -1;
  std::thread thread_;
};

}  // namespace rift
