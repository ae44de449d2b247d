/*
 * Runs the escape as one coroutine, started as soon as the object is initialized. It opens the
 * cinematic, shoots the owner upward, lets him steer, puts him high above the spot he reached and
 * sends him down, then removes the object. The waits add up to 0.35 seconds before the drop and
 * 0.85 before removal, counted in the object's own unpaused time.
 */
#include "roster/special/special_skill_flee.h"

#include "engine/core/tween.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/fighter_main.h"
#include "match/camera/camera_ctrl.h"
#include "match/effects/effect_ctrl.h"
#include "match/effects/ghost_shadow.h"

namespace rift {

void SpecialSkill_Flee::Register(Type<SpecialSkill_Flee>&) {}
RIFT_REGISTER(SpecialSkill_Flee, FighterAttackerDisplay);

void SpecialSkill_Flee::OnInitialized() {
  FighterAttackerDisplay::OnInitialized();
  StartSequence(Render());
}

Sequence SpecialSkill_Flee::Render() {
  Ref<FighterMain> owner = Attacker_Data ? Attacker_Data->Owner : Ref<FighterMain>();
  FighterAttackerCtrler* ctrler = Attacker_Ctrler.get();
  if (!owner || !ctrler) co_return;
  if (ctrler->Audio_Ctrl) ctrler->Audio_Ctrl->PlaySound(0);
  if (CameraCtrl* camera = CameraCtrl::I()) camera->ShakeZoomLoop(0.1f, 0.05f, 2);
  EffectCtrl* effects = EffectCtrl::I();
  if (effects) effects->Perform(owner.get());
  owner->GoToAndPlay("下落", 0, true);
  // An after-image stays where the fighter was, swelling as it fades, drawn over the fighter.
  if (GhostShadowObject* ghost = effects ? effects->GhostShadow(owner.get(), 0.75f) : nullptr) {
    // The target is relative to the ghost's present scale: a scale of 2 grows to 2.5 over half a
    // second.
    Tween::Scale(&ghost->object(), ghost->object().localScale * 1.25f, 0.5f);
    ghost->FollowSortingOrder(5);
  }
  co_await WaitFighterForSecond(0.1f);

  // The owner may be gone after any wait, so he is tested again each time before use.
  if (!owner) co_return;
  owner->Move(0, kUpSpeed, 0);
  owner->SetAirDownVelocity(0);
  co_await WaitFighterForSecond(0.15f);

  if (!owner || !Attacker_Ctrler) co_return;
  if (Attacker_Ctrler->Audio_Ctrl) Attacker_Ctrler->Audio_Ctrl->PlaySound(1);
  // The steering time equals the 0.1 second wait that follows, so the drop begins as steering runs
  // out.
  owner->ControlingMove(kSteerX, kSteerZ, kSteerTime);
  co_await WaitFighterForSecond(0.1f);

  if (owner) {
    // No falling state now: the fighter is out of sight above; it lands in the stand-up from a crouch.
    owner->Fall("", "站起");
    // Keeps the x and z he steered to and replaces only the height. At a steady speed of 100, a
    // fall of 15 units takes 0.15 seconds, well within the last wait.
    owner->SetPos(owner->x(), kDropHeight, owner->z());
    owner->SetVelocity(0, kDropSpeed, 0);
    owner->SetAirDownVelocity(0);
  }
  // Fetched anew because the earlier pointer dates from before the waits; this runs even if the
  // owner has vanished by now.
  if (EffectCtrl* e = EffectCtrl::I()) e->EndPerform();
  co_await WaitFighterForSecond(0.5f);
  if (Attacker_Ctrler) Attacker_Ctrler->RemoveSelf();
}

}  // namespace rift
