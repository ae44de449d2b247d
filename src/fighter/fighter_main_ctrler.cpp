/*
 * Turns a fighter's key presses into actions and handles its return to idle, walking, facing and
 * armour. A key method hands its slot to KeyAction, which tests readiness and gives a Loc body to
 * FighterMain::ServerRpcAction. The skill bodies set the action state, play the clip, then run
 * OnUseSkill, slot.Use and OnUsedSkill in that order, so scripts can act on both sides of the slot
 * being spent. EndAct closes the open actions while one plays, and Idle opens them again and drops
 * the armour. The methods fetch the fighter through main() and mostly do nothing when there is
 * none.
 */
#include "fighter/fighter_main_ctrler.h"

#include <algorithm>
#include <cmath>

#include "control/input/fighter_control.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "fighter/display/fighter_display.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "match/effects/effect_ctrl.h"
#include "match/hud/fighter_ui_ctrler.h"
#include "match/game_mode.h"
#include "match/team_vo.h"
#include "progression/adventure/adventure_data.h"

namespace rift {

FighterMainCtrler::FighterMainCtrler(FighterMain* main, FighterCtrler* fighterCtrler)
    : Action(main), main_(main), fighterCtrler_(fighterCtrler) {
  // Without a FighterCtrler there is no script to hook up, and the three hit callbacks stay empty;
  // the hit code tests each before calling it.
  if (!fighterCtrler) return;
  fighterCtrler->Initialize(this);
  if (FighterDisplay* script = fighterCtrler->GetFighterDisplay()) {
    // The hooks hold a Ref and test it on every call rather than rely on the pointer test made
    // once here.
    Ref<FighterDisplay> s(script);
    hurtAction = [s](HitVO* h) {
      if (s) s->OnHurted(h);
    };
    beHitAction = [s](HitVO* h) {
      if (s) s->OnBeHited(h);
    };
    blockAction = [s](HitVO* h) {
      if (s) s->OnBlocked(h);
    };
  }
}

FighterCtrler* FighterMainCtrler::fighterCtrler() const { return fighterCtrler_.get(); }

// ---- Key operations ----

void FighterMainCtrler::KeyAction(FighterSkill& slot, const char* call, void (FighterMainCtrler::*local)()) {
  FighterMain* f = main();
  // Readiness is tested here, before the call goes out. The Loc bodies for skills and attack do
  // not test it again, so calling one directly skips the check.
  if (!f || !slot.IsReady()) return;
  f->ServerRpcAction(call, [this, local] { (this->*local)(); });
}

void FighterMainCtrler::AttackControl() {
  KeyAction(*Action.attack, "CRpcAttackControl", &FighterMainCtrler::LocAttackControl);
}
void FighterMainCtrler::Skill1Control() {
  KeyAction(*Action.skill1, "CRpcSkill1Control", &FighterMainCtrler::LocSkill1Control);
}
void FighterMainCtrler::Skill2Control() {
  KeyAction(*Action.skill2, "CRpcSkill2Control", &FighterMainCtrler::LocSkill2Control);
}
void FighterMainCtrler::Skill3Control() {
  KeyAction(*Action.skill3, "CRpcSkill3Control", &FighterMainCtrler::LocSkill3Control);
}
void FighterMainCtrler::Skill4Control() {
  KeyAction(*Action.skill4, "CRpcSkill4Control", &FighterMainCtrler::LocSkill4Control);
}
void FighterMainCtrler::SubSkill1Control() {
  KeyAction(*Action.subSkill1, "CRpcSubSkill1Control", &FighterMainCtrler::LocSubSkill1Control);
}
void FighterMainCtrler::SubSkill2Control() {
  KeyAction(*Action.subSkill2, "CRpcSubSkill2Control", &FighterMainCtrler::LocSubSkill2Control);
}

void FighterMainCtrler::DoSpecialSkill() {
  FighterMain* f = main();
  // The counter works only while the fighter is being hurt, and not while it is grabbed or paused;
  // the slot's own readiness is tested afterwards in KeyAction.
  if (!f || !f->IsHurting() || f->IsGrab() || f->IsPauseFighter()) return;
  KeyAction(*Action.specialSkill, "CRpcDoSpecialSkill", &FighterMainCtrler::LocDoSpecialSkill);
}

// The returned closure captures this controller by raw pointer, so it must not be called after the
// controller is destroyed.
std::function<void()> FighterMainCtrler::GetTypeToControl(const std::string& type) {
  static const std::pair<const char*, void (FighterMainCtrler::*)()> kControls[] = {
      {"attack", &FighterMainCtrler::AttackControl},         {"skill1", &FighterMainCtrler::Skill1Control},
      {"skill2", &FighterMainCtrler::Skill2Control},         {"skill3", &FighterMainCtrler::Skill3Control},
      {"skill4", &FighterMainCtrler::Skill4Control},         {"subSkill1", &FighterMainCtrler::SubSkill1Control},
      {"subSkill2", &FighterMainCtrler::SubSkill2Control},   {"specialSkill", &FighterMainCtrler::DoSpecialSkill},
      {"assistChar", &FighterMainCtrler::AssistCharControl},
  };
  // Kept out of the table because AssistSkillControl takes a bool, so its member pointer has
  // another type; the lambda uses the default, a short press.
  if (type == "assistSkill") return [this] { AssistSkillControl(); };
  for (auto& [name, control] : kControls)
    if (type == name) return [this, control] { (this->*control)(); };
  // An unknown name gives an empty function, which throws if called, so the caller has to test it.
  return nullptr;
}

// ---- Local bodies ----

void FighterMainCtrler::LocSkillControl(FighterSkill& slot, int state, int armor) {
  FighterMain* f = main();
  if (!f) return;
  // A skill's label may name no state on purpose (a stance the script starts from OnUseSkill): no warning.
  if (f->IsHasLabelAction(slot.label)) {
    f->StopMove();
    f->SetActionState(state);
    // The cancel flag must be read before OnUseSkill below, which clears it. Skill 3 asks for
    // armour 3: over a base of 5 it leaves 5, but inside a cancel window it sets 3.
    SetArmor(armor, isInterruptAction);
    f->GoToAndPlay(slot.label, 0, false);
  }
  OnUseSkill(&slot);
  slot.Use();
  // A label that names no state still runs the hooks and spends the slot; scripts act from OnUseSkill.
  if (f->IsHasLabelAction(slot.label)) EndAct();
  OnUsedSkill(&slot);
  if (Animator* a = f->animator()) a->Advance(0);
}

void FighterMainCtrler::LocAttackControl() {
  FighterMain* f = main();
  if (!f) return;
  FighterSkill& slot = *Action.attack;
  if (f->IsHasLabelAction(slot.label, true)) {
    f->StopMove();
    f->SetActionState(kStateAttack);
    SetArmor(1, isInterruptAction);
    f->GoToAndPlay(slot.label, 0, false);
    // Only walking is closed here; EndAct is not called as in LocSkillControl, so the attack can
    // still lead into other slots.
    Action.isAllowMove = false;
  }
  OnUseSkill(&slot);
  slot.Use();
  // The attack can be pressed again only once a clip event sets the next combo label; other slots stay open.
  if (f->IsHasLabelAction(slot.label)) slot.label.clear();
  OnUsedSkill(&slot);
  if (Animator* a = f->animator()) a->Advance(0);
}

void FighterMainCtrler::LocDoSpecialSkill() {
  FighterMain* f = main();
  if (!f) return;
  Log::Info("反制技");
  // Qi is read before any hook runs, so a script that changes it in OnUseSkill cannot alter
  // whether this counter counts as paid.
  float qiBefore = f->qi();
  f->StopMove();
  f->SetActionState(kStateBusy);
  f->SetHurtProtection(0);
  if (EffectCtrl* effects = EffectCtrl::I()) effects->RenderSpecialSkill(f, qiBefore < 100);
  FighterSkill& slot = *Action.specialSkill;
  OnUseSkill(&slot);
  slot.Use();
  // Exactly 100 qi pays for the counter; 99 takes the desperate branch and keeps its qi.
  if (qiBefore >= 100) {
    f->AddQi(-100);
  } else {
    // A desperate counter costs no qi but doubles the cooldown and locks the face until it completes.
    if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->ScreenText("<color=red>绝境反制！</color>", 0.5f, 0.25f, 0.25f);
    f->isInDeadlock = true;
    EnableDeadLock();
    // Both listener ids are kept because DisableDeadLock needs them to unsubscribe.
    deadLockCompleteListener_ = slot.OnCDComplete.Add([this] { DisableDeadLock(); });
    deadLockRecoverListener_ = slot.OnCDRecover.Add([this](int cd) { RenderDeadLock(cd); });
    slot.AddCD(slot.CD);
  }
  OnUsedSkill(&slot);
}

namespace {

// The HUD face of the fighter's side, when there is one.
FightShowFaceGroup* FaceOf(FighterMain* f) {
  // Gives null when the fighter, its team, the HUD or the team's group is missing, so callers test
  // the result.
  FighterUICtrler* hud = FighterUICtrler::I();
  FighterUIGroup* group = f && f->team && hud ? hud->GetUIGroup(f->team->Name) : nullptr;
  return group ? group->fightFaceGroup.get() : nullptr;
}

}  // namespace

void FighterMainCtrler::EnableDeadLock() {
  if (FightShowFaceGroup* face = FaceOf(main())) face->SetLock(true);
}

void FighterMainCtrler::DisableDeadLock() {
  // Both listeners go once the lock ends; left in place, they would blink and unlock the face on
  // later ordinary cooldowns too.
  Action.specialSkill->OnCDComplete.Remove(deadLockCompleteListener_);
  Action.specialSkill->OnCDRecover.Remove(deadLockRecoverListener_);
  if (FighterMain* f = main()) f->isInDeadlock = false;
  if (FightShowFaceGroup* face = FaceOf(main())) face->SetLock(false);
}

// The lock blinks faster as the cooldown's last ten seconds run out.
void FighterMainCtrler::RenderDeadLock(int cd) {
  // The fade speed rises from 0 at cd 10 through 0.05 at cd 5 to 0.1 at cd 0.
  if (cd > 10) return;
  if (FightShowFaceGroup* face = FaceOf(main()))
    face->SetLockFadeSpeed(0.1f * (1 - static_cast<float>(std::min(cd, 10)) / 10));
}

// ---- Idle, walking, facing ----

void FighterMainCtrler::Idle() {
  FighterMain* f = main();
  if (!f) return;
  f->SetRenderFighterSprite(true);
  f->StopMove();
  f->GoToAndPlay(Action.idleLabel, 0, true);
  // Set directly, because SetArmor outside a cancel window would refuse to lower the armour an
  // action had raised.
  f->SetBaseArmor(0);
  f->SetAllowCrossMap(false);
  f->SetApplyG(true);
  f->SetActionState(kStateIdle);
  Action.SetAllAction();
  if (HitModel* model = f->hitModel.get()) model->ClearHit();
  f->ClearTouchWallXHurtAction();
  RenderShowFace();
  // A counter-hit label that no hit has used ends with its action instead of firing during a later
  // one.
  hurtPlayAction.clear();
  isInterruptAction = false;
  // The callback is taken out before it runs, so it fires once and may itself set a new one for
  // the next idle.
  if (auto once = std::exchange(idleAction, nullptr)) once();
  if (FighterDisplay* script = GetFighterDisplay()) script->OnEnterIdle();
}

// Closes the open actions and drops the pending counter-hit and floor event. Action state, armour
// and velocity stay as they are, so callers set those themselves.
void FighterMainCtrler::EndAct() {
  Action.ClearAction();
  hurtPlayAction.clear();
  if (FighterMain* f = main()) f->ClearTouchFloorActionEvent();
}

void FighterMainCtrler::MoveControl(glm::vec2 inputKey) {
  FighterMain* f = main();
  if (!f) return;
  // The squared length is compared, so an input shorter than 0.00001 counts as no input.
  if (Action.isAllowMove && glm::dot(inputKey, inputKey) >= 1e-10f) {
    // Leaving a later action state goes through Idle first, so its armour and flags do not carry
    // over into walking.
    if (f->actionState() > kStateMove) Idle();
    f->GoFrame(Action.moveLabel);
    f->SetActionState(kStateMove);
    float sign = isReverseControl ? -1.0f : 1.0f;
    float dx = sign * inputKey.x;
    f->SetVelX(dx * f->speed());
    // Depth runs at 0.4 of the walking speed: at speed 5, input (1, 1) gives 5 along x and 2 along
    // z, or -5 and -2 with reversed control.
    f->SetVelZ(sign * inputKey.y * f->speed() * 0.4f);
    if (dx > 0) f->FaceTo(1);
    if (dx < 0) f->FaceTo(-1);
  } else if (f->actionState() == kStateMove) {
    // Only a walking fighter is sent to idle when input stops or walking is closed; other states
    // run on undisturbed.
    Idle();
  }
}

void FighterMainCtrler::SetDirectControl() {
  FighterMain* f = main();
  FighterControl* control = f ? f->GetFighterControl() : nullptr;
  if (!control) return;
  int before = f->direct();
  if (control->IsRight() && !control->IsLeft()) f->FaceTo(1);
  if (control->IsLeft() && !control->IsRight()) f->FaceTo(-1);
  // A turn during a move mirrors its x velocity: 3 to the right becomes -3 when the fighter turns
  // left. Holding both keys changes nothing.
  if (f->direct() != before) f->SetVelX(-f->Velocity().x);
}

void FighterMainCtrler::SetDirectToTarget(const Object* target) {
  FighterMain* f = main();
  if (!f) return;
  float tx;
  if (target) {
    tx = target->WorldPosition().x;
  } else if (FighterMain* leader = f->GetTargetMain()) {
    tx = leader->x();
  } else {
    return;
  }
  // When both stand at the same x, the fighter faces left.
  f->FaceTo(f->x() < tx ? 1 : -1);
}

void FighterMainCtrler::Move(float speedX, float speedY, float speedZ) {
  if (FighterMain* f = main()) f->Move(speedX, speedY, speedZ);
}
void FighterMainCtrler::MovePercent(float speedX, float speedY, float speedZ) {
  if (FighterMain* f = main()) f->MovePercent(speedX, speedY, speedZ);
}
void FighterMainCtrler::Damping(float speedX, float speedY, float speedZ) {
  if (FighterMain* f = main()) f->SetDamping(speedX, speedY, speedZ);
}
void FighterMainCtrler::DampingPercent(float speedX, float speedY, float speedZ) {
  if (FighterMain* f = main()) f->SetDampingPercent(speedX, speedY, speedZ);
}
void FighterMainCtrler::StopMove() {
  if (FighterMain* f = main()) f->StopMove();
}

void FighterMainCtrler::MoveToTarget(std::optional<float> offsetX, std::optional<float> offsetY,
                                     std::optional<float> offsetZ, bool isEffectDirect) {
  if (FighterMain* f = main()) f->MoveToTarget(f->GetTargetMain(), offsetX, offsetY, offsetZ, isEffectDirect, 0);
}

void FighterMainCtrler::GoFrame(const std::string& label) {
  if (FighterMain* f = main()) f->GoFrame(label);
}
void FighterMainCtrler::GoToAndPlay(const std::string& label) {
  if (FighterMain* f = main()) f->GoToAndPlay(label, 0, true);
}

void FighterMainCtrler::SetHitTarget(const std::string& hitid, const std::string& action) {
  FighterMain* f = main();
  HitVO* box = f ? f->EnsureHitModel().GetHitVO(hitid) : nullptr;
  // An unknown hit id changes nothing.
  if (!box) return;
  if (BoxCollider* collider = box->Box()) collider->SetColliderEnabled(true);
  box->hitPlayAction = action;
}

void FighterMainCtrler::SetArmor(int num, bool isSetHighThis) {
  FighterMain* f = main();
  // Outside a cancel window a smaller value is ignored: 2 over a base of 3 leaves 3.
  if (f && (isSetHighThis || num >= f->baseArmor())) f->SetBaseArmor(num);
}

void FighterMainCtrler::AddHp(int num) {
  if (FighterMain* f = main()) f->AddHp(num);
}
void FighterMainCtrler::AddShield(int num) {
  if (FighterMain* f = main()) f->AddShield(num);
}
void FighterMainCtrler::AddQi(float num) {
  if (FighterMain* f = main()) f->AddQi(num);
}

void FighterMainCtrler::HealHp(int num) {
  // Zero and negative amounts are refused here, whereas AddHp accepts them and the damage code
  // relies on that.
  if (num <= 0) return;
  FighterMain* f = main();
  if (!f) return;
  f->AddHp(num);
  if (EffectCtrl* effects = EffectCtrl::I()) effects->AddNumberObjectHeal(f, num);
}

void FighterMainCtrler::WorldSkillControl() {
  FighterMain* f = main();
  if (!f) return;
  // This move bypasses the slots: no readiness test, no skill hooks and no cooldown.
  f->SetVelocity(0, 0, 0);
  f->GoToAndPlay("施放", 0, true);
  f->SetActionState(kStateSkill3);
  EndAct();
  f->SetBaseArmor(5);
}

void FighterMainCtrler::OnUseSkill(FighterSkill* skill) {
  // The cancel window closes as the new action starts, so bodies that pass this flag to SetArmor
  // do so before calling this.
  isInterruptAction = false;
  FighterMain* f = main();
  if (FighterDisplay* script = GetFighterDisplay()) script->OnUseSkill(skill, f ? f->currentAction() : "");
  if (useSkillAction) useSkillAction(skill);
  if (GameMode::IsAdventureMode())
    if (AdventureData* run = AdventureData::Current()) run->OnUseSkill(f, skill);
}

void FighterMainCtrler::OnUsedSkill(FighterSkill* skill) {
  FighterMain* f = main();
  if (FighterDisplay* script = GetFighterDisplay()) script->OnUsedSkill(skill, f ? f->currentAction() : "");
  if (usedSkillAction) usedSkillAction(skill);
  if (GameMode::IsAdventureMode())
    if (AdventureData* run = AdventureData::Current()) run->OnUsedSkill(f, skill);
}

FighterDisplay* FighterMainCtrler::GetFighterDisplay() const {
  FighterMain* f = main();
  return f ? f->GetFighterDisplay() : nullptr;
}

}  // namespace rift
