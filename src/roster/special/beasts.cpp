/*
 * Gives each beast its running speed and hit records when it starts, and the bear extra armour as
 * well. Light and Launch hold the numbers the two have in common, while the opening blow "k1" is
 * tuned separately for each. Every Start ends by closing all box colliders, so defining a record
 * does not yet make it strike.
 */
#include "roster/special/beasts.h"

#include "fighter/fighter_main.h"
#include "fighter/hits/hit_model.h"
#include "roster/common/roster_hits.h"

namespace rift {

RIFT_REGISTER(Fighter_Wolf, FighterDisplay);
RIFT_REGISTER(Fighter_Bear, FighterDisplay);

using roster::DefineHit;
using roster::DefinePush;

namespace {

// A light blow: knocked back `x`, lifted `airY` in the air, a short stagger.
void Light(HitModel& m, const char* id, int power, float x, float airY) {
  // Sets the lift for a foe in the air but leaves hitY at the record's default, unlike Launch,
  // which sets hitY to 20.
  DefineHit(m, id, power, 1, 1,
            [x, airY](HitVODef& r) { r.hitX = x, r.hitAirY = airY, r.hurtTime = 0.55f, r.isSweep = false; });
}

// The blow that throws the foe up off his feet.
void Launch(HitModel& m, const char* id, int power) {
  DefineHit(m, id, power, 1, 1, [](HitVODef& r) { r.hitX = 6, r.hitY = 20, r.hurtTime = 0.55f, r.isSweep = false; });
}

}  // namespace

void Fighter_Wolf::Start() {
  // Without its fighter the beast gets neither speed nor records.
  if (!Main_Data) return;
  Main_Data->SetSpeed(kSpeed);
  HitModel& m = hits();
  DefineHit(m, "k1", 350, 1, 20,
            [](HitVODef& r) { r.hitX = 15, r.hitAirY = 8, r.hurtTime = 0.35f, r.isSweep = false; });
  DefinePush(m, "kR", [](RepelVODef& r) { r.speedX = 0.25f, r.isJustHitHurting = false; });
  Light(m, "k3", 200, 6, 12);
  Launch(m, "k4", 250);
  m.EnableAllBoxCollider(false);
}

void Fighter_Bear::Start() {
  if (!Main_Data) return;
  Main_Data->SetSpeed(kSpeed);
  Main_Data->AddArmor(kExtraArmor);
  HitModel& m = hits();
  DefineHit(m, "k1", 450, 1, 10, [](HitVODef& r) {
    r.hitX = 15, r.hitY = 10, r.hitDamTimeX = 1, r.hurtTime = 0.55f, r.screenShakeXY = 0.1f, r.screenZoomScale = 0.2f,
    r.isSweep = false, r.pauseTime = 0.2f;
  });
  Light(m, "k2", 200, 6, 12);
  Light(m, "k3", 200, 6, 12);
  Launch(m, "k4", 250);
  m.EnableAllBoxCollider(false);
}

}  // namespace rift
