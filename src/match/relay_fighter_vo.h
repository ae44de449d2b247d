// The boss team relay of one side: three members fight one at a time, the player swaps to the previous or the
// next living member, a member that dies hands over to the next one by itself, and the side loses with its last.
#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace rift {

class FighterMain;
class TeamVO;

class RelayFighterVO {
 public:
  // The side's leader is the first living member and the one on the field.
  explicit RelayFighterVO(TeamVO* team);

  Ref<FighterMain> currentFighter;
  // Index of the member on the field among the living ones.
  int currentFighterIndex = 0;
  // A switch is under way until the member that was switched out has left the field.
  bool isRelaying = false;
  float relayCD = 0;
  float relayCDMax = 0;
  float lastUseRelayTime = 0;

  // The living members in relay order, then the dead in order of death.
  std::vector<FighterMain*> fighters() const;
  std::vector<FighterMain*> aliveFighters() const;
  std::vector<FighterMain*> deadFighters() const;

  void AddFighter(FighterMain* fighter);
  void DieFighter(FighterMain* fighter);
  void UpdateCurrentRelayIcon();
  int GetCurrentFighterIndex(int offset) const;
  int GetLastFighterIndex() const { return GetCurrentFighterIndex(-1); }
  int GetNextFighterIndex() const { return GetCurrentFighterIndex(1); }
  FighterMain* GetLastFighter() const;
  FighterMain* GetNextFighter() const;
  bool IsCanUse() const;
  void JustEnableControl(FighterMain* fighter);
  // Switches to the living member `offset` places away; run on a fighter (FighterMain::RelayFighter).
  static Sequence Relay(Ref<TeamVO> team, int offset, bool isIgnoreCD);
  // The relay's share of the side's tick.
  void FixedUpdate();

 private:
  void Leave(FighterMain* leaving);
  int IndexOf(const FighterMain* fighter) const;

  Ref<TeamVO> team_;
  std::vector<Ref<FighterMain>> alive_;
  std::vector<Ref<FighterMain>> dead_;
  // The member switched out while busy, which leaves at its next return to idle.
  Ref<FighterMain> leaving_;
};

}  // namespace rift
