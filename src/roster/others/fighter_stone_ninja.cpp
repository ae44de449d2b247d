#include "roster/others/fighter_stone_ninja.h"

#include "fighter/hits/hit_model.h"
#include "roster/common/roster_hits.h"

namespace rift {

RIFT_REGISTER(Fighter_Knife_StoneNinja, FighterDisplay);

void Fighter_Knife_StoneNinja::Register(Type<Fighter_Knife_StoneNinja>&) {}

void Fighter_Knife_StoneNinja::Start() {
  if (!Main_Data) return;
  DefineRecords();
  // Every box waits for the clip that opens it.
  hits().EnableAllBoxCollider(false);
}

void Fighter_Knife_StoneNinja::DefineRecords() {
  using roster::DefineHit;
  HitModel& m = hits();

  // The slash that opens his chain, and the knife thrown low along the floor, which finds a foe lying there.
  DefineHit(m, "k1", 150, 1, 20, [](HitVODef& r) { r.hitX = 12, r.hitAirY = 6, r.hurtTime = 0.5f, r.isSweep = false; });
  DefineHit(m, "zhao1", 150, 1, 20, [](HitVODef& r) { r.hitX = 8, r.hitAirY = 6; });

  // ---- the rest of his chain: the backhand, the knee, the overhead chop that staggers the foe and the rising
  // palm that throws him up in a burst of chips ----
  DefineHit(m, "k2", 180, 1, 20, [](HitVODef& r) { r.hitX = 8, r.hitAirY = 8, r.hurtTime = 0.5f, r.isSweep = false; });
  DefineHit(m, "k3", 200, 1, 2, [](HitVODef& r) { r.hitX = 6, r.hitAirY = 12, r.hurtTime = 0.55f, r.isSweep = false; });
  DefineHit(m, "k4", 260, 1, 20, [](HitVODef& r) {
    r.hitX = 6, r.hitAirY = 10, r.hurtTime = 0.7f, r.screenShakeX = 0.3f, r.screenShakeY = 0.3f, r.isSweep = false;
  });
  DefineHit(m, "k5", 240, 1, 5, [](HitVODef& r) { r.hitX = 6, r.hitY = 18, r.hurtTime = 0.6f, r.isSweep = false; });

  // ---- skill 2: a row of stone spikes bursting out of the floor, one after another, and the last tall one that
  // throws the foe up ----
  DefineHit(m, "zhao2", 160, 2, 5, [](HitVODef& r) { r.ignoreHitTime = 0.07f, r.hitX = 4, r.hitAirY = 8; });
  DefineHit(m, "zhao21", 450, 2, 5,
            [](HitVODef& r) { r.hitX = 6, r.hitY = 22, r.screenShakeX = 0.4f, r.screenShakeY = 0.4f; });

  // ---- the special move: a wall of rock heaved up before him that throws the foe away, and the wall shattered
  // into him ----
  DefineHit(m, "bs1", 350, 3, 5, [](HitVODef& r) { r.hitX = 4, r.hitY = 18, r.hurtTime = 0.8f; });
  DefineHit(m, "bs2", 600, 3, 5, [](HitVODef& r) {
    r.hitX = 22, r.hitY = 10, r.screenShakeX = 0.5f, r.screenShakeY = 0.5f, r.screenZoomScale = 0.05f;
  });

  // ---- the ultimate: boulders falling on the foe, and the great one that buries him ----
  DefineHit(m, "aoyi1", 180, 3, 5,
            [](HitVODef& r) { r.ignoreHitTime = 0.18f, r.hitX = 2, r.hitY = -6, r.hurtTime = 0.7f; });
  DefineHit(m, "aoyi2", 1200, 3, 5, [](HitVODef& r) {
    r.hitX = 14, r.hitY = 20, r.screenShakeX = 0.8f, r.screenShakeY = 0.8f, r.screenZoomScale = 0.08f,
    r.screenZoomTime = 0.2f;
  });
}

}  // namespace rift
