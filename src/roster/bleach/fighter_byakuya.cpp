/*
 * Turns 白哉's skill hooks and clip events into moves, and keeps links to the sword and the ball he
 * last summoned. Start defines his records and closes the boxes; events then open boxes, move him
 * or spawn objects. The sword is the state his moves share: AddSword stores it, MoveToSword places
 * him beside it, and OnUseSkill changes skill 1 while it holds someone. His form is read anew on
 * each call, and the ids an event opens must be among those DefineRecords defined for that form.
 */
#include "roster/bleach/fighter_byakuya.h"

#include "control/input/fighter_control.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "match/camera/camera_ctrl.h"
#include "roster/bleach/byakuya_attackers.h"
#include "roster/common/hit_records.h"

namespace rift {

RIFT_REGISTER(Fighter_Byakuya, FighterDisplay);

// Clips call these by the string, so a method can be renamed freely but the string must stay as
// the clips spell it.
void Fighter_Byakuya::Register(Type<Fighter_Byakuya>& type) {
  type.Event("AddSword", &Fighter_Byakuya::AddSword)
      .Event("MoveToSword", &Fighter_Byakuya::MoveToSword)
      .Event("SetZh1Two", &Fighter_Byakuya::SetZh1Two)
      .Event("AddZh2CD", &Fighter_Byakuya::AddZh2CD)
      .Event("Zhao2Move", &Fighter_Byakuya::Zhao2Move)
      .Event("Zhao2HitVO", &Fighter_Byakuya::Zhao2HitVO)
      .Event("SakuraBall", &Fighter_Byakuya::SakuraBall)
      .Event("RecallBall", &Fighter_Byakuya::RecallBall)
      .Event("SetFzHit", &Fighter_Byakuya::SetFzHit)
      .Event("FzmoveToTarget", &Fighter_Byakuya::FzmoveToTarget)
      .Event("FzText", &Fighter_Byakuya::FzText)
      .Event("SetCamera", &Fighter_Byakuya::SetCamera);
}

bool Fighter_Byakuya::isSuper() const { return IsSuperForm(Main_Data.get()); }

// Having no control counts as the key not being held.
bool Fighter_Byakuya::IsDownHeld() const {
  const FighterControl* control = Main_Data ? Main_Data->GetFighterControl() : nullptr;
  return control && control->IsDown();
}

void Fighter_Byakuya::Start() {
  if (!Main_Data) return;
  DefineRecords();
  hits().EnableAllBoxCollider(false);
  FighterMainCtrler* ctrl = Main_Ctrler();
  if (!ctrl) return;
  // Every use of skill 2's segments starts its cooldown again.
  ctrl->Action.skill2->SetSegmentSkill(true, true);
  // The stronger form keeps skill 1 in charges: two at the start, three at most, one more every 8 s.
  if (isSuper()) ctrl->Action.skill1->EnableEnergy(true, 2, 3, 8);
}

// Called from Start, before the boxes are closed; the form at that moment decides which records
// exist.
void Fighter_Byakuya::DefineRecords() {
  using records::Hit;
  using records::Shaken;
  using records::Zoomed;
  HitModel& m = hits();
  const bool super = isSuper();

  // The chain: four cuts and the thrust that sends the foe sliding.
  HitVODef k1 = Hit("k1", 150, 1, 20, 0.3f, 5, 0);
  k1.hitAirY = 8;
  k1.hurtTime = 0.55f;
  m.DefineHitVO(k1);
  HitVODef k2 = Hit("k2", 200, 1, 20, 0.3f, 10, 0);
  k2.hitAirY = 15;
  k2.hurtTime = 0.7f;
  m.DefineHitVO(k2);
  HitVODef k3 = Zoomed(Shaken(Hit("k3", 250, 1, 20, 0.4f, 10, 20), 0.25f), 0.3f, 0.15f);
  k3.hitDamTimeY = 1.25f;
  k3.stopFrame = 0.3f;
  m.DefineHitVO(k3);
  HitVODef k4 = Hit("k4", 200, 1, 20, 0.3f, 10, 0);
  k4.hitAirY = 12;
  k4.hitDamTimeY = 1.5f;
  k4.hurtTime = 0.65f;
  m.DefineHitVO(k4);
  HitVODef k5 = Zoomed(Shaken(Hit("k5", 200, 1, 10, 0.3f, 10, 15), 0.5f), 0.1f, 0.1f);
  k5.hitDamTimeX = 1;
  k5.hitDamTimeY = 1.25f;
  k5.pauseTime = 0.1f;
  m.DefineHitVO(k5);

  auto push = [&m](const char* id, int level, float x, float y) {
    RepelVODef r;
    r.id = id;
    r.attackLevel = level;
    r.speedX = x;
    r.speedY = y;
    m.DefineRepelVO(r);
  };
  push("kR", 1, 1.5f, 0);
  // The one push here with no x speed: it only drives downwards, at -0.75.
  push("kR1", 1, 0, -0.75f);

  // Skill 1's flurry before the wall.
  HitVODef zh11 = Hit("zh11", super ? 150 : 220, 2, 40, 0.1f, 0, 10);
  zh11.getQiGroup = "skill1";
  m.DefineHitVO(zh11);
  push("zh2R", 2, 0.25f, 0);

  // Skill 2's flash-step cut: each hit pulses the camera twice.
  auto flashCut = [&m, this](const char* id) {
    HitVODef d = Shaken(Hit(id, 1200, 2, 20, 0.5f, 10, 24), 0.5f);
    d.getQiGroup = "skill2";
    d.hitDamTimeX = 0.75f;
    d.hitDamTimeY = 1.5f;
    d.pauseTime = 0.25f;
    if (HitVO* box = m.DefineHitVO(d)) {
      // The callback stays with the record after this function returns, so it holds a Ref and not
      // the plain `this` of the lambda around it.
      Ref<Fighter_Byakuya> self(this);
      box->AddHitEvent(
          [self] {
            FighterEffectCtrl* fx = self && self->Fighter_Ctrler ? self->Fighter_Ctrler->Effect_Ctrl.get() : nullptr;
            if (fx) fx->ScreenZoomLoop(0.1f, 0.2f, 2);
          },
          false, false);
    }
  };
  flashCut("zh20");
  // Zhao2HitVO opens these two ids for the stronger form alone, so they are defined under the same
  // condition. The plain pair is defined for both forms.
  if (super) {
    flashCut("zh20sp");
    push("zh2Rsp", 2, 0.25f, 0);
  }

  // His own assist move: one cut that holds its victim a moment, then throws it high.
  HitVODef fz = Zoomed(Hit("fz", 600, 2, 20, 1, 3, 0, true), 0.05f);
  fz.hurtTime = 3;
  fz.stopFrame = 1;
  m.DefineHitVO(fz);
  m.AddHitFightersAction(
      "fz", [](FighterMain* f) { f->SetGrab(0.1f, 0, 30, 1.25f, true); }, true);
}

// ---- Hooks ----

void Fighter_Byakuya::OnUseSkill(FighterSkill* skill, const std::string& currentAction) {
  // The base handles the skill first; what follows can then replace the action. Only 招1 with a
  // sword that holds someone is changed.
  FighterDisplay::OnUseSkill(skill, currentAction);
  if (currentAction != "招1" || !sword || !sword->IsHit() || !Fighter_Ctrler) return;
  // On this path the sword is not told to grab: its victims keep the pin they have while he goes
  // on to 招11.
  if (isSuper() && IsDownHeld()) {
    Fighter_Ctrler->GoToAndPlay("招11");
    return;
  }
  // The sword begins its side of the grab just before he enters 招12, so the two states run
  // together.
  sword->AddGrab();
  Fighter_Ctrler->GoToAndPlay("招12");
}

void Fighter_Byakuya::OnUsedSkill(FighterSkill* skill, const std::string& currentAction) {
  FighterDisplay::OnUsedSkill(skill, currentAction);
  FighterMainCtrler* ctrl = Main_Ctrler();
  // What follows is a floor and not an addition: a cooldown of 3 becomes 5, while one of 8 stays
  // 8.
  if (!ctrl || !isSuper() || currentAction != "招12") return;
  // After the sword's grab the stronger form waits at least 5 s for skill 1.
  if (ctrl->Action.skill1->CD < 5) ctrl->Action.skill1->SetCD(5);
}

// ---- Clip events ----

void Fighter_Byakuya::AddSword() {
  // A failed spawn, a missing controller or a display of another type leaves `sword` null. The
  // link to the previous sword is replaced in every case, so moves here no longer reach that one.
  FighterAttacker* spawned = Fighter_Ctrler ? Fighter_Ctrler->AddAttacker(kSwordEntry) : nullptr;
  FighterAttackerCtrler* ctrl = spawned ? spawned->GetCtrler() : nullptr;
  sword = ctrl ? dynamic_cast<Attacker_SakuraSword*>(ctrl->GetFighterAttackerDisplay()) : nullptr;
}

void Fighter_Byakuya::MoveToSword() {
  if (!sword || !Main_Data) return;
  FighterAttacker* body = sword->Attacker_Data.get();
  if (!body) return;
  // Puts him 3 behind the sword by the sword's facing, not his own: a sword at x 10 facing 1
  // brings him to 7, one facing -1 to 13. He takes its depth and keeps his height.
  Main_Data->SetPos(body->x() - 3.0f * static_cast<float>(body->direct()), Main_Data->y(), body->z());
}

// The ordinary form is offered 招11 as a follow-up to press later. The stronger form decides now:
// with down held it goes there at once, otherwise nothing changes.
void Fighter_Byakuya::SetZh1Two() {
  FighterMainCtrler* ctrl = Main_Ctrler();
  if (!ctrl) return;
  if (!isSuper()) {
    ctrl->Action.skill1->SetLimitedTimeSkill(5, "招11", 0, true, true, false);
  } else if (IsDownHeld() && Fighter_Ctrler) {
    Fighter_Ctrler->GoToAndPlay("招11");
  }
}

void Fighter_Byakuya::AddZh2CD(float num) {
  // The stronger form ignores the clip's number and adds 1 whatever it is.
  if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->Action.skill2->AddCD(isSuper() ? 1.0f : num);
}

void Fighter_Byakuya::Zhao2Move() {
  if (!Main_Data) return;
  // The facing gives the sign, so facing -1 the ordinary form dashes at -70.
  const float speed = isSuper() ? 90.0f : 70.0f;
  Main_Data->SetVelocity(speed * static_cast<float>(Main_Data->direct()), 0, 0);
}

void Fighter_Byakuya::Zhao2HitVO() {
  if (!Fighter_Ctrler) return;
  const bool super = isSuper();
  // The cut and its push are opened as a pair and must be of the same form, hence one reading of
  // the form for both.
  Fighter_Ctrler->EnableBoxVO(super ? "zh20sp" : "zh20");
  Fighter_Ctrler->EnableBoxVO(super ? "zh2Rsp" : "zh2R");
}

void Fighter_Byakuya::SakuraBall() {
  // Same steps and same null results as AddSword, with the ball's entry.
  FighterAttacker* spawned = Fighter_Ctrler ? Fighter_Ctrler->AddAttacker(kBallEntry) : nullptr;
  FighterAttackerCtrler* ctrl = spawned ? spawned->GetCtrler() : nullptr;
  ball = ctrl ? dynamic_cast<Attacker_SakuraBall*>(ctrl->GetFighterAttackerDisplay()) : nullptr;
}

void Fighter_Byakuya::RecallBall() {
  // The Ref is empty once the ball has gone, so a late recall does nothing.
  if (ball) ball->Back();
}

void Fighter_Byakuya::SetFzHit() {
  if (!Main_Data || !Fighter_Ctrler) return;
  // The dash ends whether or not it struck; only then is the outcome looked up.
  Main_Data->StopMove();
  if (hits().JustHit("fz", false)) {
    Fighter_Ctrler->GoToAndPlay("辅助hit");
  } else {
    Fighter_Ctrler->GoToAndPlay("辅助end");
    // A miss gives him back all his actions at once; after a hit this function does not, and 辅助hit
    // plays on.
    Fighter_Ctrler->SetAllowAllAction();
  }
}

void Fighter_Byakuya::FzmoveToTarget() {
  FighterMain* foe = GetTargetMain();
  if (!Main_Data || !foe) return;
  // One step in front of the foe and turned towards him: a foe at x 4 facing -1 puts him at 3,
  // facing 1. Both lines use the foe's facing, so they have to change together.
  Main_Data->SetPos(foe->x() + static_cast<float>(foe->direct()), Main_Data->y(), foe->z());
  Main_Data->FaceTo(-foe->direct());
}

void Fighter_Byakuya::FzText() {
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->ScreenText("连要倒下都那么慢吗。", 1, 0.25f, 0.25f);
}

void Fighter_Byakuya::SetCamera() {
  // Until the camera's default focus comes back it may look past the arena's side walls.
  if (CameraCtrl* camera = CameraCtrl::I()) camera->isAllowIgnoreBottomX = true;
}

}  // namespace rift
