/*
 * Holds one run's abilities and its queue of pending picks, and passes run events on to the
 * abilities. A pick is queued as a tier, taken from the front, and its chosen ability is copied
 * into the owned list. Every hook goes through the same snapshot loop, and saving and loading
 * cover the owned list alone.
 */
#include "progression/abilities/fighter_ablity_ctrler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "foundation/save/save_utils.h"

namespace rift {

void FighterAblityCtrler::AddAblity(std::shared_ptr<Ablity> ablity) {
  if (!ablity) {
    Log::Warning("无效的能力！");
    return;
  }
  // Stored before the hook runs, so `OnGetAblity` already finds the ability among the owned.
  // Nothing here rejects a second ability of the same class.
  ablities.push_back(ablity);
  ablity->OnGetAblity();
}

void FighterAblityCtrler::GrantPick(const Ablity* picked) {
  if (!picked || dynamic_cast<const Ablity_已获得全部*>(picked)) return;
  AddAblity(picked->Copy());
}

void FighterAblityCtrler::AddGetAblityTime(int num) {
  Log::Info("给予能力");
  // -1 must be replaced before the clamp below, which would otherwise turn it into tier 0.
  if (num == -1) num = Runtime::Get().random.Range(0, 3);
  canGetAblitys.push_back(std::clamp(num, 0, 2));
}

int FighterAblityCtrler::TakePendingTier() {
  if (canGetAblitys.empty()) return -1;
  const int tier = canGetAblitys.front();
  canGetAblitys.erase(canGetAblitys.begin());
  return tier;
}

bool FighterAblityCtrler::IsHasAblity(std::type_index type) const {
  // `typeid` on the dereferenced pointer yields the object's real class, not `Ablity`; the null
  // test must come first.
  return std::any_of(ablities.begin(), ablities.end(),
                     [&](const std::shared_ptr<Ablity>& a) { return a && std::type_index(typeid(*a)) == type; });
}

int FighterAblityCtrler::GetLastGetAblityRoundNum() const {
  // Also the ceiling of the result: ages 4, 2 and 7 give 2, while an age above 9999 still gives
  // 9999.
  int fewest = 9999;
  for (auto& ablity : ablities)
    if (ablity) fewest = std::min(fewest, ablity->gettedRound);
  return fewest;
}

void FighterAblityCtrler::SaveAblities(std::string_view fileName) const {
  SaveUtils::SaveListToJson(&ablities, "Ablity", fileName);
}

void FighterAblityCtrler::LoadAblities(std::string_view fileName) {
  // Replaces the whole list without running `OnGetAblity`, so loading does not repeat the effects
  // of gaining.
  ablities = SaveUtils::LoadAbilitiesFromJson(fileName);
  // The saved counters stay; names, texts and the class's constants come from the class as it is now.
  for (auto& ablity : ablities) ablity->UpdateData();
}

void FighterAblityCtrler::OnStartRound(FighterMain* fighter) {
  ForEach([&](Ablity& a) {
    a.OnStartRound(fighter);
    a.UpdateData();
  });
}
void FighterAblityCtrler::OnEndRound(FighterMain* fighter) {
  ForEach([&](Ablity& a) {
    a.OnEndRound(fighter);
    a.UpdateData();
  });
}
void FighterAblityCtrler::OnEnterNextStage() {
  ForEach([&](Ablity& a) { a.OnEnterNextStage(); });
}
void FighterAblityCtrler::OnEverySecond(FighterMain* fighter) {
  ForEach([&](Ablity& a) { a.OnEverySecond(fighter); });
}
void FighterAblityCtrler::OnHitFighter(HitVO* hitvo, FighterMain* target) {
  ForEach([&](Ablity& a) { a.OnHitFighter(hitvo, target); });
}
void FighterAblityCtrler::OnBeHit(FighterMain* fighter, HitVO* hitVO) {
  ForEach([&](Ablity& a) { a.OnBeHit(fighter, hitVO); });
}
void FighterAblityCtrler::OnKillEnemy(FighterMain* fighter, FighterMain* target) {
  ForEach([&](Ablity& a) { a.OnKillEnemy(fighter, target); });
}
void FighterAblityCtrler::OnUseSkill(FighterMain* fighter, FighterSkill* skill) {
  ForEach([&](Ablity& a) { a.OnUseSkill(fighter, skill); });
}
void FighterAblityCtrler::OnUsedSkill(FighterMain* fighter, FighterSkill* skill) {
  ForEach([&](Ablity& a) { a.OnUsedSkill(fighter, skill); });
}
void FighterAblityCtrler::OnUpdateGoods() {
  ForEach([&](Ablity& a) { a.OnUpdateGoods(); });
}

}  // namespace rift
