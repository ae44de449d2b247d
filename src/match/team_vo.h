// One side of a fight: its combat objects, its leader, the opposing side, the relay of the boss team relay, and
// the counters and numbers the side keeps for the whole fight.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "match/relay_fighter_vo.h"

namespace rift {

class BaseFighter;
class FighterAttacker;
class FighterMain;

class TeamVO final : public Tracked {
 public:
  explicit TeamVO(std::string name) : Name(std::move(name)) {}

  std::string Name;
  // The side's fighters, attack objects and assists.
  std::vector<Ref<BaseFighter>> TeamMemberList;
  std::unique_ptr<RelayFighterVO> relayFighter;
  Ref<TeamVO> TargetTeam;
  // Seconds since a combat object of this side last landed a hit.
  float lastHitTime = 0;
  int useAssistSkillTime = 0;
  int useAssistCharTime = 0;
  // Numbers that assist scripts keep for the side under their class names.
  std::map<std::string, float> customDictionary;

  // Unset, the leader is the first fighter among the members.
  FighterMain* Leader();
  void SetLeader(FighterMain* fighter);
  std::vector<FighterMain*> GetFighterMains() const;
  void AddMember(BaseFighter* member);
  void RemoveMember(BaseFighter* member);
  void ClearAllMember();
  void EnableRelayFighter();
  FighterAttacker* GetAttackerByName(std::string_view name) const;
  FighterAttacker* GetAttackerByID(int id) const;
  // The side's facing sign: -1 for "P2", 1 for every other side.
  static int IsNumTeam(std::string_view id) { return id == "P2" ? -1 : 1; }
  int IsNumTeam() const { return IsNumTeam(Name); }
  // The side's own tick, run by its leader every physics step while the leader is not paused.
  void FixedUpdate();

 private:
  Ref<FighterMain> leader_;
};

}  // namespace rift
