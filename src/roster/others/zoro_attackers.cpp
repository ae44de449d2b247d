/*
 * Defines the hit records of three attack objects and decides whether the last of them executes
 * its foe. Each Start needs a hit model, fills it and then closes all box colliders. The special
 * move's burst goes further: it takes its target, may raise the power of the record it has just
 * defined, and is then placed on that target.
 */
#include "roster/others/zoro_attackers.h"

#include "fighter/attacker/fighter_attacker.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "match/effects/effect_ctrl.h"
#include "roster/common/roster_hits.h"
#include "roster/others/fighter_zoro.h"

namespace rift {

RIFT_REGISTER(Attacker_Zoro_36Feng, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Zoro_3SwordHitBoom, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Zoro_SwordHitBoom, FighterAttackerDisplay);

void Attacker_Zoro_36Feng::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  roster::DefineHit(*m, "zh100", 250, 2, 20, [](HitVODef& r) {
    r.ignoreHitTime = 0.1f, r.hitY = 3, r.hitZRangeOffset = 0.15f, r.hurtTime = 0.8f, r.screenZoomScale = 0.05f;
  });
  roster::DefineHit(*m, "zh101", 625, 2, 20, [](HitVODef& r) {
    r.ignoreHitTime = 1, r.hitX = 10, r.hitY = 22, r.hitDamTimeX = 1, r.hitZRangeOffset = 0.15f, r.hurtTime = 0.8f;
  });
  m->AddAllHitVOToQiLabel("skill2");
  roster::DefinePush(*m, "zh102",
                     [](RepelVODef& r) { r.attackLevel = 2, r.isSweep = true, r.isJustHitHurting = false; });
  m->EnableAllBoxCollider(false);
}

void Attacker_Zoro_3SwordHitBoom::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  roster::DefineHit(*m, "boom", 1200, 3, 10, [](HitVODef& r) {
    r.ignoreHitTime = 0.1f, r.hitX = 3, r.hitY = 20, r.hitDamTimeY = 0.5f, r.hitZRange = 2.25f, r.hurtTime = 3,
    r.screenShakeX = 0.5f, r.screenShakeY = 0.5f, r.screenZoomTime = 0.2f, r.screenZoomScale = 0.1f, r.stopFrame = 0.5f;
  });
  m->EnableAllBoxCollider(false);
}

bool Attacker_Zoro_SwordHitBoom::IsExecution(const FighterMain* owner, const FighterMain* foe) {
  // Rejects a missing fighter or a maximum life of 0 or less before the life shares below are
  // read, so a burst without a target is an ordinary one.
  if (!owner || !foe || owner->hpMax() <= 0 || foe->hpMax() <= 0) return false;
  // The two limits differ at the edge: an owner at 0.49 against a foe at 0.2 executes, but an
  // owner at exactly 0.5 does not.
  return owner->hp_Percent() < 0.5f && foe->hp_Percent() <= 0.2f;
}

void Attacker_Zoro_SwordHitBoom::Start() {
  HitModel* m = roster::AttackerHits(*this);
  FighterAttacker* self = Attacker_Data.get();
  if (!m || !self) return;
  HitVO* hit = roster::DefineHit(*m, "zh301", kPower, 3, 10, [](HitVODef& r) {
    r.hitX = 3, r.hitY = 30, r.hurtTime = 3, r.screenShakeX = 0.5f, r.screenShakeY = 0.5f, r.screenZoomScale = 0.1f;
  });
  m->EnableAllBoxCollider(false);
  FighterMain* foe = self->GetTargetMain();
  // Decided once, as the burst starts: the record's power goes from 1200 to 3500, and life lost or
  // regained later does not change it. The grey screen belongs to this case alone.
  if (hit && IsExecution(self->Owner.get(), foe)) {
    hit->power = kExecutionPower;
    if (EffectCtrl* effects = EffectCtrl::I()) effects->SetScreenGray(0.1f, 1);
  }
  Fighter_Zoro::PlaceOn(self, foe);
}

}  // namespace rift
