/*
 * Keeps one side's member list and a leader that is picked on demand, finds members by their
 * dynamic type, and ages the side's hit timer on each fixed step before ticking the relay, if
 * there is one.
 */
#include "match/team_vo.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/fighter_main.h"

namespace rift {

FighterMain* TeamVO::Leader() {
  // The pick is stored, so later changes in member order do not change the leader; it is made
  // again only once the reference is empty.
  if (!leader_) {
    auto mains = GetFighterMains();
    if (!mains.empty()) leader_ = mains.front();
  }
  return leader_.get();
}

void TeamVO::SetLeader(FighterMain* fighter) { leader_ = fighter; }

std::vector<FighterMain*> TeamVO::GetFighterMains() const {
  std::vector<FighterMain*> out;
  for (auto& member : TeamMemberList)
    if (auto* main = dynamic_cast<FighterMain*>(member.get())) out.push_back(main);
  return out;
}

void TeamVO::AddMember(BaseFighter* member) {
  if (std::find(TeamMemberList.begin(), TeamMemberList.end(), member) == TeamMemberList.end())
    TeamMemberList.emplace_back(member);
}

void TeamVO::RemoveMember(BaseFighter* member) {
  // Also sweeps out references that have become empty, not just the given member.
  std::erase_if(TeamMemberList, [member](const Ref<BaseFighter>& m) { return !m || m.get() == member; });
  // With the leader cleared, the next Leader() call picks from the remaining fighters.
  if (leader_.get() == member) leader_.reset();
}

void TeamVO::ClearAllMember() {
  TeamMemberList.clear();
  leader_.reset();
}

// Calling it again replaces the relay with a new one and destroys the old.
void TeamVO::EnableRelayFighter() { relayFighter = std::make_unique<RelayFighterVO>(this); }

FighterAttacker* TeamVO::GetAttackerByName(std::string_view name) const {
  for (auto& member : TeamMemberList)
    if (auto* attacker = dynamic_cast<FighterAttacker*>(member.get());
        attacker && attacker->FighterObject && attacker->FighterObject->name() == name)
      return attacker;
  return nullptr;
}

FighterAttacker* TeamVO::GetAttackerByID(int id) const {
  for (auto& member : TeamMemberList)
    if (auto* attacker = dynamic_cast<FighterAttacker*>(member.get()); attacker && attacker->GetUniqueID() == id)
      return attacker;
  return nullptr;
}

void TeamVO::FixedUpdate() {
  lastHitTime += TimeState::kStep;
  if (relayFighter) relayFighter->FixedUpdate();
}

}  // namespace rift
