/*
 * Sets up six navy fighters, mostly through tables of hit records. Each Start stops if there is no
 * fighter yet; otherwise it sets the speed, defines the records on the hit model and closes the
 * boxes, which the clips open later. Clip events come back through the handlers named in Register,
 * which raise armour, steer, or jump to a follow-up. The boss form runs the giant's Start and then
 * lays its own armour, hit points and power on top.
 */
#include "roster/enemies/navy_enemies.h"

#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "match/team_vo.h"
#include "roster/common/roster_hits.h"

namespace rift {

RIFT_REGISTER(Fighter_Navy_Minion, FighterDisplay);
RIFT_REGISTER(Fighter_Navy_Minion1, FighterDisplay);
RIFT_REGISTER(Fighter_Navy_MinionAxe, FighterDisplay);
RIFT_REGISTER(Fighter_Navy_FatMan, FighterDisplay);
RIFT_REGISTER(Fighter_Navy_Giant, FighterDisplay);
RIFT_REGISTER(Fighter_Navy_Giant_Boss, Fighter_Navy_Giant);

using roster::DefineHit;
using roster::DefinePush;

namespace {

// Every box waits for the clip that opens it.
void CloseBoxes(FighterDisplay& script) { script.hits().EnableAllBoxCollider(false); }

}  // namespace

void Fighter_Navy_Minion::Start() {
  if (!Main_Data) return;
  Main_Data->SetSpeed(kSpeed);
  HitModel& m = hits();
  // A standing foe is pushed 8 along and not lifted, as hitY stays 0; one in the air also takes 8
  // upward, because only hitAirY is given.
  DefineHit(m, "k1", 200, 1, 20, [](HitVODef& r) { r.hitX = 8, r.hitAirY = 8, r.hurtTime = 0.55f, r.isSweep = false; });
  DefineHit(m, "zh1", 650, 2, 20, [](HitVODef& r) { r.hitX = 10, r.hitY = 15, r.isSweep = false; });
  // Moves foes at half the pusher's speed, and with isJustHitHurting off it is not limited to
  // those already hurting.
  DefinePush(m, "zh1R", [](RepelVODef& r) { r.speedX = 0.5f, r.isJustHitHurting = false; });
  CloseBoxes(*this);
}

void Fighter_Navy_Minion1::Start() {
  if (!Main_Data) return;
  Main_Data->SetSpeed(kSpeed);
  HitModel& m = hits();
  DefineHit(m, "k1", 200, 1, 2,
            [](HitVODef& r) { r.hitX = 15, r.hitAirY = 10, r.hurtTime = 0.55f, r.isSweep = false; });
  // The rehit time drops from the usual 0.3 to 0.2, and as in k1 only an airborne foe is lifted.
  DefineHit(m, "zh1", 200, 2, 2, [](HitVODef& r) {
    r.ignoreHitTime = 0.2f, r.hitX = 10, r.hitAirY = 12, r.hurtTime = 0.55f, r.isSweep = false;
  });
  CloseBoxes(*this);
}

void Fighter_Navy_MinionAxe::Register(Type<Fighter_Navy_MinionAxe>& type) {
  type.Event("Zh1Move", &Fighter_Navy_MinionAxe::Zh1Move);
}

void Fighter_Navy_MinionAxe::Start() {
  if (!Main_Data) return;
  Main_Data->SetSpeed(kSpeed);
  HitModel& m = hits();
  DefineHit(m, "k1", 150, 1, 1, [](HitVODef& r) {
    r.hitX = 10, r.hitDamTimeY = 1.25f, r.hitAirY = 10, r.hurtTime = 0.55f, r.isSweep = false;
  });
  // This row and zh1 leave isSweep alone, so both stay sweeps as UsualHit made them, unlike k1
  // above.
  DefineHit(m, "k2", 200, 1, 20, [](HitVODef& r) { r.hitX = 8, r.hitY = 15, r.hurtTime = 0.55f; });
  DefineHit(m, "zh1", 650, 2, 20, [](HitVODef& r) { r.hitX = 10, r.hitY = 20, r.hitDamTimeY = 1.25f; });
  DefinePush(m, "zh1R", [](RepelVODef& r) { r.speedX = 0.5f, r.speedY = 0.1f, r.isJustHitHurting = false; });
  CloseBoxes(*this);
}

void Fighter_Navy_MinionAxe::Zh1Move() {
  if (FighterMain* f = Main_Data.get()) f->ControledMove(0, kSteerZ);
}

void Fighter_Navy_FatMan::Register(Type<Fighter_Navy_FatMan>& type) {
  type.Event("Armor", &Fighter_Navy_FatMan::Armor);
}

void Fighter_Navy_FatMan::Start() {
  if (!Main_Data) return;
  Main_Data->SetSpeed(kSpeed);
  DefineHit(hits(), "k1", 300, 1, 10, [](HitVODef& r) {
    r.hitX = 15, r.hitY = 20, r.hitDamTimeX = 1, r.screenShakeXY = 0.1f, r.isSweep = false, r.pauseTime = 0.1f;
  });
  CloseBoxes(*this);
}

void Fighter_Navy_FatMan::Armor() {
  if (FighterMain* f = Main_Data.get()) f->SetBaseArmor(kStrikeArmor);
}

void Fighter_Navy_Giant::Register(Type<Fighter_Navy_Giant>& type) {
  // Armor is virtual, so this one binding also reaches the boss's override when the script is a
  // boss.
  type.Event("Armor", &Fighter_Navy_Giant::Armor).Event("Zh1Hit", &Fighter_Navy_Giant::Zh1Hit);
}

void Fighter_Navy_Giant::Start() {
  if (!Main_Data) return;
  Main_Data->SetSpeed(kSpeed);
  Main_Data->AddArmor(kExtraArmor);
  HitModel& m = hits();
  // Without a `tune` this is the plain usual push: full pusher's speed and hurting foes only. zh1R
  // below halves the speed and drops that limit.
  DefinePush(m, "kR");
  DefineHit(m, "k1", 150, 1, 10, [](HitVODef& r) {
    r.hitX = 10, r.hitAirY = 12, r.hurtTime = 0.55f, r.screenShakeXY = 0.1f, r.isSweep = false;
  });
  DefineHit(m, "k2", 50, 1, 1, [](HitVODef& r) { r.ignoreHitTime = 0.15f, r.hitX = 10, r.hitY = 4; });
  DefineHit(m, "k20", 200, 1, 1,
            [](HitVODef& r) { r.hitX = 4, r.hitY = 15, r.hitDamTimeY = 1.5f, r.screenShakeX = 0.03f; });
  DefineHit(m, "k3", 400, 1, 10, [](HitVODef& r) {
    r.hitX = 20, r.hitY = 20, r.screenShakeXY = 0.1f, r.isSweep = false, r.pauseTime = 0.1f;
  });
  DefineHit(m, "zh1", 175, 2, 2, [](HitVODef& r) {
    r.ignoreHitTime = 0.2f, r.hitX = 10, r.hitDamTimeY = 1.25f, r.hitAirY = 8, r.hurtTime = 0.55f;
  });
  DefinePush(m, "zh1R",
             [](RepelVODef& r) { r.attackLevel = 2, r.speedX = 0.5f, r.isSweep = true, r.isJustHitHurting = false; });
  HitVO* zh10 = DefineHit(m, "zh10", 950, 2, 10, [](HitVODef& r) {
    r.hitX = 10, r.hitY = 20, r.screenShakeXY = 0.1f, r.isSweep = false, r.pauseTime = 0.1f;
  });
  // The smash shakes the view on every blow it lands, whoever takes it.
  if (zh10) {
    // The hit model keeps the handler, so it holds a Ref and checks it at each blow instead of
    // capturing a bare `this` that could outlive the giant.
    Ref<Fighter_Navy_Giant> self(this);
    zh10->AddHitEvent(
        [self] {
          if (Fighter_Navy_Giant* giant = self.get(); giant && giant->Fighter_Ctrler)
            if (FighterEffectCtrl* effects = giant->Fighter_Ctrler->Effect_Ctrl.get())
              effects->ScreenZoomLoop(0.1f, 0.05f, 2);
        },
        false, false);
  }
  CloseBoxes(*this);
}

void Fighter_Navy_Giant::Armor() {
  if (FighterMain* f = Main_Data.get()) f->SetBaseArmor(kStrikeArmor);
}

void Fighter_Navy_Giant::Zh1Hit() {
  // When zh1 has touched nobody there is no jump, and the running clip simply goes on.
  if (Main_Data && Fighter_Ctrler && hits().JustHit("zh1", false)) Fighter_Ctrler->GoFrame("招10");
}

void Fighter_Navy_Giant_Boss::Start() {
  // Checked here as well, because the giant's own check only leaves his Start, while the lines
  // after that call use Main_Data again.
  if (!Main_Data) return;
  if (TeamVO* team = Main_Data->team.get()) Main_Data->SetRenderShadow(team->Name, kShadowScale);
  Fighter_Navy_Giant::Start();
  // Comes on top of the 2 that the giant's Start has just added.
  Main_Data->AddArmor(kBossArmor);
  // The maximum goes up first, so that the 30000 hit points set next do not exceed it.
  Main_Data->SetHpMax(kBossHp);
  Main_Data->SetHp(kBossHp);
  // The records keep the giant's figures, such as 950 for zh10; the doubling is held on the
  // fighter.
  Main_Data->SetPowerMultiplier(kBossPower);
}

void Fighter_Navy_Giant_Boss::Armor() {
  if (FighterMain* f = Main_Data.get()) f->SetBaseArmor(kBossStrikeArmor);
}

bool Fighter_Navy_Giant_Boss::OnDeath() {
  // Takes back exactly what the boss's Start added; the giant's own 2 is not touched here. The
  // giant's OnDeath still decides the result.
  if (FighterMain* f = Main_Data.get()) f->RemoveArmor(kBossArmor);
  return Fighter_Navy_Giant::OnDeath();
}

}  // namespace rift
