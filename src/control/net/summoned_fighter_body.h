// The networked body of a fighter that the fight makes during a round (a clone), driven by the host's computer
// player. The host spawns it as it makes the fighter; every joined device builds its copy of the fighter on it from
// the same template, side and place, and the copy then follows the host as a player's fighter follows its body: the
// host's values and events, key actions included. It goes on every device when the host's fighter goes.
#pragma once
#include <string>

#include "control/net/fighter_net_body.h"

namespace rift {

class SummonedFighterBody : public FighterNetBody {
 public:
  RIFT_NETWORKED(SummonedFighterBody, FighterNetBody)
  static void Register(Type<SummonedFighterBody>&) {}
  static void RegisterNet(net::NetType<SummonedFighterBody>& t);
  static constexpr const char* kTemplate = "Lan/SummonedBody";
  // The spawnable, and the match's hook that spawns it for every fighter the host summons.
  static void RegisterTemplate();

  // Synchronised, fixed at the spawn.
  std::string team;                 // 1
  std::string templatePath;         // 2
  float x = 0, y = 0, z = 0;        // 4, 8, 16: where it was made
  bool isShowAppearAction = false;  // 32

  // Joined device: builds this device's copy.
  void OnStartClient() override;
  // Host: a body whose fighter has gone goes too, on every device.
  void OnServerStepEnd() override;
  // Joined device: the copy goes with its body.
  void OnDestroy() override;
};

}  // namespace rift
