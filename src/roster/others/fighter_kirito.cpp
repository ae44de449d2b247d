#include "roster/others/fighter_kirito.h"

#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "roster/common/roster_hits.h"

namespace rift {

RIFT_REGISTER(Fighter_Kirito, FighterDisplay);

void Fighter_Kirito::Register(Type<Fighter_Kirito>&) {}

void Fighter_Kirito::Start() {
  if (!Main_Data) return;
  using roster::DefineHit;
  HitModel& m = hits();

  // ---- the chain: quick light cuts that keep the foe in reach, the last one throwing him up ----
  DefineHit(m, "k1", 150, 1, 1, [](HitVODef& r) { r.hitX = 6, r.hitAirY = 8, r.hurtTime = 0.55f, r.isSweep = false; });
  DefineHit(m, "k2", 200, 1, 1, [](HitVODef& r) { r.hitX = 6, r.hitAirY = 12, r.hurtTime = 0.55f, r.isSweep = false; });
  DefineHit(m, "k3", 200, 1, 1, [](HitVODef& r) { r.hitX = 6, r.hitAirY = 12, r.hurtTime = 0.55f, r.isSweep = false; });
  DefineHit(m, "k4", 250, 1, 1, [](HitVODef& r) { r.hitX = 6, r.hitY = 20, r.hurtTime = 0.55f, r.isSweep = false; });

  // ---- skill 1: the glowing lunge runs the foe through and carries him along ----
  DefineHit(m, "zh1", 600, 2, 11, [](HitVODef& r) {
    r.hitX = 16, r.hitAirY = 10, r.hurtTime = 0.6f, r.getQiGroup = "skill1", r.screenZoomScale = 0.05f,
    r.isSweep = false, r.pauseTime = 0.08f;
  });

  // ---- skill 2: the whirl catches a foe standing or down, the rising cross lifts him, the cut from the air
  // drives him into the floor ----
  DefineHit(m, "zh20", 80, 2, 20, [](HitVODef& r) {
    r.ignoreHitTime = 0.1f, r.hitX = 1, r.hitAirY = 6, r.hurtTime = 0.5f, r.getQiGroup = "skill2";
  });
  DefineHit(m, "zh21", 220, 2, 21,
            [](HitVODef& r) { r.hitY = 18, r.hurtTime = 0.6f, r.getQiGroup = "skill2", r.isSweep = false; });
  DefineHit(m, "zh22", 300, 2, 20, [](HitVODef& r) {
    r.hitX = 6, r.hitAirY = -20, r.hurtTime = 0.8f, r.getQiGroup = "skill2", r.screenZoomScale = 0.05f;
  });

  // ---- the special move: four glowing cuts that walk the foe back, and the thrust that throws him off ----
  DefineHit(m, "bs1", 120, 3, 20, [](HitVODef& r) {
    r.ignoreHitTime = 0.08f, r.hitX = 3, r.hitAirY = 6, r.hurtTime = 0.5f, r.isSweep = false;
  });
  DefineHit(m, "bs2", 600, 3, 11, [](HitVODef& r) {
    r.hitX = 18, r.hitY = 8, r.hurtTime = 0.6f, r.screenShakeX = 0.3f, r.screenShakeY = 0.3f, r.screenZoomScale = 0.05f,
    r.isSweep = false;
  });

  // ---- the ultimate: the rush that stops the foe, the flurry held in place by its pull, the last cross ----
  HitVO* ay1 = DefineHit(m, "ay1", 150, 3, 20,
                         [](HitVODef& r) { r.hitX = 2, r.hitAirY = 6, r.hurtTime = 0.8f, r.isSweep = false; });
  // The rush stops where it meets the foe, so the flurry starts with him in front of both swords.
  if (ay1) {
    Ref<Fighter_Kirito> self(this);
    ay1->AddHitEvent(
        [self] {
          if (self && self->Fighter_Ctrler) self->Fighter_Ctrler->StopMove();
        },
        false, false);
  }
  DefineHit(m, "ay2", 60, 3, 20,
            [](HitVODef& r) { r.ignoreHitTime = 0.05f, r.hitAirY = 3, r.hurtTime = 0.6f, r.isSweep = false; });
  roster::DefinePull(m, "ay2", [](AttractVODef& r) { r.attackLevel = 3, r.breakArmor = -1, r.isSweep = false; });
  DefineHit(m, "ay3", 1200, 3, 21, [](HitVODef& r) {
    r.hitX = 14, r.hitY = 20, r.hitDamTimeY = 1.5f, r.hurtTime = 0.55f, r.screenShakeX = 0.5f, r.screenShakeY = 0.5f,
    r.screenZoomScale = 0.08f, r.screenZoomTime = 0.2f, r.stopFrame = 0.15f, r.isSweep = false;
  });

  // Every box waits for the clip that opens it.
  m.EnableAllBoxCollider(false);
}

}  // namespace rift
