/*
 * Sets up a kicker's hit records and lets his clips react to what those records have hit. Start
 * defines the records, prepares two skills and shuts the boxes; from then on the clips drive the
 * fight. Some clip events ask whether a given record has just hit before they move him or jump to
 * another action, and listeners on the heavier kicks add screen effects, grabs or the throw in
 * BlowAway. Record ids and action names are plain strings shared between the definitions, the
 * events and the clips, so they have to be changed together.
 */
#include "roster/others/fighter_sanji.h"

#include <utility>

#include "fighter/attacker/fighter_attacker.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "match/effects/effect_ctrl.h"
#include "roster/common/roster_hits.h"

namespace rift {

RIFT_REGISTER(Fighter_Sanji, FighterDisplay);

void Fighter_Sanji::Register(Type<Fighter_Sanji>& type) {
  type.Event("K5Move", &Fighter_Sanji::K5Move)
      .Event("Skill1Move", &Fighter_Sanji::Skill1Move)
      .Event("Skill3Effect", &Fighter_Sanji::Skill3Effect)
      .Event("Skill3Move", &Fighter_Sanji::Skill3Move)
      .Event("SetSkill3TimeAction", &Fighter_Sanji::SetSkill3TimeAction)
      .Event("Bsjc", &Fighter_Sanji::Bsjc)
      .Event("BsHit", &Fighter_Sanji::BsHit)
      .Event("Skill4Move", &Fighter_Sanji::Skill4Move);
}

void Fighter_Sanji::Start() {
  if (!Main_Data) return;
  DefineRecords();
  if (FighterMainCtrler* ctrl = Main_Ctrler()) {
    // His spinning kicks keep their cooldown running from the first use.
    ctrl->Action.skill1->SetSegmentSkill(true, false);
    // SetSkill3TimeAction later offers this same kHeavyFollow as the follow-up action, so the
    // label and the action must remain one name.
    ctrl->Action.skill3->AddNotUsedQiLabels(kHeavyFollow);
  }
  // Every box waits for the clip that opens it.
  hits().EnableAllBoxCollider(false);
}

void Fighter_Sanji::DefineRecords() {
  using roster::DefineHit;
  using roster::DefinePull;
  using roster::DefinePush;
  HitModel& m = hits();
  // Builds a listener with its figures baked in. The inner lambda copies them, because the
  // parameters are gone by the time a kick lands and calls it.
  auto zoomLoop = [](float duration, float amount, int times) {
    return [=](Fighter_Sanji& sanji) {
      if (FighterEffectCtrl* fx = sanji.FighterEffects()) fx->ScreenZoomLoop(duration, amount, times);
    };
  };

  // ---- the chain: a low kick, a spinning heel, a run of quick kicks, a rising kick, and the leap that lands
  // him on the foe for a kick from above ----
  DefineHit(m, "k1", 150, 1, 1,
            [](HitVODef& r) { r.hitX = 10, r.hitAirY = 12, r.hurtTime = 0.55f, r.isSweep = false; });
  DefineHit(m, "k2", 200, 1, 1, [](HitVODef& r) {
    r.hitX = 15, r.hitAirY = -12, r.hurtTime = 0.5f, r.screenShakeXY = 0.1f, r.screenZoomScale = 0.05f,
    r.isSweep = false, r.pauseTime = 0.15f;
  });
  DefineHit(m, "k3", 50, 1, 1, [](HitVODef& r) {
    r.ignoreHitTime = 0.1f, r.hitX = 5, r.hitAirY = 3, r.hurtTime = 0.55f, r.isSweep = false;
  });
  DefineHit(m, "k30", 50, 1, 1,
            [](HitVODef& r) { r.hitX = 18, r.hitAirY = 10, r.hurtTime = 0.55f, r.isSweep = false; });
  DefineHit(m, "k4", 250, 1, 1, [](HitVODef& r) {
    r.hitX = 5, r.hitY = 15, r.hurtTime = 0.55f, r.screenShakeXY = 0.1f, r.screenZoomScale = 0.05f;
  });
  HitVO* k5 = DefineHit(m, "k5", 250, 1, 1,
                        [](HitVODef& r) { r.hitX = 5, r.hitY = 23, r.hitDamTimeY = 1.25f, r.screenShakeXY = 0.1f; });
  roster::OnHit(*this, k5, false, zoomLoop(0.1f, 0.05f, 2));
  // A probe and not a blow: its power and hurt time are both 0. K5Move asks whether it has hit to
  // decide if he may leap onto the foe.
  DefineHit(m, "k5t", 0, 1, 0, [](HitVODef& r) { r.hurtTime = 0; });

  // ---- skill 1: the steered spin of kicks and its launch; skill 2: the burning leg ----
  DefineHit(m, "zh1", 200, 2, 1,
            [](HitVODef& r) { r.ignoreHitTime = 0.15f, r.hitAirY = 4, r.getQiGroup = "skill1", r.isSweep = false; });
  DefineHit(m, "zh10", 500, 2, 1,
            [](HitVODef& r) { r.hitX = 15, r.hitY = 20, r.getQiGroup = "skill1", r.isSweep = false; });
  // This record is filed under the "skill2" group, together with zh2, zh21 and zh22, although its
  // id begins like those of skill 1.
  HitVO* zh11 = DefineHit(m, "zh11", 950, 2, 10, [](HitVODef& r) {
    r.ignoreHitTime = 0.15f, r.hitX = 17, r.hitY = 25, r.getQiGroup = "skill2", r.isSweep = false, r.pauseTime = 0.3f;
  });
  roster::OnHit(*this, zh11, false, zoomLoop(0.1f, 0.05f, 2));
  DefineHit(m, "zh2", 1650, 2, 10, [](HitVODef& r) {
    r.hitX = 20, r.hitY = 23, r.hitDamTimeY = 1.5f, r.getQiGroup = "skill2", r.screenZoomScale = 0.2f,
    r.isSweep = false, r.pauseTime = 0.1f;
  });
  DefineHit(m, "zh21", 800, 2, 10,
            [](HitVODef& r) { r.hitX = 5, r.hitY = 5, r.getQiGroup = "skill2", r.isSweep = false; });
  DefineHit(m, "zh22", 800, 2, 10, [](HitVODef& r) {
    r.hitX = 15, r.hitY = 25, r.hitDamTimeY = 1.5f, r.getQiGroup = "skill2", r.screenZoomScale = 0.2f;
  });

  // ---- the special move: the sweep that grabs, the kick that carries, the storm and the last kick ----
  DefineHit(m, "bsjc", 0, 3, 0, [](HitVODef& r) { r.hurtTime = 0; });
  DefineHit(m, "bs1", 600, 3, 10,
            [](HitVODef& r) { r.hitX = 20, r.hitAirY = 10, r.screenZoomTime = 0.15f, r.screenZoomScale = 0.1f; });
  // Whoever the sweep caught faces his own opponent again, so the kicks that follow meet him square.
  m.AddHitFightersAction(
      "bs1",
      [](FighterMain* f) {
        // A victim at x 4 whose opponent stands at 10 is turned to 1, and with the opponent at 0
        // to -1. Equal positions count as 1, and a victim without an opponent keeps his facing.
        if (FighterMain* foe = f->GetTargetMain()) f->FaceTo(foe->x() >= f->x() ? 1 : -1);
      },
      true, false);
  DefinePush(m, "bsR",
             [](RepelVODef& r) { r.attackLevel = 3, r.speedX = 0.75f, r.isSweep = true, r.isJustHitHurting = false; });
  DefinePush(m, "bsR1", [](RepelVODef& r) { r.attackLevel = 3, r.speedX = 0, r.speedY = -0.2f; });
  DefineHit(m, "bs2", 300, 3, 1, [](HitVODef& r) { r.ignoreHitTime = 0.12f, r.hitX = 3, r.hitAirY = 3; });
  HitVO* bs2end = DefineHit(m, "bs2end", 500, 3, 10, [](HitVODef& r) {
    r.hitDamTimeX = 2, r.hitDamTimeY = 1.5f, r.hitAirY = 15, r.hurtTime = 2, r.pauseTime = 0.2f;
  });
  // The screen effects play once for the kick, while BlowAway is run for each fighter it has just
  // hit.
  roster::OnHit(*this, bs2end, false, [](Fighter_Sanji& sanji) {
    if (EffectCtrl* screen = EffectCtrl::I()) screen->SetScreenBlur(0.3f, 0.15f);
    if (FighterEffectCtrl* fx = sanji.FighterEffects()) {
      fx->ScreenZoomLoop(0.15f, 0.2f, 3);
      fx->ScreenShake(0.2f, 0.1f, 0.1f);
    }
    // The inner callback keeps a Ref instead of the reference it was given, and tests it before
    // use.
    Ref<Fighter_Sanji> self(&sanji);
    sanji.hits().JustHitFightersAction(
        "bs2end",
        [self](FighterMain* f) {
          if (self) self->BlowAway(f);
        },
        false);
  });

  // ---- the ultimate: the pull and the kick that lifts, the storm of kicks, the one that pins the foe down, the
  // storm on the floor and the last kick ----
  DefineHit(m, "zh410", 400, 3, 2, [](HitVODef& r) {
    r.hitX = 10, r.hitY = 18, r.hitDamTimeY = 1.25f, r.hitZRange = 2, r.screenShakeXY = 0.1f, r.stopFrame = 0.1f;
  });
  DefinePull(m, "zh4A", [](AttractVODef& r) {
    r.attackLevel = 3, r.hitZRange = 2.25f, r.speedX = 1, r.speedY = 1, r.speedZ = 1, r.breakArmor = -1,
    r.isSweep = false;
  });
  DefinePull(m, "zh40A", [](AttractVODef& r) { r.hitZRange = 2.25f, r.isSweep = false, r.isAttactY = false; });
  DefineHit(m, "zh420", 100, 3, 2, [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.hitY = 5, r.hitZRange = 2; });
  // This kick decides how the ultimate goes on: its listener sends the clip to "奥义命中" and then
  // grabs whoever was hit. When it hits no one, the listener causes neither.
  HitVO* zh421 = DefineHit(m, "zh421", 100, 2, 2, [](HitVODef& r) { r.hitY = 5, r.hitZRange = 2, r.breakArmor = 4; });
  roster::OnHit(*this, zh421, true, [](Fighter_Sanji& sanji) {
    sanji.Fighter_Ctrler->GoToAndPlay("奥义命中");
    sanji.hits().JustHitFightersAction("zh421", [](FighterMain* f) { f->SetGrab(1, 2, 0.11f, 1.25f, true); });
  });
  DefineHit(m, "zh422", 150, 3, 2, [](HitVODef& r) { r.ignoreHitTime = 0.15f, r.hitY = 5, r.hitZRange = 2; });
  // The one record here with a negative hitX, so its sideways throw runs opposite to that of the
  // other kicks.
  HitVO* zh423 = DefineHit(m, "zh423", 1600, 3, 10, [](HitVODef& r) {
    r.hitX = -15, r.hitY = 20, r.hitDamTimeX = 1, r.hitDamTimeY = 1.5f, r.hitZRange = 2.5f, r.hurtTime = 2,
    r.pauseTime = 0.2f;
  });
  // Shares its zoom and shake with bs2end but adds neither the blur nor BlowAway, so this last
  // kick throws by its record alone.
  roster::OnHit(*this, zh423, false, [](Fighter_Sanji& sanji) {
    if (FighterEffectCtrl* fx = sanji.FighterEffects()) {
      fx->ScreenZoomLoop(0.15f, 0.2f, 3);
      fx->ScreenShake(0.2f, 0.1f, 0.1f);
    }
  });

  // ---- the pushes and pulls that keep a foe in reach ----
  DefinePush(m, "k31", [](RepelVODef& r) { r.speedX = 0.5f; });
  DefinePush(m, "zh20", [](RepelVODef& r) { r.attackLevel = 2, r.isJustHitHurting = false; });
  DefinePush(m, "bs2xi", [](RepelVODef& r) { r.attackLevel = 3, r.speedX = 0.6f; });
  DefinePull(m, "zh1xi", [](AttractVODef& r) {
    r.hitZRange = 1.75f, r.speedX = 0.4f, r.speedZ = 0.2f, r.breakArmor = -1, r.isSweep = false, r.isAttactY = false;
  });
  DefinePull(m, "zh21xi", [](AttractVODef& r) { r.breakArmor = -1, r.isSweep = false; });
}

// Turns the last kick of the special move into a long flight that ends in an impact at the wall.
// The rival's line is shown before the armour test, so it appears even when his armour keeps him
// from being thrown. Armour equal to kBlowAwayArmour still lets the throw through; one point more
// stops it.
void Fighter_Sanji::BlowAway(FighterMain* f) {
  if (!f || !Fighter_Ctrler || !Main_Data) return;
  FighterData* data = f->GetFighterData();
  if (data && data->id == kRivalId)
    if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->ScreenText(kRivalLine, 1, 0.25f, 0.25f);
  if (f->armor() > kBlowAwayArmour) return;
  glm::vec3 v = f->Velocity();
  // Replaces the sideways speed and keeps the other two parts, so the lift the victim already has
  // is not lost. With direct() at -1 the x speed becomes -kBlowAwaySpeed.
  f->SetVelocity(static_cast<float>(Main_Data->direct()) * kBlowAwaySpeed, v.y, v.z);
  // The wall may be touched much later or not at all, so the action holds Refs to both sides and
  // does nothing if either is gone by then.
  Ref<FighterCtrler> ctrler(Fighter_Ctrler.get());
  Ref<FighterMain> victim(f);
  f->AddTouchWallXHurtAction([ctrler, victim](int side) {
    if (!ctrler || !victim) return;
    // The impact is created through his own controller, not the victim's, but is placed where the
    // victim met the wall and turned by the side that was touched.
    if (FighterAttacker* impact = ctrler->AddAttacker(kWallImpact)) {
      impact->SetPos(victim->x(), victim->y(), victim->z());
      impact->FaceTo(side);
    }
  });
}

// ---- Clip events ----

void Fighter_Sanji::K5Move() {
  FighterMain* sanji = Main_Data.get();
  FighterMain* target = GetTargetMain();
  // Without a hit by k5t he stays where he is and the kick is played on the spot.
  if (!sanji || !target || !hits().JustHit("k5t", true)) return;
  // Takes the target's x and z but keeps his own height, so that he comes down from above. From
  // (2, 3, 0) with the target at (9, 0, 1) he moves to (9, 3, 1).
  sanji->SetPos(target->x(), sanji->y(), target->z());
}

void Fighter_Sanji::Skill1Move() {
  // The second figure follows his speed, so a change to that speed alters this move too: at a
  // speed of 20 the spin is steered with 5. Skill3Move passes the whole speed and Skill4Move half
  // of it.
  if (Main_Data) Main_Data->ControlingMove(12, Main_Data->speed() * 0.25f, 1);
}

void Fighter_Sanji::Skill3Effect() {
  if (EffectCtrl* screen = EffectCtrl::I()) screen->SetScreenBlur(0.2f, 0.1f);
}

void Fighter_Sanji::Skill3Move() {
  if (Main_Data) Main_Data->ControlingMove(5, Main_Data->speed(), 0.1f);
}

void Fighter_Sanji::SetSkill3TimeAction() {
  // Offers the follow-up on skill 3's own slot for kHeavyFollowTime; the clip has to fire this
  // event for the offer to exist.
  if (FighterMainCtrler* ctrl = Main_Ctrler())
    ctrl->Action.skill3->SetLimitedTimeSkill(kHeavyFollowTime, kHeavyFollow, -1, true, true, false);
}

void Fighter_Sanji::Bsjc() {
  // bsjc has no power and no hurt time, so it can test for a target without harming him; it is
  // handed over together with the action "必杀1".
  if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->SetHitTarget("bsjc", "必杀1");
}

void Fighter_Sanji::BsHit() {
  // Goes on to "必杀2" only if bs1 has just hit; on a miss this event does nothing and the clip
  // carries on. It must therefore fire after the box of bs1 has had its chance to hit.
  if (Fighter_Ctrler && hits().JustHit("bs1", true)) Fighter_Ctrler->GoFrame("必杀2");
}

void Fighter_Sanji::Skill4Move() {
  // At a speed of 20 this passes 10, twice what the spin of skill 1 gets.
  if (Main_Data) Main_Data->ControlingMove(5, Main_Data->speed() * 0.5f, 0.5f);
}

}  // namespace rift
