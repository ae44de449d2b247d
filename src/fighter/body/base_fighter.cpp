/*
 * Adds the fighting layer to a sprite body: stats, animation by label, hit and wall callbacks,
 * buffs and removal. Initialize has to run before the rest, since it builds the sprite, stores the
 * team, places the character template under this object and creates the effect group. The
 * animation calls share the current action, the previous one and an action waiting for a landing,
 * which OnGround uses up. FixedUpdate then drives motion and Update the timers.
 */
#include "fighter/body/base_fighter.h"

#include "control/input/fighter_control.h"
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/display/fighter_attacker_display.h"
#include "fighter/effects/fighter_effecter.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/fighter_box_vo.h"
#include "fighter/hits/hit_model.h"
#include "match/game_ctrl.h"
#include "match/team_vo.h"

namespace rift {

RIFT_REGISTER(BaseFighter, BaseGameSprite);

void BaseFighter::Register(Type<BaseFighter>& type) {
  type.Field("isAllowTeammateCross", &BaseFighter::isAllowTeammateCross);
}

// SetRenderer runs twice: inside InitialSprite, before the template exists, and again at the end
// of the set-up with the template in place. The hook comes after FighterObject and team are set,
// so an override can use both.
void BaseFighter::Initialize(const Object& templ, TeamVO* side) {
  InitialSprite();
  SetSpeed(15);
  power = 100;
  defense = 0;
  SetPowerMultiplier(1);
  SetDefenseMultiplier(1);
  SetCritRate(0.1f);
  SetCritMultiplier(1.5f);
  Object* instance = Runtime::Get().Instantiate(templ, &object());
  instance->SetName(templ.name());
  instance->SetActive(true);
  FighterObject = instance;
  team = side;
  OnInstantiatedFighterObject();
  SetRenderer(&object());
  Object* effects = Runtime::Get().CreateObject("Effect", instance);
  effectGroup_ = effects->AddComponent<FighterEffectGroup>();
}

FighterEffectGroup* BaseFighter::EffectGroup() const { return effectGroup_.get(); }

FighterEffecter* BaseFighter::AddEffecter(const Object& effObj) {
  FighterEffectGroup* group = effectGroup_.get();
  return group ? group->AddEffecter(effObj) : nullptr;
}

// Looks the target up through the team on each call, so the answer follows a change of TargetTeam
// or leader. Callers must handle null.
FighterMain* BaseFighter::GetTargetMain() const {
  TeamVO* side = team.get();
  if (!side) {
    Log::Warning("未处于任何队伍中");
    return nullptr;
  }
  TeamVO* target = side->TargetTeam.get();
  if (!target) {
    Log::Error("未获取到目标");
    return nullptr;
  }
  return target->Leader();
}

bool BaseFighter::IsHasLabelAction(const std::string& label, bool isDebug) const {
  Animator* a = animator();
  if (a && a->HasState(label)) return true;
  if (isDebug) Log::Warning("不存在指定标签动作：{}", label);
  return false;
}

void BaseFighter::SetVisible(bool isAble) {
  if (SpriteRenderer* r = spriteRenderer.get()) r->SetEnabled(isAble);
}

Collider* BaseFighter::SetObstacle(bool allowTeammateCross) {
  // The base version must be named: the virtual SetObstacle() without arguments forwards to this
  // overload, so an unqualified call would recurse without end.
  Collider* box = BaseGameSprite::SetObstacle();
  isAllowTeammateCross = allowTeammateCross;
  return box;
}

// ---- Animation by label ----

void BaseFighter::GoToAndPlay(const std::string& label, float time, bool isUpdateNow) {
  lastAction_ = currentAction_;
  currentAction_ = label;
  // A new action cancels the one waiting for a landing; whoever wants one must set it afterwards,
  // as Fall does.
  touchAction_ = kFree;
  // Old attack boxes and effects go before the play call, so whatever that call switches on itself
  // is left alone.
  if (HitModel* model = hitModel.get()) model->EnableAllBoxCollider(false);
  if (FighterEffectGroup* group = effectGroup_.get()) group->RemoveAllEffecter(false);
  if (Animator* a = animator()) a->Play(label, time, isUpdateNow);
}

void BaseFighter::GoFrame(const std::string& label) {
  lastAction_ = currentAction_;
  currentAction_ = label;
  touchAction_ = kFree;
  if (Animator* a = animator()) a->CrossFade(label);
  if (HitModel* model = hitModel.get()) model->EnableAllBoxCollider(false);
}

void BaseFighter::Fall(const std::string& fallAction, const std::string& touchAction) {
  if (!fallAction.empty() && fallAction != "null") GoFrame(fallAction);
  // Must follow GoFrame, which resets touchAction_ to kFree and would wipe the new value.
  touchAction_ = touchAction;
}

void BaseFighter::OnGround() {
  BaseGameSprite::OnGround();
  // OnGround is called on each grounded step, so the action must be used up here or it would
  // restart every time. The base callbacks ran first, so one that calls Fall still changes what
  // plays now.
  if (touchAction_ != kFree && !touchAction_.empty()) {
    // The copy is needed because GoToAndPlay takes a reference and resets touchAction_ before
    // playing; passed directly, the label would read "free" by the time it reached the animator.
    std::string label = touchAction_;
    GoToAndPlay(label, 0, true);
    touchAction_ = kFree;
  }
}

// ---- Motion ----

void BaseFighter::Move(float speedX, float speedY, float speedZ) {
  SetVelocity(speedX * static_cast<float>(direct()), speedY, speedZ);
}

// Factors are shares of speed_, and x follows the facing: speed 15, facing -1 and speedX 0.5 give
// -7.5.
void BaseFighter::MovePercent(float speedX, float speedY, float speedZ) {
  SetVelocity(speed_ * static_cast<float>(direct()) * speedX, speed_ * speedY, speed_ * speedZ);
}

void BaseFighter::SetDampingPercent(float speedX, float speedY, float speedZ) {
  SetDamping(speed_ * speedX, speed_ * speedY, speed_ * speedZ);
}

void BaseFighter::StopMove() {
  SetVelocity(0, 0, 0);
  SetDamping(0, 0, 0);
}

// Left and right are world directions here, not relative to facing. Opposite keys held together
// sum to 0, and a 0 leaves that axis's velocity as it was instead of stopping it.
void BaseFighter::ControledMove(const FighterControl* control, float speedX, float speedZ) {
  if (!control) return;
  float dx = (control->IsLeft() ? -speedX : 0.0f) + (control->IsRight() ? speedX : 0.0f);
  if (dx != 0) SetVelX(dx);
  float dz = (control->IsUp() ? speedZ : 0.0f) + (control->IsDown() ? -speedZ : 0.0f);
  if (dz != 0) SetVelZ(dz);
}

void BaseFighter::StopControlingMove() {
  controlingMoveCoroutine.Stop();
  controlingMoveCoroutine = {};
}

void BaseFighter::SetFighterGrab(FighterMain* fighter, float time, int type, const std::string& attractVOID,
                                 float endVecY, float endDampYTime, bool isTriggerGrabAction, bool isStopGrabInHurt,
                                 float stopGrabTimeInHurt) {
  if (!fighter) return;
  // The holder is recorded before SetGrab so that code run by that call can find it; the
  // hurt-break settings come last, so they stand whatever SetGrab writes.
  fighter->grabSelfFighter = this;
  fighter->SetGrab(time, type, endVecY, endDampYTime, isTriggerGrabAction);
  if (HitModel* model = hitModel.get()) model->SetAttractVOToGrab(attractVOID, fighter);
  fighter->isStopGrabInHurt = isStopGrabInHurt;
  fighter->stopGrabTimeInHurt = stopGrabTimeInHurt;
}

// ---- Pause ----

void BaseFighter::Pause(bool isForcePause, bool isAllowBeHit) {
  // The one-argument Pause is virtual and forwards here, so the base version is named to avoid
  // endless recursion.
  BaseGameSprite::Pause(isForcePause);
  if (isForcePause && !isAllowBeHit)
    if (BeHitModel* model = behitModel.get())
      if (BeHitVO* main = model->mainBehitVO.get())
        if (BoxCollider* box = main->Box()) box->SetColliderEnabled(false);
}

void BaseFighter::Resume() {
  BaseGameSprite::Resume();
  if (BeHitModel* model = behitModel.get())
    if (BeHitVO* main = model->mainBehitVO.get())
      if (BoxCollider* box = main->Box()) box->SetColliderEnabled(true);
}

// ---- Hits ----

void BaseFighter::AddHitEvent(std::function<void()> call, bool isOnce) {
  (isOnce ? hitOnceEvent_ : hitLoopEvent_).push_back(std::move(call));
}

void BaseFighter::ClearHitEvent(bool isOnce) { (isOnce ? hitOnceEvent_ : hitLoopEvent_).clear(); }

void BaseFighter::Hit(HitVO* hitVO) {
  if (HitModel* model = hitModel.get()) model->Hit(hitVO);
  // Copies let a callback register others without upsetting the loops. One-shot callbacks added
  // during the hit are dropped by the final clear; looping ones first run on the next hit.
  auto once = hitOnceEvent_;
  auto loop = hitLoopEvent_;
  for (auto& call : once) call();
  for (auto& call : loop) call();
  hitOnceEvent_.clear();
}

// ---- Walls ----

void BaseFighter::AddTouchWallXAction(std::function<void(int)> call) { touchWallXAction_.push_back(std::move(call)); }

void BaseFighter::TouchWallX(int direct) {
  // Emptied before the calls, not after them as in Hit, so a callback that registers itself again
  // is kept for the next wall contact.
  auto actions = std::exchange(touchWallXAction_, {});
  for (auto& call : actions) call(direct);
}

// ---- Buffs ----

void BaseFighter::AddBuff(FighterBuffDisplay* buff) {
  if (std::find(buffs_.begin(), buffs_.end(), buff) == buffs_.end()) buffs_.emplace_back(buff);
}

// Entries whose buff no longer exists are swept out at the same time.
void BaseFighter::RemoveBuff(FighterBuffDisplay* buff) {
  std::erase_if(buffs_, [buff](const Ref<FighterBuffDisplay>& b) { return !b || b.get() == buff; });
}

void BaseFighter::ClearPositiveBuff(bool isNegative) {
  // Ending a buff takes it off the list at once, so walk a copy.
  auto all = buffs_;
  for (auto& ref : all)
    if (FighterBuffDisplay* buff = ref.get(); buff && buff->isNegative == isNegative) buff->EndBuff();
}

void BaseFighter::ClearAllBuff() {
  auto all = buffs_;
  for (auto& ref : all)
    if (FighterBuffDisplay* buff = ref.get()) buff->EndBuff();
}

// ---- Removal ----

void BaseFighter::Destroy() { StartSequence(RenderDestroy()); }

// The object stays alive for the second the fade takes, and its colour moves towards white as the
// alpha falls to 0.
Sequence BaseFighter::RenderDestroy() {
  if (SpriteRenderer* r = spriteRenderer.get()) {
    Ref<SpriteRenderer> renderer(r);
    glm::vec4 from = r->color;
    Tween::Value(this, from, glm::vec4(1, 1, 1, 0), 1.0f, [renderer](glm::vec4 c) {
      if (renderer) renderer->color = c;
    });
  }
  co_await WaitSeconds{1};
  // Named explicitly, because a plain Destroy() would start this fade again.
  BaseGameSprite::Destroy();
}

// ---- Set-up and per-frame work ----

void BaseFighter::SetRenderer(Object* transform) {
  // A null transform clears the renderer and animator but keeps the box models found earlier.
  BaseGameSprite::SetRenderer(transform);
  if (!transform) return;
  if (Object* hitChild = transform->Find("HitVO")) {
    HitModel* model = hitChild->GetComponent<HitModel>();
    if (!model) {
      Log::Warning("{}的HitVO并未装载HitModel组件，已进行自动装载。", FighterObject ? FighterObject->name() : "");
      model = hitChild->AddComponent<HitModel>();
    }
    model->fighter = this;
    hitModel = model;
  }
  if (Object* beHitChild = transform->Find("BeHitVO")) {
    BeHitModel* model = beHitChild->GetComponent<BeHitModel>();
    if (!model) model = beHitChild->AddComponent<BeHitModel>();
    model->Initialize(this);
    behitModel = model;
  }
}

// With crossing allowed, the base handling is skipped for all contacts, and only a fighter whose
// team has the same Name gets its collision with this depth box ignored.
void BaseFighter::OnDepthContactEnter(Collider* other) {
  if (!isAllowTeammateCross) {
    BaseGameSprite::OnDepthContactEnter(other);
    return;
  }
  auto* otherBox = other ? other->GetComponent<SpriteBoxCollisionZCtrler>() : nullptr;
  auto* mate = otherBox ? dynamic_cast<BaseFighter*>(otherBox->baseGameSprite.get()) : nullptr;
  if (mate && mate->team && team && mate->team->Name == team->Name) Physics::IgnoreCollision(other, DepthBox());
}

void BaseFighter::FixedUpdate() { MotionStep(); }

void BaseFighter::Update() {
  // In step-paced mode StepPaced counts the hit-stop down, so counting here as well would shorten
  // it.
  if (!stepPaced_) HitStopCountdown(Runtime::Get().time.deltaTime);
  if (!IsPauseFighter()) lastHitTime += Runtime::Get().time.deltaTime;
}

void BaseFighter::OnDestroy() {
  BaseGameSprite::OnDestroy();
  if (TeamVO* side = team.get()) side->RemoveMember(this);
  if (GameCtrl* game = GameCtrl::I()) game->RemoveFromFighterList(this);
}

}  // namespace rift
