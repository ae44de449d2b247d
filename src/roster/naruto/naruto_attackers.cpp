/*
 * Sets up the hit boxes of the shadow clones and the wind shuriken's explosion, and drives the two
 * clones that act by script. A Start that defines hits first fetches the HitModel through
 * roster::AttackerHits, gives up when there is none, defines its named hits and then shuts every
 * box, so nothing strikes until a box is opened again. The barrage opens its own from a coroutine,
 * while the dropping clone defines no hits and only waits to land. The explosion leaves its hits
 * out of the clones' "skill2" qi label.
 */
#include "roster/naruto/naruto_attackers.h"

#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/hits/hit_model.h"
#include "roster/common/roster_hits.h"

namespace rift {

RIFT_REGISTER(Attacker_Naruto_Fenshen, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Naruto_Fenshen1, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Naruto_FenshenDown, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Naruto_Fenshens, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Naruto_AoyiLxwBoom, FighterAttackerDisplay);

namespace {

// Every clone's blows count towards the owner's shadow-clone qi; its boxes wait for its clip or script.
void JoinCloneQi(HitModel& model) {
  // Call this after the last DefineHit, so that every record is there to be labelled and shut.
  model.AddAllHitVOToQiLabel("skill2");
  model.EnableAllBoxCollider(false);
}

}  // namespace

// ---- Kicking clone ----

void Attacker_Naruto_Fenshen::Register(Type<Attacker_Naruto_Fenshen>& type) {
  type.Event("SetHitTarget", &Attacker_Naruto_Fenshen::SetHitTarget);
}

void Attacker_Naruto_Fenshen::Start() {
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  roster::DefineHit(*model, "k1", 0, 2, 0);
  roster::DefineHit(*model, "k2", 500, 2, 12, [](HitVODef& r) {
    r.hitX = 2, r.hitY = 20, r.hitDamTimeY = 1.25f, r.screenZoomTime = 0.15f, r.screenZoomScale = 0.05f,
    r.pauseTime = 0.1f;
  });
  JoinCloneQi(*model);
}

// The touch is tied to the kick from a clip event, not in Start, so the clip decides from which
// moment a touch of "k1" counts.
void Attacker_Naruto_Fenshen::SetHitTarget() {
  if (FighterAttackerMainCtrler* ctrl = Main_Ctrler()) ctrl->SetHitTarget("k1", "上踢");
}

// ---- Two-hit clone ----

void Attacker_Naruto_Fenshen1::Register(Type<Attacker_Naruto_Fenshen1>&) {}

void Attacker_Naruto_Fenshen1::Start() {
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  roster::DefineHit(*model, "k1", 200, 2, 1,
                    [](HitVODef& r) { r.hitX = 10, r.hitAirY = 10, r.hurtTime = 1.5f, r.isSweep = false; });
  roster::DefineHit(*model, "k2", 300, 2, 1, [](HitVODef& r) {
    r.hitX = 20, r.hitAirY = 10, r.hurtTime = 1.5f, r.screenZoomScale = 0.04f, r.isSweep = false;
  });
  JoinCloneQi(*model);
}

// ---- Dropping clone ----

void Attacker_Naruto_FenshenDown::Register(Type<Attacker_Naruto_FenshenDown>& type) {
  type.Event("End", &Attacker_Naruto_FenshenDown::End);
}

void Attacker_Naruto_FenshenDown::Start() {
  FighterAttacker* clone = Attacker_Data.get();
  if (!clone || !Attacker_Ctrler) return;
  Attacker_Ctrler->AddAttacker(0);
  Ref<Attacker_Naruto_FenshenDown> self(this);
  // The floor callback may outlive the clone, so it holds a Ref and tests it before calling End.
  clone->AddTouchFloorActionEvent([self] {
    if (self) self->End();
  });
}

void Attacker_Naruto_FenshenDown::End() {
  // The landing and the clip may both ask within one frame; the clone goes once.
  if (ended_ || !Attacker_Ctrler) return;
  // Set before the calls below, so that a second request arriving while they run stops at the
  // check above.
  ended_ = true;
  Attacker_Ctrler->AddAttacker(0);
  Attacker_Ctrler->RemoveSelf();
}

// ---- Clone barrage ----

void Attacker_Naruto_Fenshens::Register(Type<Attacker_Naruto_Fenshens>&) {}

void Attacker_Naruto_Fenshens::Start() {
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  roster::DefineHit(*model, "k1", 125, 3, 1,
                    [](HitVODef& r) { r.ignoreHitTime = 0.2f, r.hitX = 10, r.hitAirY = 5, r.isSweep = false; });
  // The same blow as "k1" with hitX turned round, 10 against -10, so the two boxes push opposite
  // ways.
  roster::DefineHit(*model, "k2", 125, 3, 1,
                    [](HitVODef& r) { r.ignoreHitTime = 0.2f, r.hitX = -10, r.hitAirY = 5, r.isSweep = false; });
  roster::DefineHit(*model, "end", 400, 3, 1, [](HitVODef& r) { r.hitY = 25, r.hurtTime = 1.5f, r.isSweep = false; });
  JoinCloneQi(*model);
  if (FighterAttackerMainCtrler* ctrl = Main_Ctrler()) ctrl->MoveToTarget(0.0f, 0.0f, 0.0f, true);
  StartSequence(SetFenShen());
}

// The script of the whole barrage. With four waves of four clones at 0.1 seconds each, the waits
// add up to 0.4 + 1.6 + 0.3 + 0.2 = 2.5 seconds. The controller is tested again after each wait,
// since the object may have lost it in the meantime.
Sequence Attacker_Naruto_Fenshens::SetFenShen() {
  co_await WaitFighterForSecond(0.4f);
  if (!Attacker_Ctrler) co_return;
  Attacker_Ctrler->EnableBoxVO("k1");
  Attacker_Ctrler->EnableBoxVO("k2");
  co_await FenshenHit();
  // The first wave has already run above, so the loop starts at 1 and SetDirect comes only between
  // waves: three times for four waves.
  for (int wave = 1; wave < kWaves; ++wave) {
    if (!Attacker_Ctrler) co_return;
    Attacker_Ctrler->SetDirect();
    co_await FenshenHit();
  }
  co_await WaitFighterForSecond(0.3f);
  if (!Attacker_Ctrler) co_return;
  // The two wave boxes close before "end" opens, so the last blow lands alone.
  Attacker_Ctrler->DisableBoxVO("k1");
  Attacker_Ctrler->DisableBoxVO("k2");
  Attacker_Ctrler->EnableBoxVO("end");
  co_await WaitFighterForSecond(0.2f);
  if (Attacker_Ctrler) Attacker_Ctrler->RemoveSelf();
}

Sequence Attacker_Naruto_Fenshens::FenshenHit() {
  for (int clone = 0; clone < kClonesPerWave; ++clone) {
    // This co_return leaves only the current wave; SetFenShen makes its own test to stop the rest.
    if (!Attacker_Ctrler) co_return;
    Attacker_Ctrler->AddAttacker(clone);
    if (FighterAudioCtrl* audio = Attacker_Ctrler->Audio_Ctrl.get()) audio->PlayVoice(0);
    co_await WaitFighterForSecond(0.1f);
  }
}

// ---- Wind shuriken explosion ----

void Attacker_Naruto_AoyiLxwBoom::Register(Type<Attacker_Naruto_AoyiLxwBoom>&) {}

void Attacker_Naruto_AoyiLxwBoom::Start() {
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  roster::DefineHit(*model, "sk30", 175, 3, 2, [](HitVODef& r) {
    r.ignoreHitTime = 0.12f, r.hitX = 2, r.hitY = 6, r.hitZRange = 3, r.screenShakeY = 0.1f;
  });
  roster::DefineHit(*model, "sk32", 600, 3, 10, [](HitVODef& r) {
    r.ignoreHitTime = 0.6f, r.hitX = 10, r.hitY = 25, r.hitZRange = 3, r.screenShakeY = 0.5f, r.pauseTime = 0.15f;
  });
  model->EnableAllBoxCollider(false);
}

}  // namespace rift
