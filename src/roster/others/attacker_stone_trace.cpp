/*
 * Answers a clip event by spawning an effect and shifting it along the object's facing.
 */
#include "roster/others/attacker_stone_trace.h"

#include "engine/core/object.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/effects/fighter_effecter.h"

namespace rift {

RIFT_REGISTER(Attacker_StoneTrace, FighterAttackerDisplay);

void Attacker_StoneTrace::Register(Type<Attacker_StoneTrace>& type) {
  type.Event("Effect0", &Attacker_StoneTrace::Effect0);
}

void Attacker_StoneTrace::Effect0(float x) {
  FighterAttackerCtrler* ctrler = Attacker_Ctrler.get();
  FighterEffectCtrl* effects = ctrler ? ctrler->Effect_Ctrl.get() : nullptr;
  FighterEffecter* effect = effects ? effects->AddEffecter(0) : nullptr;
  if (!effect || !Attacker_Data) return;
  Object& o = effect->object();
  glm::vec3 p = o.WorldPosition();
  // The shift is counted from where the effect appeared: from 3, an x of 2 lands at 5 with facing
  // 1 and at 1 with facing -1. Height is kept.
  o.SetWorldPosition({p.x + x * static_cast<float>(Attacker_Data->direct()), p.y, 0});
}

}  // namespace rift
