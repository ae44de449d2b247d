/*
 * Turns trigger contacts into hits. Gather sorts touched hurt boxes into two lists by the kind of
 * their owner, and Resolve later reduces these to distinct targets for OnCollideHostileFighter and
 * OnCollideAttacker. Those two apply the rules on depth, target state and team, and a contact that
 * passes ends in Hit and HandleHit. What lasts between frames is hitFighterDatas_, whose
 * ignoreHitTime blocks a target while above zero and is counted down in FixedUpdate, and
 * hitFighters_, the fighters that were really hit.
 */
#include "fighter/hits/fighter_box_vo.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/display/fighter_display.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/hit_model.h"
#include "match/team_vo.h"

namespace rift {

RIFT_REGISTER(FighterBoxVO, Component);
RIFT_REGISTER(BeHitVO, FighterBoxVO);
RIFT_REGISTER(FighterAttackBoxVO, FighterBoxVO);

void FighterBoxVO::Register(Type<FighterBoxVO>& type) { type.Field("id", &FighterBoxVO::id); }

BoxCollider* FighterBoxVO::Box() const { return GetComponent<BoxCollider>(); }

// For an attack object the result is its Owner, which may already be gone, so callers have to
// expect null even when the box has an owner.
FighterMain* FighterBoxVO::ownFighter() const {
  BaseFighter* o = owner.get();
  if (auto* main = dynamic_cast<FighterMain*>(o)) return main;
  if (auto* attacker = dynamic_cast<FighterAttacker*>(o)) return attacker->Owner.get();
  return nullptr;
}

void FighterBoxVO::Awake() {
  if (BoxCollider* box = Box()) box->isTrigger = true;
}

void BeHitVO::Register(Type<BeHitVO>&) {}

BeHitModel* BeHitVO::Model() const { return owner ? owner->behitModel.get() : nullptr; }

void BeHitVO::HandleBeHit(FighterMain* target) {
  // The slot is emptied before the call, so an action that installs a new one-time action does not
  // have it wiped afterwards.
  if (auto once = std::exchange(beHitOnceAction, nullptr)) once(target);
  if (beHitLoopAction) beHitLoopAction(target);
}

void FighterAttackBoxVO::Register(Type<FighterAttackBoxVO>& type) {
  type.Field("isJustHitHurting", &FighterAttackBoxVO::isJustHitHurting)
      .Field("isSweep", &FighterAttackBoxVO::isSweep)
      .Field("hitZRange", &FighterAttackBoxVO::hitZRange)
      .Field("ignoreHitTime", &FighterAttackBoxVO::ignoreHitTime);
}

HitModel* FighterAttackBoxVO::Model() const { return owner ? owner->hitModel.get() : nullptr; }

// Adds the collider's offset as it stands, without scale or rotation: an object at (2, 1) with
// offset (0.5, 0.2) gives (2.5, 1.2). Without a collider it is the object's own position.
glm::vec2 FighterAttackBoxVO::GetBoxPos() const {
  BoxCollider* box = Box();
  glm::vec2 p(object().WorldPosition());
  return box ? p + box->offset : p;
}

// Overwrites breakArmor, so a special armour value has to be set after this call. A level outside
// 1 to 4 is stored but leaves the previous depth bonus in place.
void FighterAttackBoxVO::SetAttackLevel(int level) {
  attackLevel_ = level;
  breakArmor = static_cast<float>(level);
  switch (level) {
    case 1:
      hitZAdditiveRange = 0;
      break;
    case 2:
      hitZAdditiveRange = 0.35f;
      break;
    case 3:
      hitZAdditiveRange = 0.5f;
      break;
    case 4:
      hitZAdditiveRange = 0.75f;
      break;
    default:
      break;
  }
}

void FighterAttackBoxVO::SetZRange(float num) {
  hitZRange = num;
  BoxCollider* box = Box();
  if (!box) return;
  // A zero originalBoxSize means the size has not been saved yet. Growing from the saved size
  // keeps repeated calls from adding up: height 1 with num 2 gives 1.2 however often it is called.
  if (originalBoxSize == glm::vec2(0)) originalBoxSize = box->size;
  box->size = {originalBoxSize.x, originalBoxSize.y + num / 10};
}

// The pointer leads into a vector, so it is good only until another record is added or the records
// are cleared. With isGetOrAdd set the result is never null.
HitFighterData* FighterAttackBoxVO::GetHitFighterData(BaseFighter* fighter, bool isGetOrAdd) {
  for (auto& data : hitFighterDatas_)
    if (data.fighter.get() == fighter) return &data;
  if (!isGetOrAdd) {
    Log::Warning("碰撞面{}未攻击过{}", id, fighter ? fighter->object().name() : "");
    return nullptr;
  }
  HitFighterData record;
  record.fighter = fighter;
  hitFighterDatas_.push_back(record);
  return &hitFighterDatas_.back();
}

bool FighterAttackBoxVO::IsContainsFighter(BaseFighter* fighter) const {
  return std::any_of(hitFighterDatas_.begin(), hitFighterDatas_.end(),
                     [fighter](const HitFighterData& d) { return d.fighter.get() == fighter; });
}

void FighterAttackBoxVO::ResetHitTime(BaseFighter* fighter) {
  // Only the waiting time is reset; the effective and critical marks of the record stay.
  for (auto& data : hitFighterDatas_)
    if (data.fighter.get() == fighter) data.ignoreHitTime = 0;
}

void FighterAttackBoxVO::ClearHitFightersByTeam(const TeamVO* side) {
  // Touches hitFighters_ alone. The records in hitFighterDatas_ remain, so a removed fighter still
  // has to wait out its ignoreHitTime.
  std::erase_if(hitFighters_, [side](const Ref<FighterMain>& f) { return f && f->team.get() == side; });
}

void FighterAttackBoxVO::AddHitTeammateAction(std::function<void(FighterMain*)> call) {
  // Chains the new action behind the existing one, so several callers can each add theirs and they
  // run in the order added.
  auto previous = std::move(hitTeammateAction);
  hitTeammateAction = [previous, call](FighterMain* f) {
    if (previous) previous(f);
    call(f);
  };
}

void FighterAttackBoxVO::AddCollideAttackerAction(std::function<void(FighterAttacker*)> call) {
  auto previous = std::move(collideAttackerAction);
  collideAttackerAction = [previous, call](FighterAttacker* a) {
    if (previous) previous(a);
    call(a);
  };
}

// Combines two sources: hitFighters_ tells who was hit, and the record in hitFighterDatas_ tells
// whether that hit was marked effective. Fighters that have since recovered are left out.
std::vector<FighterMain*> FighterAttackBoxVO::GetHitHurtingFighters(bool isEffective) const {
  std::vector<FighterMain*> out;
  for (auto& ref : hitFighters_) {
    FighterMain* f = ref.get();
    if (!f || !f->IsHurting()) continue;
    if (isEffective) {
      auto it = std::find_if(hitFighterDatas_.begin(), hitFighterDatas_.end(),
                             [f](const HitFighterData& d) { return d.fighter.get() == f; });
      if (it == hitFighterDatas_.end() || !it->isHitEffective()) continue;
    }
    out.push_back(f);
  }
  return out;
}

bool FighterAttackBoxVO::IsDesignated(const BaseFighter* fighter) const {
  return std::any_of(designatedFighters.begin(), designatedFighters.end(),
                     [fighter](const Ref<BaseFighter>& d) { return d.get() == fighter; });
}

// ---- Contact rules ----

void FighterAttackBoxVO::ClearHit() {
  // Dropping the records also drops their countdowns, so a target still in contact can be hit
  // again at the next Resolve.
  isHit = false;
  hitFighterDatas_.clear();
  hitFighters_.clear();
}

bool FighterAttackBoxVO::DepthReaches(const BaseFighter& target) const {
  BaseFighter* o = owner.get();
  // The limit itself still reaches. With range 1.6 and the level 2 bonus of 0.35 the sum is 1.95:
  // a target 1.9 away in depth is reached, one 2.0 away is not. A box without an owner reaches
  // nothing.
  return o && !(std::abs(o->z() - target.z()) > hitZRange + hitZAdditiveRange);
}

// Says nothing about teams; OnCollideHostileFighter separates teammates after this test, so they
// too must pass it before hitTeammateAction runs.
bool FighterAttackBoxVO::IsCanHit(FighterMain* fighter) {
  if (!fighter || !fighter->IsAllowBehit() || !DepthReaches(*fighter)) return false;
  if (fighter->actionState() == kStateDown && !isSweep) return false;
  if (isJustHitHurting && !fighter->IsHurting()) return false;
  return true;
}

bool FighterAttackBoxVO::IsCanHit(FighterAttacker* attacker) {
  return attacker && owner && attacker->team.get() != owner->team.get();
}

// Receives every gathered fighter, teammates included, despite its name. The order is designation,
// waiting time, hit rules, team, then the two scripts.
void FighterAttackBoxVO::OnCollideHostileFighter(FighterMain* fighter) {
  if (isJustHitDesignatedFighters && !IsDesignated(fighter)) return;
  // The record is made before the rules are tested, so IsContainsFighter can be true for a fighter
  // that was touched but not hit.
  HitFighterData* record = GetHitFighterData(fighter, true);
  if (record->ignoreHitTime > 0 || !IsCanHit(fighter)) return;
  if (owner && fighter->team.get() == owner->team.get()) {
    OnCollideFriendlyFighter(fighter);
    return;
  }
  FighterMain* own = ownFighter();
  // The attacking side's script is asked first, then the target's, and either can refuse. A
  // refusal starts no countdown, so both may be asked again in the next frame if the contact
  // lasts.
  if (FighterDisplay* script = own ? own->GetFighterDisplay() : nullptr)
    if (!script->OnAboutToCollide(this, fighter)) return;
  if (FighterDisplay* script = fighter->GetFighterDisplay())
    if (!script->OnBeCollide(this)) return;
  // Entered once per fighter, and before HitFighter and HandleHit, so that actions started from
  // those already find the target in hitFighters().
  if (std::find(hitFighters_.begin(), hitFighters_.end(), fighter) == hitFighters_.end())
    hitFighters_.emplace_back(fighter);
  HitFighter(fighter);
  HandleHit();
}

void FighterAttackBoxVO::OnCollideFriendlyFighter(FighterMain* fighter) {
  if (hitTeammateAction) hitTeammateAction(fighter);
  // Starts the wait for teammates: with 0.3 seconds, a lasting contact repeats the action about
  // three times a second. The record is fetched after the action, which might itself have changed
  // the list.
  if (HitFighterData* record = GetHitFighterData(fighter, true)) record->ignoreHitTime = ignoreHitTime;
}

void FighterAttackBoxVO::OnCollideAttacker(FighterAttacker* attacker) {
  if (!attacker) {
    Log::Info("碰撞对象链接为null");
    return;
  }
  if (!DepthReaches(*attacker) || (isJustHitDesignatedFighters && !IsDesignated(attacker))) return;
  HitFighterData* record = GetHitFighterData(attacker, true);
  if (record->ignoreHitTime > 0) return;
  // Runs for attack objects of the own team too. Only those of another team go on to HitAttacker.
  if (collideAttackerAction) collideAttackerAction(attacker);
  if (IsCanHit(attacker)) {
    HitAttacker(attacker);
    HandleHit();
  }
}

void FighterAttackBoxVO::OnCollideOther(Collider*) {}

void FighterAttackBoxVO::Hit() {
  isHit = true;
  Log::Info("命中！！({})", id);
}

void FighterAttackBoxVO::HitFighter(FighterMain*) { Hit(); }

void FighterAttackBoxVO::HitAttacker(FighterAttacker*) { Hit(); }

void FighterAttackBoxVO::Disable() {
  isJustHitDesignatedFighters = false;
  designatedFighters.clear();
}

// ---- Gathering, countdown, resolution ----

void FighterAttackBoxVO::Gather(Collider* other) {
  // Enter and stay events report the same hurt box repeatedly, hence the duplicate check in add.
  // Contacts without a fighter or attack object behind them are not stored but go to
  // OnCollideOther immediately.
  auto* hurt = other ? other->GetComponent<BeHitVO>() : nullptr;
  BaseFighter* target = hurt ? hurt->owner.get() : nullptr;
  auto add = [hurt](std::vector<Ref<BeHitVO>>& set) {
    if (std::find(set.begin(), set.end(), hurt) == set.end()) set.emplace_back(hurt);
  };
  if (dynamic_cast<FighterMain*>(target)) {
    add(collisionFighterBeHitVOs_);
  } else if (dynamic_cast<FighterAttacker*>(target)) {
    add(collisionAttackerBeHitVOs_);
  } else {
    OnCollideOther(other);
  }
}

void FighterAttackBoxVO::FixedUpdate() {
  BaseFighter* o = owner.get();
  // While the owner is paused or inactive the countdown stands still, so a pause does not use up
  // the time before the next hit.
  if (!o || !o->isActiveAndEnabled() || o->isPauseFighter) return;
  for (auto& data : hitFighterDatas_) data.CountDown(TimeState::kStep);
}

void FighterAttackBoxVO::Resolve() {
  // Several hurt boxes of one target count once; fighters before attack objects.
  std::vector<Ref<FighterMain>> fighters;
  for (auto& hurt : collisionFighterBeHitVOs_)
    if (BeHitVO* box = hurt.get())
      if (auto* f = dynamic_cast<FighterMain*>(box->owner.get()))
        if (std::find(fighters.begin(), fighters.end(), f) == fighters.end()) fighters.emplace_back(f);
  // The list is emptied before any contact is handled. Handlers work from the local copy, and a
  // hurt box gathered meanwhile is kept for the next Resolve.
  collisionFighterBeHitVOs_.clear();
  // Tested again here because handling one fighter may have removed a later one.
  for (auto& f : fighters)
    if (f) OnCollideHostileFighter(f.get());
  std::vector<Ref<FighterAttacker>> attackers;
  for (auto& hurt : collisionAttackerBeHitVOs_)
    if (BeHitVO* box = hurt.get())
      if (auto* a = dynamic_cast<FighterAttacker*>(box->owner.get()))
        if (std::find(attackers.begin(), attackers.end(), a) == attackers.end()) attackers.emplace_back(a);
  collisionAttackerBeHitVOs_.clear();
  for (auto& a : attackers) OnCollideAttacker(a.get());
}

}  // namespace rift
