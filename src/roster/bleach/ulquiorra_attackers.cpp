/*
 * Defines the blows of a fighter's attack objects and runs the camera, clock, music and fighter
 * pauses that his two staging objects need. Each Start fetches the object's hit model, defines its
 * named boxes and switches them all off; with no model it defines nothing. The staging objects
 * expose methods as clip events and keep flags for what they took, so that OnDestroy gives back no
 * more than that. The cero blasts share one Start driven by a row of numbers, in which a touch of
 * no power leads to the state where the real blast strikes.
 */
#include "roster/bleach/ulquiorra_attackers.h"

#include <algorithm>

#include "control/input/fighter_control.h"
#include "engine/core/tween.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/fighter_box_vo.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "match/camera/camera_ctrl.h"
#include "match/effects/effect_ctrl.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "match/sound/sound_ctrl.h"
#include "roster/common/hit_records.h"
#include "roster/common/roster_hits.h"

namespace rift {

RIFT_REGISTER(Attacker_Ulquiorra_AoyiScene1, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_UlqNoHitAy, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Finishing, FighterAttackerDisplay);
RIFT_REGISTER(CeroBlast, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_UlquiorraKXudan, CeroBlast);
RIFT_REGISTER(Attacker_UlquiorraKXudan1, CeroBlast);
RIFT_REGISTER(Attacker_UlquiorraXudan, CeroBlast);
RIFT_REGISTER(Attacker_UlquiorraXudan1, CeroBlast);
RIFT_REGISTER(Attacker_UlquiorraXuShan, FighterAttackerDisplay);

namespace {

using records::Hit;
using records::Zoomed;

// False as well when there is no game or no run data, so a teardown outside a match leaves the
// round clock alone.
bool MatchFighting() {
  GameCtrl* game = GameCtrl::I();
  return game && game->runData && game->runData->IsFighting();
}

}  // namespace

// ---- The ultimate's staging ----

void Attacker_Ulquiorra_AoyiScene1::Register(Type<Attacker_Ulquiorra_AoyiScene1>& type) {
  type.Field("cameraTra", &Attacker_Ulquiorra_AoyiScene1::cameraTra)
      .Event("UpdateCamera", &Attacker_Ulquiorra_AoyiScene1::UpdateCamera)
      .Event("TimeCtrl", &Attacker_Ulquiorra_AoyiScene1::TimeCtrl)
      .Event("DimMusic", &Attacker_Ulquiorra_AoyiScene1::DimMusic)
      .Event("PauseFighters", &Attacker_Ulquiorra_AoyiScene1::PauseFighters)
      .Event("Small", &Attacker_Ulquiorra_AoyiScene1::Small)
      .Event("End", &Attacker_Ulquiorra_AoyiScene1::End);
}

// Keeps the run data for TimeCtrl and OnDestroy, and takes the camera before asking for the hit
// model, so the scene is framed even when there is no model to fill.
void Attacker_Ulquiorra_AoyiScene1::Start() {
  if (GameCtrl* game = GameCtrl::I()) runData = game->runData.get();
  UpdateCamera();
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  HitVODef get = Hit("get", 500, 3, 0, 0.3f, 0, 10);
  get.breakArmor = 4;
  m->DefineHitVO(get);
  // The listener holds a Ref and tests it, rather than counting on `this` being alive when the
  // blow lands.
  Ref<Attacker_Ulquiorra_AoyiScene1> self(this);
  m->AddHitFightersAction(
      "get",
      [self](FighterMain* f) {
        if (!self || !self->Attacker_Data) return;
        const float d = static_cast<float>(self->Attacker_Data->direct());
        Object* body = f->gameObject();
        // Tilted over, spun down into the tilt, and held floating for the scene.
        const float tilt = body->localRotation + d * 80;
        // The tilt has to be worked out before this line overwrites the rotation. With d = 1 and a
        // body at 0, the body jumps to 800 and turns back to 80: 720 degrees, two full turns.
        body->localRotation = d * 800;
        Tween::Rotate(body, tilt, 2);
        // The grip is set for 12 s; End cuts it short when the clip calls it.
        f->SetGrab(12, 0, 10, 1.25f, true);
        Ref<FighterMain> held(f);
        // Takes the lean off by subtraction, which keeps the rotation the body had before it. d is
        // captured by value, so a later change of this object's facing cannot turn the body the
        // wrong way.
        f->endGrabAction.push_back([held, d] {
          if (held) held->gameObject()->localRotation -= d * 80;
        });
      },
      false, false);
  roster::DefinePull(*m, "A", [](AttractVODef& d) {
    d.attackLevel = 3;
    d.hitZRange = 1.6f;
    d.speedX = d.speedY = d.speedZ = 0;
    d.breakArmor = 4;
    d.isSweep = false;
    d.isJustHitHurting = true;
    d.isJustAttractInAir = false;
  });
  m->DefineHitVO(Hit("k1", 500, 3, 0, 0.3f, 0, 10, true));
  m->DefineHitVO(Hit("k2", 900, 3, 0, 0.3f, 0, 10, true));
  m->DefineHitVO(Hit("k3", 200, 3, 5, 0.1f, 0, 10, true));
  m->EnableAllBoxCollider(false);
}

void Attacker_Ulquiorra_AoyiScene1::OnDestroy() {
  // Gone before its clip gave back what it took: the music and the fighters it stood still come back here, and
  // the round clock too while the match is still fought (a round that ended meanwhile keeps its clock stopped).
  if (stoppedClock_ && runData && MatchFighting()) runData->isRenderTime = true;
  // The flag decides, not the current volume: music this object did not dim is left alone.
  if (dimmedMusic_)
    if (SoundCtrl* sound = SoundCtrl::I()) sound->ResetVolume();
  // Unlike the clock, the fighters are released whether or not the match is still fought.
  ResumePaused();
  stoppedClock_ = dimmedMusic_ = false;
  paused_.clear();
  CameraCtrl* camera = CameraCtrl::I();
  // The focus is reset only while the camera still looks at this object's own target. If something
  // else has taken the camera since, a reset would pull it away from there.
  if (followed_ && camera && cameraTra && camera->currentfocusTarget.get() == cameraTra.get())
    camera->SetDefaultFocus();
  FighterAttackerDisplay::OnDestroy();
}

// Runs from Start and again as a clip event. Without a cameraTra the follow settings still apply,
// but followed_ is not set, so OnDestroy has no focus to give back.
void Attacker_Ulquiorra_AoyiScene1::UpdateCamera() {
  CameraCtrl* camera = CameraCtrl::I();
  if (!camera) return;
  if (cameraTra) {
    camera->SetFocusTarget(cameraTra.get(), false);
    followed_ = true;
  }
  camera->isAllowFollowYPos = true;
  camera->isAllowIgnoreBottomX = true;
  camera->transitionSpeed = -1;
}

// Zero stops the round clock and any other number runs it. stoppedClock_ follows the last call, so
// OnDestroy restarts the clock only if the clip left it stopped.
void Attacker_Ulquiorra_AoyiScene1::TimeCtrl(int on) {
  if (!runData) return;
  runData->isRenderTime = on != 0;
  stoppedClock_ = on == 0;
}

void Attacker_Ulquiorra_AoyiScene1::DimMusic(float rate) {
  SoundCtrl* sound = SoundCtrl::I();
  if (!sound) return;
  // Ends the dimming, and does nothing if this object has not dimmed the music.
  if (rate >= 1) {
    if (dimmedMusic_) sound->ResetVolume();
    dimmedMusic_ = false;
    return;
  }
  // A second dimming starts from the restored volume: 0.5 followed by 0.2 resets between the two.
  if (dimmedMusic_) sound->ResetVolume();
  sound->SetVolume(rate);
  dimmedMusic_ = true;
}

// Read afresh from the "get" box at each call, so it follows what the box has struck so far. The
// result is empty when the model or the box is missing, and fighters that have gone are dropped.
// The pointers are plain ones, to be used at once and not stored.
std::vector<FighterMain*> Attacker_Ulquiorra_AoyiScene1::Caught() const {
  HitModel* m = roster::AttackerHits(*this);
  FighterAttackBoxVO* box = m ? m->GetBoxVO("get") : nullptr;
  std::vector<FighterMain*> out;
  if (box)
    for (const Ref<FighterMain>& f : box->hitFighters())
      if (f) out.push_back(f.get());
  return out;
}

void Attacker_Ulquiorra_AoyiScene1::PauseFighters(int on) {
  if (!on) {
    ResumePaused();
    return;
  }
  GameCtrl* game = GameCtrl::I();
  if (!game) return;
  FighterMain* owner = Attacker_Data ? Attacker_Data->Owner.get() : nullptr;
  const std::vector<FighterMain*> caught = Caught();
  // Walks a copy, so a change to the game's list during Pause cannot break the loop.
  auto list = game->FighterList;
  for (const Ref<BaseFighter>& ref : list) {
    BaseFighter* f = ref.get();
    // Fighters already standing still are passed over. If they were recorded here, ResumePaused
    // would wake someone whom another pause holds.
    if (!f || f == owner || f == Attacker_Data.get() || f->isPauseFighter) continue;
    if (std::find(caught.begin(), caught.end(), f) != caught.end()) continue;
    f->Pause(false, true);
    // Recorded only when the flag shows that the pause took hold.
    if (f->isPauseFighter) paused_.emplace_back(f);
  }
}

// A second call finds the list empty and does nothing, which lets both the clip and OnDestroy come
// here.
void Attacker_Ulquiorra_AoyiScene1::ResumePaused() {
  for (const Ref<BaseFighter>& f : paused_)
    if (f) f->Resume();
  paused_.clear();
}

// Shrinks the caught fighters to a quarter of full scale. The way back hangs on the end of the
// grip, beside the step that undoes the tilt, so it needs no clip event of its own.
void Attacker_Ulquiorra_AoyiScene1::Small() {
  for (FighterMain* f : Caught()) {
    Tween::Scale(f->gameObject(), glm::vec3(0.25f), 0.1f);
    Ref<FighterMain> held(f);
    f->endGrabAction.push_back([held] {
      if (held) held->gameObject()->localScale = glm::vec3(1);
    });
  }
}

// Caught returns a separate vector, so the loop holds even if ending a grip changes the box's own
// list.
void Attacker_Ulquiorra_AoyiScene1::End() {
  for (FighterMain* f : Caught()) f->EndGrab();
}

// ---- The missed ultimate's staging ----

void Attacker_UlqNoHitAy::Register(Type<Attacker_UlqNoHitAy>& type) {
  type.Field("cameraPos", &Attacker_UlqNoHitAy::cameraPos)
      .Event("InitCamera", &Attacker_UlqNoHitAy::InitCamera)
      .Event("SetCamera", &Attacker_UlqNoHitAy::SetCamera)
      .Event("BlurEffect", &Attacker_UlqNoHitAy::BlurEffect)
      .Event("ControlMove", &Attacker_UlqNoHitAy::ControlMove);
}

void Attacker_UlqNoHitAy::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  HitVODef k1 = Hit("k1", 210, 3, 5, 0.1f, 0, 8, true);
  // Reaches 4.2 in depth, where the cero blasts below reach 1.6 or 2.
  k1.hitZRange = 4.2f;
  k1.hurtTime = 0.55f;
  m->DefineHitVO(k1);
  HitVODef k2 = Hit("k2", 650, 3, 12, 0.3f, 0, 24, true);
  k2.hitZRange = 4.2f;
  k2.hurtTime = 0.55f;
  m->DefineHitVO(k2);
  m->EnableAllBoxCollider(false);
}

void Attacker_UlqNoHitAy::OnDestroy() {
  CameraCtrl* camera = CameraCtrl::I();
  // Resets the focus only if InitCamera took it and nothing else has claimed it since.
  if (followed_ && camera && cameraPos && camera->currentfocusTarget.get() == cameraPos.get())
    camera->SetDefaultFocus();
  FighterAttackerDisplay::OnDestroy();
}

// Start leaves the camera alone in this object, so nothing is framed until the clip calls this.
void Attacker_UlqNoHitAy::InitCamera() {
  CameraCtrl* camera = CameraCtrl::I();
  if (!camera) return;
  camera->transitionSpeed = -1;
  if (cameraPos) {
    camera->SetFocusTarget(cameraPos.get(), false);
    followed_ = true;
  }
  camera->isAllowFollowYPos = true;
  camera->isAllowIgnoreBottomX = true;
  camera->ZoomCamera(0, 8, 5);
}

// Turns off the two follow settings that InitCamera turned on; the focus itself is left as it is.
void Attacker_UlqNoHitAy::SetCamera() {
  if (CameraCtrl* camera = CameraCtrl::I()) {
    camera->isAllowFollowYPos = false;
    camera->isAllowIgnoreBottomX = false;
  }
}

void Attacker_UlqNoHitAy::BlurEffect() {
  if (EffectCtrl* effects = EffectCtrl::I()) effects->SetScreenBlur(0.5f, 0.1f);
}

void Attacker_UlqNoHitAy::ControlMove() {
  FighterAttacker* body = Attacker_Data.get();
  FighterMain* owner = body ? body->Owner.get() : nullptr;
  const FighterControl* control = owner ? owner->GetFighterControl() : nullptr;
  // A control can be reached only through body and its owner, so past this line body is not null
  // either.
  if (!control) return;
  // One call is one step of 10 along x, so steering lasts as long as the clip keeps calling. The
  // sign comes from the input and not from the facing, and right wins if both read true.
  if (control->IsRight()) {
    body->MoveOnce(10, 0, 0, false);
  } else if (control->IsLeft()) {
    body->MoveOnce(-10, 0, 0, false);
  }
}

// ---- The finishing thrust ----

void Attacker_Finishing::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  HitVODef k1 = Hit("k1", 1000, 1, 26, 0.3f, 22, 16, true);
  // The throw is as strong along x in the air as on the ground, 22, but goes higher: 18 against
  // 16.
  k1.hitAirX = 22;
  k1.hitAirY = 18;
  k1.hurtTime = 0.55f;
  k1.getQiGroup = "skill2";
  k1.stopFrame = 0.3f;
  k1.breakArmor = 4;
  m->DefineHitVO(k1);
  HitVODef k2 = Hit("k2", 200, 1, 1, 0.3f, 6, 0);
  k2.hitAirY = 12;
  k2.hurtTime = 0.55f;
  m->DefineHitVO(k2);
  m->EnableAllBoxCollider(false);
}

// ---- The cero blasts ----

// clang-format off
//                                                  probe: lvl brk depth hurt sweep eff  blast: pow   lvl brk  y   depth stop   sweep  armed by target
Attacker_UlquiorraKXudan::Attacker_UlquiorraKXudan()   : CeroBlast({2, -1, 1.6f, 1,   false, 1,  1200, 2, -1, 23, 1.6f, .25f, false, true}) {}
// The numbers match Row's fields by position, and breakArmor comes before y. This row gives a
// blast of power 1400, level 1, breakArmor 3, y 25 and depth 2, against a depth of 1.6 for the
// other three kinds.
Attacker_UlquiorraKXudan1::Attacker_UlquiorraKXudan1() : CeroBlast({1, 2,  2,    .1f, true,  0,  1400, 1, 3,  25, 2,    0,    true,  false}) {}
Attacker_UlquiorraXudan::Attacker_UlquiorraXudan()     : CeroBlast({1, 2,  1.6f, .1f, false, 0,  1200, 1, 2,  25, 1.6f, 0,    false, false}) {}
Attacker_UlquiorraXudan1::Attacker_UlquiorraXudan1()   : CeroBlast({1, 3,  1.6f, .1f, true,  0,  1400, 1, 3,  25, 1.6f, 0,    true,  false}) {}
// clang-format on

void CeroBlast::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  const Row& r = row_;
  // Power 0 and no knock-back: the touch is there to set off the burst.
  HitVODef probe = Hit("k1", 0, r.probeLevel, r.probeEffect, 0.3f, 0, 0, r.probeSweep);
  probe.hitZRange = r.probeDepth;
  probe.hurtTime = r.probeHurt;
  probe.breakArmor = r.probeBreak;
  if (!r.armedByTarget) probe = Zoomed(probe, 0, 0);
  HitVO* k1 = m->DefineHitVO(probe);
  HitVODef blast = Zoomed(Hit("k2", r.power, r.level, 12, 0.3f, 0, r.y, r.sweep), 0.1f, 0.1f);
  blast.hitDamTimeY = 1.5f;
  blast.hitZRange = r.depth;
  blast.getQiGroup = "skill1";
  blast.stopFrame = r.stop;
  blast.breakArmor = r.breakArmor;
  m->DefineHitVO(blast);
  m->EnableAllBoxCollider(false);
  // Of the four rows, only that of Attacker_UlquiorraKXudan sets this. It returns before the
  // listener below is added, so a touch has one way into the burst and not two.
  if (r.armedByTarget) {
    if (FighterAttackerMainCtrler* ctrl = Main_Ctrler()) ctrl->SetHitTarget("k1", kBurst);
    return;
  }
  Ref<CeroBlast> self(this);
  // For Attacker_UlquiorraXudan, k1 strikes for 0, the listener plays "baozha" from its start, and
  // k2 deals its 1200 there.
  if (k1)
    k1->AddHitEvent(
        [self] {
          if (self && self->Attacker_Data) self->Attacker_Data->GoToAndPlay(kBurst, 0, true);
        },
        true, false);
}

// ---- Skill 1's close cero ----

void Attacker_UlquiorraXuShan::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  HitVODef zh11 = Hit("zh11", 140, 1, 1, 0.1f, 12, 4, true);
  zh11.hitAirX = 12;
  zh11.hitAirY = 3;
  zh11.hurtTime = 0.55f;
  zh11.screenShakeY = 0.2f;
  zh11.breakArmor = 2;
  m->DefineHitVO(zh11);
  HitVODef zh12 = Hit("zh12", 500, 1, 10, 0.3f, 20, 20, true);
  zh12.hitAirX = 20;
  zh12.hitAirY = 20;
  zh12.hurtTime = 0.55f;
  // Four times the small blow's shake up and down, 0.8 against 0.2, and sideways as well.
  zh12.screenShakeY = 0.8f;
  zh12.screenShakeX = 0.8f;
  zh12.stopFrame = 0.25f;
  zh12.breakArmor = 2;
  m->DefineHitVO(zh12);
  m->EnableAllBoxCollider(false);
}

}  // namespace rift
