// The abilities owned in one run (the adventure's player, or the trial tower's opponent), with the picks still to
// be chosen, and the fan-out of every hook of the run to each of them in the order they were gained.
#pragma once
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "foundation/save/json_record.h"
#include "progression/abilities/ablity.h"

namespace rift {

class FighterAblityCtrler {
 public:
  // Written by the owner to a list file of its own.
  std::vector<std::shared_ptr<Ablity>> ablities;
  // Pending picks, each a tier 0 (low), 1 (medium) or 2 (high), oldest first.
  std::vector<int> canGetAblitys;

  // Keeps the ability and runs its `OnGetAblity` at once; a null ability is refused with a warning.
  void AddAblity(std::shared_ptr<Ablity> ablity);
  // A chosen pick: a fresh copy of the catalogue's ability, or nothing for the placeholder.
  void GrantPick(const Ablity* picked);
  // Queues a pick of `num` (-1: a random tier), clamped to 0..2.
  void AddGetAblityTime(int num);
  // The tier of the oldest pending pick, dropped from the queue; none: -1.
  int TakePendingTier();
  // Whether an owned ability is of exactly this class (subclasses do not count).
  bool IsHasAblity(std::type_index type) const;
  // The fewest rounds since an owned ability was gained; 9999 with none.
  int GetLastGetAblityRoundNum() const;

  void SaveAblities(std::string_view fileName) const;
  void LoadAblities(std::string_view fileName);

  // The hooks. Fight start and end also refresh each ability's texts, so progress lines follow the counters.
  void OnStartRound(FighterMain* fighter);
  void OnEndRound(FighterMain* fighter);
  void OnEnterNextStage();
  void OnEverySecond(FighterMain* fighter);
  void OnHitFighter(HitVO* hitvo, FighterMain* target);
  void OnBeHit(FighterMain* fighter, HitVO* hitVO);
  void OnKillEnemy(FighterMain* fighter, FighterMain* target);
  void OnUseSkill(FighterMain* fighter, FighterSkill* skill);
  void OnUsedSkill(FighterMain* fighter, FighterSkill* skill);
  void OnUpdateGoods();

  static void Describe(RecordSchema<FighterAblityCtrler>& r) {
    r.Field("canGetAblitys", &FighterAblityCtrler::canGetAblitys);
  }

 private:
  template <typename F>
  void ForEach(F&& call) {
    // The abilities of this event stay alive until it is done, whatever a hook does to the run.
    auto owned = ablities;
    for (auto& ablity : owned)
      if (ablity) call(*ablity);
  }
};

}  // namespace rift
