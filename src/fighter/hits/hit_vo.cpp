/*
 * Carries out what three kinds of attack box do on contact: deal damage, push or pull. A damaging
 * contact first looks for an armed label and, if there is one, plays it on the owner instead of
 * hitting. Otherwise it draws the random share of its power, heals the owner when due and hands
 * itself to the target's controller. Callbacks registered beforehand run from HandleHit. Push and
 * pull deal no damage here; they move the target directly, unless its armor exceeds the box's
 * breakArmor.
 */
#include "fighter/hits/hit_vo.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/display/fighter_display.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "foundation/utils.h"
#include "match/game_mode.h"
#include "match/team_vo.h"
#include "progression/adventure/adventure_data.h"

namespace rift {

RIFT_REGISTER(HitVO, FighterAttackBoxVO);
RIFT_REGISTER(RepelVO, FighterAttackBoxVO);
RIFT_REGISTER(AttractVO, FighterAttackBoxVO);

void HitVO::Register(Type<HitVO>& type) { type.Field("isHitEnemyIntoFriend", &HitVO::isHitEnemyIntoFriend); }

bool HitVO::isHitEffective() const {
  return std::any_of(hitFighterDatas_.begin(), hitFighterDatas_.end(),
                     [](const HitFighterData& d) { return d.isHitEffective(); });
}

bool HitVO::isCrit() const {
  return std::any_of(hitFighterDatas_.begin(), hitFighterDatas_.end(),
                     [](const HitFighterData& d) { return d.isCrit(); });
}

// Effective callbacks wait until some target's data reports an effective hit, while the others run
// at every HandleHit. A once callback is dropped after firing and a loop one stays.
void HitVO::AddHitEvent(std::function<void()> call, bool isEffective, bool isOnce) {
  if (isOnce) {
    (isEffective ? hitEffectivelyOnceEvent_ : hitOnceEvent_).push_back(std::move(call));
  } else {
    (isEffective ? hitEffectivelyLoopEvent_ : hitLoopEvent_).push_back(std::move(call));
  }
}

void HitVO::EffectiveHit(BaseFighter* fighter) { GetHitFighterData(fighter, true)->EffectiveHit(); }

void HitVO::Crit(BaseFighter* fighter) { GetHitFighterData(fighter, true)->Crit(); }

// Defense is subtracted from the owner's power as percentage points, and a missing owner counts as
// power 100 with multiplier 1. With power 50, FloatPower 2.5, owner power 110, defense 20 and
// multiplier 1, 52.5 * 0.9 = 47.25 gives 47. Defense above the owner's power would turn the result
// negative, so it ends at 0.
int HitVO::GetFinPower(const BaseFighter* target) const {
  BaseFighter* o = owner.get();
  float base = static_cast<float>(power) + FloatPower;
  float ownerPower = o ? o->power : 100.0f;
  float multiplier = o ? o->powerMultiplier() : 1.0f;
  float factor = (ownerPower - (target ? target->defense : 0.0f)) / 100;
  float x = multiplier * (base * factor);
  return x < 0 ? 0 : static_cast<int>(std::trunc(x));
}

void HitVO::DoAction() {
  if (hitPlayAction.empty()) {
    Log::Info("hitPlayAction为null,无法进行动作");
    return;
  }
  BaseFighter* o = owner.get();
  auto* main = dynamic_cast<FighterMain*>(o);
  if (main) {
    // A fighter who is being hurt does not play the label, yet the label is still used up and the
    // collider still goes off below.
    if (!main->IsHurting()) main->GoToAndPlay(hitPlayAction, 0, true);
  } else if (o) {
    o->GoToAndPlay(hitPlayAction, 0, true);
  }
  hitPlayAction.clear();
  if (BoxCollider* box = Box()) box->SetColliderEnabled(false);
}

void HitVO::Awake() {
  FighterAttackBoxVO::Awake();
  hitPlayAction.clear();
}

void HitVO::ClearHit() {
  FighterAttackBoxVO::ClearHit();
  hitPlayAction.clear();
}

void HitVO::OnCollideOther(Collider* collider) {
  if (!isHitEnemyIntoFriend || !collider) return;
  auto* box = collider->GetComponent<HitVO>();
  if (!box) return;
  auto* projectile = box->object().GetComponentInParent<FighterAttacker>();
  BaseFighter* own = owner.get();
  if (!projectile || !own || projectile->team.get() == own->team.get()) return;
  // The converted object fights for the box's own fighter, also when the box belongs to an attack object.
  projectile->Owner = ownFighter();
  // Taking over the team also makes a repeated contact return early above, so the object is turned
  // around only once.
  projectile->team = own->team;
  projectile->FaceTo(-projectile->direct());
  projectile->SetVelX(-projectile->Velocity().x);  // turned around, as its controller's SetDirect does
  Log::Info("化敌为友");
}

void HitVO::HitFighter(FighterMain* target) {
  if (!hitPlayAction.empty()) {
    DoAction();
    return;
  }
  Hit();
  GetHitFighterData(target, true)->ignoreHitTime = ignoreHitTime;
  float spread = 0.1f * static_cast<float>(power);
  // The roll must come before the healing and BeHit, so that both work with the same power. Power
  // 50 gives a range of -5 to 5.
  FloatPower = Runtime::Get().random.Range(-spread, spread);
  if (BaseFighter* o = owner.get()) o->lastHitTime = 0;
  FighterMain* own = ownFighter();
  // Healing uses the power before the target's controller has handled the hit, and drops the
  // fraction: a rate of 0.1 on 47 heals 4.
  if (own && own->bloodSuckingRate != 0)
    if (FighterMainCtrler* ctrler = own->Main_Ctrler())
      ctrler->HealHp(static_cast<int>(std::trunc(own->bloodSuckingRate * static_cast<float>(GetFinPower(target)))));
  if (FighterMainCtrler* ctrler = target->Main_Ctrler()) ctrler->BeHit(this);
  if (own)
    if (FighterDisplay* script = own->GetFighterDisplay()) script->OnHit(this, target);
  if (GameMode::IsAdventureMode())
    if (AdventureData* run = AdventureData::Current()) run->OnHitFighter(this, target);
}

void HitVO::HitAttacker(FighterAttacker* attacker) {
  if (!hitPlayAction.empty()) {
    DoAction();
    return;
  }
  Hit();
  GetHitFighterData(attacker, true)->ignoreHitTime = ignoreHitTime;
  if (FighterAttackerMainCtrler* ctrler = attacker->Main_Ctrler()) ctrler->BeHit(this);
}

void HitVO::Fire(std::vector<std::function<void()>>& once, std::vector<std::function<void()>>& loop) {
  // Working on copies lets a callback register further callbacks without invalidating the loops
  // below.
  auto o = once;
  auto l = loop;
  for (auto& call : o) call();
  for (auto& call : l) call();
  once.clear();
}

void HitVO::HandleHit() {
  if (BaseFighter* o = owner.get()) o->Hit(this);
  Fire(hitOnceEvent_, hitLoopEvent_);
  // Checked after the plain callbacks, so a hit they mark as effective still counts.
  if (isHitEffective()) Fire(hitEffectivelyOnceEvent_, hitEffectivelyLoopEvent_);
}

// ---- Push and pull ----

void RepelVO::Register(Type<RepelVO>& type) { type.Field("speed", &RepelVO::speed); }

void RepelVO::HitFighter(FighterMain* target) {
  BaseFighter* o = owner.get();
  // Armor equal to breakArmor still lets the push through; only higher armor stops it.
  if (!o || breakArmor < static_cast<float>(target->armor())) return;
  target->MoveOnce(speed.x * static_cast<float>(o->direct()), speed.y, 0, false);
}

void AttractVO::Register(Type<AttractVO>& type) {
  type.Field("speed", &AttractVO::speed).Field("ZOffset", &AttractVO::ZOffset);
}

glm::vec2 AttractVO::GetBoxCenterPos() const { return GetBoxPos(); }

bool AttractVO::IsCanHit(FighterMain* fighter) {
  if (!FighterAttackBoxVO::IsCanHit(fighter)) return false;
  return !(isJustAttractInAir && !fighter->isInAir());
}

void AttractVO::HitFighter(FighterMain* target) {
  BaseFighter* o = owner.get();
  if (!o) return;
  // A target held by another pull box is left to that box, so two boxes do not fight over its
  // position.
  if (target->grabAttractVO && target->grabAttractVO.get() != this) return;
  if (breakArmor < static_cast<float>(target->armor())) return;
  glm::vec2 box(object().WorldPosition());
  float px = target->x();
  if (isAttactX) px = speed.x != 0 ? Utils::Num_Attract(box.x, target->x(), speed.x) : box.x;
  float py = target->object().WorldPosition().y;
  if (isAttactY) {
    py = speed.y != 0 ? Utils::Num_Attract(box.y, py, speed.y) : box.y;
    // Clearing the downward velocity on each frame of the pull keeps a fall from working against
    // it.
    target->SetAirDownVelocity(0);
  }
  float pz = target->z();
  if (isAttactZ) pz = speed.z == 0 ? o->z() : Utils::Num_Attract(o->z() + ZOffset, target->z(), speed.z);
  target->object().SetWorldPosition({px, py, 0});
  target->SetZ(pz);
}

}  // namespace rift
