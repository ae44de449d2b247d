/*
 * Start defines each wave's hit boxes and closes them; clip events then open, swap or fade them as
 * the wave flies. The thrown and the super wave share CrescentWave, whose "jc" box has no power
 * and serves to find a target. The thrown wave then bursts in Hit, which hides it and stops it.
 * The ultimate stands apart and passes from "hit" to "hit1" to "hit2" through StartHit, SlowHit
 * and EndHit, which have to come in that order.
 */
#include "roster/bleach/attacker_yueyatianchong.h"

#include <glm/glm.hpp>

#include "engine/core/tween.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/effects/fighter_effecter.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "roster/common/hit_records.h"

namespace rift {

RIFT_REGISTER(CrescentWave, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_YueYaTianChong, CrescentWave);
RIFT_REGISTER(Attacker_YueYaTianChongBisha, CrescentWave);
RIFT_REGISTER(Attacker_YueYaTianChongAoyi, FighterAttackerDisplay);

namespace {

using records::Shaken;
using records::Zoomed;

// Every wave also catches a fighter on the floor.
HitVODef Record(const char* id, int power, int level, int effect, float rehit, float x, float y) {
  return records::Hit(id, power, level, effect, rehit, x, y, true);
}

// The wave's picture to transparent white over `time` seconds.
void FadeSprite(FighterAttacker* wave, float time) {
  SpriteRenderer* sprite = wave ? wave->spriteRenderer.get() : nullptr;
  if (!sprite) return;
  // The tween outlives this call, so the callback holds a reference it can test in case the
  // renderer goes before the fade is over.
  Ref<SpriteRenderer> target(sprite);
  Tween::Value(sprite, sprite->color, glm::vec4(1, 1, 1, 0), time, [target](glm::vec4 c) {
    if (target) target->color = c;
  });
}

}  // namespace

// ---- Every crescent wave ----

void CrescentWave::Register(Type<CrescentWave>& type) {
  // Registered once for the family: the two waves derived from this class do not repeat these
  // events.
  type.Event("SetHitTarget", &CrescentWave::SetHitTarget).Event("Fade", &CrescentWave::Fade);
}

// Null when the body or its hit model is missing; the derived Start methods then define nothing.
HitModel* CrescentWave::hits() const { return Attacker_Data ? Attacker_Data->hitModel.get() : nullptr; }

// Ties the "jc" box to the state that HitState() names, where the wave goes on once it has found
// someone.
void CrescentWave::SetHitTarget() {
  if (FighterAttackerMainCtrler* ctrl = Main_Ctrler()) ctrl->SetHitTarget("jc", HitState());
}

void CrescentWave::Fade(float time) {
  FadeSprite(Attacker_Data.get(), time);
  // A wave that is fading away must not find a new target, so its probe closes as the fade begins.
  if (Attacker_Ctrler) Attacker_Ctrler->DisableBoxVO("jc");
}

// ---- The thrown wave ----

void Attacker_YueYaTianChong::Register(Type<Attacker_YueYaTianChong>& type) {
  type.Field("isUp", &Attacker_YueYaTianChong::isUp).Event("Hit", &Attacker_YueYaTianChong::Hit);
}

void Attacker_YueYaTianChong::Start() {
  HitModel* m = hits();
  if (!m) return;
  // Power 0 and no push: this box only notices a fighter, and the damage comes from the burst.
  m->DefineHitVO(Record("jc", 0, 2, 0, 0.3f, 0, 0));
  HitVODef hit = Shaken(Record("hit", 800, 2, 10, 0.3f, 5, 25), 0.3f);
  hit.getQiGroup = "skill1";
  hit.pauseTime = 0.3f;
  m->DefineHitVO(hit);
  // The rising burst throws straight up, 0 and 30, where the other pushes ahead with 5 and 25.
  // Each credits its qi to its own skill group.
  HitVODef hitup = Shaken(Record("hitup", 800, 2, 10, 0.2f, 0, 30), 0.3f);
  hitup.getQiGroup = "skill2";
  hitup.pauseTime = 0.2f;
  m->DefineHitVO(hitup);
  m->EnableAllBoxCollider(false);
}

// Swaps the flying wave for its explosion: the trail goes, the picture is hidden, and one burst
// box opens in place of the wave.
void Attacker_YueYaTianChong::Hit() {
  if (FighterEffectCtrl* effects = Attacker_Ctrler ? Attacker_Ctrler->Effect_Ctrl.get() : nullptr) {
    effects->RemoveEffecterByName("拖尾");
    effects->AddEffecterByName("月牙爆炸");
  }
  if (!Attacker_Data || !Attacker_Ctrler) return;
  Attacker_Data->SetVisible(false);
  // The rising wave bursts upwards; the low one forwards.
  Attacker_Ctrler->EnableBoxVO(isUp ? "hitup" : "hit");
  // The body carries the burst box, so it has to stand still for the blast to stay where the wave
  // met its target.
  Attacker_Ctrler->StopMove();
}

// ---- The super move's wave ----

void Attacker_YueYaTianChongBisha::Register(Type<Attacker_YueYaTianChongBisha>&) {}

void Attacker_YueYaTianChongBisha::Start() {
  HitModel* m = hits();
  if (!m) return;
  m->DefineHitVO(Record("jc", 0, 1, 0, 0.3f, 0, 0));
  // The short rehit time makes this a grinding hit: at 0.125 s, a fighter kept inside for one
  // second can take about eight blows of 275.
  m->DefineHitVO(Zoomed(Record("hit", 275, 1, 20, 0.125f, 5, 5), 0.035f));
  m->DefineHitVO(Zoomed(Shaken(Record("hit1", 800, 1, 20, 0.3f, 8, 30), 0.3f), 0.055f));
  // Follows the three definitions so that it covers them all, the probe included.
  m->SetAllBreakArmor(3);
  m->EnableAllBoxCollider(false);
}

// ---- The ultimate's wave ----

void Attacker_YueYaTianChongAoyi::Register(Type<Attacker_YueYaTianChongAoyi>& type) {
  type.Event("StartHit", &Attacker_YueYaTianChongAoyi::StartHit)
      .Event("SlowHit", &Attacker_YueYaTianChongAoyi::SlowHit)
      .Event("EndHit", &Attacker_YueYaTianChongAoyi::EndHit)
      .Event("AoyiShake", &Attacker_YueYaTianChongAoyi::AoyiShake)
      .Event("AoyiShake1", &Attacker_YueYaTianChongAoyi::AoyiShake1)
      .Event("Fade", &Attacker_YueYaTianChongAoyi::Fade);
}

void Attacker_YueYaTianChongAoyi::Start() {
  HitModel* m = Attacker_Data ? Attacker_Data->hitModel.get() : nullptr;
  if (!m) return;
  HitVODef hit = Record("hit", 300, 3, 20, 0.15f, 40, 5);
  hit.hitZRange = 4;
  m->DefineHitVO(hit);
  // Same power and rehit as "hit", but the push drops from 40 to 5 for the slowed stage.
  HitVODef hit1 = Record("hit1", 300, 3, 20, 0.15f, 5, 3);
  hit1.hitZRange = 4;
  m->DefineHitVO(hit1);
  HitVODef hit2 = Zoomed(Record("hit2", 800, 3, 10, 0.5f, 25, 20), 0.1f);
  hit2.hitZRange = 4.25f;
  m->DefineHitVO(hit2);
  m->EnableAllBoxCollider(false);
}

// The speed is given as seen by the wave: with direct() at -1, 10 becomes -10. Height and depth
// velocity are kept.
void Attacker_YueYaTianChongAoyi::SetSpeedX(float speed) {
  if (!Attacker_Data) return;
  glm::vec3 v = Attacker_Data->Velocity();
  Attacker_Data->SetVelocity(speed * static_cast<float>(Attacker_Data->direct()), v.y, v.z);
}

// The old box closes before the new one opens, so the stages do not hit together. The first stage
// has none to close and passes null.
void Attacker_YueYaTianChongAoyi::SwitchBox(const char* off, const char* on) {
  if (!Attacker_Ctrler) return;
  if (off) Attacker_Ctrler->DisableBoxVO(off);
  Attacker_Ctrler->EnableBoxVO(on);
}

void Attacker_YueYaTianChongAoyi::StartHit(float speed) {
  if (Attacker_Ctrler) Attacker_Ctrler->MoveX(speed);
  SwitchBox(nullptr, "hit");
}

void Attacker_YueYaTianChongAoyi::SlowHit(float speed) {
  FighterEffectCtrl* effects = Attacker_Ctrler ? Attacker_Ctrler->Effect_Ctrl.get() : nullptr;
  // Without the effect only the spin is lost; the wave still slows and changes its box.
  if (FighterEffecter* effect = effects ? effects->AddEffecter(0) : nullptr) {
    Object* o = &effect->object();
    Tween::Rotate(o, 100, 3);
  }
  SetSpeedX(speed);
  SwitchBox("hit", "hit1");
}

void Attacker_YueYaTianChongAoyi::EndHit(float speed) {
  SetSpeedX(speed);
  SwitchBox("hit1", "hit2");
}

// A long, faint tremble of 2 s, against the short, hard jolt of 0.1 s in AoyiShake1.
void Attacker_YueYaTianChongAoyi::AoyiShake() { Shake(2, 0.12f); }

void Attacker_YueYaTianChongAoyi::AoyiShake1() { Shake(0.1f, 0.3f); }

void Attacker_YueYaTianChongAoyi::Shake(float duration, float magnitude) {
  if (FighterEffectCtrl* effects = Attacker_Ctrler ? Attacker_Ctrler->Effect_Ctrl.get() : nullptr)
    effects->ScreenShake(duration, magnitude, magnitude);
}

// Fades the picture alone; unlike CrescentWave::Fade it leaves the hit boxes as they are.
void Attacker_YueYaTianChongAoyi::Fade(float time) { FadeSprite(Attacker_Data.get(), time); }

}  // namespace rift
