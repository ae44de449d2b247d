/*
 * Defines the blast's single box, "bo", when the body starts, and leaves it closed.
 */
#include "roster/bleach/attacker_lancang.h"

#include "fighter/hits/hit_model.h"
#include "roster/common/hit_records.h"
#include "roster/common/roster_hits.h"

namespace rift {

RIFT_REGISTER(Attacker_Lancang, FighterAttackerDisplay);

void Attacker_Lancang::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  HitVODef bo = records::Zoomed(records::Hit("bo", 1800, 3, 10, 1, 20, 20, true), 0.1f);
  // A victim in the air is thrown with the same 20 and 20 as one on the ground.
  bo.hitAirX = bo.hitAirY = HitModel::kAirSameAsGround;
  bo.hitDamTimeX = 1;
  bo.hitDamTimeY = 1.5f;
  bo.hitZRange = 2;
  bo.pauseTime = 0.2f;
  m->DefineHitVO(bo);
  // The clip opens the blast as it flies.
  m->EnableAllBoxCollider(false);
}

}  // namespace rift
