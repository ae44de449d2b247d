// Which device decides a fighter's state: offline every device runs every change; in a network match the host
// decides and sends its changes as calls that every device, the host's own client side included, then runs.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/net/net_buffer.h"

namespace rift {

class Component;
class FighterMain;

enum class NetRole { Offline, Host, Client };

class FighterNet {
 public:
  FighterNet() = delete;

  // Offline outside the network modes; in them the network layer tells whether this device hosts.
  static NetRole Role();
  static void SetHosting(bool isHost);

  // A call from the host to every device. The network layer sends it and answers by running `local` where it
  // arrives; until that layer is connected, the host's own client side is served from a queue that runs in the
  // step after the host's calls (never inline), so the host changes when its call arrives, not when it asks.
  // Networked players by the id the network layer gives them; 0 is none.
  static void RegisterPlayer(Component* player, uint32_t netId);
  static uint32_t PlayerNetId(const Component* player);
  static Component* PlayerByNetId(uint32_t netId);

  // An action call the fighter's player object carries itself (the accepted key actions); false when that
  // player has no such call, and the call then goes the common way.
  using PlayerCallSink = std::function<bool(Component& player, std::string_view call)>;
  static void SetPlayerCallSink(PlayerCallSink sink);
  static bool SendThroughPlayer(Component& player, std::string_view call);

  // The arguments of a host call of a fighter as they travel: ints, floats, bools and strings in order.
  template <typename... A>
  static std::string Args(const A&... args) {
    net::NetWriter w;
    (Write(w, args), ...);
    return std::string(w.bytes().begin(), w.bytes().end());
  }
  // Where the host puts a fighter's calls on the wire: false while that fighter has no networked body, and the
  // call then goes the common way.
  using WireSink = std::function<bool(FighterMain& fighter, std::string_view call, const std::string& args)>;
  static void SetWireSink(WireSink sink);
  static bool SendOnWire(FighterMain& fighter, std::string_view call, const std::string& args);
  // A host call that arrived: runs the operation of that name on this device's copy, as the host asked. False for a
  // call that is not one of a fighter's, or arguments that cannot be read; nothing runs then.
  static bool Replay(FighterMain& fighter, std::string_view call, const std::string& args);
  // True while a replayed call runs: the host gate then runs its local part at once.
  static bool Replaying();

  using CallSink = std::function<void(std::string_view call, std::function<void()> local)>;
  static void SetCallSink(CallSink sink);
  static void SendToAll(std::string_view call, const std::shared_ptr<Tracked::Life>& owner,
                        std::function<void()> local);

 private:
  static void Write(net::NetWriter& w, int v) { w.Int(v); }
  static void Write(net::NetWriter& w, float v) { w.Float(v); }
  static void Write(net::NetWriter& w, bool v) { w.Bool(v); }
  static void Write(net::NetWriter& w, const std::string& v) { w.String(v); }
};

}  // namespace rift
