/*
 * Drives the objects 白哉 summons. In Start each defines its hit, push and pull records by id and
 * closes its boxes; later steps open them by the same ids. Contact callbacks and events carry the
 * rest, so a hit can hold its victim, open a pull box or move the object. The owner is reached
 * through Attacker_Data and may be null, in which case an object behaves like the ordinary form's.
 * Sword, ball and wall also work with the owner's own code: the sword answers whether it has
 * pinned someone, the ball is called back, and the wall can close the sword's grab.
 */
#include "roster/bleach/byakuya_attackers.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "control/input/fighter_control.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "foundation/roles/base_role_data.h"
#include "roster/bleach/fighter_byakuya.h"
#include "roster/common/hit_records.h"

namespace rift {

RIFT_REGISTER(ByakuyaObject, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_SakuraSword, ByakuyaObject);
RIFT_REGISTER(Attacker_SakuraBall, ByakuyaObject);
RIFT_REGISTER(Attacker_LiuZhangGuangLao, ByakuyaObject);
RIFT_REGISTER(Attacker_DuanKong, ByakuyaObject);
RIFT_REGISTER(Attacker_Soukatsui, ByakuyaObject);
RIFT_REGISTER(Attacker_Byakuya_Aoyi, ByakuyaObject);

namespace {

using records::Hit;
using records::Shaken;
using records::Zoomed;

// A pull that snaps its target onto the box on every axis.
AttractVODef Snap(const char* id, int level, int breakArmor) {
  // The speeds keep the record's defaults here; a caller that wants a softer pull, like the ball,
  // overwrites them afterwards.
  AttractVODef d;
  d.id = id;
  d.attackLevel = level;
  d.breakArmor = breakArmor;
  return d;
}

RepelVODef Push(const char* id, int level, float x, bool sweep) {
  RepelVODef d;
  d.id = id;
  d.attackLevel = level;
  d.speedX = x;
  d.isSweep = sweep;
  return d;
}

}  // namespace

bool IsSuperForm(const FighterMain* fighter) {
  // A fighter without role data counts as the ordinary form, just as no fighter does.
  const FighterData* data = fighter ? fighter->GetFighterData() : nullptr;
  return data && data->isSuper;
}

// ---- What they share ----

void ByakuyaObject::Register(Type<ByakuyaObject>&) {}

// Null when the object's data or its model is missing. Each Start asks for it first and gives up
// before defining anything.
HitModel* ByakuyaObject::hits() const { return Attacker_Data ? Attacker_Data->hitModel.get() : nullptr; }

// isSuper() reads through here on every call, so an object whose owner has gone takes the ordinary
// form's numbers from then on.
FighterMain* ByakuyaObject::owner() const { return Attacker_Data ? Attacker_Data->Owner.get() : nullptr; }

void ByakuyaObject::Play(const std::string& label) {
  if (Attacker_Ctrler) Attacker_Ctrler->GoToAndPlay(label);
}

// ---- The sword ----

void Attacker_SakuraSword::Register(Type<Attacker_SakuraSword>& type) {
  type.Field("isEnd", &Attacker_SakuraSword::isEnd).Event("End", &Attacker_SakuraSword::End);
}

// "hit1" is the hit the rest of the class depends on: IsHit, AddGrab and End all find the pinned
// fighters under that id.
void Attacker_SakuraSword::Start() {
  HitModel* m = hits();
  if (!m) return;
  m->DefineRepelVO(Push("repel", 2, 1, false));
  HitVODef hit0 = Hit("hit0", 120, 2, 20, 0.3f, 15, 0);
  hit0.getQiGroup = "skill2";
  hit0.hurtTime = 0.55f;
  m->DefineHitVO(hit0);
  HitVODef hit1 = Hit("hit1", 450, 2, 20, 0.5f, 6, 0, true);
  hit1.hitAirY = 8;
  hit1.getQiGroup = "skill2";
  hit1.hurtTime = 0.55f;
  hit1.breakArmor = 4;
  m->DefineHitVO(hit1);
  HitVODef hit2 = Hit("hit2", 220, 2, 20, 0.5f, 6, 20, true);
  hit2.getQiGroup = "skill2";
  hit2.hitDamTimeY = 1.3f;
  m->DefineHitVO(hit2);
  // The pin: whoever "hit1" hits is held on the floor for 2 s on the sword's pull box, and the special move
  // comes 5 s sooner.
  Ref<Attacker_SakuraSword> self(this);
  // The callback runs at contact, after Start has returned, so it holds a Ref and tests it in case
  // the sword has gone. For the same reason "attract" may be defined further down.
  m->AddHitFightersAction(
      "hit1",
      [self](FighterMain* f) {
        if (!self || !self->Attacker_Ctrler) return;
        self->Attacker_Ctrler->EnableBoxVO("attract");
        f->SetGrab(2, 2, HitModel::kAirSameAsGround, 1.25f, true);
        if (FighterMain* owner = self->owner())
          if (FighterMainCtrler* ctrl = owner->Main_Ctrler()) ctrl->Action.skill3->AddCD(-5);
        // Names both the pull box opened above and the fighter just held, so it comes after those
        // two steps.
        if (HitModel* model = self->hits()) model->SetAttractVOToGrab("attract", f);
      },
      true);
  m->DefineAttractVO(Snap("attract", 2, 4));
  // Comes after the definitions so that the boxes of all the records above are covered.
  m->EnableAllBoxCollider(false);
}

// False from the moment End has run, even for a sword that did pin someone. The owner's OnUseSkill
// and the wall's Start both ask this before they call AddGrab.
bool Attacker_SakuraSword::IsHit() const {
  HitModel* m = hits();
  return !isEnd && m && m->JustHit("hit1", true);
}

// Expects IsHit to have been asked first: with nobody under "hit1" the state and the pull box
// would still start, and only the hold would find no one.
void Attacker_SakuraSword::AddGrab() {
  HitModel* m = hits();
  if (!m) return;
  Play("组合技");
  if (Attacker_Ctrler) Attacker_Ctrler->EnableBoxVO("attract");
  m->JustHitFightersAction(
      "hit1",
      [](FighterMain* f) {
        // The facing is read before the hold and set again after it, so the victim looks the same
        // way whatever the hold does to it.
        const int facing = f->direct();
        f->SetGrab(3.3f, 2, HitModel::kAirSameAsGround, 1.25f, true);
        f->FaceTo(facing);
      },
      true);
}

void Attacker_SakuraSword::End() {
  // Set before the victims are let go, so that no new grab can be closed on fighters who are being
  // released.
  isEnd = true;
  if (HitModel* m = hits())
    m->JustHitFightersAction(
        "hit1", [](FighterMain* f) { f->EndGrab(); }, true);
}

// ---- The cherry-blossom ball ----

void Attacker_SakuraBall::Register(Type<Attacker_SakuraBall>& type) {
  type.Field("isDefense", &Attacker_SakuraBall::isDefense);
}

// Two openings share these records. The ordinary ball waits for "jc" to touch someone and then
// plays "hit"; the stronger form's sets no such target and goes straight to "hitSuper".
void Attacker_SakuraBall::Start() {
  HitModel* m = hits();
  if (!m) return;
  const bool super = isSuper();
  HitVODef jc = Hit("jc", 150, 3, 20, 0.3f, 6, 0, true);
  jc.hitAirY = 8;
  jc.hurtTime = 0.55f;
  m->DefineHitVO(jc);
  HitVODef hit = Hit("hit", super ? 100 : 200, 3, 20, 0.2f, 0, 0, true);
  hit.hitAirY = 12;
  hit.hurtTime = 0.55f;
  m->DefineHitVO(hit);
  HitVODef hit1 = Zoomed(Hit("hit1", 650, 2, 20, 0.5f, 6, 24, true), 0.3f, 0.15f);
  hit1.hitDamTimeY = 1.25f;
  hit1.breakArmor = 4;
  m->DefineHitVO(hit1);
  m->DefineHitVO(Hit("hit2", 200, 3, 20, 0.3f, 0, 10, true));
  AttractVODef attract = Snap("attract", 3, -1);
  // Replaces the full snap with a partial pull, half as strong in depth (0.2) as along x and y
  // (0.4).
  attract.speedX = 0.4f;
  attract.speedY = 0.4f;
  attract.speedZ = 0.2f;
  m->DefineAttractVO(attract);
  m->EnableAllBoxCollider(false);
  if (!super) {
    if (FighterAttackerMainCtrler* ctrl = Main_Ctrler()) ctrl->SetHitTarget("jc", "hit");
    return;
  }
  Play("hitSuper");
  if (FighterMain* o = owner())
    if (FighterMainCtrler* ctrl = o->Main_Ctrler())
      ctrl->Action.skill3->SetLimitedTimeSkill(4, "必杀二段", -1, true, true, false);
}

// Only raises the flag; FixedUpdate does the flying and clears it on arrival.
void Attacker_SakuraBall::Back() { returning_ = true; }

// Each step flies home, follows the owner as his guard, or does nothing. The return is tested
// first, so a ball called back while guarding flies before it guards again.
void Attacker_SakuraBall::FixedUpdate() {
  FighterAttacker* body = Attacker_Data.get();
  FighterMain* o = owner();
  if (!body || !o) return;
  if (returning_) {
    constexpr float kSpeed = 30;
    glm::vec3 to = o->GetPos() - body->GetPos();
    const float distance = glm::length(to);
    // At speed 30 a step of 0.02 s covers 0.6, so a ball within 0.6 of its owner has arrived; with
    // a smaller limit it could overshoot and swing back and forth. The test also keeps a zero
    // distance out of the division below.
    if (distance > kSpeed * 0.02f) {
      // Aimed anew on each step, so the ball follows an owner who moves.
      body->SetVelocityVec(to / distance * kSpeed);
      return;
    }
    returning_ = false;
    // Without this the ball would keep its flying speed while guarding. The code then runs on and
    // sets it on the owner within the same step.
    body->SetVelocityVec(glm::vec3(0));
    isDefense = true;
    Play("defense");
  }
  if (!isDefense) return;
  body->SetPos(o->x(), o->y(), o->z());
  // The ordinary form's ball leaves its guard as soon as he attacks; the stronger form's stays.
  if (!isSuper() && o->IsAttacking()) {
    isDefense = false;
    Play("endDefense");
  }
}

// ---- The light cage ----

void Attacker_LiuZhangGuangLao::Register(Type<Attacker_LiuZhangGuangLao>& type) {
  type.Event("JustHit", &Attacker_LiuZhangGuangLao::JustHit);
}

// Two boxes work in turn: "test" finds the place, "zhua" closes on whoever is there.
void Attacker_LiuZhangGuangLao::Start() {
  HitModel* m = hits();
  if (!m) return;
  HitVODef test = Hit("test", 0, 2, 0, 0.3f, 0, 0);
  test.hitZRange = 6;
  test.hurtTime = 0;
  HitVO* probe = m->DefineHitVO(test);
  HitVODef zhua = Zoomed(Shaken(Hit("zhua", 800, 2, 1, 0.3f, 0, 0), 0.15f), 0.2f);
  zhua.hitZRange = 2;
  zhua.breakArmor = 4;
  HitVO* grab = m->DefineHitVO(zhua);
  m->DefineAttractVO(Snap("attract", 2, 4));
  m->EnableAllBoxCollider(false);
  // Has to follow the general closing above, which would shut the probe again.
  if (Attacker_Ctrler) Attacker_Ctrler->EnableBoxVO("test");

  Ref<Attacker_LiuZhangGuangLao> self(this);
  // The probe finds where the cage closes: on the first fighter it touched, lower for one in the air.
  if (probe) {
    probe->AddHitEvent(
        [self] {
          HitModel* model = self ? self->hits() : nullptr;
          FighterAttackBoxVO* box = model ? model->GetHitVO("test") : nullptr;
          // An empty list has no front(), so it is ruled out before the first fighter is read.
          if (!box || box->hitFighters().empty() || !self->Attacker_Data) return;
          if (FighterMain* first = box->hitFighters().front().get()) {
            // A fighter caught in the air at y 5 puts the cage at y 3; one on the ground gives it
            // his own y.
            const float lower = first->isInAir() ? 2.0f : 0.0f;
            self->Attacker_Data->SetPos(first->x(), first->y() - lower, first->z());
          }
          // Closed after its first find, so that a later contact does not move the cage again.
          if (self->Attacker_Ctrler) self->Attacker_Ctrler->DisableBoxVO("test");
        },
        false, false);
  }
  // The cage shuts: 4 s held, in the air pose for one caught airborne, thrown up at 20 as it opens.
  if (grab) {
    grab->AddHitEvent(
        [self] {
          HitModel* model = self ? self->hits() : nullptr;
          if (!model) return;
          model->JustHitFightersAction(
              "zhua", [](FighterMain* f) { f->SetGrab(4, f->isInAir() ? 1 : 2, 20, 1.25f, true); }, false);
          if (!self->Attacker_Ctrler) return;
          // The victims have been read by now; the grab's box gives way to the pull that keeps
          // them in the cage.
          self->Attacker_Ctrler->DisableBoxVO("zhua");
          self->Attacker_Ctrler->EnableBoxVO("attract");
        },
        true, false);
  }
}

// When "zhua" has caught someone the running state simply plays on.
void Attacker_LiuZhangGuangLao::JustHit() {
  HitModel* m = hits();
  if (m && !m->JustHit("zhua", true)) Play("end");
}

// ---- The barrier wall ----

void Attacker_DuanKong::Register(Type<Attacker_DuanKong>& type) {
  type.Field("actionType", &Attacker_DuanKong::actionType)
      .Field("isRun", &Attacker_DuanKong::isRun)
      .Event("AddTime", &Attacker_DuanKong::AddTime);
}

// Settles the wall's place first, then makes it an obstacle, then defines its hits. The place
// depends on the skill-1 key, on how far the foe is from the owner and on the arena's edge.
void Attacker_DuanKong::Start() {
  FighterAttacker* wall = Attacker_Data.get();
  HitModel* m = hits();
  if (!wall || !m) return;
  FighterMain* o = owner();
  const float facing = static_cast<float>(wall->direct());
  const FighterControl* control = o ? o->GetFighterControl() : nullptr;
  if (control && control->IsSkill1()) {
    actionType = 1;
    wall->MoveOnce(7, 0, 0, true);
  }
  // Within reach of him who raised it, the wall goes to the foe.
  FighterMain* foe = wall->GetTargetMain();
  // Reach is measured from the owner, since the wall may already have been sent 7 ahead. Without
  // an owner the wall's own x stands in.
  const float from = o ? o->x() : wall->x();
  // With the owner at x 0, the foe at 4 and the wall facing 1, the wall goes to 6 if the key was
  // held and to 2 if not. A foe at 5.5 is out of reach and does not draw the wall.
  if (foe && std::abs(foe->x() - from) <= 5) {
    // A wall raised by the foe closes the grab of a sword that holds him.
    auto* byakuya = o ? dynamic_cast<Fighter_Byakuya*>(o->GetFighterDisplay()) : nullptr;
    if (byakuya && byakuya->sword && byakuya->sword->IsHit()) byakuya->sword->AddGrab();
    if (actionType == 1) {
      // Beyond the foe, or on the near side when beyond him is past the arena's wall.
      wall->SetPos(foe->x() + 2 * facing, wall->y(), wall->z());
      // IsTouchWallX is asked about the place just set, so the first SetPos must come before it.
      if (wall->IsTouchWallX()) wall->SetPos(foe->x() - 2 * facing, wall->y(), wall->z());
    } else {
      wall->SetPos(foe->x() - 2 * facing, wall->y(), wall->z());
    }
  } else if (!foe && wall->IsTouchWallX()) {
    wall->SetPos(wall->x() - 2 * facing, wall->y(), wall->z());
  }
  wall->SetObstacle(true);
  if (auto* box = dynamic_cast<BoxCollider*>(wall->DepthBox())) box->size = {0.75f, 2};

  HitVODef hit = Zoomed(Shaken(Hit("wall", 250, 2, 10, 1, 20, 15, true), 0.4f), 0.025f, 0.2f);
  hit.getQiGroup = "skill1";
  hit.hitDamTimeX = 1;
  hit.hitDamTimeY = 1.5f;
  hit.diffuse = true;
  m->DefineHitVO(hit);
  HitVODef k2 = Hit("k2", 200, 1, 1, 0.3f, 6, 0);
  k2.hitAirY = 12;
  k2.hurtTime = 0.55f;
  m->DefineHitVO(k2);
  m->EnableAllBoxCollider(false);
}

void Attacker_DuanKong::AddTime() {
  // The flag keeps a second AddTime on the same wall from throwing the clip back to the same
  // second.
  if (isRun || !isSuper()) return;
  isRun = true;
  JumpToTimeNoRestart(1);
}

// Plays the label already running, from a share of its length: 1 s of a 4 s clip is 0.25. A
// missing clip or one of zero length changes nothing, which also avoids a division by zero.
void Attacker_DuanKong::JumpToTimeNoRestart(float targetSecond) {
  Animator* animator = Attacker_Data ? Attacker_Data->animator() : nullptr;
  if (!animator || !animator->currentClip()) return;
  const std::string label = animator->currentLabel();
  const float length = animator->ClipLength(label);
  if (length <= 0) return;
  // Rounded down, so that the state starts no later than the target and an event at that second is still called
  // (a second taken as a share of the clip and back to seconds can land a hair after it).
  const float target = std::clamp(targetSecond, 0.0f, length);
  // For 1 s of a 3 s clip the nearest float to a third lies slightly above it, and the product
  // comes out just over 1; one step down brings it below. The product is taken in double because
  // in float it would round to exactly 1 and hide the excess.
  float at = target / length;
  while (at > 0 && double(at) * double(length) > double(target)) at = std::nextafter(at, 0.0f);
  animator->Play(label, at);
}

// ---- The fire blast ----

void Attacker_Soukatsui::Register(Type<Attacker_Soukatsui>& type) { type.Event("Move", &Attacker_Soukatsui::Move); }

// The id "dai" names both a hit and a push, so a rename has to cover the two.
void Attacker_Soukatsui::Start() {
  HitModel* m = hits();
  if (!m) return;
  HitVODef dai = Hit("dai", 220, 2, 0, 0.3f, 6, 0, true);
  dai.hitAirY = 8;
  dai.getQiGroup = "skill1";
  m->DefineHitVO(dai);
  m->DefineRepelVO(Push("dai", 2, 1, true));
  HitVODef boom = Zoomed(Hit("boom", 550, 2, 10, 0.1f, 0, 25, true), 0.1f);
  boom.getQiGroup = "skill1";
  boom.hitDamTimeY = 1.5f;
  boom.hurtTime = 0.55f;
  m->DefineHitVO(boom);
  m->EnableAllBoxCollider(false);
}

void Attacker_Soukatsui::Move() {
  FighterAttacker* blast = Attacker_Data.get();
  if (!blast) return;
  // The facing gives the sign: an ordinary blast with direct() of -1 moves at -50.
  const float speed = isSuper() ? 60.0f : 50.0f;
  blast->SetVelocity(speed * static_cast<float>(blast->direct()), 0, 0);
}

// ---- The blade storm ----

void Attacker_Byakuya_Aoyi::Register(Type<Attacker_Byakuya_Aoyi>&) {}

// Both records reach 10 in depth, against 6 for the cage's probe and 2 for its grab.
void Attacker_Byakuya_Aoyi::Start() {
  HitModel* m = hits();
  if (!m) return;
  HitVODef hit = Hit("hit", 275, 3, 20, 0.175f, 0, 5, true);
  hit.hitZRange = 10;
  hit.hurtTime = 0.55f;
  m->DefineHitVO(hit);
  HitVODef hit1 = Zoomed(Hit("hit1", 650, 3, 20, 0.5f, 12, 24, true), 0.3f, 0.15f);
  hit1.hitZRange = 10;
  hit1.hitDamTimeY = 1.25f;
  hit1.breakArmor = 4;
  hit1.diffuse = true;
  m->DefineHitVO(hit1);
  m->EnableAllBoxCollider(false);
}

}  // namespace rift
