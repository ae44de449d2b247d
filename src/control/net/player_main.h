// The networked player of one connection in a local-network match, and the list of every player of the room, as
// far as the match flow uses them: the barrier states, the fighter each player has on this device, and the
// commands that clear, request and set up fighters and announce the map. Until the room layer exists a command
// acts on this device at once, as the host's relay would.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class FighterMain;
class Object;

class PlayerMain : public Component {
 public:
  static void Register(Type<PlayerMain>& type);

  std::string teamID;
  std::string Name;
  Ref<FighterMain> fighterMain;
  Ref<Object> NetworkfighterObject;
  std::string networkState;
  Ref<Object> fighterPrefrab;
  bool isLocalPlayer = false;

  void CmdSetState(std::string_view state);
  void CmdClearFighter();
  void CmdRequestFighter();
  void CmdInitFighter();
  void CmdSetMapID(std::string_view id);
  // An emoji of this player: the host answers every device with CRpcSendFightEmoji, which shows it in the bubble
  // of this player's side.
  void CmdSendFightEmoji(int id);
  void CRpcSendFightEmoji(int id);
  // Announces `state`, then waits until every player of the room holds it, testing every 0.5 s; past `timeOut`
  // it warns, runs `timeOutCall` and goes on.
  Sequence WaitAllPlayerState(std::string state, std::function<void()> timeOutCall, float timeOut);
};

class NetworkData : public Component {
 public:
  static void Register(Type<NetworkData>& type);
  // Null outside a network match.
  static NetworkData* I();

  std::vector<Ref<PlayerMain>> players;

  PlayerMain* GetLocalPlayer() const;
  PlayerMain* GetPlayMain(std::string_view id) const;
  // Every player of the room is in `state`.
  bool IsAllPlayerState(std::string_view state) const;
};

}  // namespace rift
