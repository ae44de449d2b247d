/*
 * Sets up one attack object whose k1 hit opens a pull, holds the victim tilted, and leaves an
 * action on him that rights and flings him when the grab ends.
 */
#include "roster/others/sanji_attackers.h"

#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "roster/common/roster_hits.h"

namespace rift {

RIFT_REGISTER(Attacker_Sanji_holo, FighterAttackerDisplay);

void Attacker_Sanji_holo::Register(Type<Attacker_Sanji_holo>&) {}

void Attacker_Sanji_holo::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  roster::DefineHit(*m, "k1", 150, 3, 2, [](HitVODef& r) { r.hitX = 6, r.hitY = 20, r.breakArmor = 4; });
  Ref<Attacker_Sanji_holo> self(this);
  m->AddHitFightersAction(
      "k1",
      [self](FighterMain* f) {
        if (!self || !self->Attacker_Data || !self->Attacker_Ctrler) return;
        self->Attacker_Ctrler->EnableBoxVO("attract");
        f->SetGrab(kGrabTime, 0, 0.11f, 1.25f, true);
        // A facing of -1 gives a tilt of -80; the end action reuses this value.
        const float tilt = kTilt * static_cast<float>(self->Attacker_Data->direct());
        Ref<Object> drawn(f->fighterTransform());
        if (drawn) drawn->localRotation += tilt;
        Ref<FighterMain> held(f);
        // Takes off just the added tilt, which keeps any other turn made meanwhile.
        f->endGrabAction.push_back([held, drawn, tilt] {
          if (drawn) drawn->localRotation -= tilt;
          if (!held) return;
          // The sign of the tilt keeps the facing from the moment of the hit: 1 flings at x -15,
          // -1 at x 15.
          const float facing = tilt > 0 ? 1.0f : -1.0f;
          held->SetVelocity(-15 * facing, 20, 0);
          held->SetDampTime(0.5f, 1.25f);
        });
      },
      false, false);
  roster::DefinePull(*m, "attract", [](AttractVODef& r) { r.attackLevel = 3, r.isSweep = false; });
  m->EnableAllBoxCollider(false);
}

}  // namespace rift
