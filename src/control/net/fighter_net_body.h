// The networked body of a fighting player's fighter for one round: the host spawns it for the player, every device
// builds its fighter on it, and it carries that fighter's host decisions to every device: the steady values after
// every physics step in which one changed, and the fighter's events as the calls that every device replays.
#pragma once
#include <string>

#include "engine/core/type.h"
#include "engine/net/network.h"

namespace rift {

class FighterMain;
class PlayerMain;

class FighterNetBody : public net::NetworkBehaviour {
 public:
  RIFT_NETWORKED(FighterNetBody, net::NetworkBehaviour)
  static void Register(Type<FighterNetBody>&) {}
  static void RegisterNet(net::NetType<FighterNetBody>& t);
  // The template id the players spawn by default.
  static constexpr const char* kTemplate = "Lan/FighterBody";
  static void RegisterTemplate();

  Ref<FighterMain> fighter;
  Ref<PlayerMain> player;

  // This device's copy of the round's fighter is built: from now on it follows the host.
  void Bind(FighterMain* main, PlayerMain* owner);
  // The body of `fighter` on this device, if it has one.
  static FighterNetBody* Of(const FighterMain& fighter);
  // Host: the fighter's values, if any changed since the last time.
  void SendState();

  void OnDestroy() override;

 private:
  // Client, after every physics step: the fighter moves once for every host step this device applied, as it did on
  // the host, and not in a step that applied none (a late packet) nor too little in one that applied two.
  void KeepPace();
  void ApplyState(const std::string& state);
  void ApplyCall(const std::string& call, const std::string& args);
  bool sentOnce_ = false;
  bool paced_ = false;
  uint64_t lastApplied_ = 0;
  float lastX_ = 0;
};

}  // namespace rift
