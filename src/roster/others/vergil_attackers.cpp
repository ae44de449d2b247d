/*
 * Sets up the hit records of these attack objects and plays the colour fringes their clips ask
 * for. In each Start the records are defined first and all box colliders are switched off
 * afterwards, so the object begins harmless. Scripts with a single record share OneRecord, while
 * the dimension slashes share one Start that asks a virtual method for the knock-up. The events
 * bound in Register lead to Fringes, which passes its two times to the global volume.
 */
#include "roster/others/vergil_attackers.h"

#include <functional>

#include "fighter/attacker/fighter_attacker.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "match/effects/global_volume.h"
#include "roster/common/roster_hits.h"

namespace rift {

RIFT_REGISTER(Attacker_VergilSkill1Cyz, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Vergilcyzair, Attacker_VergilSkill1Cyz);
RIFT_REGISTER(Attacker_VgilSubskill1Dgb, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_VergilJianqi, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Vergilhyj, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_VergilBsdg, FighterAttackerDisplay);

namespace {

// Does nothing when there is no global volume, so a clip event may fire without one.
void Fringes(float display, float fade) {
  if (GlobalVolume* volume = GlobalVolume::I()) volume->SetChromaticAberration(display, fade);
}

// An object of one record, left for its clip to open.
void OneRecord(const FighterAttackerDisplay& script, const char* id, int power, int level, int effect,
               const std::function<void(HitVODef&)>& tune) {
  // An object without a hit model is left with no record at all, and tune is then not called.
  HitModel* m = roster::AttackerHits(script);
  if (!m) return;
  roster::DefineHit(*m, id, power, level, effect, tune);
  m->EnableAllBoxCollider(false);
}

}  // namespace

// ---- The dimension slashes ----

void Attacker_VergilSkill1Cyz::Register(Type<Attacker_VergilSkill1Cyz>& type) {
  type.Event("Effect", &Attacker_VergilSkill1Cyz::Effect);
}

// Binds nothing itself: this twin takes Start and Effect from its base and changes only the value
// of CutHitY.
void Attacker_Vergilcyzair::Register(Type<Attacker_Vergilcyzair>&) {}

void Attacker_VergilSkill1Cyz::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  // The virtual call picks the knock-up, 7 for the ground slash and 16 for the air one. It is read
  // once here and copied into the record's lambda, so a later change of CutHitY's result would not
  // reach the record.
  const float hitY = CutHitY();
  roster::DefineHit(*m, "k1", 60, 1, 24,
                    [hitY](HitVODef& r) { r.ignoreHitTime = 0.075f, r.hitY = hitY, r.hurtTime = 0.55f; });
  // Power, stagger and air lift are all 0 because this record serves to find the foe; the damage
  // comes from "k1".
  HitVO* jc = roster::DefineHit(*m, "jc", 0, 2, 0, [](HitVODef& r) { r.hitAirY = 0, r.hurtTime = 0; });
  if (jc) {
    // The listener keeps a Ref to the attacker and tests it on every touch, since it may run long
    // after Start has returned.
    Ref<FighterAttacker> self(Attacker_Data.get());
    // Every touch of the locator, effective or not, puts the slash on the foe's leader at once.
    jc->AddHitEvent(
        [self] {
          if (self) self->MoveToTarget(self->GetTargetMain(), 0.0f, 0.0f, 0.0f, false, 0);
        },
        false, false);
  }
  m->EnableAllBoxCollider(false);
}

void Attacker_VergilSkill1Cyz::Effect() { Fringes(0.07f, 0.05f); }

// ---- The others ----

void Attacker_VgilSubskill1Dgb::Register(Type<Attacker_VgilSubskill1Dgb>&) {}

void Attacker_VgilSubskill1Dgb::Start() {
  OneRecord(*this, "k1", 150, 1, 20, [](HitVODef& r) {
    r.ignoreHitTime = 0.2f, r.hitX = 6, r.hitAirY = 6, r.hurtTime = 0.55f, r.isSweep = false;
  });
}

void Attacker_VergilJianqi::Register(Type<Attacker_VergilJianqi>&) {}

void Attacker_VergilJianqi::Start() {
  OneRecord(*this, "k1", 800, 2, 0,
            [](HitVODef& r) { r.hitX = 10, r.hitY = 15, r.screenZoomScale = 0.1f, r.pauseTime = 0.1f; });
}

void Attacker_Vergilhyj::Register(Type<Attacker_Vergilhyj>&) {}

void Attacker_Vergilhyj::Start() {
  OneRecord(*this, "k1", 100, 1, 20,
            [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.hitAirY = 8, r.hurtTime = 1.5f, r.stopFrame = 0.05f; });
}

void Attacker_VergilBsdg::Register(Type<Attacker_VergilBsdg>& type) {
  type.Event("RGBOffset", &Attacker_VergilBsdg::RGBOffset);
}

void Attacker_VergilBsdg::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  roster::DefineHit(*m, "bs1", 2000, 3, 0, [](HitVODef& r) {
    r.hitDamTimeY = 1.5f, r.hitAirY = 4, r.hurtTime = 2.55f, r.screenShakeXY = 0.1f, r.screenZoomScale = 0.1f;
    r.stopFrame = 0.8f;
  });
  // The negative hitX drives the foe the opposite way along x from the positive values in the
  // other records here.
  roster::DefineHit(*m, "bs2", 250, 3, 0, [](HitVODef& r) {
    r.hitX = -10, r.hitY = 28, r.hitAirY = 18, r.hurtTime = 0.55f, r.pauseTime = 0.08f, r.stopFrame = 0.05f;
  });
  m->EnableAllBoxCollider(false);
}

void Attacker_VergilBsdg::RGBOffset() { Fringes(0.2f, 0.2f); }

}  // namespace rift
