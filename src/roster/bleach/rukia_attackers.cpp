#include "roster/bleach/rukia_attackers.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/effects/fighter_effecter.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/hit_model.h"
#include "roster/common/hit_records.h"
#include "roster/common/roster_hits.h"

namespace rift {

RIFT_REGISTER(Attacker_IceFrog, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Ice_Column, FighterAttackerDisplay);

// ---- The ice line ----

void Attacker_IceFrog::Register(Type<Attacker_IceFrog>&) {}

void Attacker_IceFrog::Start() { StartSequence(RunLine()); }

Sequence Attacker_IceFrog::RunLine() {
  // Each piece is due at its own moment of game time, so that frames longer than the interval do not stretch the
  // line.
  const TimeState& clock = Runtime::Get().time;
  const double start = clock.time;
  for (int n = 0; n < kPieces; ++n) {
    const double due = start + kPieceInterval * n;
    if (clock.time < due) co_await WaitSeconds{static_cast<float>(due - clock.time)};
    FighterEffectCtrl* effects = Attacker_Ctrler ? Attacker_Ctrler->Effect_Ctrl.get() : nullptr;
    if (FighterEffecter* piece = effects ? effects->AddEffecter(0) : nullptr) {
      // Along the piece's own x axis, in its own units: its size sets the line's spacing.
      Object& o = piece->object();
      const float turn = glm::radians(o.localRotation);
      const float along = kPieceStep * static_cast<float>(n) * o.localScale.x;
      o.localPosition += glm::vec3(along * std::cos(turn), along * std::sin(turn), 0);
    }
  }
}

// ---- The ice column ----

void Attacker_Ice_Column::Register(Type<Attacker_Ice_Column>&) {}

void Attacker_Ice_Column::Start() {
  using records::Hit;
  using records::Zoomed;
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  HitVODef ice = Zoomed(Hit("ice", 500, 3, 80, 1, 0, 0, true), 0.05f);
  ice.hitAirY = 15;
  ice.hitZRange = 1.8f;
  ice.hurtTime = 0.8f;
  ice.stopFrame = 1;
  m->DefineHitVO(ice);
  HitVODef bs00 = Hit("bs00", 325, 3, 40, 0.125f, 0, 15, true);
  bs00.hitAirY = 10;
  bs00.hitZRange = 1.8f;
  bs00.hitDamTimeY = 0.5f;
  bs00.hurtTime = 0.8f;
  bs00.breakArmor = 4;
  m->DefineHitVO(bs00);
  HitVODef bs000 = Hit("bs000", 325, 3, 40, 0.3f, 0, 15, true);
  bs000.hitZRange = 1.8f;
  bs000.breakArmor = 4;
  m->DefineHitVO(bs000);
  // Its grip: whoever it takes is held 1.2 s, drawn into the column's heart.
  Ref<Attacker_Ice_Column> self(this);
  m->AddHitFightersAction(
      "bs000",
      [self](FighterMain* f) {
        f->SetGrab(1.2f, 1, HitModel::kAirSameAsGround, 1.25f, true);
        if (self && self->Attacker_Ctrler) self->Attacker_Ctrler->EnableBoxVO("bs02");
      },
      true, false);
  HitVODef bs01 = Zoomed(Hit("bs01", 900, 3, 80, 0.3f, 3, 25, true), 0.05f);
  bs01.hitZRange = 1.8f;
  bs01.hurtTime = 0.8f;
  m->DefineHitVO(bs01);
  AttractVODef bs02;
  bs02.id = "bs02";
  bs02.attackLevel = 3;
  bs02.hitZRange = 2;
  bs02.breakArmor = 4;
  bs02.isSweep = true;
  m->DefineAttractVO(bs02);
  m->EnableAllBoxCollider(false);
}

}  // namespace rift
