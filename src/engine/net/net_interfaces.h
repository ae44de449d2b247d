// What the device knows of its own network: its LAN address and its host name.
#pragma once
#include <optional>
#include <string>

namespace rift::net {

// The first IPv4 address of the first interface that is up and is neither loopback nor a tunnel, in the system's
// order; none when there is no such interface.
std::optional<std::string> LocalIPv4Address();
std::string HostName();

}  // namespace rift::net
