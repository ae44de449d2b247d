/*
 * Defines the hit records of the attack objects as they start and closes their colliders, so a
 * blow can land only once its box is opened. The heart opens its own box and then flies; its touch
 * callback and its arrival callback both end in Pop, which acts once. The sphere, one of the
 * clones and the flash also expose named events for the camera, a drop to the floor and a colour
 * fringe. The flash has no hits and picks its material by facing as it starts.
 */
#include "roster/naruto/naruto_xx_attackers.h"

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "match/camera/camera_ctrl.h"
#include "match/effects/global_volume.h"
#include "roster/common/roster_hits.h"
#include "roster/naruto/fighter_naruto_xx.h"

namespace rift {

RIFT_REGISTER(Attacker_Nrt_xx_Love, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Naruto1Ay, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_NarutoClone_K2Fenshen, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_NarutoClone_K4Fenshen, FighterAttackerDisplay);
RIFT_REGISTER(NarutoCloneAoyiEffectDirect, FighterAttackerDisplay);

namespace {

constexpr float kLoveSpeed = 15;

}  // namespace

// ---- the heart ----

void Attacker_Nrt_xx_Love::Register(Type<Attacker_Nrt_xx_Love>&) {}

void Attacker_Nrt_xx_Love::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  HitVO* k1 =
      roster::DefineHit(*m, "k1", 2000, 3, 12, [](HitVODef& r) { r.hitAirY = 8, r.hurtTime = 1.5f, r.breakArmor = 4; });
  m->EnableAllBoxCollider(false);
  // The callbacks below can run after the heart is gone, so they hold a Ref and test it instead of
  // using a bare this.
  Ref<Attacker_Nrt_xx_Love> self(this);
  // A touch that lands holds the foe; any touch, landed or not, pops the heart as this step's hits are done.
  m->AddHitFightersAction(
      "k1",
      [](FighterMain* f) {
        f->SetGrab(1.5f, 2, 25, 1.25f, true);
        f->SetSpriteColor(1.5f, kNarutoXxPink);
      },
      true, false);
  if (k1) {
    k1->AddHitEvent(
        [self] {
          if (self) self->StartSequence(self->PopAfterHits());
        },
        false, false);
  }
  if (Attacker_Ctrler) Attacker_Ctrler->EnableBoxVO("k1");
  // Last: with no foe to fly to (or one already reached) the flight ends at once, and the heart pops and goes.
  if (FighterAttacker* body = Attacker_Data.get())
    body->MoveToTarget(body->GetTargetMain(), 0.0f, 0.0f, 0.0f, false, kLoveSpeed, [self] {
      if (self) self->Pop();
    });
}

Sequence Attacker_Nrt_xx_Love::PopAfterHits() {
  co_await WaitFrame{};
  Pop();
}

void Attacker_Nrt_xx_Love::Pop() {
  // Touch and arrival can both ask for a pop. If the heart touches the foe and arrives before the
  // one-frame wait is over, the arrival pops it and the delayed call returns here, so only one
  // burst is spawned and the sounds play once.
  if (popped_ || !Attacker_Ctrler) return;
  popped_ = true;
  Attacker_Ctrler->AddAttacker(0);
  if (FighterAudioCtrl* audio = Attacker_Ctrler->Audio_Ctrl.get()) {
    audio->PlaySound(0);
    audio->PlaySound(1);
  }
  // The box is closed before removal is requested, so the heart cannot strike again while it is
  // going.
  Attacker_Ctrler->DisableBoxVO("k1");
  Attacker_Ctrler->RemoveSelf();
}

// ---- the great sphere ----

void Attacker_Naruto1Ay::Register(Type<Attacker_Naruto1Ay>& type) {
  type.Field("cameraPos", &Attacker_Naruto1Ay::cameraPos)
      .Event("ISetCameraFocus", &Attacker_Naruto1Ay::ISetCameraFocus);
}

void Attacker_Naruto1Ay::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  roster::DefineHit(*m, "k1", 100, 3, 4, [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.hitY = 3, r.hitZRange = 4; });
  m->EnableAllBoxCollider(false);
}

void Attacker_Naruto1Ay::ISetCameraFocus() {
  CameraCtrl* camera = CameraCtrl::I();
  if (!camera) return;
  // The focus object is optional: without it the camera keeps its present target, but the follow
  // flags and the zoom still apply.
  if (cameraPos) camera->SetFocusTarget(cameraPos.get(), true);
  camera->isAllowFollowYPos = true;
  camera->isAllowIgnoreBottomX = true;
  camera->ZoomCamera(0, 20, 3);
}

// ---- the clones' strikes ----

void Attacker_NarutoClone_K2Fenshen::Register(Type<Attacker_NarutoClone_K2Fenshen>&) {}

void Attacker_NarutoClone_K2Fenshen::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  roster::DefineHit(*m, "k1", 150, 1, 24, [](HitVODef& r) { r.hitX = 6, r.hitAirY = 8, r.hurtTime = 0.55f; });
  roster::DefinePush(*m, "k1jt", [](RepelVODef& r) { r.speedX = 0.5f, r.isSweep = true; });
  // Closing the colliders comes after the records are defined; from here the kick and its push
  // stay idle until their boxes are opened.
  m->EnableAllBoxCollider(false);
}

void Attacker_NarutoClone_K4Fenshen::Register(Type<Attacker_NarutoClone_K4Fenshen>& type) {
  type.Event("MoveToFloor", &Attacker_NarutoClone_K4Fenshen::MoveToFloor);
}

void Attacker_NarutoClone_K4Fenshen::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  roster::DefineHit(*m, "k1", 150, 1, 5,
                    [](HitVODef& r) { r.hitX = 10, r.hitAirY = 8, r.hurtTime = 0.55f, r.isSweep = false; });
  roster::DefineHit(*m, "k2", 200, 1, 12, [](HitVODef& r) { r.hitX = 15, r.hitY = 15, r.isSweep = false; });
  m->EnableAllBoxCollider(false);
}

void Attacker_NarutoClone_K4Fenshen::MoveToFloor() {
  if (Attacker_Data) Attacker_Data->MoveToFloor(0);
}

// ---- the flash ----

void NarutoCloneAoyiEffectDirect::Register(Type<NarutoCloneAoyiEffectDirect>& type) {
  type.Field("materials", &NarutoCloneAoyiEffectDirect::materials)
      .Field("renderer", &NarutoCloneAoyiEffectDirect::renderer)
      .Event("RGBOffset", &NarutoCloneAoyiEffectDirect::RGBOffset);
}

void NarutoCloneAoyiEffectDirect::Start() {
  if (!renderer || !Attacker_Data) return;
  // Facing 1 takes materials[0] and any other facing takes materials[1]. If the list is too short
  // or the entry is empty, the renderer keeps the material it already has.
  const size_t pick = Attacker_Data->direct() == 1 ? 0 : 1;
  if (pick < materials.size() && materials[pick]) renderer->SetSharedMaterial(materials[pick]);
}

void NarutoCloneAoyiEffectDirect::RGBOffset() {
  if (GlobalVolume* volume = GlobalVolume::I()) volume->SetChromaticAberration(0.1f, 0.15f);
}

}  // namespace rift
