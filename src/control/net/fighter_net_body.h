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
  // Client, before the fighter's own step: a physics step that will apply no host step holds the fighter still.
  void FixedUpdate() override;
  // Every device, once for every host step: the fighter's animation, hit-stop and timers advance by one step, so
  // that its clip events (the velocities, dashes and moves they start) fall on the same host step everywhere.
  void OnHostStep() override;
  // Host, after that: the step's state, clip events included, goes out with the step, so that a client moves with
  // it in the next step as the host does.
  void OnServerStepEnd() override;

 private:
  // Client, after every physics step: the fighter moved once for every host step this device applied, as it did on
  // the host: not in a step that applied none (a late packet), and by the missing moves in one that applied two.
  void KeepPace();
  void ApplyState(const std::string& state);
  void ApplyCall(const std::string& call, const std::string& args);
  bool sentOnce_ = false;
  bool paced_ = false;
  int stepsThisStep_ = 0;  // host steps applied in this device's current physics step
  float lastX_ = 0;
};

}  // namespace rift
