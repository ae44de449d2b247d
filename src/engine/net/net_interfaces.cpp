/*
 * Walks the system's interface list for a LAN IPv4 address, and reads the host name with localhost
 * as the fallback.
 */
#include "engine/net/net_interfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstring>
#include <string_view>

namespace rift::net {

std::optional<std::string> LocalIPv4Address() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return std::nullopt;
  std::optional<std::string> found;
  for (ifaddrs* i = list; i && !found; i = i->ifa_next) {
    // An interface without an address has a null ifa_addr.
    if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
    unsigned flags = i->ifa_flags;
    if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK) || (flags & IFF_POINTOPOINT)) continue;
    std::string_view name = i->ifa_name ? i->ifa_name : "";
    // Catches tunnels by name when they do not carry the point-to-point flag.
    if (name.starts_with("tun") || name.starts_with("tap") || name.starts_with("wg")) continue;
    char text[INET_ADDRSTRLEN] = {};
    auto* in = reinterpret_cast<sockaddr_in*>(i->ifa_addr);
    if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) found = text;
  }
  freeifaddrs(list);
  return found;
}

std::string HostName() {
  // The last byte is never offered to gethostname, so the name stays terminated even when cut
  // short.
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0) return "localhost";
  return name;
}

}  // namespace rift::net
