/*
 * Prepares one outward-throwing hit record and keeps it shut until the clip calls Boom. Start
 * defines the record on the attacker's hit model and disables its box through the controller; Boom
 * enables the same box by the same id and plays the burst's sound. MoveTouch only changes the
 * height, so it does not affect whether the wave can hit.
 */
#include "roster/special/special_skill_energy_explosion.h"

#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/hits/hit_model.h"

namespace rift {

void SpecialSkill_EnergyExplosion::Register(Type<SpecialSkill_EnergyExplosion>& type) {
  type.Event("MoveTouch", &SpecialSkill_EnergyExplosion::MoveTouch).Event("Boom", &SpecialSkill_EnergyExplosion::Boom);
}
RIFT_REGISTER(SpecialSkill_EnergyExplosion, FighterAttackerDisplay);

void SpecialSkill_EnergyExplosion::Start() {
  FighterAttacker* body = Attacker_Data.get();
  if (!body || !body->hitModel) return;
  // Diffuse: whoever stands behind the wave is thrown the other way, so both sides fly outward.
  body->hitModel->DefineHitVO({.id = kBoom,
                               .power = 300,
                               .attackLevel = 1,
                               .beHitEffectID = 10,
                               .ignoreHitTime = 1,
                               .hitX = 25,
                               .hitY = 15,
                               .hitDamTimeX = 1,
                               .isSweep = true,
                               .diffuse = true});
  // Off until the clip bursts.
  if (FighterAttackerCtrler* ctrler = Attacker_Ctrler.get()) ctrler->DisableBoxVO(kBoom);
}

void SpecialSkill_EnergyExplosion::MoveTouch() {
  // Keeps x and z and sets the height to 0; a wave already at that height stays where it is.
  if (FighterAttacker* body = Attacker_Data.get()) body->SetPos(body->x(), 0, body->z());
}

void SpecialSkill_EnergyExplosion::Boom() {
  FighterAttackerCtrler* ctrler = Attacker_Ctrler.get();
  // Without the controller there is neither hit nor sound; a missing sound control costs only the
  // sound.
  if (!ctrler) return;
  ctrler->EnableBoxVO(kBoom);
  if (ctrler->Audio_Ctrl) ctrler->Audio_Ctrl->PlaySound(1);
}

}  // namespace rift
