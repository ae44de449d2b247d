/*
 * Sets up the hit records of four attack objects and answers their clip events. The swirl keeps
 * its base's grab, makes itself known to its owner once it swallows somebody, and shows the hold
 * on his attack button until the hold ends. The seal spawns further blasts around itself, the
 * storm lends the camera a target and takes it back when destroyed, and the fireball links one
 * record to another.
 */
#include "roster/naruto/tobi_attackers.h"

#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "match/camera/camera_ctrl.h"
#include "match/stage/map_main.h"
#include "roster/common/roster_hits.h"
#include "roster/naruto/fighter_tobi.h"

namespace rift {

RIFT_REGISTER(Attacker_Tobi_Shenwei, Attacker_Shenwei);
RIFT_REGISTER(Attacker_Tobi_QiBaoFu, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Tobi_Aoyi, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Tobi_FireBall, FighterAttackerDisplay);

namespace {

// Gives null unless the owner is a Fighter_Tobi with a controller and an attack skill, so callers
// need a single test.
FighterSkill* OwnerAttack(const FighterAttackerDisplay& script) {
  auto* owner = dynamic_cast<Fighter_Tobi*>(script.Owner_Display());
  FighterMainCtrler* ctrl = owner ? owner->Main_Ctrler() : nullptr;
  return ctrl ? ctrl->Action.attack.get() : nullptr;
}

}  // namespace

// ---- The swirl ----

void Attacker_Tobi_Shenwei::Register(Type<Attacker_Tobi_Shenwei>& type) {
  type.Event("AddAttacker1", &Attacker_Tobi_Shenwei::AddAttacker1);
}

// The base initialises first, so that it cannot switch the following off again.
void Attacker_Tobi_Shenwei::OnInitialized() {
  Attacker_Shenwei::OnInitialized();
  setFollow(true);
}

// The record is fetched by name after the base has made it, not defined anew, so its other values
// stay as the base set them.
void Attacker_Tobi_Shenwei::StartRecords(HitModel& model) {
  Attacker_Shenwei::StartRecords(model);
  // The same grab, except that it leaves a fighter lying on the floor alone; the swallow stays on it.
  HitVO* swHit = model.GetHitVO("swHit");
  if (!swHit) return;
  swHit->isSweep = false;
  Ref<Attacker_Tobi_Shenwei> self(this);
  swHit->AddHitEvent(
      [self] {
        if (!self) return;
        // The link is made by the swallow and not at the start, so a swirl that catches nobody
        // does not replace the one its owner holds.
        if (auto* owner = dynamic_cast<Fighter_Tobi*>(self->Owner_Display())) owner->shenwei = self.get();
      },
      true, false);
}

// Each update puts the spawned objects back on the swirl with no offset. Riders that have gone are
// passed over.
void Attacker_Tobi_Shenwei::Update() {
  for (const Ref<FighterAttacker>& rider : attackers)
    if (rider && Attacker_Data) rider->MoveToTarget(Attacker_Data.get(), 0, 0, 0, false, 0);
}

void Attacker_Tobi_Shenwei::AddAttacker1(int index) {
  if (!Attacker_Ctrler) return;
  if (FighterAttacker* rider = Attacker_Ctrler->AddAttacker(index)) attackers.emplace_back(rider);
}

void Attacker_Tobi_Shenwei::JustHit() {
  Attacker_Shenwei::JustHit();
  HitModel* model = roster::AttackerHits(*this);
  // Other records that land leave the button alone; just the grab starts the ring.
  if (!model || !model->JustHit("swHit", true)) return;
  // The attack button counts down the hold, so the player sees how long the follow-ups stay open.
  if (FighterSkill* attack = OwnerAttack(*this)) attack->SetRingTime(time, FighterSkill::kFighterFrame);
}

// The hold may end before the ring has run its time, so the ring is cleared here and not left to
// finish.
void Attacker_Tobi_Shenwei::OnShenWeiEnd() {
  Attacker_Shenwei::OnShenWeiEnd();
  if (FighterSkill* attack = OwnerAttack(*this)) attack->ClearRing();
}

// ---- Blast seal ----

void Attacker_Tobi_QiBaoFu::Register(Type<Attacker_Tobi_QiBaoFu>& type) {
  type.Field("type", &Attacker_Tobi_QiBaoFu::type).Event("BoomEffect", &Attacker_Tobi_QiBaoFu::BoomEffect);
}

void Attacker_Tobi_QiBaoFu::Start() {
  DefineHitVO("boom");
  DefineHitVO("boom1");
  if (HitModel* model = roster::AttackerHits(*this)) model->EnableAllBoxCollider(false);
}

// Both ids get the same values, so a change here reaches "boom" and "boom1" alike.
void Attacker_Tobi_QiBaoFu::DefineHitVO(const std::string& id) {
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  roster::DefineHit(*model, id, 250, 2, 1, [](HitVODef& r) {
    r.ignoreHitTime = 0.5f, r.hitX = 6, r.hitY = 20, r.hitZRangeOffset = 0.3f, r.getQiGroup = "skill2",
    r.diffuse = true;
  });
}

// Type 0 puts the four blasts 2, -2, 4 and -4 along x, type 1 puts them at 1, -1, 2 and -2; the
// depth offsets are the same for both. Any other type leaves d at 0 and spawns nothing, where it
// would otherwise stack all four at the same x.
void Attacker_Tobi_QiBaoFu::BoomEffect() {
  float d = 0;
  if (type == 0) d = 2;
  if (type == 1) d = 1;
  if (d == 0 || !Attacker_Ctrler) return;
  const float places[4][2] = {{d, -0.5f}, {-d, -1}, {2 * d, 0.5f}, {-2 * d, 1}};
  for (const auto& place : places)
    if (FighterAttacker* blast = Attacker_Ctrler->AddAttacker(0)) blast->MoveOnce(place[0], 0, place[1], true);
}

// ---- The ultimate's storm ----

void Attacker_Tobi_Aoyi::Register(Type<Attacker_Tobi_Aoyi>& type) {
  type.Field("cameraTarget", &Attacker_Tobi_Aoyi::cameraTarget).Event("SetCamera", &Attacker_Tobi_Aoyi::SetCamera);
}

// Just the depth is changed. This comes before the check on the hit model, so the storm is centred
// even without records.
void Attacker_Tobi_Aoyi::Start() {
  if (MapMain* map = MapMain::I(); map && Attacker_Data) Attacker_Data->SetZ(map->GetMapCenter().z);
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  roster::DefineHit(*model, "k1", 225, 3, 2,
                    [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.hitY = 3, r.hitZRange = 2.75f; });
  roster::DefineHit(*model, "k2", 350, 3, 2, [](HitVODef& r) { r.hitX = 6, r.hitY = 15, r.hitZRange = 2.75f; });
  model->EnableAllBoxCollider(false);
}

void Attacker_Tobi_Aoyi::SetCamera() {
  CameraCtrl* camera = CameraCtrl::I();
  if (!camera) return;
  camera->transitionSpeed = -1;
  // followed_ is set only when there was a target to hand over, since OnDestroy takes it as proof
  // that the camera was lent.
  if (cameraTarget) {
    camera->SetFocusTarget(cameraTarget.get(), false);
    followed_ = true;
  }
  camera->isAllowFollowYPos = true;
  camera->isAllowIgnoreBottomX = true;
}

// The camera goes back to its default only if it still looks at this storm's target. If something
// else has taken the focus since, that focus stays.
void Attacker_Tobi_Aoyi::OnDestroy() {
  CameraCtrl* camera = CameraCtrl::I();
  if (followed_ && camera && cameraTarget && camera->currentfocusTarget.get() == cameraTarget.get())
    camera->SetDefaultFocus();
  FighterAttackerDisplay::OnDestroy();
}

// ---- The great fireball ----

void Attacker_Tobi_FireBall::Register(Type<Attacker_Tobi_FireBall>&) {}

void Attacker_Tobi_FireBall::Start() {
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  // A record of strength 0: it is there to find a foe, not to hurt him.
  roster::DefineHit(*model, "test", 0, 2, 0, [](HitVODef& r) { r.hitZRangeOffset = 0.15f, r.getQiGroup = "skill1"; });
  roster::DefineHit(*model, "hit", 1700, 2, 70, [](HitVODef& r) {
    r.ignoreHitTime = 0.5f, r.hitX = 5, r.hitY = 25, r.hitDamTimeY = 1.5f, r.hitZRangeOffset = 0.35f,
    r.getQiGroup = "skill1", r.screenShakeX = 0.3f, r.screenShakeY = 0.3f, r.pauseTime = 0.15f;
  });
  model->EnableAllBoxCollider(false);
  // Both strings have to agree with the names used for the touch and the blast, or the touch leads
  // nowhere.
  if (FighterAttackerMainCtrler* ctrl = Main_Ctrler()) ctrl->SetHitTarget("test", "hit");
}

}  // namespace rift
