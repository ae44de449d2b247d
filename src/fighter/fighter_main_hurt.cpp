// The fighter's side of the hurt cycle (standing hurt, launch, bounce, fall, get-up, invincibility, the wall
// reaction) and of grabs.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/fighter_main.h"
#include "fighter/net/fighter_net.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "match/effects/effect_ctrl.h"

namespace rift {

namespace {
// DoHurtStand draws its index with a fixed bound of 3, so changing the number of labels means
// changing that bound too.
const char* const kHurtStandLabels[] = {"受击1", "受击2", "受击3"};

// The floor answers a landing body: a shake that fades with its distance from the camera, and dust with the
// thud of a body falling flat (the dust's second sound) over the landing's own.
void LandingImpact(FighterMain* f, float magnitudeX, float magnitudeY) {
  EffectCtrl* effects = EffectCtrl::I();
  if (!effects) return;
  effects->StartScreenShakeRange(f->gameObject(), 0.1f, magnitudeX, magnitudeY, 0.01f);
  if (FighterAttacker* dust = effects->TouchFloor(f))
    if (FighterAttackerCtrler* ctrler = dust->GetCtrler(); ctrler && ctrler->Audio_Ctrl)
      ctrler->Audio_Ctrl->PlaySound(1);
}
}  // namespace

// ---- Hurt poses ----

void FighterMain::DoHurtFly(bool isUpdateNow) {
  // Restarts the flight time that LocBounceGround turns into bounce height, so a new launch in
  // mid-air is measured from that launch.
  lastHurtFlyTime = 0;
  SetActionState(kStateHurtFly);
  // The state changes even while the sprite is not rendered, as during a grab; only the clip is
  // skipped.
  if (isRenderFighterSprite_) BaseFighter::GoToAndPlay("浮空", 0, isUpdateNow);
}

void FighterMain::DoHurtStand(bool isUpdateNow) {
  SetSyncVar(actionState_, static_cast<int>(kStateHurtStand), kSyncActionState);
  const char* label = kHurtStandLabels[Runtime::Get().random.Range(0, 3)];
  if (isRenderFighterSprite_) BaseFighter::GoToAndPlay(label, 0, isUpdateNow);
}

void FighterMain::BounceGround() {
  ServerRpcAction("System.Void FighterMain::RpcBounceGround()", [this] { LocBounceGround(); });
}

void FighterMain::LocBounceGround() {
  glm::vec3 v = Velocity();
  // A flight time of 0.5 gives an upward speed of 6, and an x speed of 4 drops to 3. The time has
  // to be read before it is reset below.
  SetVelocity(v.x * 0.75f, lastHurtFlyTime * 12, v.z);  // a longer flight bounces higher
  SetDampY(0.4f);
  GoToAndPlay("浮空", 0, true);
  LandingImpact(this, 0.025f, 0.05f);
  lastHurtFlyTime = 0;
  SetBallTime(false);
}

void FighterMain::FallGround() {
  ServerRpcAction("System.Void FighterMain::RpcFallGround()", [this] { LocFallGround(); });
}

void FighterMain::LocFallGround() {
  SetDampX(std::abs(Velocity().x) / 10);  // the slide stops in ten steps
  SetActionState(kStateDown);
  GoFrame("倒地");
  LandingImpact(this, 0.05f, 0.1f);
}

void FighterMain::DoInjuredStand() {
  ServerRpcAction("System.Void FighterMain::RpcDoInjuredStand()", [this] { LocDoInjuredStand(); });
}

void FighterMain::LocDoInjuredStand() {
  // The protection built up by hits in the air starts again from 0 once the fighter gets up.
  SetHurtProtection(0);
  SetActionState(kStateBusy);
  if (isRenderFighterSprite_) BaseFighter::GoFrame("起立");
  // The local body is called directly because this code already runs inside a ServerRpcAction;
  // DoCantBeHit would pass through that gate a second time.
  if (isProtectInStand) LocDoCantBeHit(2);
}

void FighterMain::DoCantBeHit(float time) {
  ServerRpcAction(
      "System.Void FighterMain::RpcDoCantBeHit(System.Single)", [this, time] { LocDoCantBeHit(time); },
      FighterNet::Args(time));
}

void FighterMain::LocDoCantBeHit(float time) {
  SetSyncVar(protectTime_, time, kSyncProtectTime);
  glm::vec4 c = mainColor();
  // Only the alpha changes, so the fighter keeps its tint while protected.
  SetMainColor({c.r, c.g, c.b, 0.75f});
}

void FighterMain::TouchWallX(int direct) {
  BaseFighter::TouchWallX(direct);
  // The list is emptied before the calls, so each reaction fires once and one added meanwhile
  // waits for the next wall touch.
  auto reactions = std::exchange(touchWallXHurtAction, {});
  for (auto& call : reactions) call(direct);
}

void FighterMain::AddNumberObjectHit(int num) {
  ServerRpcAction(
      "System.Void FighterMain::RpcAddNumberObjectHit(System.Int32)",
      [this, num] {
        if (EffectCtrl* effects = EffectCtrl::I()) effects->AddNumberObjectHit(this, num);
      },
      FighterNet::Args(num));
}

void FighterMain::AddNumberObjectCrit(int num) {
  ServerRpcAction(
      "System.Void FighterMain::RpcAddNumberObjectCrit(System.Int32)",
      [this, num] {
        if (EffectCtrl* effects = EffectCtrl::I()) effects->AddNumberObjectCrit(this, num);
      },
      FighterNet::Args(num));
}

// ---- Grabs ----

void FighterMain::SetGrab(float time, int type, float endVecY, float endDampYTime, bool isTriggerGrabAction) {
  // The values go into both the closure and Args, in the order the signature string lists them; a
  // changed parameter must be changed in all three.
  ServerRpcAction(
      "System.Void FighterMain::CRpcSetGrab(System.Single,System.Int32,System.Single,System.Single,"
      "System.Boolean)",
      [=, this] { LocSetGrab(time, type, endVecY, endDampYTime, isTriggerGrabAction); },
      FighterNet::Args(time, type, endVecY, endDampYTime, isTriggerGrabAction));
}

void FighterMain::RunEndGrabAction() {
  auto actions = std::exchange(endGrabAction, {});
  for (auto& call : actions) call();
}

void FighterMain::LocSetGrab(float time, int type, float endVecY, float endDampYTime, bool isTriggerGrabAction) {
  // A time of zero or less is a request to release.
  if (time <= 0) {
    EndGrab();
    return;
  }
  // A second grab runs the earlier end actions only when asked to. Otherwise they stay queued and
  // run together with the new one at release.
  if (IsGrab()) {
    if (isTriggerGrabAction) RunEndGrabAction();
    // The earlier grab left rendering off, and SetGrabType would then skip its pose.
    isRenderFighterSprite_ = true;
  }
  SetGrabType(type);
  SetGrabTime(time);
  endGrabVecY_ = endVecY;
  endGrabDampYTime_ = endDampYTime;
  // Each raise is paired with a queued action that lowers it, so the level balances even when
  // grabs overlap.
  ++layerLevel;
  Ref<FighterMain> self(this);
  endGrabAction.push_back([self] {
    if (self) --self->layerLevel;
  });
  StopMove();
  if (mainCtrler_) mainCtrler_->EndAct();
  // Within a distance of 10 the fighter faces against the leader's direction: from x 0, with the
  // leader at 3 facing right, 10 < 3 fails and it turns left. With the leader at 15 it turns
  // right, towards it.
  if (FighterMain* leader = GetTargetMain())
    FaceTo(x() + 10 * static_cast<float>(leader->direct()) < leader->x() ? 1 : -1);
  // Turned off only after SetGrabType has posed the fighter; from here hurt poses skip their clips
  // until release.
  isRenderFighterSprite_ = false;
  SetAllowCrossMap(true);
}

void FighterMain::SetGrabType(int type) {
  SetSyncVar(grabType_, type, kSyncGrabType);
  switch (type) {
    case 2:
      ToGround();
      DoHurtStand(false);
      break;
    case 1:
      if (isRenderFighterSprite_) BaseFighter::GoFrame("抓取");
      break;
    case 0:
      if (isRenderFighterSprite_) BaseFighter::GoToAndPlay("浮空", 0, false);
      break;
    default:
      break;
  }
}

void FighterMain::ChangeGrabType(int type) {
  if (grabTime_ == 0) {
    Log::Info("人物未抓取，无法切换抓取类型");
    return;
  }
  // Rendering is switched on just long enough for the new pose to apply.
  isRenderFighterSprite_ = true;
  SetGrabType(type);
  isRenderFighterSprite_ = false;
}

void FighterMain::EndGrab() {
  ServerRpcAction("System.Void FighterMain::CRpcEndGrab()", [this] { LocEndGrab(); });
}

void FighterMain::LocEndGrab() {
  // A grab type of -1 means no grab, so a repeated release does not launch the fighter or run the
  // end actions again.
  if (grabType_ == -1) return;
  // 0.11 is the exact value that asks for no release motion.
  if (endGrabVecY_ != 0.11f) {
    SetApplyG(true);
    SetVelY(endGrabVecY_);
    SetDampTime(0, endGrabDampYTime_);
  }
  // This must come before DoHurtFly, which plays no clip while rendering is off.
  isRenderFighterSprite_ = true;
  DoHurtFly(false);
  // The end actions run before the grab fields are cleared, so they can still read the type and
  // the grabbing fighter.
  RunEndGrabAction();
  lastBeHitTime = 0;
  SetAllowCrossMap(false);
  grabSelfFighter.reset();
  grabAttractVO.reset();
  SetSyncVar(grabType_, -1, kSyncGrabType);
  SetSyncVar(grabTime_, 0.0f, kSyncGrabTime);
  isStopGrabInHurt = false;
  stopGrabTimeInHurt = 0;
}

}  // namespace rift
