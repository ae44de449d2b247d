/*
 * Compares the id of a hit box with the labels of qi groups and pays out through GetQi. A
 * fighter's controller owns the groups, while an attack object's controller owns only links, each
 * with its own labels and a pointer to a group. Both ways end in the same group and so share its
 * isGettedQi_ flag. A group must exist before labels are added under its id; an unknown id only
 * logs a warning.
 */
#include "fighter/hits/hit_get_qi.h"

#include <algorithm>

#include "engine/core/log.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_vo.h"

namespace rift {

HitGetQiFighterVO::HitGetQiFighterVO(FighterMain* fighter, std::string id, SkillType skillType, int qi)
    : fighter_(fighter), id_(std::move(id)), qi_(qi), skillType_(skillType) {
  FighterMainCtrler* ctrler = fighter ? fighter->Main_Ctrler() : nullptr;
  // Without a controller or a matching skill slot nothing is subscribed, and the group is re-armed
  // only by a direct call of OnCDComplete or ClearHit.
  if (!ctrler) return;
  if (FighterSkill* slot = ctrler->Action.GetSkillByID(std::string(SkillTypeName(skillType))))
    slot->OnCDComplete.Add([this] { OnCDComplete(); });
}

bool HitGetQiFighterVO::HasLabel(const std::string& label) const {
  return std::find(labels_.begin(), labels_.end(), label) != labels_.end();
}

void HitGetQiFighterVO::GetQi() {
  if (isGettedQi_) return;
  // Set before AddQi, so a hit caused by the payment itself cannot pay again. Three labelled hits
  // on a group of 100 give 100, not 300.
  isGettedQi_ = true;
  if (FighterMain* f = fighter_.get()) f->AddQi(static_cast<float>(qi_));
  Log::Info("获得爆气({}):{}", id_, qi_);
}

HitGetQiFighterCtrler::HitGetQiFighterCtrler(FighterMain* fighter) : fighter_(fighter) {
  CreatGetQiVO("skill1", SkillType::skill1, 100);
  CreatGetQiVO("skill2", SkillType::skill2, 100);
}

HitGetQiFighterVO* HitGetQiFighterCtrler::CreatGetQiVO(const std::string& id, SkillType skillType, int qi) {
  // Each group is allocated on its own because its cooldown handler captures its address and links
  // point to it; growth of the vector must not move it.
  getQiVOs_.push_back(std::make_unique<HitGetQiFighterVO>(fighter_.get(), id, skillType, qi));
  return getQiVOs_.back().get();
}

HitGetQiFighterVO* HitGetQiFighterCtrler::GetHitGetQiVO(const std::string& id) {
  for (auto& vo : getQiVOs_)
    if (vo->id() == id) return vo.get();
  Log::Warning("主人物未拥有 {} QiVO", id);
  return nullptr;
}

void HitGetQiFighterCtrler::AddLabel(const std::string& id, const std::string& label) {
  if (HitGetQiFighterVO* vo = GetHitGetQiVO(id)) vo->AddLabel(label);
}

void HitGetQiFighterCtrler::Hit(const HitVO& hitVO) {
  // There is no early exit: one box id listed in two groups pays both.
  for (auto& vo : getQiVOs_)
    if (vo->HasLabel(hitVO.id)) vo->GetQi();
}

HitGetQiAttackerCtrler::HitGetQiAttackerCtrler(FighterAttacker* attacker) : attacker_(attacker) {}

// Links are made on first use, and further labels for the same group go to the existing link.
HitGetQiAttackerVO* HitGetQiAttackerCtrler::GetAndCreatHitGetQiVO(const std::string& id) {
  for (auto& link : getQiVOs_)
    if (link->fighterVO->id() == id) return link.get();
  return CreatGetQiVO(id);
}

HitGetQiAttackerVO* HitGetQiAttackerCtrler::CreatGetQiVO(const std::string& id) {
  FighterAttacker* attacker = attacker_.get();
  FighterMain* owner = attacker ? attacker->Owner.get() : nullptr;
  HitGetQiFighterCtrler* groups = owner ? owner->hitGetQiCtrler() : nullptr;
  HitGetQiFighterVO* group = groups ? groups->GetHitGetQiVO(id) : nullptr;
  // Without an owner or a group of that name no link is stored, so AddLabel drops the label.
  if (!group) return nullptr;
  getQiVOs_.push_back(std::make_unique<HitGetQiAttackerVO>(group));
  return getQiVOs_.back().get();
}

void HitGetQiAttackerCtrler::AddLabel(const std::string& id, const std::string& label) {
  if (HitGetQiAttackerVO* link = GetAndCreatHitGetQiVO(id)) link->AddLabel(label);
}

void HitGetQiAttackerCtrler::Hit(const HitVO& hitVO) {
  // The groups belong to the owner; once it is gone there is nobody to give the bonus to.
  FighterAttacker* attacker = attacker_.get();
  if (!attacker || !attacker->Owner) return;
  for (auto& link : getQiVOs_)
    if (std::find(link->labels.begin(), link->labels.end(), hitVO.id) != link->labels.end()) link->fighterVO->GetQi();
}

}  // namespace rift
