#include "control/ai/fighter_ai_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/fighter_box_vo.h"
#include "match/team_vo.h"

namespace rift {

RIFT_REGISTER(FighterAIRect, Component);
RIFT_REGISTER(FighterAIData, Component);

void FighterAIRect::Register(Type<FighterAIRect>& type) {
  type.Field("rectZ", &FighterAIRect::rectZ)
      .Field("isSweep", &FighterAIRect::isSweep)
      .Field("isGrab", &FighterAIRect::isGrab)
      .Field("attackTypes", &FighterAIRect::attackTypes);
}

void FighterAIData::Register(Type<FighterAIData>& type) {
  type.Field("isAoyiCanUseSkill", &FighterAIData::isAoyiCanUseSkill)
      .Field("aoyiCanUseSkill", &FighterAIData::aoyiCanUseSkill)
      .Field("aoyiTime", &FighterAIData::aoyiTime)
      .Field("skillCDTime", &FighterAIData::skillCDTime);
}

BoxCollider* FighterAIRect::box() const { return GetComponent<BoxCollider>(); }

bool FighterAIRect::IsNormalSkill() const {
  const std::string& n = object().name();
  return n == "skill1" || n == "skill2" || n == "subSkill1" || n == "subSkill2";
}

bool FighterAIRect::IsAssist() const {
  const std::string& n = object().name();
  return n == "assistChar" || n == "assistSkill";
}

bool FighterAIRect::IsHasAttackType(SkillAttackType type) const {
  return std::find(attackTypes.begin(), attackTypes.end(), type) != attackTypes.end();
}

bool FighterAIRect::IsHasAttackType(const std::vector<SkillAttackType>& types) const {
  return std::any_of(types.begin(), types.end(), [this](SkillAttackType t) { return IsHasAttackType(t); });
}

bool FighterAIRect::OnCheckIsFighter(FighterMain* fighter) const {
  const FighterMain* own = owner.get();
  if (!fighter || !own || !fighter->IsAllowBehit()) return false;
  if (std::fabs(own->z() - fighter->z()) > rectZ) return false;
  return fighter->team.get() != own->team.get();
}

void FighterAIRect::Awake() {
  if (BoxCollider* collider = box()) collider->isTrigger = true;
}

void FighterAIRect::OnTriggerStay(Collider* other) {
  if (!owner || !other) return;
  auto* hurt = other->GetComponent<BeHitVO>();
  auto* fighter = hurt ? dynamic_cast<FighterMain*>(hurt->owner.get()) : nullptr;
  if (fighter && OnCheckIsFighter(fighter)) isStay = true;
}

void FighterAIRect::OnTriggerExit(Collider*) {
  if (owner) isStay = false;
}

}  // namespace rift
