// The fighter's scripted performances: the entrance, the exit of a relayed member, the win and lose poses, a
// timed crouch, a dash, and moves steered by its own arrow keys for a while.
#include <exception>

#include "control/input/fighter_control.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "fighter/display/fighter_display.h"
#include "fighter/fighter_main.h"
#include "match/effects/effect_ctrl.h"
#include "fighter/fighter_main_ctrler.h"

namespace rift {

// Does nothing if the fighter is already kStateBusy. The fighter cannot be hit and may cross the
// map edge from here until mainCtrler_ runs its idleAction, where the handler installed below
// reverses both settings.
void FighterMain::DoAppearAction(bool isDoDefault) {
  if (actionState_ == kStateBusy) return;
  if (mainCtrler_) mainCtrler_->EndAct();
  SetActionState(kStateBusy);
  isRenderFighterSprite_ = true;
  SetRenderVelocity(true);
  SetVisible(true, false);
  SetApplyG(true);
  SetAllowBeHit(false);
  SetAllowCrossMap(true);
  if (!IsHasLabelAction("登场") || isDoDefault) {
    // The default drop-in: from 10 units behind and 15 up, forward at 35 a second, back onto the start place.
    glm::vec3 start = GetPos();
    MoveOnce(-10, 15, 0, true);
    // Leaving gravity aside, falling 15 units at 50 a second takes 0.3 seconds, in which 35 a
    // second covers 10.5 units, about the 10 it was set back. The SetPos on landing removes the
    // difference.
    SetVelocity(35 * static_cast<float>(direct()), -50, 0);
    SetDamping(0, 0, 0);
    Fall("下落", "蹲下");
    // The landing handler may run after the fighter is gone, so it holds a Ref and tests it. The
    // start place is captured by value because GetPos changes during the drop.
    Ref<FighterMain> self(this);
    AddTouchFloorGeneralEvent([self, start] {
      if (!self) return;
      self->StopMove();
      self->SetPos(start.x, start.y, start.z);
    });
  } else {
    GoFrame("登场");
  }
  if (mainCtrler_) {
    Ref<FighterMain> self(this);
    // The earlier idle action is wrapped, not replaced, and still runs first. Assigning without
    // this step would lose whatever was waiting for idle.
    auto previous = std::move(mainCtrler_->idleAction);
    mainCtrler_->idleAction = [self, previous] {
      if (previous) previous();
      if (!self) return;
      self->SetAllowBeHit(true);
      self->SetAllowCrossMap(false);
    };
  }
  if (FighterDisplay* script = GetFighterDisplay()) {
    // An exception from the character script is logged and goes no further, so the entrance stands
    // even if the script fails.
    try {
      script->OnAppearAction();
    } catch (const std::exception& e) {
      Log::Warning("角色登场动作出现问题！{}", e.what());
    }
  }
}

// Runs as a sequence of about 0.6 seconds: crouch, leap, then hide. The fighter can disappear
// during a wait, so self is tested after every co_await before a member is touched.
Sequence FighterMain::RenderLeaveAction() {
  if (actionState_ == kStateBusy) co_return;
  Ref<FighterMain> self(this);
  if (mainCtrler_) mainCtrler_->EndAct();
  SetActionState(kStateBusy);
  StopMove();
  GoFrame("蹲下");
  if (Animator* a = animator()) a->SetBool("IsStandUp", false);
  SetAllowBeHit(false);
  SetAllowCrossMap(true);
  if (FighterDisplay* script = GetFighterDisplay()) {
    try {
      script->OnLeaveAction();
    } catch (const std::exception& e) {
      Log::Warning("角色离场动作出现问题！{}", e.what());
    }
  }
  co_await WaitFighterForSecond(0.2f);
  if (!self) co_return;
  glm::vec3 p = GetPos();
  // The leap takes 0.25 seconds and the wait below 0.3, so the move is over before the fighter is
  // hidden.
  MoveToPos({p.x + 10 * static_cast<float>(direct()), p.y + 20, p.z}, 0.25f);
  GoFrame("下落");
  if (Animator* a = animator()) a->SetBool("IsStandUp", true);
  co_await WaitFighterForSecond(0.3f);
  if (!self) co_return;
  SetAllowBeHit(true);
  SetAllowCrossMap(false);
  SetVisible(false, true);
  // Sprite rendering and render velocity stay off until DoAppearAction turns them on again.
  isRenderFighterSprite_ = false;
  SetRenderVelocity(false);
  co_await WaitFighterForSecond(0.1f);
  if (!self) co_return;
  // Set last: while the state is still kStateBusy, a call of DoAppearAction returns at once.
  SetActionState(kStateLeft);
}

// Refused for a dead or hurting fighter, or when the label does not exist; in those cases nothing
// has been changed.
void FighterMain::DoPose(const char* label) {
  if (isDie_ || IsHurting() || !IsHasLabelAction(label)) return;
  SetActionState(kStateShowPose);
  SetAllowBeHit(false);
  if (mainCtrler_) mainCtrler_->EndAct();
  StopMove();
  SetApplyG(false);
  GoFrame(label);
}

// Acts only on a pose begun by DoPose. The state moves on at once, so a second call does nothing;
// an empty or unknown label changes the state but not the animation.
void FighterMain::EndShowAction(const std::string& label) {
  if (actionState_ != kStateShowPose) return;
  SetActionState(kStateAfterPose);
  if (!label.empty() && IsHasLabelAction(label)) GoFrame(label);
}

void FighterMain::Squat(float time) {
  if (currentAction_ == "蹲下" || currentAction_ == "站起") return;
  // The fighter and the time are passed as parameters because a coroutine copies its parameters
  // into its own frame. Captures would belong to the temporary lambda and be gone after the first
  // wait.
  StartSequence([](FighterMain* self, float t) -> Sequence {
    self->GoFrame("蹲下");
    if (Animator* a = self->animator()) a->SetBool("IsStandUp", false);
    co_await self->WaitFighterForSecond(t);
    if (Animator* a = self->animator()) a->SetBool("IsStandUp", true);
  }(this, time));
}

void FighterMain::Dash(float dashSpeed) {
  GoToAndPlay("冲刺", 0, true);
  if (mainCtrler_) mainCtrler_->SetDirectControl();
  // dashSpeed is a factor on the normal speed: speed 6, direction -1 and factor 2.5 give -15. With
  // no vertical velocity and gravity off, the dash keeps its height.
  SetVelocity(speed() * static_cast<float>(direct()) * dashSpeed, 0, 0);
  SetApplyG(false);
  if (EffectCtrl* effects = EffectCtrl::I()) effects->AddDashEffect(this);
}

void FighterMain::ControlingMove(float speedX, float speedZ, float time) {
  // Ends the previous steering first, so that two sequences do not add up their moves.
  StopControlingMove();
  controlingMoveCoroutine = StartSequence(RenderControlTargetToMove(this, speedX, speedZ, time));
}

// The keys are read from this fighter, while the object moved is the target, which may be a
// different one. The sequence ends when either is gone or the time is used up; a time of zero or
// less moves nothing.
Sequence FighterMain::RenderControlTargetToMove(Ref<BaseFighter> target, float speedX, float speedZ, float time) {
  Ref<FighterMain> self(this);
  float remaining = time;
  while (remaining > 0) {
    co_await WaitStep{};
    BaseFighter* moved = target.get();
    FighterControl* control = self ? self->GetFighterControl() : nullptr;
    if (!moved || !control) co_return;
    if (!moved->enabled()) continue;  // a switched-off object neither moves nor uses up its time
    remaining -= TimeState::kStep;
    // Opposite keys cancel: left and right together give -speedX + speedX = 0.
    float dx = (control->IsLeft() ? -speedX : 0.0f) + (control->IsRight() ? speedX : 0.0f);
    float dz = (control->IsUp() ? speedZ : 0.0f) + (control->IsDown() ? -speedZ : 0.0f);
    moved->MoveOnce(dx * TimeState::kStep, 0, dz * TimeState::kStep, false);
  }
}

void FighterMain::ControledMove(float speedX, float speedZ) {
  BaseFighter::ControledMove(GetFighterControl(), speedX, speedZ);
}

}  // namespace rift
