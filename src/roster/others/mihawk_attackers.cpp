/*
 * Sets up three attack objects of one fighter: a sword wave in four weights, a great wave and a
 * stone. In each, Start fetches the hit model, defines the records by id, ties follow-up effects
 * to blows that land, and closes the boxes last. Without a hit model Start does nothing. The sword
 * wave reads its type once, while the great wave chains its blows: hit0 opens the catching pull
 * and hit1 renews the hold.
 */
#include "roster/others/mihawk_attackers.h"

#include <array>

#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "match/effects/effect_ctrl.h"
#include "roster/common/roster_hits.h"

namespace rift {

RIFT_REGISTER(Attacker_Mihawk_Jianqi, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Mihawk_AoyiBo, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Mihawk_AoyiStone, FighterAttackerDisplay);

namespace {

// The blow of each weight of sword wave.
struct WaveBlow {
  // The rows of kWaveBlows fill these fields by position, so a field moved here shifts the meaning
  // of every number there.
  int power;
  float rehit, x, y, dampY, shake, zoom, pause;
};
// Indexed by type: type 1, for instance, takes 550 power, may hit again after 0.5 and throws at x
// 4, y 15.
constexpr std::array<WaveBlow, 4> kWaveBlows{{
    {1600, 1, 8, 25, 1.5f, 0.1f, 0.2f, 0.15f},
    {550, 0.5f, 4, 15, 1, 0.05f, 0.1f, 0.05f},
    {900, 1, 8, 25, 1.5f, 0.1f, 0.2f, 0.1f},
    {450, 1, 8, 28, 1.75f, 0.1f, 0.2f, 0.1f},
}};
constexpr int kLightWave = 1;

}  // namespace

// ---- The sword wave ----

void Attacker_Mihawk_Jianqi::Register(Type<Attacker_Mihawk_Jianqi>& type) {
  // Lets a template set the weight; it has to be in place before Start, which reads it to pick the
  // blow.
  type.Field("type", &Attacker_Mihawk_Jianqi::type);
}

void Attacker_Mihawk_Jianqi::Start() {
  using roster::DefineHit;
  using roster::DefinePush;
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  DefineHit(*m, "jc", 0, 2, 0);
  DefinePush(*m, "REPEL", [](RepelVODef& r) { r.isJustHitHurting = false; });
  DefinePush(*m, "roof", [](RepelVODef& r) { r.speedX = 0, r.speedY = -0.3f, r.isJustHitHurting = false; });
  // Guards the table index: -1 or 4 falls outside the four rows, so no k1 is defined, though the
  // other records still are.
  const bool known = type >= 0 && type < static_cast<int>(kWaveBlows.size());
  if (known) {
    const WaveBlow& b = kWaveBlows[static_cast<size_t>(type)];
    // Capturing the row by reference is fine even if the callback is kept, since the table lives
    // as long as the program.
    DefineHit(*m, "k1", b.power, 2, 20, [&b](HitVODef& r) {
      r.ignoreHitTime = b.rehit, r.hitX = b.x, r.hitY = b.y, r.hitDamTimeY = b.dampY, r.screenShakeXY = b.shake,
      r.screenZoomScale = b.zoom, r.pauseTime = b.pause, r.getQiGroup = "skill1", r.hurtTime = 0.55f;
    });
  }
  m->EnableAllBoxCollider(false);
  // Must follow the line that closes all boxes, or the roof box would be shut again at once.
  if (type == kLightWave && Attacker_Ctrler) Attacker_Ctrler->EnableBoxVO("roof");
}

// ---- The ultimate's wave ----

void Attacker_Mihawk_AoyiBo::Register(Type<Attacker_Mihawk_AoyiBo>&) {}

void Attacker_Mihawk_AoyiBo::Start() {
  using roster::DefineHit;
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  // Defined here but left closed; the listener on hit0 below opens its box.
  roster::DefinePull(*m, "zhua", [](AttractVODef& r) {
    r.attackLevel = 3, r.hitZRange = 2.25f, r.isSweep = false, r.isJustHitHurting = false;
  });
  DefineHit(*m, "test", 0, 3, 1, [](HitVODef& r) { r.breakArmor = 4; });
  HitVO* hit0 = DefineHit(*m, "hit0", 150, 3, 20, [](HitVODef& r) {
    r.ignoreHitTime = 0.2f, r.hitY = 5, r.hitZRange = 2.25f, r.hurtTime = 0.55f, r.breakArmor = 4;
  });
  DefineHit(*m, "hit1", 200, 3, 20, [](HitVODef& r) {
    r.ignoreHitTime = 0.125f, r.hitY = 5, r.hitZRange = 2.25f, r.hurtTime = 0.55f, r.breakArmor = 4;
  });
  DefineHit(*m, "hit2", 1200, 3, 20, [](HitVODef& r) {
    r.ignoreHitTime = 0.5f, r.hitX = 10, r.hitY = 25, r.hitZRange = 2.25f, r.hurtTime = 0.55f, r.screenShakeXY = 0.3f,
    r.screenZoomTime = 0.2f, r.screenZoomScale = 0.15f, r.breakArmor = 4;
  });
  // The first blows that land catch the victim in the wave; the flurry then holds him where he hangs.
  Ref<Attacker_Mihawk_AoyiBo> self(this);
  // Holds a Ref instead of a bare pointer, so a blow reported after the wave is gone opens
  // nothing.
  if (hit0)
    hit0->AddHitEvent(
        [self] {
          if (self && self->Attacker_Ctrler) self->Attacker_Ctrler->EnableBoxVO("zhua");
        },
        true, false);
  // The hold of 0.3 outlasts the 0.125 between two hit1 blows, so each new blow renews it before
  // it runs out.
  m->AddHitFightersAction(
      "hit1", [](FighterMain* f) { f->SetGrab(0.3f, 0, HitModel::kAirSameAsGround, 1.25f, true); }, false);
  m->EnableAllBoxCollider(false);
}

// ---- The ultimate's stone ----

void Attacker_Mihawk_AoyiStone::Register(Type<Attacker_Mihawk_AoyiStone>&) {}

void Attacker_Mihawk_AoyiStone::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  HitVO* zh40 = roster::DefineHit(*m, "zh40", 600, 3, 20, [](HitVODef& r) {
    r.hitX = 6, r.hitY = 27, r.hitDamTimeY = 3, r.hitZRange = 2.25f, r.hurtTime = 0.55f, r.screenShakeXY = 0.1f,
    r.screenZoomTime = 0.3f, r.screenZoomScale = 0.15f;
  });
  if (zh40)
    zh40->AddHitEvent(
        [] {
          // Slow motion and blur are extras of a landed blow: with no effect controller they are
          // skipped and the blow itself stands.
          if (EffectCtrl* effects = EffectCtrl::I()) {
            effects->SlowTime(0.2f, 0.5f);
            effects->SetScreenBlur(0.3f, 0.05f);
          }
        },
        true, false);
  m->EnableAllBoxCollider(false);
}

}  // namespace rift
