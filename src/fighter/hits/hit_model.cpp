/*
 * Binds the boxes below a combat object to that object and answers questions about them. The
 * Define methods find a child by id, set its owner, copy a definition into it and enter it in one
 * of four lists. Lookups, bulk switches and hit queries work from those lists, so a box that was
 * never defined is unknown to them. The hit queries read what the boxes have collected since their
 * last ClearHit. BeHitModel does the binding for hurt boxes, but collects them from the children
 * itself.
 */
#include "fighter/hits/hit_model.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/hit_get_qi.h"
#include "fighter/hits/hit_vo.h"
#include "match/effects/hit_effects.h"

namespace rift {

RIFT_REGISTER(HitModel, Component);
RIFT_REGISTER(BeHitModel, Component);

void HitModel::Register(Type<HitModel>&) {}

Object* HitModel::GetBoxTransform(const std::string& name) const {
  Object* child = object().Find(name);
  if (!child) Log::Warning("未在HitVO文件中找到{}攻击面。", name);
  return child;
}

template <typename T>
T* HitModel::TakeBox(const std::string& id, const char* missing) {
  Object* child = GetBoxTransform(id);
  if (!child) return nullptr;
  T* box = child->GetComponent<T>();
  if (!box) {
    Log::Warning("{}{}", id, missing);
    return nullptr;
  }
  box->owner = fighter;
  box->id = id;
  return box;
}

HitVO* HitModel::DefineHitVO(const HitVODef& def) {
  HitVO* box = TakeBox<HitVO>(def.id, "未装载HitVO组件!");
  if (!box) return nullptr;
  hitList.emplace_back(box);
  // Has to come before the breakArmor line below, because it sets breakArmor to the level. Level 3
  // with a definition of -1 keeps 3; with a definition of 5 it ends at 5.
  box->SetAttackLevel(def.attackLevel);
  box->beHitEffectID = def.beHitEffectID;
  // The effect's pictures are read now, not at the first hit.
  if (HitEffectCtrler* effects = HitEffectCtrler::OfRound()) effects->Prepare(def.beHitEffectID);
  box->ignoreHitTime = def.ignoreHitTime;
  box->power = def.power;
  box->hitX = def.hitX;
  box->hitY = def.hitY;
  box->hitDamTimeX = def.hitDamTimeX;
  box->hitDamTimeY = def.hitDamTimeY;
  if (def.breakArmor != -1) box->breakArmor = static_cast<float>(def.breakArmor);
  box->screenShakeX = def.screenShakeX;
  box->screenShakeY = def.screenShakeY;
  // A combined value other than -1 replaces both single shakes set just above.
  if (def.screenShakeXY != -1) box->screenShakeX = box->screenShakeY = def.screenShakeXY;
  box->isUpdateNow = def.isUpdateNowAN;
  box->pauseTime = def.pauseTime;
  box->stopFrame = def.stopFrame;
  box->hurtTime = def.hurtTime;
  box->screenZoomTime = def.screenZoomTime;
  box->screenZoomScale = def.screenZoomScale;
  box->isHitEnemyIntoFriend = def.isHitEnemyIntoFriend;
  box->diffuse = def.diffuse;
  // The offset is added once, here; the depth bonus of the level stays separate and is added at
  // contact. Range 1.6, offset 0.4 and level 2 reach 1.6 + 0.4 + 0.35 = 2.35.
  box->hitZRange = def.hitZRange + def.hitZRangeOffset;
  // Exactly 0.11 is the record's way of saying "the same as on the ground".
  box->hitAirX = def.hitAirX == kAirSameAsGround ? def.hitX : def.hitAirX;
  box->hitAirY = def.hitAirY == kAirSameAsGround ? def.hitY : def.hitAirY;
  box->isSweep = def.isSweep;
  AddHitQiLabel(def.id, def.getQiGroup);
  return box;
}

// Follows the same order as DefineHitVO: the level first, then a breakArmor other than -1. The
// definition's waiting time is not part of this, so the box keeps its own ignoreHitTime.
RepelVO* HitModel::DefineRepelVO(const RepelVODef& def) {
  RepelVO* box = TakeBox<RepelVO>(def.id, "未装载RepelVO组件!");
  if (!box) return nullptr;
  repelVOs.emplace_back(box);
  box->SetAttackLevel(def.attackLevel);
  box->hitZRange = def.hitZRange + def.hitZRangeOffset;
  box->speed = {def.speedX, def.speedY};
  if (def.breakArmor != -1) box->breakArmor = static_cast<float>(def.breakArmor);
  box->isSweep = def.isSweep;
  box->isJustHitHurting = def.isJustHitHurting;
  return box;
}

AttractVO* HitModel::DefineAttractVO(const AttractVODef& def) {
  AttractVO* box = TakeBox<AttractVO>(def.id, "未装载AttactVO组件!");
  if (!box) return nullptr;
  attactVOs.emplace_back(box);
  box->SetAttackLevel(def.attackLevel);
  // Unlike a repel box, an attract box also has a speed in depth, and each axis has its own switch
  // below.
  box->speed = {def.speedX, def.speedY, def.speedZ};
  box->hitZRange = def.hitZRange + def.hitZRangeOffset;
  if (def.breakArmor != -1) box->breakArmor = static_cast<float>(def.breakArmor);
  box->isSweep = def.isSweep;
  box->isAttactX = def.isAttactX;
  box->isAttactY = def.isAttactY;
  box->isAttactZ = def.isAttactZ;
  box->ZOffset = def.ZOffset;
  box->isJustHitHurting = def.isJustHitHurting;
  box->isJustAttractInAir = def.isJustAttractInAir;
  return box;
}

// Defines a box of the base class, for contacts that are handled through its actions and hit
// lists.
FighterAttackBoxVO* HitModel::DefineFighterBoxVO(const FighterBoxVODef& def) {
  FighterAttackBoxVO* box = TakeBox<FighterAttackBoxVO>(def.id, "未装载FighterBoxVO组件!");
  if (!box) return nullptr;
  boxVOs.emplace_back(box);
  box->SetAttackLevel(def.attackLevel);
  if (def.breakArmor != -1) box->breakArmor = static_cast<float>(def.breakArmor);
  box->ignoreHitTime = def.ignoreHitTime;
  box->isSweep = def.isSweep;
  box->hitZRange = def.hitZRange + def.hitZRangeOffset;
  box->isJustHitHurting = def.isJustHitHurting;
  return box;
}

namespace {
template <typename T>
T* FindById(const std::vector<Ref<T>>& list, const std::string& id) {
  // Boxes that no longer exist are skipped, and the first match in order of definition wins.
  for (auto& ref : list)
    if (T* box = ref.get(); box && box->id == id) return box;
  return nullptr;
}
}  // namespace

HitVO* HitModel::GetHitVO(const std::string& hitid) const {
  HitVO* box = FindById(hitList, hitid);
  if (!box) Log::Warning("当前HitModel未拥有{}攻击面", hitid);
  return box;
}

RepelVO* HitModel::GetRepelVO(const std::string& id) const {
  RepelVO* box = FindById(repelVOs, id);
  if (!box) Log::Warning("当前HitModel未拥有{}攻击面", id);
  return box;
}

AttractVO* HitModel::GetAttractVO(const std::string& id) const {
  AttractVO* box = FindById(attactVOs, id);
  if (!box) Log::Warning("当前HitModel未拥有{}攻击面", id);
  return box;
}

// Searches plain, hit, repel and attract boxes in that order, so an id used in two lists gives the
// earlier kind. Unlike the typed getters it logs nothing when the id is unknown.
FighterAttackBoxVO* HitModel::GetBoxVO(const std::string& id) const {
  if (auto* b = FindById(boxVOs, id)) return b;
  if (auto* b = FindById(hitList, id)) return b;
  if (auto* b = FindById(repelVOs, id)) return b;
  return FindById(attactVOs, id);
}

// Switches the collider only; the box component stays as it is and its countdowns go on. The box
// is returned even if it has no collider, and null means the id is unknown.
FighterAttackBoxVO* HitModel::SetBoxColliderEnabled(const std::string& id, bool enabled) const {
  FighterAttackBoxVO* box = GetBoxVO(id);
  if (BoxCollider* c = box ? box->Box() : nullptr) c->SetColliderEnabled(enabled);
  return box;
}

// Collects plain pointers to the boxes that still exist, meant for immediate use: they do not
// notice when a box is destroyed later.
std::vector<FighterAttackBoxVO*> HitModel::GetAllBoxs() const {
  std::vector<FighterAttackBoxVO*> out;
  for (auto& b : boxVOs)
    if (b) out.push_back(b.get());
  for (auto& b : hitList)
    if (b) out.push_back(b.get());
  for (auto& b : repelVOs)
    if (b) out.push_back(b.get());
  for (auto& b : attactVOs)
    if (b) out.push_back(b.get());
  return out;
}

void HitModel::EnableAllBoxVO(bool isEnable) {
  for (FighterAttackBoxVO* box : GetAllBoxs()) box->SetEnabled(isEnable);
}

void HitModel::EnableAllBoxCollider(bool isEnable) {
  for (FighterAttackBoxVO* box : GetAllBoxs())
    if (BoxCollider* c = box->Box()) c->SetColliderEnabled(isEnable);
}

void HitModel::SetAllBreakArmor(float num) {
  // Replaces the values from the definitions; they are not saved, so going back means setting them
  // again.
  for (FighterAttackBoxVO* box : GetAllBoxs()) box->breakArmor = num;
}

void HitModel::ClearHit() {
  for (auto& b : hitList)
    if (b) b->ClearHit();
  for (FighterAttackBoxVO* box : GetAllBoxs()) box->ClearHit();
}

// Both kinds of owner have a controller with the same interface, so labels can be added without
// knowing whether the boxes belong to a fighter or an attack object.
IHitGetQiCtrler* HitModel::GetHitGetQiCtrler() const {
  BaseFighter* o = fighter.get();
  if (auto* main = dynamic_cast<FighterMain*>(o)) return main->hitGetQiCtrler();
  if (auto* attacker = dynamic_cast<FighterAttacker*>(o)) return attacker->hitGetQiCtrler();
  return nullptr;
}

void HitModel::AddHitQiLabel(const std::string& id, const std::string& qiGroup) {
  if (qiGroup.empty()) return;
  // The box id serves as the label, which is what the controllers compare with hitVO.id when a hit
  // lands.
  if (IHitGetQiCtrler* ctrler = GetHitGetQiCtrler()) ctrler->AddLabel(qiGroup, id);
}

void HitModel::AddAllHitVOToQiLabel(const std::string& qiGroup) {
  IHitGetQiCtrler* ctrler = GetHitGetQiCtrler();
  if (!ctrler) return;
  for (auto& b : hitList)
    if (b) ctrler->AddLabel(qiGroup, b->id);
}

// Ties both sides together: the target remembers the box, and the box ignores contacts with anyone
// not designated. Targets add up over several calls until Disable ends the mode on the box;
// grabAttractVO is not touched there.
void HitModel::SetAttractVOToGrab(const std::string& id, FighterMain* target) {
  AttractVO* box = FindById(attactVOs, id);
  if (!box || !target) return;
  target->grabAttractVO = box;
  box->isJustHitDesignatedFighters = true;
  box->designatedFighters.emplace_back(target);
}

bool HitModel::JustHit(const std::string& id, bool isEffective) const {
  HitVO* box = GetHitVO(id);
  if (!box) return false;
  return isEffective ? box->isHitEffective() : box->isHit;
}

// The two modes differ in more than the mark: with isEffective the target must also be hurting at
// this moment, while without it a hit since the last ClearHit is enough.
bool HitModel::IsHit(const std::string& id, FighterMain* target, bool isEffective) const {
  HitVO* box = GetHitVO(id);
  if (!box) return false;
  if (isEffective) {
    auto hurting = box->GetHitHurtingFighters(true);
    return std::find(hurting.begin(), hurting.end(), target) != hurting.end();
  }
  auto& hit = box->hitFighters();
  return std::find(hit.begin(), hit.end(), target) != hit.end();
}

void HitModel::JustHitFightersAction(const std::string& id, const std::function<void(FighterMain*)>& fighterAction,
                                     bool isEffective, bool isJustHurting) const {
  // Also covers an unknown id, for which JustHit is false; that is why the box is used below
  // without a null test.
  if (!JustHit(id, isEffective)) return;
  HitVO* box = GetHitVO(id);
  if (isJustHurting) {
    for (FighterMain* f : box->GetHitHurtingFighters(isEffective)) fighterAction(f);
  } else {
    // Works on a copy because the action may change the box's list, for example through ClearHit,
    // in the middle of the loop.
    auto targets = box->hitFighters();
    for (auto& f : targets)
      if (f) fighterAction(f.get());
  }
}

// Goes through the same selection as JustHitFightersAction but lets only the first fighter
// through, in the order they were first hit.
void HitModel::JustHitFighterAction(const std::string& id, const std::function<void(FighterMain*)>& fighterAction,
                                    bool isEffective, bool isJustHurting) const {
  bool done = false;
  JustHitFightersAction(
      id,
      [&](FighterMain* f) {
        if (!done) fighterAction(f);
        done = true;
      },
      isEffective, isJustHurting);
}

void HitModel::AddHitFightersAction(const std::string& id, std::function<void(FighterMain*)> fighterAction,
                                    bool isEffective, bool isJustHurting) {
  // The box must already be defined when this is called; otherwise a warning is logged and no
  // action is registered.
  HitVO* box = GetHitVO(id);
  if (!box) return;
  // The event can fire after this model is gone, hence the Ref. The box is looked up again by id
  // at that time, and the fighters are those known at the hit, not at registration.
  Ref<HitModel> self(this);
  box->AddHitEvent(
      [self, id, fighterAction, isEffective, isJustHurting] {
        if (self) self->JustHitFightersAction(id, fighterAction, isEffective, isJustHurting);
      },
      isEffective, false);
}

// ---- Hurt boxes ----

void BeHitModel::Register(Type<BeHitModel>&) {}

// Can be called again: the list and the main box are cleared first, so no entry of an earlier run
// remains. Three boxes get the ids bdmn0, bdmn1 and bdmn2 in the order found, and the first
// becomes the main one. With no boxes mainBehitVO stays empty.
void BeHitModel::Initialize(BaseFighter* owner) {
  fighter = owner;
  beHitVOs.clear();
  mainBehitVO.reset();
  std::vector<BeHitVO*> boxes;
  object().GetComponentsInChildren<BeHitVO>(boxes, true);
  for (size_t i = 0; i < boxes.size(); ++i) DefineBeHitVO(boxes[i], fmt::format("bdmn{}", i));
  if (!beHitVOs.empty()) mainBehitVO = beHitVOs.front();
}

void BeHitModel::DefineBeHitVO(BeHitVO* boxData, const std::string& id) {
  if (!boxData) return;
  // Replaces whatever id the box had before.
  boxData->id = id;
  boxData->owner = fighter;
  beHitVOs.emplace_back(boxData);
}

// A box that is gone or has no collider counts as off. With one of three boxes off, the answer is
// false for both true and false; with no boxes at all it is true for both.
bool BeHitModel::IsAllBoxEnable(bool enable) const {
  for (auto& ref : beHitVOs) {
    BeHitVO* box = ref.get();
    BoxCollider* c = box ? box->Box() : nullptr;
    bool on = c && c->colliderEnabled();
    if (on != enable) return false;
  }
  return true;
}

BeHitVO* BeHitModel::GetBeHitVOByName(const std::string& name) const {
  // Compares the name of the object, not the id given by Initialize.
  for (auto& ref : beHitVOs)
    if (BeHitVO* box = ref.get(); box && box->object().name() == name) return box;
  Log::Warning("未找到名字为{}的BeHitVO", name);
  return nullptr;
}

Object* BeHitModel::GetBoxTransform(const std::string& name) const {
  Object* child = object().Find(name);
  if (!child) Log::Warning("未在BeHitVO文件中找到{}攻击面。", name);
  return child;
}

}  // namespace rift
