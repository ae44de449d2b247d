/*
 * Plays one of three sounds at random, starts the owner's effect and ends the cinematic kLength
 * seconds later, when the timed Destroy removes the attacker.
 */
#include "roster/special/special_skill_seeing.h"

#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "match/effects/effect_ctrl.h"

namespace rift {

void SpecialSkill_Seeing::Register(Type<SpecialSkill_Seeing>& type) {
  // Start passes this name to Invoke as text, so the two strings must stay the same.
  type.Event("Destroy", &SpecialSkill_Seeing::Destroy);
}
RIFT_REGISTER(SpecialSkill_Seeing, FighterAttackerDisplay);

void SpecialSkill_Seeing::Start() {
  FighterAttackerCtrler* ctrler = Attacker_Ctrler.get();
  if (ctrler && ctrler->Audio_Ctrl) ctrler->Audio_Ctrl->PlayRandomSound({0, 1, 2});
  FighterMain* owner = Attacker_Data ? Attacker_Data->Owner.get() : nullptr;
  FighterCtrler* ownerCtrler = owner ? owner->GetCtrler() : nullptr;
  if (ownerCtrler && ownerCtrler->Effect_Ctrl) ownerCtrler->Effect_Ctrl->Perform();
  Invoke("Destroy", kLength);
}

void SpecialSkill_Seeing::Destroy() {
  // The end goes to the shared EffectCtrl, not to the owner, so it needs no owner to be left.
  if (EffectCtrl* effects = EffectCtrl::I()) effects->EndPerform();
  if (FighterAttackerCtrler* ctrler = Attacker_Ctrler.get()) ctrler->RemoveSelf();
}

}  // namespace rift
