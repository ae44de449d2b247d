// The hits a fighter takes: a pending counter-hit, the script's veto, critical hits, damage to shield and hp, qi
// for both sides, the armour and block test that decides whether the hit staggers, juggle protection and
// knock-back.
#include <cmath>

#include "control/input/fighter_control.h"
#include "engine/core/runtime.h"
#include "engine/media/audio.h"
#include "engine/media/audio_clip.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/effects/fighter_effecter.h"
#include "fighter/fighter_ctrler.h"
#include "foundation/utils.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/display/fighter_display.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_vo.h"
#include "match/effects/effect_ctrl.h"
#include "match/effects/hit_effects.h"
#include "match/game_ctrl.h"
#include "match/game_mode.h"
#include "match/hud/fighter_ui_ctrler.h"
#include "match/team_vo.h"
#include "match/training/damage_data_ctrler.h"
#include "match/training/train_tool_ui.h"
#include "match/training_ctrler.h"
#include "progression/adventure/adventure_data.h"

namespace rift {

namespace {

// The fighter that gains qi for a hit: the owner itself, or the fighter of an attack object that is no assist.
FighterMain* QiReceiver(BaseFighter* owner) {
  if (auto* main = dynamic_cast<FighterMain*>(owner)) return main;
  if (auto* attacker = dynamic_cast<FighterAttacker*>(owner)) {
    return attacker->IsAssister() ? nullptr : attacker->Owner.get();
  }
  return nullptr;
}

}  // namespace

void FighterMainCtrler::BeHit(HitVO* hitvo) {
  FighterMain* f = main();
  if (!f || !hitvo) return;
  if (!hurtPlayAction.empty()) {
    std::string label = std::exchange(hurtPlayAction, {});
    f->GoToAndPlay(label, 0, true);
    SetArmor(3, false);
    return;
  }
  if (!OnBeHit(hitvo)) return;
  DoHurt(hitvo);
  if (beHitAction) beHitAction(hitvo);
}

bool FighterMainCtrler::OnBeHit(HitVO* hitvo) {
  if (FighterDisplay* script = GetFighterDisplay())
    if (!script->OnBeHit(hitvo)) return false;
  FighterMain* f = main();
  FighterControl* control = f ? f->GetFighterControl() : nullptr;
  return control ? control->OnBeHit(hitvo) : true;
}

bool FighterMainCtrler::IsAirBeHit(const HitVO* hitvo) const {
  FighterMain* f = main();
  if (!f) return false;
  int state = f->actionState();
  return f->isInAir() || state == kStateHurtFly || state == kStateDown || hitvo->hitY > 0 || f->hp() <= 0;
}

void FighterMainCtrler::DoHurt(HitVO* hitvo) {
  FighterMain* f = main();
  BaseFighter* attacker = hitvo->owner.get();
  if (!f) return;
  int base = hitvo->GetFinPower(f);
  bool isCrit = false;
  Random& random = Runtime::Get().random;
  if (TrainingCtrler::AllowCrit() && attacker && attacker->critRate() >= random.Value()) {
    isCrit = true;
    hitvo->Crit(f);
    base = std::max(0, static_cast<int>(static_cast<float>(base) * attacker->critMultiplier()));
  }
  EffectCtrl* effects = EffectCtrl::I();
  HitEffectDisplay* hitEffect = effects ? effects->AddHitEffect(hitvo->beHitEffectID, f) : nullptr;
  if (hitvo->attackLevel() <= 2)
    if (FighterMain* receiver = QiReceiver(attacker); receiver && !receiver->isDie())
      receiver->AddQi(static_cast<float>(hitvo->power / 50));
  int num = std::max(0, static_cast<int>(static_cast<float>(base) * f->defenseMultiplier()));
  if (hitvo->power > 0) {
    if (isCrit) {
      f->AddNumberObjectCrit(num);
    } else {
      f->AddNumberObjectHit(num);
    }
    int shield = f->shield();
    if (shield <= 0) {
      f->AddHp(-num);
    } else {
      f->AddShield(-num);
      if (num > shield) f->AddHp(-(num - shield));
    }
    f->AddQi(static_cast<float>(num) * 0.01f);
    f->lastBeHitTime = 0;
  }
  if (attacker && attacker->team) attacker->team->lastHitTime = 0;
  // Armour and block decide whether the hit staggers.
  bool broken;
  float breakArmor = hitvo->breakArmor;
  if (f->blockTime() <= 0) {
    broken = breakArmor >= static_cast<float>(f->fighterArmor());
  } else if (breakArmor < static_cast<float>(f->blockArmor)) {
    f->SetBlockTime(f->blockTime() - 1);
    if (blockAction) blockAction(hitvo);
    broken = false;
  } else {
    broken = breakArmor >= static_cast<float>(std::max(f->fighterArmor(), f->blockArmor));
  }
  if (f->hp() <= 0 || broken) {
    if (IsAirBeHit(hitvo) && f->hpMax() > 0)
      f->SetHurtProtection(f->hurtProtection() + static_cast<float>(num) / static_cast<float>(f->hpMax()));
    RenderShowFace();
    if (hitvo->hurtTime > 0) DoHitVelocity(hitvo);
    if (f->grabTime() <= 0) hitvo->EffectiveHit(f);
    if (hitvo->hurtTime > 0) {
      f->hurtTime = hitvo->hurtTime;
      if (FighterEffectGroup* effects = f->EffectGroup()) effects->RemoveAllEffecter(true);
      f->ClearTouchAction();
      f->StopControlingMove();
      f->SetBaseArmor(0);
      if (effects) effects->EndGhostShadow(f);
    }
    // The hurt voice, as likely as the hit effect says (one in five without one).
    float voiceRate = hitEffect ? hitEffect->triggerHurtVoiceRate : 0.2f;
    if (num >= 1 && hitvo->hurtTime > 0 && voiceRate > static_cast<float>(random.Range(0, 100)) / 100)
      if (FighterCtrler* ctrler = f->GetCtrler(); ctrler && !ctrler->HurtVoices.empty()) {
        if (FighterAudioCtrl* audio = ctrler->Audio_Ctrl.get())
          audio->PlayRandomAudio(ctrler->HurtVoices);
        else
          Audio::PlayOneShot(Utils::RandomVoice(ctrler->HurtVoices), 1, AudioGroup::Sound);
      }
    if (hitvo->hurtTime > 0 && hurtAction) hurtAction(hitvo);
  }
  if (effects) {
    effects->StartScreenShake(0.1f, hitvo->screenShakeX, hitvo->screenShakeY);
    effects->ScreenZoom(hitvo->screenZoomTime, -hitvo->screenZoomScale);
  }
  // A cinematic move keeps its own timing: no hit pauses while one plays.
  if (!effects || !effects->isPerform()) {
    if (hitvo->pauseTime > 0)
      if (GameCtrl* game = GameCtrl::I()) game->PauseAllFighterFrame(hitvo->pauseTime, false, true);
    if (hitvo->stopFrame > 0) f->StopFrame(hitvo->stopFrame);
  }
  // In the challenge modes the enemy panel shows the enemy hit last.
  if (GameMode::IsChallengeMode() && f->team && f->team->Name == "P2")
    if (FighterUICtrler* hud = FighterUICtrler::I())
      if (FighterUIGroup* group = hud->GetUIGroup("P2")) group->SetOwner(f);
  // The training ground's counter adds up the hits of its player's side.
  if (TrainToolUI* tool = TrainToolUI::I())
    if (DamageDataCtrler* counter = tool->GetDamageData(); counter && counter->IsCounted(attacker))
      counter->RenderDamage(num);
  if (GameMode::IsAdventureMode())
    if (AdventureData* run = AdventureData::Current()) run->OnBeHit(f, hitvo);
}

void FighterMainCtrler::DoHitVelocity(HitVO* hitvo) {
  FighterMain* f = main();
  BaseFighter* attacker = hitvo->owner.get();
  if (!f) return;
  EndAct();
  bool air = IsAirBeHit(hitvo);
  if (air) f->SetApplyG(true);
  float facing = attacker ? static_cast<float>(attacker->direct()) : 1.0f;
  bool reverse = false;
  if (hitvo->diffuse && attacker) {
    bool behindRight = attacker->direct() > 0 && attacker->x() > f->x();
    bool behindLeft = attacker->direct() < 0 && attacker->x() < f->x();
    reverse = behindRight || behindLeft;
  }
  glm::vec3 v;
  if (air) {
    int state = f->actionState();
    float vy = state == kStateHurtFly || state == kStateDown ? hitvo->hitAirY : hitvo->hitY;
    bool onFloor = !f->isInAir();
    f->DoHurtFly(hitvo->isUpdateNow);
    v = {hitvo->hitAirX * facing, vy, 0};
    if (onFloor) v.y += 0.2f * hitvo->hitAirY;
  } else {
    f->DoHurtStand(hitvo->isUpdateNow);
    v = {hitvo->hitX * facing, hitvo->hitY, 0};
  }
  constexpr float kStep = TimeState::kStep;
  // A damping time of 0 means no damping on that axis, not a division by zero.
  float dx = hitvo->hitDamTimeX != 0 ? std::abs(v.x / hitvo->hitDamTimeX * kStep) : 0.0f;
  float dy = hitvo->hitDamTimeY != 0 ? std::abs(v.y / hitvo->hitDamTimeY * kStep) : 0.0f;
  if (f->isInAir()) {
    v.x *= 0.75f;
    dx *= 0.25f;
  }
  if (reverse) v.x = -v.x;
  f->SetVelocity(v.x, v.y, v.z);
  f->SetDamping(dx, dy, 0);
  f->SetBallTime(f->hurtProtection() < f->hurtSecPhaseRatio);
}

// The face shine on the fight HUD: white, yellow from the second phase of hurt protection, red from the third.
void FighterMainCtrler::RenderShowFace() {
  FighterMain* f = main();
  FighterUICtrler* hud = FighterUICtrler::I();
  FighterUIGroup* group = f && f->team && hud ? hud->GetUIGroup(f->team->Name) : nullptr;
  FightShowFaceGroup* face = group ? group->fightFaceGroup.get() : nullptr;
  if (!face) return;
  float p = f->hurtProtection();
  if (p >= f->hurtThrPhaseRatio) {
    face->SetShineColor(1, 0, 0);
  } else if (p >= f->hurtSecPhaseRatio) {
    face->SetShineColor(1, 1, 0);
  } else {
    face->SetShineColor(1, 1, 1);
  }
}

}  // namespace rift
