// One side of a fight: its combat objects, its leader, the opposing side, and the counters the side keeps.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace rift {

class BaseFighter;
class FighterMain;

class TeamVO final : public Tracked {
 public:
  explicit TeamVO(std::string name) : Name(std::move(name)) {}

  std::string Name;
  std::vector<Ref<BaseFighter>> TeamMemberList;
  Ref<TeamVO> TargetTeam;
  float lastHitTime = 0;
  int useAssistSkillTime = 0;
  int useAssistCharTime = 0;
  std::map<std::string, float> customDictionary;

  // Unset, the leader is the first fighter among the members.
  FighterMain* Leader();
  void SetLeader(FighterMain* fighter);
  std::vector<FighterMain*> GetFighterMains() const;
  void AddMember(BaseFighter* member);
  void RemoveMember(BaseFighter* member);
  void ClearAllMember();
  // 1 for "P1", -1 for "P2".
  int IsNumTeam() const;
  // The side's own tick, run by its leader every physics step.
  void FixedUpdate();

 private:
  Ref<FighterMain> leader_;
};

}  // namespace rift
