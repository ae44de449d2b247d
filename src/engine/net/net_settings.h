// The numbers of LAN play, in one place: ports, seats and how long the layer waits.
#pragma once
#include <cstdint>

namespace rift::net {

struct NetSettings {
  static constexpr uint16_t kGamePort = 7777;        // the game connection (reliable UDP)
  static constexpr uint16_t kStatusPort = 8080;      // the room's HTTP status service
  static constexpr uint16_t kDiscoveryPort = 47777;  // the broadcast that finds rooms
  static constexpr int kSeats = 4;                   // connections a room takes
  static constexpr int kFightingSeats = 2;           // the first seats fight, the rest watch
  static constexpr float kConnectTimeout = 5;        // seconds before a connection attempt gives up
  // A peer that acknowledges nothing for this long is gone: a device that was killed or lost its network is
  // noticed in time for the other to show a message, well before a player gives up on a frozen screen.
  static constexpr uint32_t kPeerTimeoutMs = 6000;
  static constexpr float kDiscoveryInterval = 3;  // seconds between two searches
  static constexpr int kCatchUpSteps = 10;        // a client this many host steps behind applies two a step
  static constexpr int kMaxPacket = 64 * 1024;    // a larger packet from a peer is malformed
};

}  // namespace rift::net
