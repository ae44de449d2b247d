#include "roster/bleach/uryuu_attackers.h"

#include <array>
#include <tuple>

#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "roster/common/hit_records.h"
#include "roster/common/roster_hits.h"

namespace rift {

RIFT_REGISTER(SpiritArrow, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Spirit_Arrow, SpiritArrow);
RIFT_REGISTER(Attacker_Big_Spirit_Arrow, SpiritArrow);
RIFT_REGISTER(Attacker_Attacker_KZSpirit_Arrow, SpiritArrow);
RIFT_REGISTER(Attacker_KSpirit_Arrow, SpiritArrow);
RIFT_REGISTER(Attacker_KXSpirit_Arrow, SpiritArrow);
RIFT_REGISTER(Attacker_Rain_Light, FighterAttackerDisplay);

namespace {

using records::Hit;
using records::Zoomed;

// clang-format off
constexpr std::array kArrows{
    //              script                              power  x   y   air y  bursts on landing
    SpiritArrowRow{"Attacker_Spirit_Arrow",              200, 5,  0, 10,    false},
    SpiritArrowRow{"Attacker_Big_Spirit_Arrow",          500, 5, 10, 20,    false},
    SpiritArrowRow{"Attacker_Attacker_KZSpirit_Arrow",   500, 5, 10, 20,    false},
    SpiritArrowRow{"Attacker_KSpirit_Arrow",             200, 5, 10, 15,    true},
    SpiritArrowRow{"Attacker_KXSpirit_Arrow",            200, 5, 10, 15,    true},
};
// clang-format on

}  // namespace

std::span<const SpiritArrowRow> SpiritArrowRows() { return kArrows; }

const SpiritArrowRow& SpiritArrowRowOf(std::string_view script) {
  for (const SpiritArrowRow& r : kArrows)
    if (script == r.script) return r;
  return kArrows.front();
}

// ---- The arrows ----

void SpiritArrow::Register(Type<SpiritArrow>&) {}

void SpiritArrow::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  // The probe: a touch that holds the foe a moment and turns the arrow into its burst.
  HitVODef probe = Zoomed(Hit("k1", 0, 1, 0, 0.3f, 0, 0, true), 0, 0);
  probe.breakArmor = 1;
  probe.hurtTime = 0.1f;
  HitVO* k1 = m->DefineHitVO(probe);
  // The burst.
  const SpiritArrowRow& r = row();
  HitVODef burst = Zoomed(Hit("k2", r.power, 1, 12, 0.3f, r.x, r.y, true), 0.1f);
  burst.breakArmor = 1;
  burst.hitAirY = r.airY;
  m->DefineHitVO(burst);
  m->EnableAllBoxCollider(false);

  Ref<SpiritArrow> self(this);
  if (k1)
    k1->AddHitEvent(
        [self] {
          if (self && self->Attacker_Data) self->Attacker_Data->GoToAndPlay(kBurst, 0, true);
        },
        true, false);
  // An arrow shot down bursts where it lands, unless it has burst on someone first.
  if (r.burstsOnLanding && Attacker_Data) Attacker_Data->Fall("", kBurst);
}

// ---- The rain of light ----

void Attacker_Rain_Light::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  for (auto [id, power, airY] : {std::tuple{"k1", 150, 8.0f}, std::tuple{"k2", 200, 12.0f}}) {
    HitVODef d = Hit(id, power, 1, 1, 0.3f, 6, 0);
    d.hitAirY = airY;
    d.hurtTime = 0.55f;
    m->DefineHitVO(d);
  }
  m->EnableAllBoxCollider(false);
}

}  // namespace rift
