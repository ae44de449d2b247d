#include "roster/naruto/sound_ninjas.h"

#include "fighter/fighter_main.h"
#include "fighter/hits/hit_model.h"
#include "roster/common/roster_hits.h"

namespace rift {

RIFT_REGISTER(Fighter_SoundNinja, FighterDisplay);
RIFT_REGISTER(Fighter_SoundNinja_Big, FighterDisplay);
RIFT_REGISTER(Fighter_SoundNinja_Remote, FighterDisplay);
RIFT_REGISTER(Attacker_SoundNinja_Remote_Zhuazi, FighterAttackerDisplay);

using roster::DefineHit;

namespace {

// A light blow of the village's chain: knocked back `x`, lifted `airY` in the air, a short stagger.
void Light(HitModel& m, const char* id, int power, float x, float airY) {
  DefineHit(m, id, power, 1, 1,
            [x, airY](HitVODef& r) { r.hitX = x, r.hitAirY = airY, r.hurtTime = 0.55f, r.isSweep = false; });
}

// The blows every ninja of the village ends his chain with: two kicks and a rising blow that throws the foe up.
void VillageChain(HitModel& m) {
  Light(m, "k2", 200, 6, 12);
  Light(m, "k3", 200, 6, 12);
  DefineHit(m, "k4", 250, 1, 1, [](HitVODef& r) { r.hitX = 6, r.hitY = 20, r.hurtTime = 0.55f, r.isSweep = false; });
}

// Sets the walking speed; every box then waits for the clip that opens it.
template <typename Define>
void SetUp(FighterDisplay& script, float speed, Define define) {
  if (!script.Main_Data) return;
  script.Main_Data->SetSpeed(speed);
  define(script.hits());
  script.hits().EnableAllBoxCollider(false);
}

}  // namespace

void Fighter_SoundNinja::Start() {
  SetUp(*this, kSpeed, [](HitModel& m) {
    Light(m, "k1", 250, 6, 10);
    VillageChain(m);
  });
}

void Fighter_SoundNinja_Big::Start() {
  SetUp(*this, kSpeed, [](HitModel& m) {
    DefineHit(m, "k1", 600, 2, 10, [](HitVODef& r) {
      r.hitX = 20, r.hitY = 12, r.hitDamTimeX = 1, r.hurtTime = 0.55f, r.screenShakeXY = 0.1f, r.screenZoomScale = 0.2f,
      r.isSweep = false, r.pauseTime = 0.2f;
    });
    VillageChain(m);
  });
}

void Fighter_SoundNinja_Remote::Start() {
  SetUp(*this, kSpeed, [](HitModel& m) {
    Light(m, "k1", 150, 6, 8);
    VillageChain(m);
  });
}

void Attacker_SoundNinja_Remote_Zhuazi::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  Light(*m, "k1", 150, 6, 8);
  // On the way back the claw throws its catch against its own facing: towards the thrower.
  Light(*m, "k2", 200, -6, 12);
  m->EnableAllBoxCollider(false);
}

}  // namespace rift
