/*
 * Catches fighters in an attack object and holds them, hidden and unhittable, until it ends. An
 * effective hit of the `swHit` box leads to ShenWeiHit, which grabs the fighter and queues the
 * release on his endGrabAction. Meanwhile the clip's JustHit event enters the loop state, and each
 * Loop event uses up some of `time` until the end state is chosen. OnShenWeiEnd then ends the
 * grabs. While following is on, the object and those it has hit are carried along in front of the
 * owner.
 */
#include "roster/naruto/attacker_shenwei.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "roster/common/roster_hits.h"

namespace rift {

RIFT_REGISTER(Attacker_Shenwei, FighterAttackerDisplay);

namespace {

// The drawn body, turned about its own middle (the fighter's root turns about his feet, taking his hurt box under
// the floor).
Object* BodyOf(FighterMain* f) { return f->fighterTransform() ? f->fighterTransform() : f->gameObject(); }

constexpr const char* kHitBox = "swHit";
constexpr const char* kPullBox = "attract";
constexpr const char* kLoopState = "神威命中";
constexpr const char* kEndState = "end";

}  // namespace

void Attacker_Shenwei::Register(Type<Attacker_Shenwei>& type) {
  type.Field("time", &Attacker_Shenwei::time)
      .Field("isFollow", &Attacker_Shenwei::_isFollow)
      .Field("offsetY", &Attacker_Shenwei::offsetY)
      .Field("EndVel", &Attacker_Shenwei::EndVel)
      .Event("JustHit", &Attacker_Shenwei::JustHit)
      .Event("Loop", &Attacker_Shenwei::Loop)
      .Event("SetFollow", &Attacker_Shenwei::SetFollow)
      .Event("OnShenWeiEnd", &Attacker_Shenwei::OnShenWeiEnd);
}

FighterMain* Attacker_Shenwei::Owner() const { return Attacker_Data ? Attacker_Data->Owner.get() : nullptr; }

void Attacker_Shenwei::Start() {
  if (HitModel* model = roster::AttackerHits(*this)) StartRecords(*model);
}

void Attacker_Shenwei::StartRecords(HitModel& model) {
  roster::DefineHit(model, kHitBox, 150, 2, 0, [](HitVODef& r) {
    r.ignoreHitTime = 2, r.hitX = 8, r.hitY = 20, r.hitDamTimeY = 1.5f, r.breakArmor = 4;
  });
  // Once the box has hit someone effectively, every later hit takes in all it has touched.
  Ref<Attacker_Shenwei> self(this);
  model.AddHitFightersAction(
      kHitBox,
      [self](FighterMain* f) {
        if (self) self->ShenWeiHit(f);
      },
      true, false);
  roster::DefinePull(model, kPullBox, [](AttractVODef& d) { d.isSweep = false; });
}

void Attacker_Shenwei::ShenWeiHit(FighterMain* fighter) {
  if (!fighter || !Attacker_Ctrler) return;
  Attacker_Ctrler->EnableBoxVO(kPullBox);
  // The grab outlasts the remaining loop time by one second, so the end state can release the
  // fighter before the grab runs out: with 2 s left it is set to 3.
  fighter->SetGrab(time + 1, 0, 0.11f, 1.25f, true);
  // The grab fired whatever was pending on the fighter, so its rotation is now its own: kept to give back.
  auto victim = std::make_shared<Victim>();
  // The record is shared by `victims_` and the release action, so the release still has the
  // fighter and his rotation if this script is gone.
  victim->fighter = fighter;
  victim->rotation = BodyOf(fighter)->localRotation;
  victims_.push_back(victim);
  Ref<Attacker_Shenwei> self(this);
  // Queued only after SetGrab, which fires pending actions and would have run this one at once.
  // `held` lets the release run once, keeping the single pop matched to the push below. If the
  // script is gone the fighter is still shown and made hittable, but gets no throw.
  fighter->endGrabAction.push_back([self, victim] {
    FighterMain* f = victim->fighter.get();
    if (!victim->held || !f) return;
    victim->held = false;
    f->SetVisible(true, false);
    f->PopAllowBeHit(false);
    BodyOf(f)->localRotation = victim->rotation;
    if (self) {
      FighterMain* owner = self->Owner();
      // The throw is mirrored by the owner's facing: an EndVel.x of 5 becomes -5 when he faces -1.
      // Without an owner it is used as it stands.
      const float facing = owner ? static_cast<float>(owner->direct()) : 1.0f;
      f->SetVelocity(self->EndVel.x * facing, self->EndVel.y, 0);
    }
    f->SetDampTime(1, 1.5f);
  });
  fighter->SetVisible(false, true);
  fighter->PushAllowBeHit(false);
}

std::vector<FighterMain*> Attacker_Shenwei::Held() const {
  std::vector<FighterMain*> held;
  // Released entries stay in the list with `held` false, so they are filtered out here.
  for (const auto& v : victims_)
    if (v->held && v->fighter) held.push_back(v->fighter.get());
  return held;
}

void Attacker_Shenwei::AddLoopTime(float seconds) {
  // Loop time and running grabs grow by the same amount, which keeps the one second margin between
  // them.
  time += seconds;
  for (FighterMain* f : Held())
    if (f->IsGrab()) f->SetGrabTime(f->grabTime() + seconds);
}

// ---- Clip events ----

void Attacker_Shenwei::JustHit() {
  HitModel* model = roster::AttackerHits(*this);
  // Only an effective hit enters the loop; otherwise the clip plays on.
  if (model && Attacker_Ctrler && model->JustHit(kHitBox, true)) Attacker_Ctrler->GoToAndPlay(kLoopState);
}

void Attacker_Shenwei::Loop() {
  if (!Attacker_Ctrler) return;
  time -= kLoopStep;
  // Tested after the step is taken off, so a `time` of exactly one step already leads to the end
  // state.
  Attacker_Ctrler->GoToAndPlay(time <= 0 ? kEndState : kLoopState);
}

void Attacker_Shenwei::SetFollow(int num) { _isFollow = num == 1; }

void Attacker_Shenwei::OnShenWeiEnd() {
  Log::Info("神威结束");
  // Follow would keep moving the fighters it has hit back to the object and zeroing their fall, so
  // it stops before they are released.
  _isFollow = false;
  isEnd = true;
  EndGrab();
}

// ---- The owner's calls ----

void Attacker_Shenwei::End(float newOffsetY) {
  if (!Attacker_Ctrler || !Attacker_Data) return;
  Animator* anim = Attacker_Data->animator();
  if (anim && anim->currentLabel() == kEndState) {
    Log::Info("神威已结束，无法再次结束");
    return;
  }
  // Zero means keep the present offset.
  if (newOffsetY != 0) offsetY = newOffsetY;
  // Moves the object to the new height at once instead of at the next fixed update.
  if (_isFollow) Follow();
  Attacker_Ctrler->GoToAndPlay(kEndState);
  time = 0;
}

void Attacker_Shenwei::EndGrab() {
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  model->JustHitFightersAction(
      kHitBox,
      [](FighterMain* f) {
        // The release comes first; only then is the fighter turned towards his target.
        f->EndGrab();
        if (FighterMainCtrler* ctrl = f->Main_Ctrler()) ctrl->SetDirectToTarget();
      },
      true, false);
}

// ---- Following the owner ----

void Attacker_Shenwei::FixedUpdate() {
  if (_isFollow) Follow();
}

void Attacker_Shenwei::Follow() {
  FighterAttacker* self = Attacker_Data.get();
  FighterMain* owner = Owner();
  if (!self || !owner) return;
  self->MoveToTarget(owner, 3.0f * static_cast<float>(owner->direct()), offsetY + 3.5f, 0.0f, false, 0);
  // The height is capped before the loop below copies the object's position to the fighters, so
  // the cap holds for them too.
  if (self->y() > limitY) self->SetPos(self->x(), limitY, self->z());
  HitVO* box = self->hitModel ? self->hitModel->GetHitVO(kHitBox) : nullptr;
  if (!box) return;
  for (FighterMain* f : box->GetHitHurtingFighters(true)) {
    f->SetPos(self->x(), self->y(), self->z());
    // Clears the fall speed at each step, so none builds up while the fighter is carried.
    f->SetAirDownVelocity(0);
  }
}

}  // namespace rift
